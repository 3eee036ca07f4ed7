/*
 * Stages brightness temperatures and, when a spectrum is active, spectral samples for their period
 * files, and builds the current-sample file from a separate buffer. Append_Staged passes both
 * batches to the file store, and Close_File_Period calls it once more before the files get their
 * final names. The current-sample path runs from Current_Sample_Interval to CS_write, which
 * empties the buffer only after a successful write. Tables are stored by channel: a channel's
 * samples lie next to each other, and the fixed row length is the table's capacity, not the number
 * of samples held.
 */
#include "products/radiometric/BRTWindow.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "base/ProgramSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/radiometric/TDispBRT.h"

BRTWindow BRTWin;

namespace {
using live::Zeroed;
}  // namespace

// All rings, staging and current-sample arrays are allocated once, here: a sample allocates
// nothing.
namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    // As the constructor calls this for the global BRTWin, the binding takes place during static
    // initialization, before main runs.
    Bind_Configuration_Fields({
        Config_Member<BRTWin, &BRTWindow::CSInterval>(Config_Id::BRTWin_CSInterval),
        Config_Member<BRTWin, &BRTWindow::CSEnabled>(Config_Id::BRTWin_CSEnabled),
    });
}

}  // namespace

BRTWindow::BRTWindow()
    : TimeTmp(Zeroed<std::int32_t>(brt::Batch)),
      FlagTmp(Zeroed<std::uint8_t>(brt::Batch)),
      TBTmp(Zeroed<float>(static_cast<std::size_t>(brt::Value_Rows) * brt::Batch)),
      SpcTmp(Zeroed<float>(static_cast<std::size_t>(brt::Spectrum_Rows) * brt::Batch)),
      TargetTempTmp(Zeroed<float>(brt::Batch)),
      TimeHist(Zeroed<std::int32_t>(brt::History_Size)),
      FlagHist(Zeroed<std::uint8_t>(brt::History_Size)),
      TBHist(Zeroed<float>(static_cast<std::size_t>(brt::Value_Rows) * brt::History_Size)),
      SpcHist(
          Zeroed<float>(static_cast<std::size_t>(brt::Spectrum_History_Rows) * brt::Spectrum_History_Size)),
      CS_Time(Zeroed<std::int32_t>(brt::CS_Capacity)),
      CS_Flags(Zeroed<std::uint8_t>(brt::CS_Capacity)),
      CS_TB(Zeroed<float>(static_cast<std::size_t>(brt::CS_Rows) * brt::CS_Capacity)),
      ShiftSum(Zeroed<float>(brt::CS_Rows)),
      ShiftHist(Zeroed<float>(static_cast<std::size_t>(brt::CS_Rows) * brt::Shift_Capacity)) {
    Bind_Configuration_Settings();
}

BRTWindow::~BRTWindow() = default;

// Restarts the running mean and empties the current-sample buffer. ShiftHist needs no clearing,
// because the warm-up overwrites each slot before anything reads it.
void BRTWindow::reset_file_counters() {
    ShiftPos = 0;
    ShiftWarmUp = 1;
    std::fill_n(ShiftSum.get(), brt::CS_Rows, 0.0f);
    CS_Count = 0;
    CS_Next_Time = 0;
}

// Running mean over the last ShiftLength samples, from a ring per channel and its sum, so the cost
// does not depend on the length. With length 3, the inputs 3, 6, 9, 12 give 3, 4.5, 6 and then (18
// + 12 - 3) / 3 = 9. The sum fits only the length it was built with, so a changed ShiftLength
// calls for reset_file_counters first. Input and output may be the same array.
void BRTWindow::shifting_average(const float* input, float* output, int count) {
    // Lengths outside 1 .. 600 (the settings not applied yet) average over one sample.
    const int length = std::clamp(ShiftLength, 1, brt::Shift_Capacity);
    const int n = std::clamp(count, 0, brt::CS_Rows);
    // The wrap is done on entry, so the first full round still divides by the samples seen so far;
    // from the second round on, each slot holds a value to be taken out.
    if (ShiftPos >= length) {
        ShiftPos = 0;
        ShiftWarmUp = 0;
    }
    for (int c = 0; c < n; ++c) {
        float& sum = ShiftSum[static_cast<std::size_t>(c)];
        float& slot =
            ShiftHist[static_cast<std::size_t>(c) * brt::Shift_Capacity + static_cast<std::size_t>(ShiftPos)];
        sum += input[c];
        if (ShiftWarmUp) {
            slot = input[c];
            output[c] = sum / static_cast<float>(ShiftPos + 1);
        } else {
            // The slot still holds the sample from one full length ago; it has to leave the sum
            // before it is overwritten.
            sum -= slot;
            slot = input[c];
            output[c] = sum / static_cast<float>(length);
        }
    }
    // Advanced once per sample, after all channels have used the same position.
    ++ShiftPos;
}

// Returns 0 for an inactive spectrum as well as for a channel count outside the table, so callers
// need just one test.
int BRTWindow::Spectrum_Count() {
    const int m = RAD.SPC_Channel_Count;
    return RAD.Spectrum_Active && m > 0 && m <= brt::Max_Spectrum ? m : 0;
}

// Splits a packed angle: the azimuth in tenths of a degree sits above the last two integer digits,
// the elevation in the rest, and a negative code gives a negative elevation. For -90030 the
// azimuth is 90 and the elevation -30.
float BRTWindow::Angle_Elevation(float code) {
    const float azimuth = std::fabs(std::trunc(code * 0.01f) * 0.1f);
    float elevation = code >= 0.0f ? code - azimuth * 1000.0f : code + azimuth * 1000.0f;
    // At azimuth 180 the elevation is counted on past the zenith: 180030 unpacks to 30 and becomes
    // 150. The tolerance absorbs the rounding of the multiplication by 0.1.
    if (std::fabs(azimuth - 180.0f) < 0.001f) elevation = 180.0f - elevation;
    return elevation;
}

void BRTWindow::Begin_File_Period() {
    // A replay keeps the names of the replayed files; a measurement's period is named after the
    // package that opened it, the same name for every product of the period.
    BRTFileName = Name_File_Period(File_Base, SampleTime, ".BRT");
    FileStore.FinalNames[TMP_BRT] = Period_Final_Name(BRTFileName, ".BRT");
    FileStore.FinalNames[TMP_SPC] = Period_Final_Name(BRTFileName, ".SPC");
    // These are indices of the last entry, so -1 means that nothing is staged or filed yet.
    FileSamples = TmpCount = SpcTmpCount = -1;
    File_Name_Set = 1;
}

// Brightness temperatures and spectrum are checked separately, so one can be stored without the
// other. The spans cover the whole batch, and the index passed along tells the writer the last
// filled slot.
void BRTWindow::Append_Staged() {
    const int n = RAD.BRT_Channel_Count;
    if (TmpCount >= 0 && n >= 1 && n <= brt::Max_Channels) {
        const std::size_t rows = brt::Batch;
        const std::span<const float> values(TBTmp.get(), static_cast<std::size_t>(brt::Value_Rows) * rows);
        const std::span<const std::int32_t> times(TimeTmp.get(), rows);
        // Runs before the store call, while TmpCount still holds the index of the last staged
        // sample.
        if (Stability_Batch) Stability_Batch(TmpCount);
        BRT_Samples samples{RAD.Time_Reference,
                            n,
                            std::span<const float>(RAD.BRT_Frequencies, static_cast<std::size_t>(n)),
                            times,
                            std::span<const std::uint8_t>(FlagTmp.get(), rows),
                            values,
                            brt::Batch};
        FileStore.store_BRT_temporary(&TmpCount, samples);
    }
    const int m = Spectrum_Count();
    if (SpcTmpCount >= 0 && m > 0) {
        const std::size_t rows = brt::Batch;
        BRT_Samples spectrum{
            RAD.Time_Reference,
            m,
            std::span<const float>(RAD.SPC_Frequencies, static_cast<std::size_t>(m)),
            std::span<const std::int32_t>(TimeTmp.get(), rows),
            std::span<const std::uint8_t>(FlagTmp.get(), rows),
            std::span<const float>(SpcTmp.get(), static_cast<std::size_t>(brt::Spectrum_Rows) * rows),
            brt::Batch};
        FileStore.store_SPC_temporary(&SpcTmpCount, spectrum);
    }
    // Whatever the writers refused is not kept for the next batch: its slots are reused.
    TmpCount = SpcTmpCount = -1;
}

void BRTWindow::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    File_Name_Set = 0;
    // FileSamples below 0 means that the period took no sample; this also makes a second call
    // harmless.
    if (FileSamples < 0) return;
    FileSamples = -1;
    const bool spectrum = Spectrum_Count() > 0;
    // Staged samples must reach the temporary files before these are renamed.
    Append_Staged();
    FileStore.Rename_TMP_Files(TMP_BRT);
    if (spectrum) FileStore.Rename_TMP_Files(TMP_SPC);
}

// An empty name means that the interval is still running.
void BRTWindow::Current_Sample_Interval(std::int32_t sample_time) {
    const std::string name = cs_file::Interval_Boundary(CS_Next_Time, CS_Interval_Used, sample_time, ".BRT");
    if (!name.empty()) CS_write(name);
}

void BRTWindow::CS_write(const std::string& fileName) {
    const std::string context = "BRTWindow --> BRTWindow::CS_write";
    if (CS_Count <= 0) return;
    const int m = Spectrum_Count();
    const bool spectral = SpectralMode && m > 0;
    const int n = spectral ? m : RAD.BRT_Channel_Count;
    // Equality is refused too, because each record writes n + 1 rows, the last being row n.
    if (n < 1 || n >= brt::CS_Rows) return;
    const float* frequencies = spectral ? RAD.SPC_Frequencies : RAD.BRT_Frequencies;
    const bool overwrite = CSSettings.FileOverwrite;
    const bool oneSample = CSSettings.OneSamplePerFile;
    const std::size_t count = static_cast<std::size_t>(CS_Count);

    cs_file::Bytes b;
    // The fixed part is four integers, then 4 bytes per channel each for frequency, minimum and
    // maximum. A record takes 4 for the time, 1 for the flag and 4 for each of n + 1 values: 14
    // channels and 10 samples reserve 16 + 168 + 10 * 65 = 834 bytes.
    b.b.reserve(16 + 12 * static_cast<std::size_t>(n) + count * (9 + 4 * static_cast<std::size_t>(n)));
    b.i32(spectral ? 666667 : 666666).i32(oneSample ? 1 : CS_Count).i32(RAD.Time_Reference).i32(n);
    for (int c = 0; c < n; ++c) b.f32(frequencies[c]);
    // The minima of all channels, then their maxima.
    std::vector<cs_file::Header_Range> ranges;
    for (int c = 0; c < n; ++c)
        ranges.push_back(
            cs_file::Range_Of(CS_TB.get() + static_cast<std::size_t>(c) * brt::CS_Capacity, count));
    for (const cs_file::Header_Range& r : ranges) b.f32(r.Min);
    for (const cs_file::Header_Range& r : ranges) b.f32(r.Max);
    for (std::size_t i = oneSample ? count - 1 : 0; i < count; ++i) {
        b.i32(CS_Time[i]).u8(CS_Flags[i]);
        // The loop includes c = n, the row behind the channels, which has no frequency or extremes
        // in the header.
        for (int c = 0; c <= n; ++c) b.f32(CS_TB[static_cast<std::size_t>(c) * brt::CS_Capacity + i]);
    }
    const std::string target = Current_Settings().CSDir + (overwrite ? std::string("CS.BRT") : fileName);
    // A file that cannot be opened keeps the samples for the next interval's file.
    if (!cs_file::Write_And_Move(context, Current_Settings().TempDir + "CS.BRT.TMP", target, b)) return;
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, true);
    // Also drops the earlier samples when only the newest one was written.
    CS_Count = 0;
}

void BRTWindow::Start_Display() {
    if (DispBRT) return;
    auto* thread = new TDispBRT();
    thread->SetFreeOnTerminate(true);
    // Assigned before Start, so the new thread can already be reached through the object when it
    // begins to run.
    DispBRT = thread;
    thread->Start();
}

void BRTWindow::Stop_Display(std::uint32_t timeout_ms) {
    if (!DispBRT) return;
    plat::ThreadRegistry::TerminateAndJoin({DispBRT}, timeout_ms);
    // Since the thread object deletes itself, a kept pointer would dangle and would also stop
    // Start_Display from creating another thread.
    DispBRT = nullptr;
}
// Leaves the frequencies untouched and fills order with indices in ascending frequency, so order
// needs room for the incoming count. For 31.4, 22.24, 31.4 it yields 1, 0 and the count 2.
void BRTWindow::sort_unique_frequencies(const float* frequencies, std::int32_t* order, std::int32_t* count) {
    const int n = std::max(0, *count);
    std::iota(order, order + n, 0);
    // Stability makes the lowest index come first among equal frequencies, and that is the one
    // kept.
    std::stable_sort(order, order + n,
                     [&](std::int32_t a, std::int32_t b) { return frequencies[a] < frequencies[b]; });
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        // Compared with the last kept entry, not with the direct neighbour: of 22.0, 22.0006 and
        // 22.0012 the second is dropped and the third stays.
        if (kept > 0 && std::fabs(frequencies[order[i]] - frequencies[order[kept - 1]]) < 0.001f) continue;
        // Compacting in place works because kept never exceeds i, so no index is overwritten
        // before it is read.
        order[kept++] = order[i];
    }
    *count = kept;
}
