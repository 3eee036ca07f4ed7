/*
 * Takes each announced tracking sample to the TRK file and to the table on the screen. New_Sample
 * stores it in a batch of ten slots under Tracking_Lock, then has the main thread write its row.
 * Append_Tracking moves the batch to the temporary file. A file period opens with
 * Begin_Tracking_Period and ends with Close_Tracking_Period, which appends the remaining samples
 * before the file gets its final name. TmpIndexTRK is the last used slot of the batch and
 * PeriodIndexTRK the last sample of the period, both -1 when there is none.
 */
#include "live/radiometric/TrackingTable.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "live/products/IWVWindow.h"
#include "platform/Thread.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/common/LiveSampleFields.h"
#include "products/retrieved/ATNWindow.h"
#include "shell/TForm1.h"

namespace {

// Index of the tracking gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 15;
// Characters of the head's fixed part and of each channel's column.
constexpr int kFixedWidth = 56, kChannelWidth = 8;

// Attenuations per tracking sample: the channels the attenuation object keeps.
int Tracking_Channels() {
    // Bounded by what ATNWin keeps and by what one buffered sample can hold, because the result is
    // used as a copy length and as an index limit for both.
    return std::clamp(RAD.BRT_Channel_Count, 0, std::min(atn::Max_Channels, trk::Max_Channels));
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace

// ---- The tracking fields of IWVWin

void Satellite_Tracking::New_Tracking_Period() {
    // Buffered samples are dropped here, not written. With the name flag cleared, the next stored
    // sample opens a period even if it carries no new-file mark.
    PeriodIndexTRK = TmpIndexTRK = -1;
    TRK_Name_Set = 0;
}

// Resets the batch without appending it, so an open period has to be closed first, as store_sample
// does. The channel count is fixed here for the whole period.
void Satellite_Tracking::Begin_Tracking_Period(std::int32_t sample_time) {
    TRKFileBaseName = Name_File_Period(RAD.Meas_File_Stamp, sample_time, ".TRK");
    FileStore.FinalNames[TMP_TRK] = Period_Final_Name(TRKFileBaseName, ".TRK");
    PeriodIndexTRK = TmpIndexTRK = -1;
    TrkChannels = Tracking_Channels();
    TRK_Name_Set = 1;
}

void Satellite_Tracking::Append_Tracking() {
    if (TmpIndexTRK < 0) return;
    const int n = std::clamp(TrkChannels, 0, trk::Max_Channels);
    TRK_Samples s;
    s.Channel_Count = n;
    s.Frequencies = std::span<const float>(RAD.BRT_Frequencies, static_cast<std::size_t>(n));
    s.Types = TrkSystem;
    s.Numbers = TrkNumber;
    s.Rain_Flags = TrkRain;
    s.Times = TrkTime;
    s.Elevations = TrkElevation;
    s.Azimuths = TrkAzimuth;
    s.Wet_Delays = TrkWetDelay;
    s.LWP = TrkLWP;
    s.Attenuations = TrkAttenuation;
    // The distance between samples in the attenuation array is the full 30 values, whatever n is:
    // with 14 channels, sample 2 starts at value 60, not 28.
    s.Attenuation_Row = trk::Max_Channels;
    FileStore.store_TRK_temporary(&TmpIndexTRK, s);
    TmpIndexTRK = -1;  // a refused batch is not kept: its slots are reused
}

// store_sample calls this while New_Sample already holds Tracking_Lock, so the lock has to let its
// owner enter again.
void Satellite_Tracking::Close_Tracking_Period() {
    plat::Lock lock(Tracking_Lock);
    TRK_Name_Set = 0;
    if (PeriodIndexTRK < 0) return;
    PeriodIndexTRK = -1;
    // Must come before the rename, or the samples still buffered would be missing from the
    // finished file. It depends on TmpIndexTRK alone, so the period index may already be reset.
    Append_Tracking();
    FileStore.Rename_TMP_Files(TMP_TRK);
}

void Satellite_Tracking::Start_Tracking_Display() {
    if (TRKThread) return;
    auto* thread = new TDispTRK();
    // The thread object frees itself when it ends; TRKThread is therefore only cleared in
    // Stop_Tracking_Display, not deleted.
    thread->SetFreeOnTerminate(true);
    TRKThread = thread;
    thread->Start();
}

void Satellite_Tracking::Stop_Tracking_Display(std::uint32_t timeout_ms) {
    if (!TRKThread) return;
    plat::ThreadRegistry::TerminateAndJoin({TRKThread}, timeout_ms);
    TRKThread = nullptr;
}

// ---- Table text

namespace trk_table {

// A frequency of 22.24 becomes " 22.24 |", eight characters like "Atn[dB]|" below it, which keeps
// the two lines and the dashes equally long.
std::array<std::string, 3> Head(int n, const float* frequencies) {
    std::array<std::string, 3> h{"Type|No|Ye Mo Da Ho Mi Se|Elev.|Azim.|RF|W.Del.|  LWP  |",
                                 "    |  |                 | [°] | [°] |  | [mm] |[g/m^2]|", ""};
    for (int k = 0; k < n; ++k) {
        h[0] += Sprintf("%6.2f |", static_cast<double>(frequencies[k]));
        h[1] += "Atn[dB]|";
    }
    // As many dashes as the second line has characters (its degree signs are one each).
    h[2].assign(static_cast<std::size_t>(kFixedWidth + kChannelWidth * n), '-');
    return h;
}

std::string Row(std::uint8_t system, std::int32_t satellite, std::int32_t time, float elevation,
                float azimuth, std::uint8_t rain, float wetDelay, float lwp, int n,
                const float* attenuations) {
    std::string row = "     ";
    // The letter goes into the middle of the five blanks, under the "Type" heading.
    row[2] = std::isalpha(system) ? static_cast<char>(system) : ' ';
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    row += Sprintf("%02d ", satellite);
    row += Sprintf("%02d %02d %02d %02d %02d %02d ", year - 2000, month, day, hour, minute, second);
    row +=
        Sprintf("%5.1f %5.1f %d  ", static_cast<double>(elevation), static_cast<double>(azimuth), rain & 1);
    row += Sprintf("%6.1f %7.1f ", static_cast<double>(wetDelay), static_cast<double>(lwp));
    for (int k = 0; k < n; ++k) row += Sprintf("%6.2f  ", static_cast<double>(attenuations[k]));
    return row;
}

bool Add_Line(std::vector<std::string>& lines, const std::string& line, int tableHeight) {
    // Lines of 15 pixels that fit, less one; the head always stays.
    const int m = std::max(trk::Header_Lines, tableHeight / trk::Line_Height - 1);
    const int c = static_cast<int>(lines.size());
    if (c <= m) {
        lines.push_back(line);
        return true;
    }
    const int e = c - m;
    for (int i = trk::Header_Lines; i < m; ++i)
        lines[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i + e)];
    lines[static_cast<std::size_t>(m)] = line;
    lines.resize(static_cast<std::size_t>(m + 1));
    return false;
}

}  // namespace trk_table

// ---- The thread

TDispTRK::TDispTRK()
    : Live_Display_Thread("Display_TRK_Samples_Thread", IWVWin.DispFlagsTRK, IWVWin.hStartDispTRK,
                          IWVWin.hSyncDispTRK, Gate_Mirror) {}

// The editor belongs to the main thread, so its height is read there and kept for Add_Line.
void TDispTRK::Read_Geometry() {
    Synchronize([this] {
        if (Form1) TableHeight = Form1->Editor.Height();
    });
}

void TDispTRK::New_Sample() {
    // The marks are taken once and passed on by value, so that storing and display act on the same
    // ones.
    const std::uint8_t marks = live::Take_Carried_Marks(IWVWin.Sample_Requests_TRK);
    const bool newPeriod = (marks & live::Carry_New_File) != 0;
    const bool newMeasurement = (marks & live::Carry_Restart) != 0;
    {
        // The lock is released before Synchronize. If it were still held while the main thread
        // waited for it, each thread would wait for the other.
        plat::Lock lock(IWVWin.Tracking_Lock);
        store_sample(newPeriod);
    }
    Synchronize([this, newPeriod, newMeasurement] { show_table_row(newPeriod, newMeasurement); });
}

void TDispTRK::store_sample(bool newPeriod) {
    Satellite_Tracking& w = IWVWin;
    if (newPeriod) {
        w.Close_Tracking_Period();
        w.Begin_Tracking_Period(IWVWin.CurrentTime);
    }
    // Covers a sample that comes without a new-file mark after the period was closed or a
    // measurement began.
    if (w.PeriodIndexTRK < 0 && !w.TRK_Name_Set) w.Begin_Tracking_Period(IWVWin.CurrentTime);
    // A channel count that changed within the period cannot share its file: the samples keep
    // the period's count.
    const int n = std::clamp(w.TrkChannels, 0, trk::Max_Channels);
    // With 14 channels in the period and 7 now, 7 values are copied and the rest stay 0; with 20
    // now, the first 14 are copied.
    const int kept = std::min(n, Tracking_Channels());

    // From -1 the increment gives slot 0, so the index always names the slot being filled.
    const auto b = static_cast<std::size_t>(++w.TmpIndexTRK);
    ++w.PeriodIndexTRK;
    w.TrkSystem[b] = RAD.TRK_State;
    w.TrkNumber[b] = static_cast<std::uint8_t>(RAD.TRK_Satellite & 0xFF);
    w.TrkRain[b] = IWVWin.CurrentRain;
    w.TrkTime[b] = IWVWin.CurrentTime;
    w.TrkElevation[b] = RAD.TRK_Elevation;
    w.TrkAzimuth[b] = RAD.TRK_Azimuth;
    // An IWV of 20 kg/m² gives 130 mm.
    w.TrkWetDelay[b] = RAD.IWV_Value * trk::Wet_Delay_Per_IWV;
    w.TrkLWP[b] = RAD.LWP_Value;
    float* attenuation = w.TrkAttenuation.data() + b * trk::Max_Channels;
    // The slots are reused, so the row is cleared first; otherwise channels not copied would keep
    // values of an earlier sample.
    std::fill_n(attenuation, trk::Max_Channels, 0.0f);
    std::copy_n(ATNWin.ShownATN.data(), kept, attenuation);
    // Append_Tracking sets the index back to -1, which keeps the next increment within the ten
    // slots.
    if (w.TRK_Staged_Age.Staged(w.TmpIndexTRK, trk::Batch)) w.Append_Tracking();
}

void TDispTRK::show_table_row(bool newPeriod, bool newMeasurement) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const Satellite_Tracking& w = IWVWin;
    const int n = Tracking_Channels();
    if (newMeasurement) {
        const std::array<std::string, 3> head = trk_table::Head(n, RAD.BRT_Frequencies);
        Table.assign(head.begin(), head.end());
        TableSeparator = head[2];
        f.Editor.SetText(Joined(Table));
    }
    // After a close no period is open, and the sample then gets no row, though its satellite
    // number is still shown.
    if (w.PeriodIndexTRK >= 0) {
        add_table_line(trk_table::Row(RAD.TRK_State, RAD.TRK_Satellite, IWVWin.CurrentTime, RAD.TRK_Elevation,
                                      RAD.TRK_Azimuth, IWVWin.CurrentRain,
                                      RAD.IWV_Value * trk::Wet_Delay_Per_IWV, RAD.LWP_Value, n,
                                      ATNWin.ShownATN.data()));
        // A dashed line closes every pass through the tracking list.
        const int listed = std::clamp(RAD.GPS_Sat_Count, 0, Radiometer::MaxSatellites);
        // With a single satellite in the list, every row is followed by dashes.
        if (listed > 0 && RAD.GPS_Sat_Number[listed - 1] == RAD.TRK_Satellite && !TableSeparator.empty())
            add_table_line(TableSeparator);
    }
    f.CurrSatNo.SetCaption(Sprintf("%d", RAD.TRK_Satellite));
    if (newPeriod) f.TrackFile.SetCaption(w.TRKFileBaseName + ".TRK");
}

void TDispTRK::add_table_line(const std::string& line) {
    // True means the lines before it are unchanged, so the editor needs only the new one.
    if (trk_table::Add_Line(Table, line, TableHeight)) {
        Form1->Editor.AddLine(line);
        return;
    }
    Form1->Editor.SetText(Joined(Table));
}
