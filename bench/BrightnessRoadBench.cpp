// The road of a brightness-temperature sample end to end, driven by the simulated radiometer as
// fast as the program takes its samples: data package over the in-process serial pair, the
// acquisition thread, the level-2 thread, BRTWin's display thread with the "BTs" charts, the
// growing BRT.TMP in batches of 30 and its dated name in DATA at the end. The program's own
// objects and threads run, with the main window shown and the main thread in the program's
// message loop; a driver thread stands in for the measurement timer and asks for the next
// package as soon as the acquisition thread is free, instead of five times a second. A second
// measurement then runs at the instrument's own pace (a sample a second, the measurement timer
// polling) to give the load of a real measurement.
//
// Run it from a Release build (about ten minutes on a busy machine for the default 100,000
// samples and 60 s at the instrument's pace):
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-rel --target bench_BrightnessRoadBench
//   build-rel/bench/bench_BrightnessRoadBench [--samples=N] [--paced-seconds=S] [--step=K]
// --step sets how many K the brightness temperatures rise per sample (0.001: a slow drift that
// rescales the charts seldom; the simulator's 0.1 K rescales them all the time).
//
// Reported: samples per second end to end; the latency of each sample from its package request
// until the display thread has stored and drawn it (median and 99th percentile); the CPU time
// per sample of the program (the process without the driver thread and the simulated
// instrument's thread, whose time is shown beside it); the resident memory at the start, every 10,000 samples
// and at the end; at the instrument's pace the share of one core and the memory at the start and the end.
// After the fast measurement every sample sent is looked up in the data files of DATA: a sample missing,
// stored twice or with other values fails the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramSandbox.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/SerialPort.h"
#include "platform/Thread.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/TDispBRT.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "sim/RadiometerSim.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Channels = 14;  // model 3: seven water-vapour and seven oxygen channels
constexpr int Sim_Port = 7;
constexpr std::int64_t Header = 16 + 12 * Channels;  // code, N, time reference, n, 3 n floats
constexpr std::int64_t Record = 9 + 4 * Channels;    // time, flag, n values, angle code
constexpr int Memory_Step = 10000;                   // samples between two memory readings
constexpr int Value_Period = 10000;                  // the simulator's values start again after this many
constexpr auto Stall_Limit = std::chrono::seconds(30);

int Samples = 100000;
// K the brightness temperatures rise from one sample to the next: a slow drift, as the sky
// changes, so that the charts rescale seldom (the simulator's 0.1 K rescales them all the time).
float Value_Step = 0.001f;
int Paced_Seconds = 60;  // the run at the instrument's own pace

// Resident memory of the process, kB.
long Resident_kB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

double Process_Cpu_s() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double Thread_Cpu_s() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

bool Pump_Until(const std::function<bool()>& done, int timeoutMs = 30000) {
    return plat::Application::Instance().ProcessUntil(done, timeoutMs);
}

int Samples_Sent(sim::RadiometerSim& radiometer) {
    std::lock_guard<std::recursive_mutex> lock(radiometer.Inst().Mutex);
    return radiometer.Inst().Meas.SampleIndex;
}

// What the driver measured.
struct Road_Run {
    int Done = 0;
    double Seconds = 0, Cpu_s = 0, Instrument_Cpu_s = 0;  // the program's CPU time, the instrument's
    std::vector<double> Latency_us;
    std::vector<long> Resident;  // kB at the start and after every Memory_Step samples
    std::string Failure;
};

// The driver thread: asks for the next package whenever the acquisition thread is free and the
// instrument has sent the sample of the previous request, and notes when each sample has passed
// the display thread. The main thread meanwhile runs the program's message loop.
void Drive(sim::RadiometerSim& radiometer, Road_Run& run) {
    const live::Live_Display_Thread& display = *BRTWin.DispBRT;
    const std::int32_t steps0 = display.Steps_Run.load();
    const int sent0 = Samples_Sent(radiometer);
    std::vector<Clock::time_point> asked(static_cast<std::size_t>(Samples));
    run.Latency_us.assign(static_cast<std::size_t>(Samples), 0.0);
    run.Resident.push_back(Resident_kB());

    const double driverCpu0 = Thread_Cpu_s(), instrumentCpu0 = radiometer.EngineCpuSeconds();
    const double cpu0 = Process_Cpu_s();
    const auto start = Clock::now();
    auto progress = start;
    int requested = 0;
    while (run.Done < Samples) {
        if (requested < Samples && Samples_Sent(radiometer) - sent0 == requested &&
            RAD.Package_Busy[0] == 0 && RAD.hPackageAcqReady[0].IsSet()) {
            asked[static_cast<std::size_t>(requested++)] = Clock::now();
            RAD.hAcquirePackage[0].Set();
        }
        const int finished = std::min(Samples, static_cast<int>(display.Steps_Run.load() - steps0));
        const auto now = Clock::now();
        for (; run.Done < finished; ++run.Done) {
            const auto k = static_cast<std::size_t>(run.Done);
            run.Latency_us[k] = std::chrono::duration<double, std::micro>(now - asked[k]).count();
            if ((run.Done + 1) % Memory_Step == 0) run.Resident.push_back(Resident_kB());
            progress = now;
        }
        if (now - progress > Stall_Limit) {
            run.Failure = "no sample passed the display thread for 30 s after " + std::to_string(run.Done) +
                          " (requested " + std::to_string(requested) + ", sent " +
                          std::to_string(Samples_Sent(radiometer) - sent0) + ")";
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    run.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.Instrument_Cpu_s = radiometer.EngineCpuSeconds() - instrumentCpu0;
    run.Cpu_s = Process_Cpu_s() - cpu0 - (Thread_Cpu_s() - driverCpu0) - run.Instrument_Cpu_s;
    if (run.Resident.size() < 2 || run.Done % Memory_Step != 0) run.Resident.push_back(Resident_kB());
    plat::MainThread::Post([] { plat::Application::Instance().Terminate(); });
}

// The instrument on the simulated line of COM7, opened as the master's port after a scan.
void Connect(sim::RadiometerSim& radiometer) {
    radiometer.AttachPort(Sim_Port);
    RAD.hComPort[0] = plat::OpenComPort(Sim_Port);
    RAD.PortOpen[0] = 1;
    RAD.Is2Wire[0] = 1;
    RAD.hComPort[0]->Configure({115200, true});
    RAD.HandshakeTimeOut[0] = 50;
    RAD.Connected = 1;
    const float frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
    RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
    RAD.BRT_Channel_Count = Channels;
    for (int c = 0; c < Channels; ++c) {
        RAD.BRT_Frequencies[c] = frequencies[c];
        RAD.Channel_Order[c] = c;
    }
}

bool Utility_Idle() {
    std::lock_guard<std::mutex> lock(RAD.UtilityLock[0]);
    return RAD.UtilityIdle[0] && RAD.UtilityReadCount[0] == RAD.UtilityWriteCount[0];
}

bool Package_Idle() {
    return RAD.Package_Busy[0] == 0 && RAD.hPackageAcqReady[0].IsSet();
}

// The user's launch: the definition list, the start, and the measurement timer's polling until
// the measurement-status block has arrived; then the timer is left to the driver.
bool Launch() {
    Form1->LaunchMeasurementExecute();
    const bool started = Pump_Until([] { return RAD.A4_Request == 0 && Utility_Idle(); });
    Form1->MeasurementTimer.SetEnabled(false);
    return started && Pump_Until(Package_Idle);
}

// The user's end of the measurement, without the question; the end command has gone out and the
// open file period has its dated name in DATA.
void End_Measurement() {
    Form1->SkipEndQuery = 1;
    Form1->EndMeasurementExecute();
    Pump_Until([] { return Utility_Idle() && Package_Idle(); });
}

template <class T>
T Read_At(const std::string& bytes, std::size_t offset) {
    T v{};
    if (offset + sizeof v <= bytes.size()) std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// Every sample 0 .. count - 1 once in the BRT files of DATA with the instrument's values; the
// reason when not.
std::string Check_Data_Files(std::int32_t first, int count, int* found) {
    std::vector<int> seen(static_cast<std::size_t>(count), 0);
    for (const auto& e : fs::directory_iterator(Form1->DataDir)) {
        if (e.path().extension() != ".BRT") continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::int32_t records = Read_At<std::int32_t>(b, 4);
        if (Read_At<std::int32_t>(b, 0) != 666666 || Read_At<std::int32_t>(b, 12) != Channels ||
            static_cast<std::int64_t>(b.size()) != Header + records * Record)
            return e.path().filename().string() + ": not a complete 14-channel BRT file";
        for (std::int32_t i = 0; i < records; ++i) {
            const std::size_t at = static_cast<std::size_t>(Header + i * Record);
            const int k = Read_At<std::int32_t>(b, at) - first;
            if (k < 0 || k >= count) return "a sample that was never sent: " + std::to_string(k);
            const float step = Value_Step * static_cast<float>(k % Value_Period);
            for (int c = 0; c < Channels; ++c) {
                const float v = Read_At<float>(b, at + 5 + 4 * static_cast<std::size_t>(c));
                if (std::fabs(v - (250.0f + static_cast<float>(c) + step)) > 1e-4f)
                    return "sample " + std::to_string(k) + " has other values";
            }
            ++seen[static_cast<std::size_t>(k)];
        }
    }
    *found = static_cast<int>(std::count(seen.begin(), seen.end(), 1));
    const auto twice = std::find_if(seen.begin(), seen.end(), [](int s) { return s > 1; });
    if (twice != seen.end()) return "sample " + std::to_string(twice - seen.begin()) + " stored twice";
    if (*found != count) return std::to_string(count - *found) + " samples sent are missing";
    if (fs::exists(Form1->TempDir + "BRT.TMP")) return "BRT.TMP left behind";
    return {};
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    const auto k = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(k), values.end());
    return values[k];
}

// The instrument's own pace: a sample every second, polled five times a second by the program's
// measurement timer, for Paced_Seconds with the main thread in the message loop.
struct Paced_Run {
    double Seconds = 0, Cpu_s = 0, Instrument_Cpu_s = 0;
    int Drawn = 0;
    long Resident_Start = 0, Resident_End = 0;
};

Paced_Run Run_At_Instrument_Pace(sim::RadiometerSim& radiometer) {
    {
        std::lock_guard<std::recursive_mutex> lock(radiometer.Inst().Mutex);
        radiometer.Inst().Meas.FastSamples = false;
    }
    Paced_Run run;
    if (!Launch()) return run;
    Form1->MeasurementTimer.SetEnabled(true);
    const std::int32_t steps0 = BRTWin.DispBRT->Steps_Run.load();
    run.Resident_Start = Resident_kB();
    const double cpu0 = Process_Cpu_s(), instrumentCpu0 = radiometer.EngineCpuSeconds();
    const auto start = Clock::now();
    std::thread waiter([] {
        std::this_thread::sleep_for(std::chrono::seconds(Paced_Seconds));
        plat::MainThread::Post([] { plat::Application::Instance().Terminate(); });
    });
    plat::Application::Instance().Run();
    waiter.join();
    run.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.Instrument_Cpu_s = radiometer.EngineCpuSeconds() - instrumentCpu0;
    run.Cpu_s = Process_Cpu_s() - cpu0 - run.Instrument_Cpu_s;
    run.Resident_End = Resident_kB();
    run.Drawn = BRTWin.DispBRT->Steps_Run.load() - steps0;
    End_Measurement();
    return run;
}

void Report(benchmark::State& state, const Road_Run& run, const Paced_Run& paced, int found,
            const std::string& fault) {
    std::vector<double> latency(run.Latency_us.begin(), run.Latency_us.begin() + run.Done);
    const double median = Percentile(latency, 0.5), p99 = Percentile(latency, 0.99);
    const double perSecond = run.Done / run.Seconds, cpuPerSample = 1e6 * run.Cpu_s / std::max(1, run.Done);
    const double instrumentPerSample = 1e6 * run.Instrument_Cpu_s / std::max(1, run.Done);
    const double pacedLoad = paced.Seconds > 0 ? 100.0 * paced.Cpu_s / paced.Seconds : 0;
    const double pacedInstrument = paced.Seconds > 0 ? 100.0 * paced.Instrument_Cpu_s / paced.Seconds : 0;
    state.counters["samples_per_s"] = perSecond;
    state.counters["latency_median_us"] = median;
    state.counters["latency_p99_us"] = p99;
    state.counters["cpu_us_per_sample"] = cpuPerSample;
    state.counters["rss_start_kB"] = static_cast<double>(run.Resident.front());
    state.counters["rss_end_kB"] = static_cast<double>(run.Resident.back());
    state.counters["samples_found"] = found;
    state.counters["cpu_percent_at_1Hz"] = pacedLoad;

    std::printf("\nBrightness road, %d-channel instrument, %d samples in %.1f s as fast as taken\n", Channels,
                run.Done, run.Seconds);
    std::printf("  samples per second end to end   %.0f\n", perSecond);
    std::printf("  latency median / p99            %.0f us / %.0f us\n", median, p99);
    std::printf("  CPU time per sample             %.0f us (the simulated instrument another %.0f us)\n",
                cpuPerSample, instrumentPerSample);
    std::printf("  resident memory, kB             ");
    for (long kB : run.Resident) std::printf("%ld ", kB);
    std::printf("(start, every %d samples, end)\n", Memory_Step);
    std::printf("  samples found in DATA           %d of %d%s%s\n", found, Samples, fault.empty() ? "" : ": ",
                fault.c_str());
    std::printf("At the instrument's pace (1 Hz, polled 5 times a second), %.1f s, %d samples drawn\n",
                paced.Seconds, paced.Drawn);
    std::printf(
        "  CPU                             %.2f %% of one core (the simulated instrument another %.2f %%)\n",
        pacedLoad, pacedInstrument);
    std::printf("  resident memory, kB             %ld %ld (start, end)\n\n", paced.Resident_Start,
                paced.Resident_End);
    std::fflush(stdout);
}

void BM_BrightnessRoad(benchmark::State& state) {
    for (auto _ : state) {
        sim::RadiometerSim radiometer(3, sim::LineMode::TwoWire);
        {
            // The instrument keeps no record of the run: the process's memory is the program's.
            std::lock_guard<std::recursive_mutex> lock(radiometer.Inst().Mutex);
            radiometer.Inst().KeepCommands = false;
            radiometer.Inst().Meas.FastSamples = true;
            radiometer.Inst().Meas.Contents = brt::Product_Bit;
            radiometer.Inst().Meas.ValueStep = Value_Step;
        }
        radiometer.Log().SetRecording(false);
        Connect(radiometer);
        for (const std::string& dir : {Form1->DataDir, Form1->TempDir, Form1->CSDir})
            fs::create_directories(dir);
        Form1->MainRegister.SetActivePage(&Form1->TabSheet2);  // the "BTs" page
        if (!Launch()) {
            state.SkipWithError("the measurement did not start");
            break;
        }
        if (BRTWin.Avg_Samples != 1) {
            state.SkipWithError("the instrument asks for averaging: not one record per sample");
            break;
        }
        const std::int32_t first = radiometer.Inst().Meas.FirstSampleTime;

        Road_Run run;
        std::thread driver([&] { Drive(radiometer, run); });
        plat::Application::Instance().Run();  // the program's message loop, until the driver ends it
        driver.join();
        End_Measurement();
        int found = 0;
        const std::string fault =
            run.Failure.empty() ? Check_Data_Files(first, Samples, &found) : run.Failure;

        const Paced_Run paced = Run_At_Instrument_Pace(radiometer);
        Report(state, run, paced, found, fault);
        if (!fault.empty()) state.SkipWithError(fault.c_str());
        RAD.Connected = 0;
        RAD.Close_Radiometer_Ports();
    }
}
BENCHMARK(BM_BrightnessRoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

// Headless, in a temporary program directory of its own, as the tests run.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("ORLENTA_NO_CLOCK_SET", "1", 1);
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--samples=", 10) == 0)
            Samples = std::max(Memory_Step, std::atoi(argv[i] + 10));
        else if (std::strncmp(argv[i], "--step=", 7) == 0)
            Value_Step = static_cast<float>(std::atof(argv[i] + 7));
        else if (std::strncmp(argv[i], "--paced-seconds=", 16) == 0)
            Paced_Seconds = std::max(1, std::atoi(argv[i] + 16));
    const std::string root = bench_day::Start_Program_In_Temp(argc, argv);
    if (root.empty()) return 2;
    // The worker threads that the start-up sequence starts: acquisition, level 2, display.
    Form1->Start_Master_Threads();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plat::ThreadRegistry::TerminateAndJoinAll(10000);
    plat::Application::Instance().DestroyForms();
    plat::fs::SetCurrentDirectory("/");
    plat::fs::RemoveTree(root);
    return 0;
}
