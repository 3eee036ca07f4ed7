// The BUFR export of one day of 1-second samples: a water-vapour file of 86,400 samples and a
// brightness-temperature file of 86,400 samples of 14 channels, each converted to its message
// through Files::Transform_to_BUFR (header check, record reads, the message written beside it).
//
// After the Google Benchmark runs, bench/bufr_python_encoder.py (ecCodes' Python encoder, from
// Debian's python3-eccodes and python3-numpy) encodes the same messages from the same files; its
// times and the ratio to the program's best times are printed, and its check that both messages
// decode to the same values decides the exit code. The Python encoder takes minutes for the day.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "files/BinaryRecords.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

constexpr int SamplesPerDay = 86400;
constexpr int Channels = 14;
constexpr Sample_Time DayStart = 757382400;  // 2025-01-01 00:00:00
constexpr int Rounds = 10;

std::string Folder() {
    return Temp_Directory() + "bufr-bench/";
}
std::string IWV_File() {
    return Folder() + "25010100.IWV";
}
std::string BRT_File() {
    return Folder() + "25010100.BRT";
}

// The pointing of sample k: an azimuth scan at 30 degrees elevation every ten minutes, else zenith.
float Pointing(int k) {
    return k % 600 < 36 ? Encode_Pointing_Angle(30.0f, 10.0f * static_cast<float>(k % 600)) : 90.0f;
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Write_Day_Files() {
    plat::fs::ForceDirectories(Folder());
    Record_Builder iwv;
    iwv.i32(FileCode::IWV).i32(SamplesPerDay).f32(0).f32(40).i32(1).i32(1);
    Record_Builder brt;
    brt.i32(FileCode::BRT).i32(SamplesPerDay).i32(1).i32(Channels);
    for (int j = 0; j < Channels; ++j) brt.f32(22.24f + 2.0f * static_cast<float>(j));
    for (int j = 0; j < 2 * Channels; ++j) brt.f32(j < Channels ? 0.0f : 330.0f);
    for (int k = 0; k < SamplesPerDay; ++k) {
        const auto flag = static_cast<std::uint8_t>(k % 3600 < 300 ? 1 : 0);
        iwv.i32(DayStart + k)
            .u8(flag)
            .f32(15.0f + 0.01f * static_cast<float>(k % 1000) - 0.3f)
            .f32(Pointing(k));
        brt.i32(DayStart + k).u8(flag);
        for (int j = 0; j < Channels; ++j)
            brt.f32(250.0f + static_cast<float>(j) + 0.001f * static_cast<float>(k % 1000));
        brt.f32(Pointing(k));
    }
    Write(IWV_File(), iwv.data());
    Write(BRT_File(), brt.data());
}

void Convert_Day(benchmark::State& state, const std::string& file) {
    Files store;
    store.NetCDFTexts[0] = "Test Site";
    Write_Day_Files();
    for (auto _ : state) store.Transform_to_BUFR(file, 0);
    if (plat::fs::FileSize(file + ".BUF") <= 0) state.SkipWithError("no message was written");
    state.counters["samples/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * SamplesPerDay,
                                                     benchmark::Counter::kIsRate);
}

void BM_BUFR_OneDayOfIWV(benchmark::State& state) {
    Convert_Day(state, IWV_File());
}
void BM_BUFR_OneDayOfBRT(benchmark::State& state) {
    Convert_Day(state, BRT_File());
}
BENCHMARK(BM_BUFR_OneDayOfIWV)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BUFR_OneDayOfBRT)->Unit(benchmark::kMillisecond)->UseRealTime();

double Best_Conversion(Files& store, const std::string& file) {
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < Rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        store.Transform_to_BUFR(file, 0);
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The Python encoder's seconds for one file, read from its output line "NAME: N samples encoded in S s".
double Seconds_Of(const std::string& output, const std::string& file) {
    const std::string name = file.substr(file.find_last_of('/') + 1) + ":";
    const std::size_t line = output.find(name);
    const std::size_t in = output.find(" in ", line);
    return line == std::string::npos || in == std::string::npos ? 0 : std::atof(output.c_str() + in + 4);
}

int Compare_With_Python() {
    Files store;
    store.NetCDFTexts[0] = "Test Site";
    Write_Day_Files();
    const double iwv = Best_Conversion(store, IWV_File());
    const double brt = Best_Conversion(store, BRT_File());
    const std::string script = std::string(ORLENTA_BENCH_DIR) + "/bufr_python_encoder.py";
    // ecCodes recurses deeply on a day of samples: with the default stack it crashes.
    const std::string command = "ulimit -s unlimited 2>/dev/null; /usr/bin/python3 '" + script + "' --iwv '" +
                                IWV_File() + "' --brt '" + BRT_File() + "' --out '" + Folder() +
                                "' --compare 2>&1";
    std::string output;
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        status = ::pclose(pipe);
    }
    std::printf("\nOne day of 1-s samples to BUFR, best of %d conversions:\n", Rounds);
    std::printf("  IWV, %d samples:               %8.3f ms (%.0f samples/s)\n", SamplesPerDay, iwv * 1e3,
                SamplesPerDay / iwv);
    std::printf("  BRT, %d samples, %d channels: %8.3f ms (%.0f samples/s)\n", SamplesPerDay, Channels,
                brt * 1e3, SamplesPerDay / brt);
    std::printf("ecCodes' Python encoder on the same files:\n%s", output.c_str());
    const double pythonIWV = Seconds_Of(output, IWV_File()), pythonBRT = Seconds_Of(output, BRT_File());
    if (pythonIWV > 0 && pythonBRT > 0)
        std::printf("  rate of the program / rate of the Python encoder: IWV %.1f, BRT %.1f\n",
                    pythonIWV / iwv, pythonBRT / brt);
    return status == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Compare_With_Python();
}
