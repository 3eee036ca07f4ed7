/*
 * Keeps two outputs going from the delivered infrared sample: the growing period files and the
 * current-sample files. For the first, Begin_File_Period sets the names and empties the staging,
 * Append_Staged hands staged records to FileStore, and Close_File_Period makes a last append
 * before the rename. For the second, Accumulate_Current_Sample passes the sample through the
 * shifting averages into the CS arrays and calls CS_write when an interval ends. The cloud base
 * heights are staged in CBHWin's arrays, but their batch is appended and reset here together with
 * the infrared one.
 */
#include "products/radiometric/IRTWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/ProductFiles.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/profiles/LPRWindow.h"
#include "products/radiometric/TDispIRT.h"
#include "products/retrieved/CBHWindow.h"

// Defined ahead of the initializer below: objects of one source file are constructed in order of
// definition, so the members already hold their defaults when their addresses are handed out.
IRTWindow IRTWin;

// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool IRTWinSettingsPointed = [] {
    Live_Product_Settings& s = Live_Products();
    s.IRT_Avg_Samples.Point(&IRTWin.Avg_Samples);
    s.IRT_CS_Shift_Length.Point(&IRTWin.CS_Shift_Length);
    s.IRT_ProfileSource.Point(&IRTWin.ProfileSource);
    return true;
}();

namespace {
using live::Zeroed;
constexpr std::size_t Rows = irt::Rows;
}  // namespace

// Buf is a ring of the last l values and Sum their running total. With length 3, the inputs 3, 6,
// 9 give 3, 4.5 and 6; the input 12 then wraps Pos to 0, Sum becomes 18 + 12 - 3 = 27 and the mean
// is 9.
float Shifting_Average::Next(float v, int length) {
    const int l = std::clamp(length, 1, irt::Shift_Capacity);
    if (Pos >= l) {
        Pos = 0;
        Filling = 0;
    }
    float& slot = Buf[static_cast<std::size_t>(Pos)];
    Sum += v;
    float mean = 0;
    // While the ring fills, the slot's old content is not subtracted, which is why Reset can leave
    // Buf uncleared.
    if (Filling) {
        mean = Sum / static_cast<float>(Pos + 1);
    } else {
        Sum -= slot;
        mean = Sum / static_cast<float>(l);
    }
    // The slot is overwritten after the subtraction above, which still needs the value that leaves
    // the window.
    slot = v;
    ++Pos;
    return mean;
}

// All rings, staging and current-sample arrays are allocated once, here: a sample allocates
// nothing.
namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<IRTWin, &IRTWindow::CSInterval>(Config_Id::IRTWin_CSInterval),
        Config_Member<IRTWin, &IRTWindow::CSEnabled>(Config_Id::IRTWin_CSEnabled),
    });
}

}  // namespace

IRTWindow::IRTWindow()
    : TimeTmp(Zeroed<std::int32_t>(irt::Batch)),
      RainTmp(Zeroed<std::uint8_t>(irt::Batch)),
      IRTTmp(Zeroed<float>(Rows * irt::Batch)),
      TimeHist(Zeroed<std::int32_t>(irt::History_Size)),
      RainHist(Zeroed<std::uint8_t>(irt::History_Size)),
      IRTHist(Zeroed<float>(Rows * irt::History_Size)),
      CS_Time(Zeroed<std::int32_t>(irt::CS_Capacity)),
      CS_Rain(Zeroed<std::uint8_t>(irt::CS_Capacity)),
      CS_IRT(Zeroed<float>(2 * static_cast<std::size_t>(irt::CS_Capacity))),
      CS_Angle(Zeroed<float>(irt::CS_Capacity)),
      CS_CBH(Zeroed<float>(irt::CS_Capacity)) {
    Bind_Configuration_Settings();
}

IRTWindow::~IRTWindow() = default;

// Both ends of each range are accepted. With a channel count of zero the time alone decides.
bool IRTWindow::Sample_Valid(std::int32_t time, const float* values, int channels) {
    if (time < 200000000 || time > 2000000000) return false;
    for (int i = 0; i < channels; ++i)
        if (!(values[i] >= -200.0f && values[i] <= 1000.0f)) return false;  // also not a number
    return true;
}

void IRTWindow::Begin_File_Period() {
    // A replay keeps the names of the replayed files; a measurement's period is named after the
    // package that opened it, the same name for every product of the period.
    IRTFileName = Name_File_Period(File_Base, SampleTime, ".IRT");
    FileStore.FinalNames[TMP_IRT] = Period_Final_Name(IRTFileName, ".IRT");
    FileStore.FinalNames[TMP_CBH] = Period_Final_Name(IRTFileName, ".CBH");
    // Records still staged are forgotten here, so an open period has to be closed before the next
    // one begins.
    FileSamples = TmpCount = -1;
    CBHWin.TmpIndexCBH = -1;
    CBH_Period = 0;
    File_Name_Set = 1;
}

void IRTWindow::Append_Staged() {
    const std::size_t rows = irt::Batch;
    // The channel check also keeps the wavelength span inside its two-element array. When it
    // fails, the staged infrared records are dropped by the reset at the end.
    if (TmpCount >= 0 && Channels >= 1 && Channels <= irt::Max_Channels) {
        // The spans cover the whole batch of 200 slots; TmpCount, the index of the last staged
        // record, tells how many of them are filled.
        IRT_Samples samples{RAD.Time_Reference,
                            Channels,
                            std::span<const float>(Wavelengths.data(), static_cast<std::size_t>(Channels)),
                            std::span<const std::int32_t>(TimeTmp.get(), rows),
                            std::span<const std::uint8_t>(RainTmp.get(), rows),
                            std::span<const float>(IRTTmp.get(), Rows * rows),
                            irt::Batch};
        FileStore.store_IRT_temporary(&TmpCount, samples);
    }
    if (CBHWin.TmpIndexCBH >= 0) {
        Cloud_Base_Samples cbh{std::span<const std::int32_t>(CBHWin.TimeTmp.get(), rows),
                               std::span<const std::uint8_t>(CBHWin.RainTmp.get(), rows),
                               std::span<const float>(CBHWin.TmpValues.get(), rows), RAD.Time_Reference};
        FileStore.store_CBH_temporary(&CBHWin.TmpIndexCBH, cbh);
    }
    // Whatever the writers refused is not kept for the next batch: its slots are reused.
    TmpCount = CBHWin.TmpIndexCBH = -1;
}

void IRTWindow::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    File_Name_Set = 0;
    // Begin_File_Period leaves FileSamples at -1, so a period without a counted sample ends here
    // with no append and no rename.
    if (FileSamples < 0) return;
    FileSamples = -1;
    // Must come before the renames, or the last partial batch would miss the file it belongs to.
    Append_Staged();
    FileStore.Rename_TMP_Files(TMP_IRT);
    if (CBH_Period) FileStore.Rename_TMP_Files(TMP_CBH);
    CBH_Period = 0;
}

// Restarts the current-sample accumulation and its averages; the file period and the CS_Dropped
// count are left as they are.
void IRTWindow::reset_file_counters() {
    Shift1.Reset();
    Shift2.Reset();
    ShiftCBH.Reset();
    CS_Count = 0;
    CS_Next_Time = 0;
    CS_Has_CBH = 0;
}

void IRTWindow::Accumulate_Current_Sample() {
    if (!cs_file::Generation_Enabled(CSEnabled)) return;
    const float average1 = Shift1.Next(Values[0], CS_Shift_Length);
    const float average2 = Channels > 1 ? Shift2.Next(Values[1], CS_Shift_Length) : 0.0f;
    // ShiftCBH advances just on samples with a height, so its window counts heights rather than
    // samples. A sample without one is stored as 0.
    const float averageCBH = CBH_Valid ? ShiftCBH.Next(Latest_CBH, CS_Shift_Length) : 0.0f;
    // The averages above have already taken in a sample that is dropped here, so they stay
    // continuous when the arrays are full.
    if (CS_Count >= irt::CS_Capacity) {
        ++CS_Dropped;
    } else {
        const std::size_t i = static_cast<std::size_t>(CS_Count);
        CS_IRT[i] = average1;
        // Channel 2 starts at slot 3000: its sample 5 lies at 3005.
        if (Channels > 1) CS_IRT[irt::CS_Capacity + i] = average2;
        CS_CBH[i] = averageCBH;
        if (CBH_Valid) CS_Has_CBH = 1;
        CS_Angle[i] = Angle;
        CS_Time[i] = SampleTime;
        CS_Rain[i] = SampleRain;
        ++CS_Count;
    }
    // Checked after the sample is stored, so the sample that ends an interval is still part of
    // that interval's file.
    const std::string name = cs_file::Interval_Boundary(CS_Next_Time, CS_Interval_Used, SampleTime, ".IRT");
    if (name.empty()) return;
    CS_write(name);
    // The liquid-water profiles of the same interval, under the same stamp.
    if (LPRWin.LPRPresent) LPRWin.CS_write(name.substr(0, name.size() - 3) + "LPR");
}

void IRTWindow::CS_write(const std::string& fileName) {
    const std::string context = "IRTWindow --> IRTWindow::CS_write";
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CS_Count <= 0 || dirs.CSDir.empty()) return;
    const int n = std::clamp(Channels, 1, irt::Max_Channels);
    const bool overwrite = CSSettings.FileOverwrite;
    const bool oneSample = CSSettings.OneSamplePerFile;
    const std::size_t count = static_cast<std::size_t>(std::min(CS_Count, irt::CS_Capacity));
    // In one-sample mode the loops start at the newest sample; with 40 samples, first is 39 and
    // one record is written.
    const std::size_t first = oneSample ? count - 1 : 0;

    cs_file::Bytes b;
    // Taken from channel 1's row over all accumulated samples, in one-sample mode too.
    const cs_file::Header_Range range = cs_file::Range_Of(CS_IRT.get(), count);
    b.i32(671112496).i32(oneSample ? 1 : static_cast<std::int32_t>(count));
    b.f32(range.Min).f32(range.Max).i32(RAD.Time_Reference).i32(n);
    for (int c = 0; c < n; ++c) b.f32(Wavelengths[static_cast<std::size_t>(c)]);
    for (std::size_t i = first; i < count; ++i) {
        // A record takes 13 bytes with one channel and 17 with two.
        b.i32(CS_Time[i]).u8(CS_Rain[i]).f32(CS_IRT[i]);
        if (n > 1) b.f32(CS_IRT[irt::CS_Capacity + i]);
        b.f32(CS_Angle[i]);
    }
    const std::string target = dirs.CSDir + (overwrite ? std::string("CS.IRT") : fileName);
    if (!cs_file::Write_And_Move(context, dirs.TempDir + "CS.IRT.TMP", target, b))
        return;  // the samples stay for the next interval
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, true);

    if (CS_Has_CBH) {
        // The offset is added on writing and the stored heights stay unshifted, so samples kept
        // after a failed write do not get it twice. A height of 1200 m at a station altitude of
        // 500 m is written as 1700 m.
        const float offset = CSSettings.AltitudeASL ? static_cast<float>(CSSettings.StationAltitude) : 0.0f;
        cs_file::Bytes c;
        const cs_file::Header_Range heights = cs_file::Range_Of(CS_CBH.get(), count);
        c.i32(67777499).i32(oneSample ? 1 : static_cast<std::int32_t>(count));
        c.f32(heights.Min + offset).f32(heights.Max + offset).i32(RAD.Time_Reference);
        for (std::size_t i = first; i < count; ++i) c.i32(CS_Time[i]).u8(CS_Rain[i]).f32(CS_CBH[i] + offset);
        std::string cbhName = fileName;
        if (cbhName.size() >= 3) cbhName.replace(cbhName.size() - 3, 3, "CBH");
        const std::string cbhTarget = dirs.CSDir + (overwrite ? std::string("CS.CBH") : cbhName);
        // A failed open keeps the samples; the next CS.IRT repeats them with the next interval's.
        if (!cs_file::Write_And_Move(context, dirs.TempDir + "CS.CBH.TMP", cbhTarget, c)) return;
        cs_file::Queue_Conversions(cbhTarget, true);
    }
    // Reached after every needed file was written. The shifting averages are not reset and run on
    // into the next interval.
    CS_Count = 0;
    CS_Has_CBH = 0;
}

void IRTWindow::Start_Display() {
    if (DispIRT) return;
    auto* thread = new TDispIRT();
    thread->SetFreeOnTerminate(true);
    // Set before Start, so the pointer is in place when the thread begins to run.
    DispIRT = thread;
    thread->Start();
}

void IRTWindow::Stop_Display(std::uint32_t timeout_ms) {
    if (!DispIRT) return;
    plat::ThreadRegistry::TerminateAndJoin({DispIRT}, timeout_ms);
    // Nothing is deleted here, because the thread was set to free itself. Clearing the pointer
    // lets Start_Display create a new one.
    DispIRT = nullptr;
}
