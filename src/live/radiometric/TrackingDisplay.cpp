/*
 * Builds the text of the satellite tracking table and keeps the main window's editor in step with
 * it. Show_Step is called on the tracking thread and passes its work to the main thread through
 * Synchronize. The geometry step fetches the editor's height, from which Add_Line works out how
 * many lines fit; the sample step composes a row from the current values of RAD, IWVWin and
 * ATNWin. Table mirrors the editor's lines, so a row that fits is added alone and a scrolled table
 * is written again as a whole.
 */
#include "live/radiometric/TrackingDisplay.h"

#include <algorithm>
#include <cctype>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/TrackingTable.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"

TRK_Table TRKTable;

namespace {

// Characters of the head's fixed part and of each channel's column.
constexpr int kFixedWidth = 56, kChannelWidth = 8;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace

// ---- Table text

namespace trk_table {

// Each channel adds eight characters to both text lines, so two channels give 56 + 16 = 72 dashes.
// The length is calculated, not taken from h[1].size(), which would count the bytes of a degree
// sign, not its one column.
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

// The fields before the attenuations take 5 + 3 + 18 + 15 + 15 = 56 characters, as many as the
// fixed part of the head, and each attenuation takes eight. A changed format width here must be
// matched in Head, or the columns shift.
std::string Row(std::uint8_t system, std::int32_t satellite, std::int32_t time, float elevation,
                float azimuth, std::uint8_t rain, float wetDelay, float lwp, int n,
                const float* attenuations) {
    std::string row = "     ";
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

// A height of 150 gives m = 9: rows are appended until the table has ten lines, then it scrolls. A
// height of 0 gives m = 3, the head and a single row.
bool Add_Line(std::vector<std::string>& lines, const std::string& line, int tableHeight) {
    // Lines of 15 pixels that fit, less one; the head always stays.
    const int m = std::max(trk::Header_Lines, tableHeight / trk::Line_Height - 1);
    const int c = static_cast<int>(lines.size());
    if (c <= m) {
        lines.push_back(line);
        return true;
    }
    // The number of rows to drop is 1 in steady scrolling and more if the box has become lower
    // since the last row; the resize below then cuts off the surplus lines.
    const int e = c - m;
    for (int i = trk::Header_Lines; i < m; ++i)
        lines[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i + e)];
    lines[static_cast<std::size_t>(m)] = line;
    lines.resize(static_cast<std::size_t>(m + 1));
    return false;
}

}  // namespace trk_table

// ---- The steps of the tracking thread

void TRK_Table::Show_Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests) {
    // The height goes back to 0 as well, so until a geometry step supplies it Add_Line keeps just
    // one row under the head.
    if (thread.Serial() != serial_) {
        serial_ = thread.Serial();
        TableSeparator.clear();
        TableHeight = 0;
        Table.clear();
    }
    switch (step) {
        case Sample_Step::Geometry:
            thread.Synchronize([this] {
                if (Form1) TableHeight = Form1->Editor.Height();
            });
            break;
        case Sample_Step::Sample: {
            const bool newPeriod = (requests & live::Carry_New_File) != 0;
            const bool newMeasurement = (requests & live::Carry_Restart) != 0;
            thread.Synchronize(
                [this, newPeriod, newMeasurement] { show_table_row(newPeriod, newMeasurement); });
            break;
        }
        default:
            break;
    }
}

void TRK_Table::show_table_row(bool newPeriod, bool newMeasurement) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const Satellite_Tracking& w = IWVWin;
    const int n = trk::Tracking_Channels();
    // The head must be in place before the sample's own row is added, since Add_Line treats the
    // first three lines as fixed.
    if (newMeasurement) {
        const std::array<std::string, 3> head = trk_table::Head(n, RAD.BRT_Frequencies);
        Table.assign(head.begin(), head.end());
        TableSeparator = head[2];
        f.Editor.SetText(Joined(Table));
    }
    if (w.PeriodIndexTRK >= 0) {
        add_table_line(trk_table::Row(RAD.TRK_State, RAD.TRK_Satellite, IWVWin.CurrentTime, RAD.TRK_Elevation,
                                      RAD.TRK_Azimuth, IWVWin.CurrentRain,
                                      RAD.IWV_Value * trk::Wet_Delay_Per_IWV, RAD.LWP_Value, n,
                                      ATNWin.ShownATN.data()));
        // A dashed line closes every pass through the tracking list.
        const int listed = std::clamp(RAD.GPS_Sat_Count, 0, Radiometer::MaxSatellites);
        // Only the satellite number is compared, with the last entry of the list: for 5, 12, 24
        // the dashes follow the row of 24. The separator is empty until a restart has built the
        // head.
        if (listed > 0 && RAD.GPS_Sat_Number[listed - 1] == RAD.TRK_Satellite && !TableSeparator.empty())
            add_table_line(TableSeparator);
    }
    f.CurrSatNo.SetCaption(Sprintf("%d", RAD.TRK_Satellite));
    if (newPeriod) f.TrackFile.SetCaption(w.TRKFileBaseName + ".TRK");
}

// Needs Form1, which show_table_row has checked. When Add_Line scrolled, earlier lines have moved
// and the editor's whole text is replaced.
void TRK_Table::add_table_line(const std::string& line) {
    if (trk_table::Add_Line(Table, line, TableHeight)) {
        Form1->Editor.AddLine(line);
        return;
    }
    Form1->Editor.SetText(Joined(Table));
}
