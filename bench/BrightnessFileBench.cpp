// One day of 1-second brightness-temperature samples (86,400 samples of 14 channels) appended to
// "BRT.TMP" through the live writer in batches of 30, as the display thread stores them, and read
// back through the header and record readers, as a viewer loads a day.
//
// After the Google Benchmark runs, the same day is read in one run by the program's reader, by
// numpy.fromfile with the matching structured dtype (a python3 subprocess that times its own
// reads) and by cat to /dev/null, each the best of many reads with the file in the page cache;
// the three times and the ratio reader / numpy are printed, and numpy's values are checked
// against the reader's. numpy comes from Debian's python3-numpy, for the system's python3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "OneDay.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

using bench_day::Channels;
using bench_day::SamplesPerDay;
constexpr std::int64_t HeaderSize = 16 + 12 * Channels;
constexpr std::int64_t RecordSize = 9 + 4 * Channels;
constexpr int Repetitions = 20;  // reads per round
constexpr int Rounds = 5;
constexpr double Infinity = std::numeric_limits<double>::infinity();

std::string Day_File() {
    return Temp_Directory() + "BRT.TMP";
}

void Write_Day(Files& store) {
    plat::fs::DeleteFile(Day_File());
    bench_day::Store_Brightness_Day(store);
}

// Header and records of the day, as a viewer loads it.
bool Read_Day(Files& store, Record_Table<BRT_Record>& records) {
    BRT_File_Info info;
    return store.open_BRT_file(Day_File(), &info) &&
           store.read_BRT_records(Day_File(), info, 0, info.SampleCount, records) &&
           records.size() == SamplesPerDay;
}

void Count_Samples(benchmark::State& state) {
    const double samples = static_cast<double>(state.iterations()) * SamplesPerDay;
    state.counters["samples/s"] = benchmark::Counter(samples, benchmark::Counter::kIsRate);
    state.counters["values/s"] = benchmark::Counter(samples * Channels, benchmark::Counter::kIsRate);
}

void BM_AppendOneDayOfBRT(benchmark::State& state) {
    Files store;
    for (auto _ : state) Write_Day(store);
    if (plat::fs::FileSize(Day_File()) != HeaderSize + SamplesPerDay * RecordSize)
        state.SkipWithError("the day's file has not the expected size");
    Count_Samples(state);
}

// The table is read into again, as a viewer that loads one day after another.
void BM_ReadBackOneDayOfBRT(benchmark::State& state) {
    Files store;
    Write_Day(store);
    Record_Table<BRT_Record> records;
    for (auto _ : state) {
        if (!Read_Day(store, records)) {
            state.SkipWithError("the day could not be read back");
            break;
        }
        benchmark::DoNotOptimize(records.Values().data());
    }
    Count_Samples(state);
}

BENCHMARK(BM_AppendOneDayOfBRT)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBackOneDayOfBRT)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- The day read by the program, by numpy and by cat

// Sums of the fields' bits (each 32-bit field as an unsigned number): equal sums on both sides
// show that numpy read the values the program read.
struct Field_Sums {
    std::uint64_t Times = 0, Flags = 0, Values = 0, Pointing = 0;
    bool operator==(const Field_Sums&) const = default;
};

Field_Sums Sums_Of(const Record_Table<BRT_Record>& records) {
    Field_Sums s;
    for (const BRT_Record& r : records) {
        s.Times += static_cast<std::uint32_t>(r.Time);
        s.Flags += r.RainFlag;
        s.Pointing += std::bit_cast<std::uint32_t>(r.Pointing);
    }
    for (float v : records.Values()) s.Values += std::bit_cast<std::uint32_t>(v);
    return s;
}

template <class Run>
double Best_Seconds(Run run) {
    double best = Infinity;
    for (int i = 0; i < Repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!run()) return -1;
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Times its own numpy.fromfile of the records (best of n) and prints the time and the field sums.
constexpr const char* NumpyScript = R"(
import sys, time, numpy as np
path, offset, count, channels, repetitions = sys.argv[1], *map(int, sys.argv[2:])
dtype = np.dtype([("time", "<i4"), ("rain", "u1"), ("tb", "<f4", (channels,)), ("pointing", "<f4")])
best = float("inf")
for _ in range(repetitions):
    start = time.perf_counter()
    a = np.fromfile(path, dtype=dtype, count=count, offset=offset)
    best = min(best, time.perf_counter() - start)
assert a.shape == (count,) and dtype.itemsize == 9 + 4 * channels
bits = lambda x: int(np.ascontiguousarray(x).view("<u4").sum(dtype=np.uint64))
print(best, bits(a["time"]), int(a["rain"].sum(dtype=np.uint64)), bits(a["tb"]), bits(a["pointing"]))
)";

// The python3 that has numpy: Debian's, then whichever comes first on the path.
std::string Python_With_Numpy() {
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string probe = std::string(python) + " -c 'import numpy' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return python;
    }
    return "";
}

bool Numpy_Read(const std::string& python, double& seconds, Field_Sums& sums) {
    const std::string result = "numpy-result.txt";
    const std::string command = python + " -c '" + NumpyScript + "' '" + Day_File() + "' " +
                                std::to_string(HeaderSize) + " " + std::to_string(SamplesPerDay) + " " +
                                std::to_string(Channels) + " " + std::to_string(Repetitions) + " > " + result;
    if (std::system(command.c_str()) != 0) return false;
    std::ifstream in(result);
    return static_cast<bool>(in >> seconds >> sums.Times >> sums.Flags >> sums.Values >> sums.Pointing);
}

// The records' bytes alone, read through the file layer in blocks of the reader's size and not
// decoded: what the reader costs before it decodes anything, the copy numpy makes too.
constexpr std::size_t Undecoded_Block = 1 << 20;

bool Read_Undecoded(Files& store, std::vector<unsigned char>& block) {
    const int handle = store.safe_open("bench", Day_File(), "rb");
    if (handle < 0) return false;
    bool ok = store.safe_seek(handle, HeaderSize, 0) == HeaderSize;
    const std::size_t perBlock = Undecoded_Block / RecordSize;
    for (std::size_t left = SamplesPerDay; ok && left > 0;) {
        const std::size_t n = std::min(left, perBlock);
        ok = store.safe_read("bench", block.data(), RecordSize, n, handle);
        left -= n;
    }
    store.safe_close(handle);
    return ok;
}

// A process that copies a file to /dev/null, start-up included (exec spares the shell's fork).
double Cat_Seconds(const std::string& file) {
    const std::string command = "exec cat '" + file + "' > /dev/null";
    return Best_Seconds([&] { return std::system(command.c_str()) == 0; });
}

void Print_Line(const char* what, double seconds) {
    std::printf("  %-58s %8.3f ms\n", what, seconds * 1e3);
}

// Best times of the three ways to read the day. The ways take turns, round after round, so that
// a busy moment on a shared machine does not fall on one of them only.
struct Read_Times {
    double Reader = Infinity, Header = Infinity, FreshTable = Infinity, Undecoded = Infinity,
           Numpy = Infinity, Cat = Infinity, CatStart = Infinity;
};

int Compare_With_Numpy_And_Cat() {
    Files store;
    Write_Day(store);
    Record_Table<BRT_Record> records;
    if (!Read_Day(store, records)) {  // also brings the file into the page cache
        std::fprintf(stderr, "the day could not be read back\n");
        return 1;
    }
    const Field_Sums ours = Sums_Of(records);
    const std::string python = Python_With_Numpy();
    bool numpyRan = !python.empty();
    bool numpySame = true;
    Read_Times best;
    for (int round = 0; round < Rounds; ++round) {
        best.Reader = std::min(best.Reader, Best_Seconds([&] { return Read_Day(store, records); }));
        best.Header = std::min(best.Header, Best_Seconds([&] {
                                   BRT_File_Info info;
                                   return store.open_BRT_file(Day_File(), &info);
                               }));
        best.FreshTable = std::min(best.FreshTable, Best_Seconds([&] {
                                       Record_Table<BRT_Record> fresh;
                                       return Read_Day(store, fresh);
                                   }));
        std::vector<unsigned char> block(Undecoded_Block);
        best.Undecoded = std::min(best.Undecoded, Best_Seconds([&] { return Read_Undecoded(store, block); }));
        double numpy = 0;
        Field_Sums theirs;
        numpyRan = numpyRan && Numpy_Read(python, numpy, theirs);
        if (numpyRan) best.Numpy = std::min(best.Numpy, numpy);
        numpySame = numpySame && theirs == ours;
        best.Cat = std::min(best.Cat, Cat_Seconds(Day_File()));
        best.CatStart = std::min(best.CatStart, Cat_Seconds("/dev/null"));
    }

    std::printf(
        "\nOne day of 1-s BRT: %d records of %d channels, %lld bytes, in the page cache;\n"
        "best of %d rounds of %d reads each\n",
        SamplesPerDay, Channels, static_cast<long long>(HeaderSize + SamplesPerDay * RecordSize), Rounds,
        Repetitions);
    Print_Line("program reader (open_BRT_file + read_BRT_records)", best.Reader);
    Print_Line("  of which the header (open_BRT_file alone)", best.Header);
    Print_Line("  the same into a new table each time", best.FreshTable);
    Print_Line("  the records' blocks read alone, not decoded", best.Undecoded);
    if (numpyRan)
        Print_Line("numpy.fromfile, structured dtype (in its own process)", best.Numpy);
    else
        std::printf("  numpy.fromfile: no python3 with numpy (install python3-numpy)\n");
    Print_Line("cat to /dev/null (a process, start-up included)", best.Cat);
    Print_Line("  of which the start-up (cat of /dev/null)", best.CatStart);
    if (!numpyRan) return 1;
    std::printf("  reader / numpy: %.2f\n", best.Reader / best.Numpy);
    if (!numpySame) {
        std::printf("  numpy read other values than the program's reader\n");
        return 1;
    }
    std::printf("  numpy read the same values as the program's reader\n");
    return 0;
}

}  // namespace

// The files go to a program directory of their own, removed afterwards.
int main(int argc, char** argv) {
    const std::string dir = plat::fs::MakeTempDirectory("orlenta-bench");
    if (dir.empty() || !plat::fs::SetCurrentDirectory(dir) || !plat::fs::ForceDirectories(dir + "/TEMP")) {
        std::fprintf(stderr, "no working directory for the benchmark\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int result = Compare_With_Numpy_And_Cat();
    plat::fs::RemoveTree(dir);
    return result;
}
