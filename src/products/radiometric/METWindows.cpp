// METWin's storing side: the rings, the file period of the growing MET file with its block of
// 100 samples, the current-sample file CS.MET with its moving average, and the start and end of
// the two display threads. The charts are drawn in METCharts.cpp.
#include "products/radiometric/METWindows.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/radiometric/TDispMET.h"

METWindows METWin;

// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool METWinSettingsPointed = [] {
    Live_Product_Settings& s = Live_Products();
    s.MET_AvgWindow.Point(&METWin.AvgWindow);
    return true;
}();

namespace {

using live::Zeroed;

constexpr std::size_t Rows(int rows, int capacity) {
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(capacity);
}

}  // namespace

Met_Samples::Met_Samples(int capacity)
    : Capacity(capacity),
      Time(Zeroed<std::int32_t>(static_cast<std::size_t>(capacity))),
      Rain(Zeroed<std::uint8_t>(static_cast<std::size_t>(capacity))),
      Value(Zeroed<float>(Rows(met::Quantities, capacity))) {}

Met_Ring::Met_Ring(int capacity)
    : Capacity(capacity),
      samples_(std::make_shared<Met_Samples>(capacity)),
      Time(samples_->Time.get()),
      Rain(samples_->Rain.get()) {}

Met_Ring::Met_Ring(int capacity, Met_Ring& stored_with)
    : Capacity(std::min(capacity, stored_with.samples_->Capacity)),
      samples_(stored_with.samples_),
      Time(samples_->Time.get()),
      Rain(samples_->Rain.get()) {}

std::size_t Met_Ring::Resident_Bytes() const {
    const auto n = static_cast<std::size_t>(samples_->Capacity);
    return plat::ResidentBytes(Time, n * sizeof(std::int32_t)) + plat::ResidentBytes(Rain, n) +
           plat::ResidentBytes(samples_->Value.get(),
                               Rows(met::Quantities, samples_->Capacity) * sizeof(float));
}

std::int32_t Met_Ring::Oldest() const {
    const std::int32_t last = Last.load();
    return last < Capacity ? 0 : last - Capacity + 1;
}

std::int32_t Met_Ring::Begin_Next() {
    const std::int32_t k = Last.load() + 1;
    if (k == 0) Base = samples_->Count;
    return k;
}

void Met_Ring::Push(std::int32_t time, std::uint8_t rain, const float* values) {
    const std::int32_t k = Begin_Next();
    const std::size_t s = Slot(k);
    Time[s] = time;
    Rain[s] = rain;
    for (int q = 0; q < met::Quantities; ++q)
        samples_->Value[static_cast<std::size_t>(q) * samples_->Capacity + s] = values[q];
    samples_->Count = std::max(samples_->Count, Base + k + 1);
    Last.store(k);  // the entry is complete before readers on other threads can see it
}

void Met_Ring::Take_Newest() {
    if (samples_->Count == 0) return;
    if (Last.load() < 0) {
        Base = samples_->Count - 1;
        Last.store(0);
        return;
    }
    Last.store(static_cast<std::int32_t>(samples_->Count - 1 - Base));
}

// All rings, the block and the current-sample arrays are allocated once, here: a sample
// allocates nothing.
namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<METWin, &METWindows::CSInterval>(Config_Id::METWin_CSInterval),
        Config_Member<METWin, &METWindows::CSEnabled>(Config_Id::METWin_CSEnabled),
    });
}

}  // namespace

METWindows::METWindows()
    : TmpTime(Zeroed<std::int32_t>(met::Block)),
      TmpRain(Zeroed<std::uint8_t>(met::Block)),
      TmpValue(Zeroed<float>(Rows(met::Quantities, met::Block))),
      AvgHistory(Zeroed<float>(Rows(met::Quantities, met::Avg_Capacity))),
      CSTime(Zeroed<std::int32_t>(met::CS_Capacity)),
      CSRain(Zeroed<std::uint8_t>(met::CS_Capacity)),
      CSValue(Zeroed<float>(Rows(met::Quantities, met::CS_Capacity))) {
    Bind_Configuration_Settings();
}

METWindows::~METWindows() = default;

bool METWindows::sample_plausible(std::int32_t time, std::uint8_t rain, const float* v) {
    // A value that is not a number fails no comparison and so is not refused.
    if (time < 200000000 || time > 2000000000) return false;
    if (rain > 1) return false;
    auto outside = [](float x, float low, float high) { return x < low || x > high; };
    return !outside(v[0], -100, 5000) && !outside(v[1], -100, 5000) && !outside(v[2], -100, 200);
}

void METWindows::Store_Sample(std::uint8_t requests) {
    if (requests & Take_New_File) {
        Close_File_Period();
        Begin_File_Period();
    }
    if (requests & Take_Restart) Ring.Last.store(-1);

    SampleAccepted = sample_plausible(SampleTime, SampleRain, SampleValue.data()) ? 1 : 0;
    if (!SampleAccepted) {
        ++Samples_Rejected;
        return;
    }
    // A file holds records of one sensor set: a sample of another set than the records of the
    // open period closes it and begins a period of its own, rather than adding a second record
    // layout to the period's file.
    if (FileLast >= 0 && SensorConfig != Block_Config) Close_File_Period();
    if (FileLast < 0 && !File_Name_Set) Begin_File_Period();
    Block_Config = SensorConfig;

    const std::size_t t = static_cast<std::size_t>(++TmpLast);
    TmpTime[t] = SampleTime;
    TmpRain[t] = SampleRain;
    for (int q = 0; q < met::Quantities; ++q)
        TmpValue[static_cast<std::size_t>(q) * met::Block + t] = SampleValue[static_cast<std::size_t>(q)];
    Ring.Push(SampleTime, SampleRain, SampleValue.data());
    Ring24.Take_Newest();
    ++FileLast;
    if (Staged_Age.Staged(TmpLast, met::Block)) Append_Block();
    ++Samples_Stored;
    if (cs_file::Generation_Enabled(CSEnabled)) Current_Sample_Step();
}

void METWindows::Begin_File_Period() {
    // A replay keeps the names of the replayed files; a measurement's period is named after the
    // package that opened it, the same name for every product of the period.
    METFileName = Name_File_Period(File_Base, SampleTime, ".MET");
    FileStore.FinalNames[TMP_MET] = Period_Final_Name(METFileName, ".MET");
    FileLast = -1;
    File_Name_Set = 1;
}

void METWindows::Append_Block() {
    if (TmpLast < 0) return;
    const MET_Samples samples{RAD.Time_Reference,
                              Block_Config,
                              std::span<const std::int32_t>(TmpTime.get(), met::Block),
                              std::span<const std::uint8_t>(TmpRain.get(), met::Block),
                              std::span<const float>(TmpValue.get(), Rows(met::Quantities, met::Block)),
                              met::Block};
    FileStore.store_MET_temporary(&TmpLast, samples);
    // A block the file could not take waits in the store, in order, for the next append or the
    // rename; the block's own slots are free again.
    plat::Lock lock(FileStore.TypeLocks[TMP_MET]);
    if (FileStore.PendingBatches[TMP_MET].Count > 0) ++Appends_Waiting;
}

void METWindows::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    File_Name_Set = 0;
    if (FileLast < 0) return;
    FileLast = -1;
    Append_Block();
    FileStore.Rename_TMP_Files(TMP_MET);
    // A move that failed keeps MET.TMP with its samples: the next period continues it and its
    // rename carries them all.
    if (FileStore.safe_exists("METWindows --> METWindows::Close_File_Period",
                              FileStore.temporary_path(TMP_MET)))
        ++Renames_Failed;
}

// ---- Current-sample file

void METWindows::reset_file_counters() {
    AvgPos = 0;
    AvgFilling = 1;
    AvgSum.fill(0.0f);
    CSCount = 0;
    CSNextTime = 0;
}

void METWindows::update_moving_average(const float* input, float* output) {
    // Windows outside 1 .. 600 (the settings not applied yet) average over one sample.
    const int window = std::clamp(AvgWindow, 1, met::Avg_Capacity);
    if (AvgPos >= window) {
        AvgPos = 0;
        AvgFilling = 0;
    }
    const std::size_t p = static_cast<std::size_t>(AvgPos);
    for (int q = 0; q < met::Quantities; ++q) {
        const std::size_t i = static_cast<std::size_t>(q);
        float& slot = AvgHistory[i * met::Avg_Capacity + p];
        AvgSum[i] += input[q];
        if (AvgFilling) {
            slot = input[q];
            output[q] = AvgSum[i] / static_cast<float>(AvgPos + 1);
        } else {
            AvgSum[i] -= slot;
            slot = input[q];
            output[q] = AvgSum[i] / static_cast<float>(window);
        }
    }
    ++AvgPos;
}

void METWindows::Current_Sample_Step() {
    std::array<float, met::Quantities> average{};
    update_moving_average(SampleValue.data(), average.data());
    if (CSCount >= met::CS_Capacity) {
        ++CS_Dropped;
    } else {
        const std::size_t k = static_cast<std::size_t>(CSCount);
        for (int q = 0; q < met::Quantities; ++q)
            CSValue[static_cast<std::size_t>(q) * met::CS_Capacity + k] =
                average[static_cast<std::size_t>(q)];
        CSTime[k] = SampleTime;
        CSRain[k] = SampleRain;
        ++CSCount;
    }
    const std::string name = cs_file::Interval_Boundary(CSNextTime, CSPeriod, SampleTime, ".MET");
    if (!name.empty()) CS_write(name);
}

void METWindows::CS_write(const std::string& fileName) {
    const std::string context = "METWindows --> METWindows::CS_write";
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CSCount <= 0 || dirs.CSDir.empty()) return;
    const bool overwrite = CSSettings.FileOverwrite;
    const bool oneSample = CSSettings.OneSamplePerFile;
    const std::string target = dirs.CSDir + (overwrite ? std::string("CS.MET") : fileName);

    const int n = met::Quantities_Of(SensorConfig);
    const std::size_t count = static_cast<std::size_t>(std::min(CSCount, met::CS_Capacity));
    cs_file::Bytes b;
    b.b.reserve(13 + 8 * static_cast<std::size_t>(n) + count * (5 + 4 * static_cast<std::size_t>(n)));
    b.i32(599658944).i32(oneSample ? 1 : static_cast<std::int32_t>(count)).u8(SensorConfig);
    for (int q = 0; q < n; ++q) {
        const float* row = CSValue.get() + static_cast<std::size_t>(q) * met::CS_Capacity;
        float minimum = 100000.0f, maximum = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            minimum = std::min(minimum, row[i]);
            maximum = std::max(maximum, row[i]);
        }
        b.f32(minimum).f32(maximum);
    }
    b.i32(RAD.Time_Reference);
    for (std::size_t i = oneSample ? count - 1 : 0; i < count; ++i) {
        b.i32(CSTime[i]).u8(CSRain[i]);
        for (int q = 0; q < n; ++q) b.f32(CSValue[static_cast<std::size_t>(q) * met::CS_Capacity + i]);
    }
    // A work file that cannot be opened keeps the samples for the next period.
    if (!cs_file::Write_And_Move(context, dirs.TempDir + "CS.MET.TMP", target, b)) return;
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, true);
    CSCount = 0;
}

// ---- Display threads

void METWindows::Start_Display() {
    if (!DispMETThread) {
        auto* thread = new TDispMET();
        thread->SetFreeOnTerminate(true);
        DispMETThread = thread;
        thread->Start();
    }
    if (!DispMET24Thread) {
        auto* thread = new TDispMET24();
        thread->SetFreeOnTerminate(true);
        DispMET24Thread = thread;
        thread->Start();
    }
}

void METWindows::Stop_Display(std::uint32_t timeout_ms) {
    std::vector<plat::Thread*> threads;
    if (DispMETThread) threads.push_back(DispMETThread);
    if (DispMET24Thread) threads.push_back(DispMET24Thread);
    if (threads.empty()) return;
    plat::ThreadRegistry::TerminateAndJoin(threads, timeout_ms);
    DispMETThread = nullptr;
    DispMET24Thread = nullptr;
}
