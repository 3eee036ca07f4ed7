// The storing side of the scalar-product chart objects: the hand-over check, the rings, the file
// period of the growing data file with its block of 201 samples, the current-sample file with its
// running mean, the start and end of the two display threads, and what each thread does with a
// sample before it hands its steps to the chart's display (live/charts/ScalarChartDisplay.h).
#include "products/retrieved/ScalarChart.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "files/ProductFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/common/LiveSampleFields.h"

namespace scalar {

float Azimuth_Of(float angle) {
    return std::fabs(std::trunc(angle * 0.01f) * 0.1f);
}

float Elevation_Of(float angle) {
    const float azimuth = Azimuth_Of(angle);
    return angle >= 0 ? angle - 1000.0f * azimuth : angle + 1000.0f * azimuth;
}

}  // namespace scalar

namespace {
using live::Zeroed;

// The offset that puts the next sample k of a view into slot s.
std::int32_t Offset_For(std::int32_t s, std::int32_t k) {
    return (s - k % scalar::Ring_Size + scalar::Ring_Size) % scalar::Ring_Size;
}
}  // namespace

// Every ring, block and current-sample array is allocated once, here: a sample allocates nothing.
Scalar_Chart::Scalar_Chart(const Scalar_Product_Kind& kind)
    : Kind(kind),
      TimeRing(Zeroed<std::int32_t>(scalar::Ring_Size)),
      ValueRing(Zeroed<float>(scalar::Ring_Size)),
      SinElevRing(Zeroed<float>(scalar::Ring_Size)),
      RainRing(Zeroed<std::uint8_t>(scalar::Ring_Size)),
      TmpTime(Zeroed<std::int32_t>(scalar::Buffer_Size)),
      TmpValue(Zeroed<float>(scalar::Buffer_Size)),
      TmpAngle(Zeroed<float>(scalar::Buffer_Size)),
      TmpRain(Zeroed<std::uint8_t>(scalar::Buffer_Size)),
      CSTime(Zeroed<std::int32_t>(scalar::CS_Capacity)),
      CSValue(Zeroed<float>(scalar::CS_Capacity)),
      CSAngle(Zeroed<float>(scalar::CS_Capacity)),
      CSRain(Zeroed<std::uint8_t>(scalar::CS_Capacity)) {}

Scalar_Chart::~Scalar_Chart() = default;

void Scalar_Chart::Clear_Rings() {
    LastIndex.store(-1);
    LastIndex24.store(-1);
    Offset.store(0);
    Offset24.store(0);
    Next_Slot = 0;
}

bool Scalar_Chart::Value_Valid(const Scalar_Product_Kind& kind, std::int32_t time, float value) {
    if (time < 200000000 || time > 2000000000) return false;
    return value >= kind.Valid_Min && value <= kind.Valid_Max;  // not a number fails both
}

bool Scalar_Chart::Store_Sample() {
    // The marks handed with this sample; one arriving while it is stored waits for the next.
    const std::uint8_t marks = live::Take_Carried_Marks(Sample_Requests);
    const bool new_file = (marks & live::Carry_New_File) != 0;
    const bool restart = (marks & live::Carry_Restart) != 0;
    if (new_file) {
        Close_File_Period();
        Begin_File_Period();
        if (restart) LastIndex.store(-1);
    }

    const float value = RAD.*Kind.Value;
    const float angle = RAD.*Kind.Angle;
    SampleValid = Value_Valid(Kind, CurrentTime, value) && std::isfinite(angle) ? 1 : 0;
    if (!SampleValid) {
        ++Samples_Rejected;
        return restart;
    }
    if (PeriodIndex < 0 && !File_Name_Set) Begin_File_Period();
    const float sinElev = std::sin(scalar::Elevation_Of(angle) * 0.01745329252f);

    const std::size_t b = static_cast<std::size_t>(++TmpIndex);
    ++PeriodIndex;
    TmpTime[b] = CurrentTime;
    TmpValue[b] = value;
    TmpAngle[b] = angle;
    TmpRain[b] = CurrentRain;

    // Both views' offsets follow their counts (a view reset since the last sample takes the next
    // slot as its first) and are set before the counts publish the slot.
    const std::int32_t s = Next_Slot;
    const std::int32_t k = LastIndex.load() + 1, k24 = LastIndex24.load() + 1;
    Offset.store(Offset_For(s, k));
    Offset24.store(Offset_For(s, k24));
    const std::size_t slot = static_cast<std::size_t>(s);
    TimeRing[slot] = CurrentTime;
    ValueRing[slot] = value;
    SinElevRing[slot] = sinElev;
    RainRing[slot] = CurrentRain;
    LastIndex.store(k);
    LastIndex24.store(k24);
    Next_Slot = (s + 1) % scalar::Ring_Size;
    if (Staged_Age.Staged(TmpIndex, scalar::Buffer_Size)) Append_Block();
    ++Samples_Stored;

    if (cs_file::Generation_Enabled(CSEnabled)) {
        const float mean = running_mean(value);
        if (CSCount >= scalar::CS_Capacity) {
            ++CS_Dropped;
        } else {
            const std::size_t i = static_cast<std::size_t>(CSCount++);
            CSTime[i] = CurrentTime;
            CSValue[i] = mean;
            CSAngle[i] = angle;
            CSRain[i] = CurrentRain;
        }
        const std::string name =
            cs_file::Interval_Boundary(NextCSTime, CSIntervalInUse, CurrentTime, Kind.Extension);
        if (!name.empty()) CS_write(name);
    }
    return restart;
}

void Scalar_Chart::Begin_File_Period() {
    // A replay keeps the names of the replayed files; a measurement's period is named after the
    // package that opened it, the same name for every product of the period.
    FileBaseName = Name_File_Period(RAD.Meas_File_Stamp, CurrentTime, Kind.Extension);
    FileStore.FinalNames[static_cast<std::size_t>(Kind.Tmp_Type)] =
        Period_Final_Name(FileBaseName, Kind.Extension);
    PeriodIndex = TmpIndex = -1;
    File_Name_Set = 1;
}

void Scalar_Chart::Append_Block() {
    if (TmpIndex < 0) return;
    const std::size_t n = scalar::Buffer_Size;
    Column_Product_Samples samples;
    samples.Sample_Times = std::span<const std::int32_t>(TmpTime.get(), n);
    samples.Rain_Flags = std::span<const std::uint8_t>(TmpRain.get(), n);
    samples.Values = std::span<const float>(TmpValue.get(), n);
    samples.Angles = std::span<const float>(TmpAngle.get(), n);
    samples.Time_Reference = RAD.Time_Reference;
    samples.Retrieval_Method = RetrievalType;
    (FileStore.*Kind.Store)(&TmpIndex, samples);
    // A block the file could not take waits in the file store for the next append; the slots
    // are free again.
    TmpIndex = -1;
}

void Scalar_Chart::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    File_Name_Set = 0;
    if (PeriodIndex < 0) return;
    PeriodIndex = -1;
    Append_Block();
    FileStore.Rename_TMP_Files(Kind.Tmp_Type);
}

void Scalar_Chart::New_File_Period() {
    plat::Lock lock(Period_Lock);
    PeriodIndex = TmpIndex = -1;
    File_Name_Set = 0;
}

void Scalar_Chart::reset_file_counters() {
    MeanPos = 0;
    MeanFilling = 1;
    MeanSum = 0;
    CSCount = 0;
    NextCSTime = 0;
}

float Scalar_Chart::running_mean(float value) {
    // A length outside the list (0, or not applied yet) averages each sample on its own.
    const std::int32_t n = std::clamp(MeanLength, 1, scalar::Mean_Capacity);
    if (MeanPos >= n) {
        MeanPos = 0;
        MeanFilling = 0;
    }
    float& slot = MeanHistory[static_cast<std::size_t>(MeanPos)];
    MeanSum += value;
    float result = 0;
    if (MeanFilling) {
        result = MeanSum / static_cast<float>(MeanPos + 1);
    } else {
        MeanSum -= slot;
        result = MeanSum / static_cast<float>(n);
    }
    slot = value;
    ++MeanPos;
    return result;
}

void Scalar_Chart::CS_write(const std::string& fileName) {
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CSCount <= 0 || dirs.CSDir.empty()) return;
    const bool overwrite = CSSettings.FileOverwrite;
    const bool oneSample = CSSettings.OneSamplePerFile;
    const std::size_t count = static_cast<std::size_t>(std::min(CSCount, scalar::CS_Capacity));
    const cs_file::Header_Range range = cs_file::Range_Of(CSValue.get(), count);
    cs_file::Bytes b;
    b.i32(Kind.File_Code).i32(oneSample ? 1 : static_cast<std::int32_t>(count));
    b.f32(range.Min).f32(range.Max).i32(RAD.Time_Reference).i32(RetrievalType);
    for (std::size_t i = oneSample ? count - 1 : 0; i < count; ++i)
        b.i32(CSTime[i]).u8(CSRain[i]).f32(CSValue[i]).f32(CSAngle[i]);
    const std::string fixed = std::string("CS") + Kind.Extension;
    const std::string target = dirs.CSDir + (overwrite ? fixed : fileName);
    // A file that cannot be opened keeps the samples for the next interval's file.
    if (!cs_file::Write_And_Move(Kind.Routine, dirs.TempDir + fixed + ".TMP", target, b)) return;
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, true);
    CSCount = 0;
}

void Scalar_Chart::Start_Display() {
    auto start = [this](Scalar_Display_Thread*& thread, bool monitor) {
        if (thread) return;
        thread = new Scalar_Display_Thread(*this, monitor);
        thread->SetFreeOnTerminate(true);
        thread->Start();
    };
    start(DispThread, false);
    start(MonitorThread, true);
}

void Scalar_Chart::Stop_Display(std::uint32_t timeout_ms) {
    std::vector<plat::Thread*> threads;
    if (DispThread) threads.push_back(DispThread);
    if (MonitorThread) threads.push_back(MonitorThread);
    if (threads.empty()) return;
    plat::ThreadRegistry::TerminateAndJoin(threads, timeout_ms);
    DispThread = nullptr;
    MonitorThread = nullptr;
}

// ---- Display threads

Scalar_Display_Thread::Scalar_Display_Thread(Scalar_Chart& chart, bool monitor)
    : Live_Display_Thread(
          std::string("Display_") + chart.Kind.Name + (monitor ? "24" : "") + "_Samples_Thread",
          monitor ? chart.DispFlags24 : chart.DispFlags, monitor ? chart.hStartDisp24 : chart.hStartDisp,
          monitor ? chart.hSyncDisp24 : chart.hSyncDisp, monitor ? -1 : chart.Kind.Gate_Mirror),
      c_(chart),
      monitor_(monitor) {}

void Scalar_Display_Thread::Read_Geometry() {
    Display_Step(Shown_Product(), Sample_Step::Geometry);
}

// The main chart's thread stores the sample under the period lock and hands it on with whether it
// began a new measurement (requests 1); the display draws a valid one. A valid sample then wakes
// the 24-hour thread, and the display is handed the end of the sample for what it still shows.
void Scalar_Display_Thread::New_Sample() {
    if (monitor_) {
        Display_Step(Shown_Product(), Sample_Step::Sample);
        return;
    }
    bool restart = false;
    {
        plat::Lock lock(c_.Period_Lock);
        restart = c_.Store_Sample();
    }
    Display_Step(Shown_Product(), Sample_Step::Sample, restart ? 1 : 0);
    if (c_.SampleValid) live::Post_Request(c_.DispFlags24, scalar::Request_New_Sample, c_.hStartDisp24);
    if (!Stopping()) Display_Step(Shown_Product(), Sample_Step::After_Hand_On);
}

void Scalar_Display_Thread::Redraw_Panel() {
    Display_Step(Shown_Product(), Sample_Step::Redraw_Panel);
}

void Scalar_Display_Thread::Relayout() {
    Display_Step(Shown_Product(), Sample_Step::Relayout);
}
