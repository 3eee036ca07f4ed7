// One day of 1-second brightness-temperature samples (86,400 samples of 14 channels) appended to
// "BRT.TMP" through the live writer in batches of 30, as the display thread stores them, and read
// back through the header and record readers, as a viewer loads a day.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Files.h"

namespace {

constexpr int Channels = 14;
constexpr int SamplesPerDay = 86400;
constexpr Sample_Time DayStart = 757382400;  // 2025-01-01 00:00:00

// The live buffers of one batch of the day.
struct Day_Batches {
    std::vector<float> frequencies = std::vector<float>(Channels);
    std::vector<Sample_Time> times = std::vector<Sample_Time>(BRT_Row);
    std::vector<std::uint8_t> flags = std::vector<std::uint8_t>(BRT_Row);
    std::vector<float> values = std::vector<float>((Channels + 1) * BRT_Row);

    Day_Batches() {
        for (int j = 0; j < Channels; ++j) frequencies[j] = 22.24f + 2.0f * j;
    }
    BRT_Samples Fill(int first) {
        for (int i = 0; i < BRT_Row; ++i) {
            const int k = first + i;
            times[i] = DayStart + k;
            flags[i] = k % 600 == 0 ? 1 : 0;
            for (int j = 0; j < Channels; ++j) values[j * BRT_Row + i] = 250.0f + j + 0.001f * (k % 1000);
            values[Channels * BRT_Row + i] = 90.0f;
        }
        BRT_Samples s;
        s.Time_Reference = 1;
        s.Channel_Count = Channels;
        s.Frequencies = frequencies;
        s.Sample_Times = times;
        s.Rain_Flags = flags;
        s.Values = values;
        return s;
    }
};

std::string Day_File() {
    return Temp_Directory() + "BRT.TMP";
}

void Write_Day(Files& store, Day_Batches& day) {
    plat::fs::DeleteFile(Day_File());
    for (int first = 0; first < SamplesPerDay; first += BRT_Row) {
        std::int32_t last = BRT_Row - 1;
        store.store_BRT_temporary(&last, day.Fill(first));
    }
}

void Count_Samples(benchmark::State& state) {
    const double samples = static_cast<double>(state.iterations()) * SamplesPerDay;
    state.counters["samples/s"] = benchmark::Counter(samples, benchmark::Counter::kIsRate);
    state.counters["values/s"] = benchmark::Counter(samples * Channels, benchmark::Counter::kIsRate);
}

void BM_AppendOneDayOfBRT(benchmark::State& state) {
    Files store;
    Day_Batches day;
    for (auto _ : state) Write_Day(store, day);
    if (plat::fs::FileSize(Day_File()) != 16 + 12 * Channels + SamplesPerDay * (9 + 4 * Channels))
        state.SkipWithError("the day's file has not the expected size");
    Count_Samples(state);
}

void BM_ReadBackOneDayOfBRT(benchmark::State& state) {
    Files store;
    Day_Batches day;
    Write_Day(store, day);
    std::vector<BRT_Record> records;
    for (auto _ : state) {
        BRT_File_Info info;
        if (!store.open_BRT_file(Day_File(), &info) ||
            !store.read_BRT_records(Day_File(), info, 0, info.SampleCount, records) ||
            records.size() != SamplesPerDay) {
            state.SkipWithError("the day could not be read back");
            break;
        }
        benchmark::DoNotOptimize(records.data());
    }
    Count_Samples(state);
}

BENCHMARK(BM_AppendOneDayOfBRT)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBackOneDayOfBRT)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    plat::fs::RemoveTree(dir);
    return 0;
}
