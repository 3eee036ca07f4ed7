// The sky-tipping strips of the inspection window: one bar per sky tipping and receiver, green
// for success and red for failure; a click on a bar writes the entry's details into the fit
// window and, for a full record, draws its fit. Also the sample-marker buttons of the plots.
#include "base/TextFormat.h"
#include "calibration/TInspCals.h"
#include "calibration/TSkyDipFit.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace {

// Draws the logged sky tippings as bars into two hidden strip images and turns a click on a strip
// back into the entry under it. Drawing and clicking share Visible_Tips, Receiver_Status and the
// same time-to-pixel formula, so a change to the formula has to be made in both places. Entries
// lie in parallel arrays indexed by entry number, and the results per channel lie entry after
// entry in flat arrays. A hit fills the details list of the fit window and may pass the entry on
// to draw_tip_curve.
constexpr plat::Color kFailed = plat::Rgb(255, 0, 0), kSucceeded = plat::Rgb(0, 128, 0);
constexpr int kFailedStatus = 3;

// Receiver status of a status word: the low byte for receiver 1, the word shifted right by 8
// (sign kept) for receiver 2.
int Receiver_Status(std::int32_t word, int receiver) {
    // Word 515 (0x0203) gives 3, a failure, for receiver 1 and 2 for receiver 2.
    return receiver == 0 ? (word & 0xFF) : (word >> 8);
}

std::string Table_Text(int n, const char* english, bool translated) {
    return translated ? Chart_Text(n, english) : std::string(english);
}

std::string Format_Text(int n, const char* english, bool translated) {
    // The result serves as a Sprintf format, so a translation must take the same arguments in the
    // same order as the English text, which also steps in while Form1 is null.
    if (translated && Form1) return Form1->FormatTexts[static_cast<std::size_t>(n)].Text();
    return english;
}

}  // namespace

// The entries to handle for the visible window: from the first at or after its start (or the
// last entry) to the first after its end; empty when the first lies beyond the end.
static bool Visible_Tips(const TInspCals& w, int& first, int& last) {
    const int n = w.TipStored;
    if (n <= 0) return false;
    first = n - 1;
    // Both searches count on times that rise with the index. With times 100, 200, 300, 400 and a
    // window from 150 to 250, first becomes 1 and last 2; for 210 to 290 the first candidate, 300,
    // is already past the end and nothing is handled.
    for (int k = 0; k < n; ++k)
        if (w.TipCalTime[static_cast<std::size_t>(k)] >= w.TipTimeStart) {
            first = k;
            break;
        }
    if (w.TipCalTime[static_cast<std::size_t>(first)] > w.TipTimeEnd) return false;
    last = n - 1;
    for (int k = first + 1; k < n; ++k)
        if (w.TipCalTime[static_cast<std::size_t>(k)] > w.TipTimeEnd) {
            last = k;
            break;
        }
    return true;
}

void TInspCals::draw_Tip_Status() {
    plat::Canvas& c1 = TipStatHidden.Canvas();
    plat::Canvas& c2 = TipStat2Hidden.Canvas();
    Fill_Area(c1, plat::colors::Black, {0, 0, c1.Width(), c1.Height()});
    Fill_Area(c2, plat::colors::Black, {0, 0, c2.Width(), c2.Height()});
    // A window of zero length would make the scale divide by zero. The widened limits stay in the
    // members, so a later click works with the same span.
    if (TipTimeStart == TipTimeEnd) {
        TipTimeEnd += 100;
        TipTimeStart -= 100;
    }
    const double scale = (TipStatPB.Width() - 2) / (static_cast<double>(TipTimeEnd) - TipTimeStart);
    int first = 0, last = -1;
    if (Visible_Tips(*this, first, last))
        for (int k = first; k <= last; ++k) {
            const std::int32_t word = TipCalStatus[static_cast<std::size_t>(k)];
            const double xd =
                (static_cast<double>(TipCalTime[static_cast<std::size_t>(k)]) - TipTimeStart) * scale;
            // An entry may lie far outside the window, and converting a double beyond the int
            // range is undefined, hence the clamp. At a scale of 0.1, an entry 1800 s after the
            // start gets x 181 and a bar from 179 to 183.
            const int x = static_cast<int>(std::clamp(xd, -1.0e6, 1.0e6)) + 1;
            plat::Canvas* strips[] = {&c1, &c2};
            for (int r = 0; r < 2; ++r) {
                const int s = Receiver_Status(word, r);
                // Status 0 leaves the strip black at this entry.
                if (s == 0) continue;
                Fill_Area(*strips[r], s == kFailedStatus ? kFailed : kSucceeded,
                          {x - 2, 0, x + 2, strips[r]->Height()});
            }
        }
    TipStatPB.Invalidate();
    TipStat2PB.Invalidate();
}

// The receiver counts from 0. The search goes up the log and ends at the first hit, so where bars
// overlap the earlier entry is taken.
void TInspCals::Tip_Strip_Mouse_Down(int receiver, plat::MouseButton b, plat::ShiftState, int x, int y) {
    if (OKMess) OKMess->Close();
    plat::PaintBox& pb = receiver == 0 ? TipStatPB : TipStat2PB;
    if (NumTipCals == 0 || x < 0 || x >= pb.Width() || y < 0 || y >= pb.Height() ||
        b != plat::MouseButton::Left)
        return;
    // The width of the first strip serves both receivers, as in draw_Tip_Status; another scale
    // here would shift the hit areas away from the bars.
    const double scale = (TipStatPB.Width() - 2) / (static_cast<double>(TipTimeEnd) - TipTimeStart);
    int first = 0, last = -1;
    if (!Visible_Tips(*this, first, last)) return;
    for (int k = first; k <= last; ++k) {
        const std::size_t K = static_cast<std::size_t>(k);
        const int s = Receiver_Status(TipCalStatus[K], receiver);
        const double xd = (static_cast<double>(TipCalTime[K]) - TipTimeStart) * scale;
        const int bar = static_cast<int>(std::clamp(xd, -1.0e6, 1.0e6)) + 1;
        // A bar at 181 is hit by x from 179 to 183. An entry with status 0 has no bar and cannot
        // be hit.
        if (!(bar - 3 < x && x < bar + 3 && s > 0)) continue;
        // Receiver 1 speaks the user's language; receiver 2's details keep the English wording.
        const bool tr = receiver == 0;
        if ((receiver == 0 ? TipCalRec1Active[K] : TipCalRec2Active[K]) == 0) {
            if (OKMess)
                OKMess->PMess(Table_Text(
                    receiver == 0 ? 480 : 481,
                    receiver == 0 ? "Frequency band 1 was not activated|in the MDF!|Frequency Band Disabled"
                                  : "Frequency band 2 was not activated|in the MDF!|Frequency Band Disabled",
                    true));
            return;
        }
        if (!SkyDipFit) return;
        plat::RichEdit& d = SkyDipFit->TipDetails;
        d.Clear();
        d.AddLine(Table_Text(113, "Tip Curve Calibration Details:", tr));
        d.AddLine(" ");
        d.AddLine(s != kFailedStatus ? Table_Text(114, "Calibration Status: SUCCESS", tr)
                                     : Table_Text(115, "Calibration Status: FAILED", tr));
        int year, month, day, hour, minute, second;
        TForm1::Sec2001_to_DateTime(TipCalTime[K], year, month, day, hour, minute, second);
        d.AddLine(Sprintf(Format_Text(8, "Date: %02d|%02d|%04d    Time: %02d:%02d:%02d", tr).c_str(), day,
                          month, year, hour, minute, second));
        d.AddLine(" ");
        d.AddLine(Table_Text(116, "Chi^2 Values:", tr));
        // Channels are numbered across both receivers: with 7 channels each, receiver 2 covers 7
        // to 13.
        const int from = receiver == 0 ? 0 : NumChanRec1;
        const int to = receiver == 0 ? NumChanRec1 : Channels();
        for (int c = from; c < to; ++c) {
            // With 14 channels in all, channel 9 of entry 2 lies at 2 * 14 + 9 = 37.
            const std::size_t j = K * static_cast<std::size_t>(Channels()) + static_cast<std::size_t>(c);
            const bool ok = TipCalChanResult[j] == 2;
            d.AddLine(Sprintf(ok ? Format_Text(9, "%6.3f GHz: %5.2f  SUCCESS", tr).c_str()
                                 : Format_Text(10, "%6.3f GHz: %5.2f  FAILED", tr).c_str(),
                              static_cast<double>(ChanFreq[static_cast<std::size_t>(c)]),
                              static_cast<double>(TipCalChi2[j])));
        }
        d.AddLine(" ");
        d.AddLine(Table_Text(117, "Linear Correlations:", tr));
        for (int c = from; c < to; ++c) {
            const std::size_t j = K * static_cast<std::size_t>(Channels()) + static_cast<std::size_t>(c);
            d.AddLine(Sprintf(Format_Text(11, "%6.3f GHz: %8.6f", tr).c_str(),
                              static_cast<double>(ChanFreq[static_cast<std::size_t>(c)]),
                              static_cast<double>(TipCalCorrelation[j])));
        }
        d.Show();
        if (TipCalKind[K] == 3) {
            plat::ComboBox& cb = receiver == 0 ? Rec1TipCB : Rec2TipCB;
            // Without a selection ItemIndex is -1, and max falls back to the receiver's first
            // channel. Adding from turns the list position into the number across both receivers
            // that draw_tip_curve expects.
            if ((receiver == 0 ? NumChanRec1 : NumChanRec2) != 0)
                SkyDipFit->draw_tip_curve(k, std::max(0, cb.ItemIndex()) + from);
            SelectedTipEntry = k;
        }
        return;
    }
}

void TInspCals::Marker_Button(int k, bool on) {
    Plot_Binding p = Plot(k);
    *p.Mark = on ? 1 : 0;
    // The button of the state now in force is disabled, so that just the opposite one can be
    // pressed next.
    p.MarkOn->SetEnabled(!on);
    p.MarkOff->SetEnabled(on);
    // The channel and axis limits come unchanged from the binding, so switching the markers keeps
    // the plot's present range.
    draw_Series(k, *p.Channel);
    draw_Value_Axis(k, *p.AxisMin, *p.AxisMax);
    draw_Time_Axis(k, *p.TimeStart, *p.TimeEnd);
}
