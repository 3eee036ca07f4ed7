// The level-1 to level-2 file transformation of one day of 1-second brightness temperatures
// (86,400 samples of 14 channels) into a TPC file, with a quadratic-regression temperature
// retrieval (14 channels and the surface and seasonal terms, 93 levels) and with a neural network
// of the same size, beside the evaluation of the same samples alone, one at a time as the live
// cycle evaluates them and in batches as the transformation does, at each instruction set: the
// difference is the share of reading and writing.
//
// Then a tree of eight such days is transformed by the automatic transformation with 1, 2, 4 and
// 8 worker threads (one retrieval set each), and the tree's eight files alone are written and made
// durable with nothing computed (the disk's own time for them). Run from a directory that may take
// ~100 MB of files (it makes "BENCH_L2/" and the program's "TEMP/" in the current directory).
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "OneDay.h"
#include "level2/Level1Transformation.h"
#include "level2/ProfileFile.h"
#include "level2/TAutoTrans.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"
#include "retrieval/RetrievalEvaluation.h"
#include "retrieval/RetrievalSet.h"

namespace {

using bench_day::Channels;
using bench_day::SamplesPerDay;
constexpr int Levels = 93;
constexpr int Days = 8;

std::string Row(int values, float base, float step) {
    std::string s;
    for (int j = 0; j < values; ++j) s += std::to_string(base + step * ((j * 7) % 11 - 5)) + "  ";
    return s;
}

std::string Section(const char* key, int rows, int values, float base, float step) {
    std::string s;
    for (int r = 0; r < rows; ++r)
        s += (r ? ":  " : key) + Row(values, base + step * (r % 13), step) + "\r\n";
    return s;
}

std::string Lists() {
    std::string s = "FR=";
    for (int j = 0; j < Channels; ++j) s += " " + std::to_string(22.24 + 2.0 * j);
    s += "\r\nAG= 90\r\nAL=";
    for (int l = 0; l < Levels; ++l) s += " " + std::to_string(50 * l);
    return s + "\r\n";
}

// With the surface terms, or (for the tree, whose days have no MET files) the seasonal pair only.
std::string Quadratic_Profile(bool sensors = true) {
    const int terms = sensors ? 5 : 2;
    const std::string flags = sensors ? "TS=1\r\nHS=1\r\nPS=1\r\n" : "TS=0\r\nHS=0\r\nPS=0\r\n";
    return "RT=1\r\n" + flags + "DY=1\r\n" + Lists() + Section("OS=", Levels, 1, 250, 0.5f) +
           Section("SL=", Levels, terms, 0.01f, 0.001f) + Section("SQ=", Levels, terms, 1e-7f, 1e-8f) +
           Section("TL=", Levels, Channels, 0.05f, 0.01f) + Section("TQ=", Levels, Channels, 1e-5f, 1e-6f);
}

std::string Network_Profile() {
    const int inputs = Channels + 3, hidden = 20;
    return "RT=2\r\nTS=1\r\nHS=1\r\nPS=1\r\n" + Lists() + "ND= 20 4\r\nNP= 1\r\n" +
           Section("NS=", 2, inputs, 0.01f, 0.001f) +
           Section("NS=", 2, Levels, 1, 0.1f).replace(0, 3, ":  ") +
           Section("W1=", inputs + 1, hidden, 0.01f, 0.002f) +
           Section("W2=", Levels, hidden + 1, 0.02f, 0.003f);
}

const std::string Dir = "BENCH_L2/";

void Write(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// The day as the live writer stores it, copied to each name. The copies are on the disk before
// the clock starts, as stored level-1 files are: their write-back is no part of the run timed.
void Make_Days(const std::vector<std::string>& names) {
    plat::fs::ForceDirectories(Temp_Directory());
    plat::fs::DeleteFile(Temp_Directory() + "BRT.TMP");
    bench_day::Store_Brightness_Day(FileStore);
    for (const std::string& n : names) {
        plat::fs::CopyFile(Temp_Directory() + "BRT.TMP", n, false);
        const int h = FileStore.safe_open_existing("bench", n);
        FileStore.safe_flush("bench", h);
        FileStore.safe_close(h);
    }
}

std::unique_ptr<TAutoTrans> Owner(const std::string& text) {
    plat::fs::ForceDirectories(Dir);
    Write(Dir + "BENCH.RET", text);
    auto owner = std::make_unique<TAutoTrans>(true);
    if (owner->Load_Retrieval_ASCII(PS_TPT, Dir + "BENCH.RET") != Retrieval_Load::Loaded) return nullptr;
    owner->SensorT = 283.2f;
    owner->SensorRH = 71.5f;
    owner->SensorP = 1004.5f;
    return owner;
}

void Day_Counters(benchmark::State& state) {
    state.counters["samples/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * SamplesPerDay,
                                                     benchmark::Counter::kIsRate);
}

void Transform_Day(benchmark::State& state, const std::string& retrieval) {
    auto owner = Owner(retrieval);
    if (!owner) return state.SkipWithError("retrieval not loaded");
    Make_Days({Dir + "DAY.BRT"});
    transform::Settings s;
    s.Product_Slot = PS_TPT;
    const transform::File_Transformation t(*owner, s);
    for (auto _ : state) {
        const transform::Result r = t.Transform({"", "", Dir + "DAY.BRT", Dir + "DAY", 0});
        if (r.What != transform::Outcome::Stored || r.Records != SamplesPerDay)
            return state.SkipWithError(r.Message.c_str());
    }
    Day_Counters(state);
}

// The same samples evaluated one at a time, nothing read or written.
void Evaluate_Day(benchmark::State& state, const std::string& retrieval) {
    auto owner = Owner(retrieval);
    if (!owner) return state.SkipWithError("retrieval not loaded");
    std::vector<float> tb(Channels);
    float out[rs::NNOutputsMax];
    for (auto _ : state) {
        for (int k = 0; k < SamplesPerDay; ++k) {
            for (int j = 0; j < Channels; ++j) tb[j] = 250.0f + j + 0.001f * static_cast<float>(k % 1000);
            owner->SensorTime = bench_day::DayStart + k;
            owner->Profile(PS_TPT, out, tb.data(), false);
            benchmark::DoNotOptimize(out);
        }
    }
    Day_Counters(state);
}

// The same samples evaluated in batches of 256 at one instruction set (0 baseline, 1 AVX2,
// 2 AVX-512), as the transformation evaluates them.
void Evaluate_Day_Batched(benchmark::State& state, const std::string& retrieval) {
    const auto isa = static_cast<Batch_ISA>(state.range(0));
    if (!Retrieval_Evaluator::ISA_Available(isa)) return state.SkipWithError("not on this machine");
    auto owner = Owner(retrieval);
    if (!owner) return state.SkipWithError("retrieval not loaded");
    constexpr int Batch = 256;
    std::vector<Retrieval_Inputs> inputs(Batch, static_cast<Retrieval_Inputs&>(*owner));
    std::vector<float> tb(static_cast<std::size_t>(Batch) * Channels),
        out(static_cast<std::size_t>(Batch) * rs::NNOutputsMax);
    Sample_Batch b;
    b.Inputs = inputs.data();
    b.Channels = tb.data();
    b.Stride = Channels;
    b.Out = out.data();
    b.OutStride = rs::NNOutputsMax;
    for (auto _ : state) {
        for (int k0 = 0; k0 < SamplesPerDay; k0 += Batch) {
            b.Count = std::min(Batch, SamplesPerDay - k0);
            for (int i = 0; i < b.Count; ++i) {
                const int k = k0 + i;
                for (int j = 0; j < Channels; ++j)
                    tb[static_cast<std::size_t>(i * Channels + j)] =
                        250.0f + j + 0.001f * static_cast<float>(k % 1000);
                inputs[static_cast<std::size_t>(i)].SensorTime = bench_day::DayStart + k;
            }
            owner->Profile_Batch(PS_TPT, b, isa);
            benchmark::DoNotOptimize(out.data());
        }
    }
    Day_Counters(state);
}

void BM_EvaluateDayQuadraticBatched(benchmark::State& state) {
    Evaluate_Day_Batched(state, Quadratic_Profile());
}
void BM_EvaluateDayNetworkBatched(benchmark::State& state) {
    Evaluate_Day_Batched(state, Network_Profile());
}
BENCHMARK(BM_EvaluateDayQuadraticBatched)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateDayNetworkBatched)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The transformation with its batches at the baseline instruction set (at the widest the
// machine has, it is BM_TransformDay*).
void BM_TransformDayQuadraticBaseline(benchmark::State& state) {
    Retrieval_Evaluator::Limit_Batch_ISA(Batch_ISA::Baseline);
    Transform_Day(state, Quadratic_Profile());
    Retrieval_Evaluator::Limit_Batch_ISA(Batch_ISA::AVX512);
}
void BM_TransformDayNetworkBaseline(benchmark::State& state) {
    Retrieval_Evaluator::Limit_Batch_ISA(Batch_ISA::Baseline);
    Transform_Day(state, Network_Profile());
    Retrieval_Evaluator::Limit_Batch_ISA(Batch_ISA::AVX512);
}
BENCHMARK(BM_TransformDayQuadraticBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformDayNetworkBaseline)->Unit(benchmark::kMillisecond);

void BM_TransformDayQuadratic(benchmark::State& state) {
    Transform_Day(state, Quadratic_Profile());
}
void BM_EvaluateDayQuadratic(benchmark::State& state) {
    Evaluate_Day(state, Quadratic_Profile());
}
void BM_TransformDayNetwork(benchmark::State& state) {
    Transform_Day(state, Network_Profile());
}
void BM_EvaluateDayNetwork(benchmark::State& state) {
    Evaluate_Day(state, Network_Profile());
}
BENCHMARK(BM_TransformDayQuadratic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateDayQuadratic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformDayNetwork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateDayNetwork)->Unit(benchmark::kMillisecond);

// Every file of the directory but the level-1 days.
void Remove_Products(const std::string& directory) {
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(directory, "*"))
        if (e.PlainFile() && !e.Name.ends_with(".BRT")) plat::fs::DeleteFile(directory + e.Name);
}

// Eight days in one directory, transformed by the automatic thread with n workers.
void BM_TreeOfEightDays(benchmark::State& state) {
    const std::string tree = Dir + "TREE/";
    plat::fs::ForceDirectories(tree);
    std::vector<std::string> names;
    for (int d = 0; d < Days; ++d) names.push_back(tree + "D" + std::to_string(d) + ".BRT");
    Make_Days(names);
    const std::string folder = Retrieval_Owner::Retrieval_Root() + "TPROFILE_TROP/";
    plat::fs::ForceDirectories(folder);
    Write(folder + "TPT_BENCH.RET", Quadratic_Profile(false));
    // The process's processor time beside the wall time: with more workers, what grows past one
    // worker's figure is work lost to contention, what the wall time loses beyond it is waiting.
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        // Each run finds the tree as the first did: without this, every run wrote its files beside
        // the earlier ones' under a further prefix, and the tree grew by 260 MB a run (in memory,
        // for the tree under /dev/shm).
        state.PauseTiming();
        Remove_Products(tree);
        state.ResumeTiming();
        TAutoTrans run(true);
        run.TakeFromWindow = false;
        run.DataDir = tree;
        run.Workers = static_cast<int>(state.range(0));
        run.AutoRetNames = {"NONE", "NONE", "NONE", "NONE", "NONE", "TPT_BENCH.RET", "NONE", "NONE"};
        run.Start();
        run.WaitFor();
        if (run.BaseNamesDone != Days || run.StoredFiles.size() != static_cast<std::size_t>(Days))
            return state.SkipWithError("not every day was transformed");
    }
    state.counters["cpu_ms"] = benchmark::Counter(1e3 * static_cast<double>(std::clock() - cpuStart) /
                                                  CLOCKS_PER_SEC / static_cast<double>(state.iterations()));
    state.counters["samples/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * Days * SamplesPerDay, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TreeOfEightDays)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tree's eight files alone, of the size a day's TPC file takes, written in the blocks the
// transformation appends and made durable as it publishes them, by n threads each taking the
// next file: the disk's own time for what the tree stores, the least the tree can take however
// many workers compute.
void BM_TreeFilesAlone(benchmark::State& state) {
    const std::string tree = Dir + "TREE_FILES/";
    plat::fs::ForceDirectories(tree);
    constexpr std::size_t Header = 28 + 4 * Levels, Record = 5 + 4 * Levels;
    constexpr std::size_t Block = ((std::size_t{1} << 20) + Record - 1) / Record;  // about 1 MB, as streamed
    const std::string header(Header, 'h'), block(Block * Record, 'r');
    const int writers = static_cast<int>(state.range(0));
    std::atomic<bool> failed{false};
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < writers; ++w)
            threads.emplace_back([&] {
                for (int d = next++; d < Days; d = next++) {
                    profile_file::Streamed_File file("bench", tree + "D" + std::to_string(d) + ".TPC",
                                                     header);
                    for (std::size_t k = 0; k < SamplesPerDay; k += Block)
                        file.Append(k + Block <= SamplesPerDay
                                        ? block
                                        : block.substr(0, (SamplesPerDay - k) * Record));
                    if (!file.Publish(header)) failed = true;
                }
            });
        for (std::thread& t : threads) t.join();
        if (failed) return state.SkipWithError("a file was not stored");
    }
}
BENCHMARK(BM_TreeFilesAlone)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
