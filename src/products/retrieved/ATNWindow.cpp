/*
 * Keeps the staging, file periods and current-sample file of the live attenuation product. Opening
 * a period names its files and empties the staging; staged records are appended to temporary
 * files, which get their final names when the period closes. Separately, each shown sample passes
 * through a shifting average into an interval buffer, which is written out as one file when the
 * interval ends. Channel tables are flat arrays, one row per channel, with the angle word in the
 * row after the last channel. Counts reported by the radiometer are checked against the table
 * sizes before they index anything here.
 */
#include "products/retrieved/ATNWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/ProductFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/retrieved/TDispATN.h"

ATNWindow ATNWin;

// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool ATNWinSettingsPointed = [] {
    Live_Product_Settings& s = Live_Products();
    s.ATN_Avg_Samples.Point(&ATNWin.Avg_Samples);
    s.ATN_MeanLength.Point(&ATNWin.MeanLength);
    return true;
}();

namespace {
using live::Zeroed;
constexpr std::size_t Rows(int r) {
    return static_cast<std::size_t>(r);
}
}  // namespace

// All rings, staging and current-sample arrays are allocated once, here: a sample allocates
// nothing.
namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<ATNWin, &ATNWindow::CSInterval>(Config_Id::ATNWin_CSInterval),
        Config_Member<ATNWin, &ATNWindow::CSEnabled>(Config_Id::ATNWin_CSEnabled),
    });
}

}  // namespace

ATNWindow::ATNWindow()
    : TmpTime(Zeroed<std::int32_t>(atn::Batch)),
      TmpRain(Zeroed<std::uint8_t>(atn::Batch)),
      TmpATN(Zeroed<float>(Rows(atn::Value_Rows) * atn::Batch)),
      TmpATS(Zeroed<float>(Rows(atn::Spectrum_Rows) * atn::Batch)),
      TimeRing(Zeroed<std::int32_t>(atn::History_Size)),
      RainRing(Zeroed<std::uint8_t>(atn::History_Size)),
      ATNRing(Zeroed<float>(Rows(atn::Value_Rows) * atn::History_Size)),
      ATSRing(Zeroed<float>(Rows(atn::Spectrum_Rows) * atn::Spectrum_History_Size)),
      CSTime(Zeroed<std::int32_t>(atn::CS_Capacity)),
      CSRain(Zeroed<std::uint8_t>(atn::CS_Capacity)),
      CSValues(Zeroed<float>(Rows(atn::CS_Rows) * atn::CS_Capacity)),
      MeanSum(Zeroed<float>(atn::CS_Rows)),
      MeanHistory(Zeroed<float>(Rows(atn::CS_Rows) * atn::Shift_Capacity)),
      MeanLast(Zeroed<float>(atn::CS_Rows)) {
    Bind_Configuration_Settings();
    FileMinATN.fill(ATN_Start_Min);
    FileMaxATN.fill(ATN_Start_Max);
    FileMinATS.fill(ATN_Start_Min);
    FileMaxATS.fill(ATN_Start_Max);
}

ATNWindow::~ATNWindow() = default;

// A count outside 1 .. 28 yields 0 and not the nearest limit, so 29 channels count as none:
// Append_Staged then writes no ATN records.
int ATNWindow::Channels() {
    const int n = RAD.BRT_Channel_Count;
    return n >= 1 && n <= atn::Max_Channels ? n : 0;
}

int ATNWindow::Spectrum_Count() {
    const int m = RAD.SPC_Channel_Count;
    return m >= 1 && m <= atn::Max_Spectrum ? m : 0;
}

bool ATNWindow::Spectrum_Needed() {
    return RAD.Spectrum_Active != 0 && Spectrum_Count() > 0;
}

bool ATNWindow::Interpolate_Spectrum() {
    return RAD.Spectrum_Available != 0 && Spectrum_Count() > 0;
}

// The range test is written as a negation because every comparison with a NaN is false, which
// makes it fail here. Both limits are accepted, and with 0 channels only the time is tested.
bool ATNWindow::Sample_Is_Valid(std::int32_t time, const float* values, int channels) {
    if (time < atn::First_Sample_Time || time > atn::Last_Sample_Time) return false;
    // A value that is not a number is refused too: it would spoil the panel's range, the file's
    // extremes and every average it entered.
    for (int k = 0; k < channels; ++k)
        if (!(values[k] >= -atn::Value_Limit && values[k] <= atn::Value_Limit)) return false;
    return true;
}

void ATNWindow::New_File_Period() {
    File_Period_Markers::New_File_Period();
    PeriodIndex = TmpIndexATN = TmpIndexATS = -1;
    File_Name_Set = 0;
}

void ATNWindow::Begin_File_Period() {
    // A replay keeps the names of the replayed files; a measurement's period is named after the
    // package that opened it, the same name for every product of the period.
    FileBaseName = Name_File_Period(RAD.Meas_File_Stamp, CurrentTime, ".ATN");
    FileStore.FinalNames[TMP_ATN] = Period_Final_Name(FileBaseName, ".ATN");
    if (Spectrum_Needed()) FileStore.FinalNames[TMP_ATS] = Period_Final_Name(FileBaseName, ".ATS");
    // This drops whatever is still staged, so an open period has to be closed first; closing later
    // would also rename its file to the new period's name.
    PeriodIndex = TmpIndexATN = TmpIndexATS = -1;
    Spectrum_In_Period = 0;
    File_Name_Set = 1;
}

void ATNWindow::Append_Staged() {
    const std::size_t rows = atn::Batch;
    // Both files take their times and rain flags from these columns, so record j of the ATN and
    // ATS staging must be the same sample.
    const std::span<const std::int32_t> times(TmpTime.get(), rows);
    const std::span<const std::uint8_t> rain(TmpRain.get(), rows);
    const int n = Channels();
    if (TmpIndexATN >= 0 && n > 0) {
        Attenuation_Samples s{n,
                              std::span<const float>(RAD.BRT_Frequencies, Rows(n)),
                              RAD.Time_Reference,
                              RetrievalType,
                              times,
                              rain,
                              std::span<const float>(TmpATN.get(), Rows(atn::Value_Rows) * rows),
                              FileMinATN,
                              FileMaxATN};
        FileStore.store_ATN_temporary(&TmpIndexATN, s);
    }
    const int m = Spectrum_Count();
    if (TmpIndexATS >= 0 && m > 0) {
        Attenuation_Samples s{m,
                              std::span<const float>(RAD.SPC_Frequencies, Rows(m)),
                              RAD.Time_Reference,
                              RetrievalType,
                              times,
                              rain,
                              std::span<const float>(TmpATS.get(), Rows(atn::Spectrum_Rows) * rows),
                              FileMinATS,
                              FileMaxATS};
        FileStore.store_ATS_temporary(&TmpIndexATS, s);
    }
    // Whatever the writers refused is not kept for the next batch: its slots are reused.
    TmpIndexATN = TmpIndexATS = -1;
}

void ATNWindow::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    File_Name_Set = 0;
    // A second close ends here, so it cannot rename a file that belongs to no open period.
    if (PeriodIndex < 0) return;
    PeriodIndex = -1;
    Append_Staged();
    FileStore.Rename_TMP_Files(TMP_ATN);
    // The flag, not the present spectrum setting, decides the rename, so a setting changed during
    // the period does not matter here.
    if (Spectrum_In_Period) FileStore.Rename_TMP_Files(TMP_ATS);
    Spectrum_In_Period = 0;
}

// MeanHistory needs no clearing: while MeanFilling is 1 its slots are only written, and none is
// subtracted before the position has wrapped once.
void ATNWindow::reset_file_counters() {
    MeanPos = 0;
    MeanFilling = 1;
    std::fill_n(MeanSum.get(), atn::CS_Rows, 0.0f);
    std::fill_n(MeanLast.get(), atn::CS_Rows, 0.0f);
    CSCount = 0;
    NextCSTime = 0;
}

// Keeps one running sum per channel and a ring of the last inputs, with one position shared by all
// channels. With a length of 3, the inputs 3, 6, 9, 12 give 3, 4.5, 6 and 9: the fourth call wraps
// to slot 0, so the sum is 18 + 12 - 3 = 27.
void ATNWindow::running_mean(const float* input, float* output, int m) {
    // A length outside 1 .. 600 (0 is the settings list's empty last entry) averages over one
    // sample: a length of 0 would divide by nothing.
    const int length = std::clamp(MeanLength, 1, atn::Shift_Capacity);
    const int rows = std::clamp(m, 0, atn::CS_Rows);
    if (MeanPos >= length) {
        MeanPos = 0;
        MeanFilling = 0;
    }
    for (int k = 0; k < rows; ++k) {
        const auto c = static_cast<std::size_t>(k);
        // A value that is not a number never enters the sum: the channel holds its last mean.
        const float x = std::isfinite(input[k]) ? input[k] : MeanLast[c];
        float& sum = MeanSum[c];
        float& slot = MeanHistory[c * atn::Shift_Capacity + static_cast<std::size_t>(MeanPos)];
        sum += x;
        if (MeanFilling) {
            output[k] = sum / static_cast<float>(MeanPos + 1);
        } else {
            // The slot still holds the input from one full length ago, so it must be subtracted
            // before x overwrites it below.
            sum -= slot;
            output[k] = sum / static_cast<float>(length);
        }
        slot = x;
        MeanLast[c] = output[k];
    }
    ++MeanPos;
}

void ATNWindow::Accumulate_Current_Sample() {
    if (!cs_file::Generation_Enabled(CSEnabled)) return;
    const int n = Channels();
    const bool spectral = Interpolate_Spectrum();
    const int m = spectral ? Spectrum_Count() : n;
    const float* values = spectral ? ShownATS.data() : ShownATN.data();
    std::array<float, atn::CS_Rows> mean{};
    // The average advances even when the interval buffer is full, so a dropped sample still counts
    // in later means.
    running_mean(values, mean.data(), m);
    if (CSCount >= atn::CS_Capacity) {
        ++CS_Dropped;
    } else {
        const auto i = static_cast<std::size_t>(CSCount);
        // Row k starts at k * 3,000, so sample 5 of channel 2 lies at 6,005. The angle goes into
        // row m, which fits because m is at most 99 and there are 100 rows.
        for (int k = 0; k < m; ++k) CSValues[Rows(k) * atn::CS_Capacity + i] = mean[Rows(k)];
        // The angle word is the attenuation sample's own, not averaged.
        CSValues[Rows(m) * atn::CS_Capacity + i] = ShownATN[Rows(n)];
        CSTime[i] = CurrentTime;
        CSRain[i] = CurrentRain;
        ++CSCount;
    }
    // Asked after the sample is stored, so the sample that ends an interval is part of its file.
    // An empty name means that no file is due.
    const std::string name = cs_file::Interval_Boundary(NextCSTime, CS_Interval_Used, CurrentTime, ".ATN");
    if (!name.empty()) CS_write(name);
}

void ATNWindow::CS_write(const std::string& fileName) {
    const std::string context = "ATNWindow --> ATNWindow::CS_write";
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CSCount <= 0 || dirs.CSDir.empty()) return;
    const bool spectral = Interpolate_Spectrum();
    const int m = spectral ? Spectrum_Count() : Channels();
    if (m < 1) return;
    const float* frequencies = spectral ? RAD.SPC_Frequencies : RAD.BRT_Frequencies;
    const bool overwrite = CSSettings.FileOverwrite;
    const bool oneSample = CSSettings.OneSamplePerFile;
    const auto count = static_cast<std::size_t>(std::min(CSCount, atn::CS_Capacity));

    cs_file::Bytes b;
    b.i32(spectral ? 7757565 : 7757564).i32(oneSample ? 1 : static_cast<std::int32_t>(count));
    b.i32(RAD.Time_Reference).i32(RetrievalType).i32(m);
    for (int k = 0; k < m; ++k) b.f32(frequencies[k]);
    // All m minima are written first, then all m maxima. They span the whole interval even when
    // only one sample goes into the file.
    for (bool minimum : {true, false}) {
        for (int k = 0; k < m; ++k) {
            float extreme = minimum ? ATN_Start_Min : ATN_Start_Max;
            const float* row = CSValues.get() + Rows(k) * atn::CS_Capacity;
            for (std::size_t i = 0; i < count; ++i)
                extreme = minimum ? std::min(extreme, row[i]) : std::max(extreme, row[i]);
            b.f32(extreme);
        }
    }
    // In one-sample mode only the newest is written: with 30 samples the loop runs for i = 29
    // alone, matching the count of 1 in the header.
    for (std::size_t i = oneSample ? count - 1 : 0; i < count; ++i) {
        b.i32(CSTime[i]).u8(CSRain[i]);
        // The bound includes m, so the angle follows the channel values in each record.
        for (int k = 0; k <= m; ++k) b.f32(CSValues[Rows(k) * atn::CS_Capacity + i]);
    }
    const std::string target = dirs.CSDir + (overwrite ? std::string("CS.ATN") : fileName);
    // After a failure CSCount is unchanged, so the next file carries these samples too; once 3,000
    // are held, newer ones are only counted in CS_Dropped.
    if (!cs_file::Write_And_Move(context, dirs.TempDir + "CS.ATN.TMP", target, b))
        return;  // the samples stay for the next interval
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, true);
    CSCount = 0;
}

void ATNWindow::Start_Display() {
    if (DispThread) return;
    auto* thread = new TDispATN();
    // Set before the start, because the thread could otherwise end before it is told to free
    // itself.
    thread->SetFreeOnTerminate(true);
    DispThread = thread;
    thread->Start();
}

void ATNWindow::Stop_Display(std::uint32_t timeout_ms) {
    if (!DispThread) return;
    plat::ThreadRegistry::TerminateAndJoin({DispThread}, timeout_ms);
    // The thread object frees itself when it ends, so the pointer must not be kept; clearing it
    // also lets Start_Display create a new thread.
    DispThread = nullptr;
}
