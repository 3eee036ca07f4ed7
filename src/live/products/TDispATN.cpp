/*
 * Each sample is first stored in ATNWin's rings and staging buffers on the display thread, and
 * only then drawn from those rings. Drawing takes one of two ways: pictures rendered here into
 * off-screen bitmaps and copied inside a synchronised call, or a single segment added directly to
 * the visible chart's hidden image. Both scale with the same shared state, the time window
 * WindowStart to WindowEnd and the range ValueMin to ValueMax of each channel, so these must be
 * settled before a point is computed. The panel sizes come from Read_Geometry, which has to run
 * before a drawing can be right.
 */
#include "live/products/TDispATN.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "live/radiometric/BRTSpectra.h"
#include "products/common/LiveDisplayScheme.h"
#include "shell/ChannelBitmaps.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"

namespace {

using namespace brt_drawing;

// Index of ATNWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 2;
// The time span chosen for the panels when none is: " 1000 s".
constexpr int kDefaultSpanEntry = 3;
// This slot follows the Panels slots that Render_Channel picks by panel position, so a position
// must stay below Panels or a chart would be drawn into the strip's bitmap.
constexpr int kRainFlagSlot = ChannelSurfaces::FirstATN + BRT_Panel_Layout::Panels;
// Indexed by RetrievalType, so the order is fixed and the range test in Show_Current_Values has to
// follow the number of entries.
const char* const kRetrievalNames[] = {"LR", "QR", "NN", "TMR"};
constexpr int kSpectrumWindowNumber = 4;  // the attenuation spectrum among the spectrum windows

// Maps a running sample index to its place in the history rings: index History_Size lands on slot
// 0 again and overwrites the oldest sample. A negative index would turn into a huge unsigned
// value, so an empty history (LastIndex -1) has to be ruled out before the call.
std::size_t Slot(std::int32_t i) {
    return static_cast<std::size_t>(i % atn::History_Size);
}

// Retries every millisecond without a time limit, so the caller returns only once it holds the
// lock and must release it. Finished full pictures wait this way because nothing else would bring
// them to the screen, while single segments try once and give up.
void Wait_For_Lock(plat::Canvas& c) {
    while (!c.TryLock()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Copies a finished off-screen picture into a hidden image, waiting for its lock.
void Copy_Into(plat::Image& hidden, const plat::Bitmap& surface, const plat::Rect& area) {
    plat::Canvas& canvas = hidden.Canvas();
    Wait_For_Lock(canvas);
    // Source and destination use the same coordinates, so the off-screen picture must have the
    // layout of the hidden image, axis strip included.
    canvas.CopyFrom(area.Left, area.Top, surface.Image(), area);
    canvas.Unlock();
}

// ---- Thread-side renderings

// The whole rain-flag strip of the window, off screen; null when there is nothing to show.
plat::BitmapPtr Render_Rain_Flag_Strip(const TDispATN& d) {
    const ATNWindow& w = ATNWin;
    // A piece of the strip reaches from one sample to the next, so at least two samples (LastIndex
    // 1) are needed.
    if (!Form1 || w.LastIndex <= 0) return nullptr;
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(kRainFlagSlot);
    if (!surface || surface->Image().Empty()) return nullptr;
    plat::Canvas& canvas = surface->Canvas();
    // The background goes first, so the time before the first sample and after the newest one
    // keeps the no-sample colour.
    canvas.Brush.Color = NoSampleColour;
    canvas.FillRect({0, 0, d.StripWidth, d.StripHeight});
    const std::int32_t newest = w.LastIndex;
    // Starts one after the oldest sample in the window because every piece also reads its
    // predecessor j - 1.
    for (std::int32_t j = w.Oldest_In_Window(newest) + 1; j <= newest; ++j) {
        const int x0 = Strip_X(w.TimeRing[Slot(j - 1)], w.WindowStart, w.WindowEnd, d.StripWidth);
        const int x1 = Strip_X(w.TimeRing[Slot(j)], w.WindowStart, w.WindowEnd, d.StripWidth);
        // The earlier sample of a pair colours the piece, and only bit 0 of its flag counts: flags
        // 1 then 0 give a rain-coloured piece. Draw_Rain_Flag_Segment uses the same rule, so a
        // strip grown piece by piece matches a full redraw.
        canvas.Brush.Color = (w.RainRing[Slot(j - 1)] & 1) != 0 ? RainColour : DryColour;
        canvas.FillRect({x0, 0, x1, d.StripHeight});
    }
    return surface;
}

// The full redraw of channel k from the history of the window, off screen, with its range from
// the samples shown (minimum - 0.5 .. maximum + 1.0). Null when fewer than two samples show.
plat::BitmapPtr Render_Channel(const TDispATN& d, int k) {
    ATNWindow& w = ATNWin;
    if (!Form1 || w.LastIndex <= 0) return nullptr;
    const auto c = static_cast<std::size_t>(k);
    // The bitmap is chosen by the panel the channel sits in, not by the channel number.
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstATN + w.PanelPosition[c]);
    if (!surface || surface->Image().Empty()) return nullptr;
    const std::int32_t newest = w.LastIndex;
    const std::int32_t first = w.Oldest_In_Window(newest);
    // Leaving here keeps the stored range of the channel as it was.
    if (newest - first + 1 <= 1) return nullptr;
    float min = 100000.0f, max = -100000.0f;
    for (std::int32_t i = first; i <= newest; ++i) {
        const float v = w.History_Value(k, i);
        min = std::min(min, v);
        max = std::max(max, v);
    }
    // The new range is written back to the window because the value axis, the range test and later
    // segments must use the same scale. Samples between 2.0 and 3.5 give 1.5 to 4.5, so new values
    // add plain segments until one reaches 4.5 or falls to 1.5.
    w.ValueMin[c] = min - 0.5f;
    w.ValueMax[c] = max + 1.0f;
    plat::Canvas& canvas = surface->Canvas();
    canvas.Brush.Color = plat::colors::White;
    canvas.FillRect({AxisWidth, 0, d.PanelWidth, d.PlotHeight});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    for (std::int32_t i = first; i <= newest; ++i) {
        const int x = Panel_X(w.TimeRing[Slot(i)], w.WindowStart, w.WindowEnd, d.PanelWidth);
        const int y = Panel_Y(w.History_Value(k, i), w.ValueMin[c], w.ValueMax[c], d.PlotHeight);
        if (i == first)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
    return surface;
}

// Full redraws rendered on the thread, shown together in one main-thread call.
struct Redrawn {
    std::array<plat::BitmapPtr, atn::Max_Channels> channels{};
    plat::BitmapPtr strip;

    void Show(const TDispATN& d) const {
        ATNWindow& w = ATNWin;
        w.draw_missed_frames();
        for (int k = 0; k < atn::Max_Channels; ++k) {
            const auto c = static_cast<std::size_t>(k);
            // A null entry means the channel was not rendered, which lets the same structure serve
            // a redraw of all panels and one of a few.
            if (!channels[c] || !w.ChannelImage[c]) continue;
            // The copied area lies one pixel inside the plot, so the outermost pixels around it
            // are left as they are.
            Copy_Into(*w.ChannelImage[c], *channels[c],
                      {AxisWidth + 1, 1, d.PanelWidth - 1, d.PlotHeight - 1});
            // The axis follows the range that Render_Channel has just stored, so picture and
            // labels change together.
            w.draw_value_axis(w.ValueMin[c], w.ValueMax[c], k);
        }
        if (strip) {
            Copy_Into(Form1->ATNRFHidden, *strip, {0, 0, strip->Width(), strip->Height()});
            Form1->ATNRFPB.Invalidate();
        }
    }
};

// ---- Main-thread steps (run inside synchronised calls)

void Clear_Chart(const TDispATN& d, int k) {
    ATNWindow& w = ATNWin;
    w.draw_missed_frames();
    const auto c = static_cast<std::size_t>(k);
    if (w.ChannelImage[c]) {
        plat::Canvas& canvas = w.ChannelImage[c]->Canvas();
        if (canvas.TryLock()) {
            Clear_Plot_Area(canvas, d.PanelWidth, d.PlotHeight, false);
            canvas.Unlock();
        }
    }
    // The rain strip and the time axis are shared by all panels, so they are cleared once,
    // together with channel 0.
    if (k == 0) {
        plat::Canvas& strip = Form1->ATNRFHidden.Canvas();
        if (strip.TryLock()) {
            strip.Brush.Color = NoSampleColour;
            strip.FillRect({0, 0, d.StripWidth, d.StripHeight});
            strip.Unlock();
        }
        w.draw_time_axis(w.WindowStart, w.WindowEnd);
    }
    w.draw_value_axis(w.ValueMin[c], w.ValueMax[c], k);
}

// Joins the two points that draw_new_sample left in SegX and SegY. They are set only for a channel
// that stayed in range while the window did not move; for others they are leftovers of an earlier
// sample.
void Draw_Segment(const TDispATN& d, int k) {
    ATNWindow& w = ATNWin;
    w.draw_missed_frames();
    const auto c = static_cast<std::size_t>(k);
    if (!w.ChannelImage[c]) return;
    plat::Canvas& canvas = w.ChannelImage[c]->Canvas();
    if (!canvas.TryLock()) return;  // a busy chart skips this segment; its next redraw restores it
    // The clip keeps the line off the axis strip and the border; it is removed before unlocking
    // because other drawing uses the same canvas.
    canvas.SetClipRect({AxisWidth + 1, 1, d.PanelWidth - 1, d.PlotHeight - 1});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    canvas.MoveTo(d.SegX[c][0], d.SegY[c][0]);
    canvas.LineTo(d.SegX[c][1], d.SegY[c][1]);
    canvas.ClearClip();
    canvas.Unlock();
    if (w.ChannelPB[c]) w.ChannelPB[c]->Invalidate();
}

void Draw_Rain_Flag_Segment(const TDispATN& d) {
    ATNWindow& w = ATNWin;
    w.draw_missed_frames();
    // The first sample has no predecessor, so there is no piece to paint.
    if (w.LastIndex <= 0) return;
    const int x0 = Strip_X(w.TimeRing[Slot(w.LastIndex - 1)], w.WindowStart, w.WindowEnd, d.StripWidth);
    const int x1 = Strip_X(w.TimeRing[Slot(w.LastIndex)], w.WindowStart, w.WindowEnd, d.StripWidth);
    plat::Canvas& canvas = Form1->ATNRFHidden.Canvas();
    if (!canvas.TryLock()) return;
    canvas.Brush.Color = (w.RainRing[Slot(w.LastIndex - 1)] & 1) != 0 ? RainColour : DryColour;
    canvas.FillRect({x0, 0, x1, d.StripHeight});
    canvas.Unlock();
    Form1->ATNRFPB.Invalidate();
}

void Show_Current_Values() {
    TForm1& f = *Form1;
    ATNWindow& w = ATNWin;
    const int n = ATNWindow::Channels();
    // The factor applies to the captions here; the range test in draw_new_sample uses
    // Current_Value without it.
    const float factor = w.ShowOpticalDepth ? w.DbToTau : 1.0f;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(w.TimeRing[Slot(w.LastIndex)], year, month, day, hour, minute, second);
    f.ATNTime.SetCaption(Sprintf("%02d-%02d-%d  %02d:%02d:%02d", day, month, year, hour, minute, second));
    // PeriodIndex counts from 0, so the first sample of a file period shows as 1.
    f.ATNSamp.SetCaption(Sprintf("%d", w.PeriodIndex + 1));
    // The element after the last channel holds the angle code, which both elevation and azimuth
    // are decoded from.
    const float code = w.ShownATN[static_cast<std::size_t>(n)];
    f.ATNElev.SetCaption(Sprintf(" %5.1f°", static_cast<double>(Angle_Code_Elevation(code, false))));
    f.ATNAzi.SetCaption(Sprintf(" %5.1f°", static_cast<double>(Angle_Code_Azimuth(code))));
    if (w.RetrievalType >= 0 && w.RetrievalType <= 3) f.ATNRet.SetCaption(kRetrievalNames[w.RetrievalType]);
    for (int k = 0; k < n; ++k) {
        plat::Panel* panel = w.ValuePanel[static_cast<std::size_t>(k)];
        if (!panel) continue;
        const double v = static_cast<double>(w.Current_Value(k) * factor);
        // The decimals shrink so that the text keeps six characters: 12.3456 reads 12.346 and
        // 123.456 reads 123.46.
        panel->SetCaption(Sprintf(v < 100 ? "%6.3f" : "%6.2f", v));
    }
    // The spectrum window's share: the current values of its channels, drawn in the same call.
    // A window without attenuation channels keeps what it shows.
    if (w.SpecATNCount > 0) {
        w.fill_spectrum_points();
        brt_spectra::fit_attenuation_top();
        TBLinesWin.Draw_Spectrum(kSpectrumWindowNumber);
    }
}

}  // namespace

TDispATN::TDispATN()
    : Live_Display_Thread("Display_ATN_Samples_Thread", ATNWin.DispFlags, ATNWin.hStartDispATN,
                          ATNWin.hSyncDispATN, Gate_Mirror) {}

// Period_Lock covers only the storing. It is released before the synchronised call, since a main
// thread waiting for that lock while this thread waits for the main thread would block both.
void TDispATN::New_Sample() {
    // The marks handed with this sample; one arriving meanwhile waits for the next.
    const std::uint8_t marks = live::Take_Carried_Marks(ATNWin.Sample_Requests);
    const bool newPeriod = (marks & live::Carry_New_File) != 0;
    const bool newMeasurement = (marks & live::Carry_Restart) != 0;
    {
        plat::Lock lock(ATNWin.Period_Lock);
        store_sample(newPeriod, newMeasurement);
    }
    // Runs for rejected samples too, because it is what turns the sample panel red.
    Synchronize([this, newMeasurement] { after_store(newMeasurement); });
    if (ATNWin.SampleValid) draw_new_sample();
}

// The caller must hold Period_Lock, as the file period, the staged batch and the history change
// together here.
void TDispATN::store_sample(bool newPeriod, bool newMeasurement) {
    ATNWindow& w = ATNWin;
    // Cleared first, so the early return for a rejected sample leaves it at 0 and New_Sample draws
    // nothing.
    w.SampleValid = 0;
    if (newPeriod) {
        // The period changes before the sample is checked, so an implausible first sample does not
        // lose the change of file.
        w.Close_File_Period();
        w.Begin_File_Period();
        if (newMeasurement) {
            // The increment below then gives index 0, which draw_new_sample takes as the start of
            // a new series.
            w.LastIndex = -1;
            w.SampleCount = 0;
        }
    }

    const int n = ATNWindow::Channels();
    if (n == 0 || !ATNWindow::Sample_Is_Valid(w.CurrentTime, w.CurrentSample.data(), n)) {
        ++w.Samples_Rejected;
        return;
    }
    w.SampleValid = 1;
    if (w.PeriodIndex < 0 && !w.File_Name_Set) w.Begin_File_Period();

    // The staging index names the last record filled, so it is raised before use and -1 stands for
    // an empty batch.
    const auto t = static_cast<std::size_t>(++w.TmpIndexATN);
    ++w.PeriodIndex;
    ++w.LastIndex;
    const std::size_t s = Slot(w.LastIndex);
    w.TmpTime[t] = w.TimeRing[s] = w.CurrentTime;
    w.TmpRain[t] = w.RainRing[s] = w.CurrentRain;
    // Runs to n inclusive to carry the angle code along with the channels. The buffers hold one
    // channel after another: record 2 of channel 1 goes to TmpATN[Batch + 2].
    for (int k = 0; k <= n; ++k) {
        const auto c = static_cast<std::size_t>(k);
        const float v = w.CurrentSample[c];
        w.ShownATN[c] = v;
        w.TmpATN[c * atn::Batch + t] = v;
        w.ATNRing[c * atn::History_Size + s] = v;
    }
    const int m = ATNWindow::Spectrum_Needed() ? ATNWindow::Spectrum_Count() : 0;
    if (m > 0) {
        // The spectrum ring has a length of its own, so Slot would give the wrong place here.
        const std::size_t rs = static_cast<std::size_t>(w.LastIndex % atn::Spectrum_History_Size);
        for (int k = 0; k < m; ++k) {
            const auto c = static_cast<std::size_t>(k);
            w.ShownATS[c] = RAD.Avg_Spectrum_Attenuation[k];
            w.ATSRing[c * atn::Spectrum_History_Size + rs] = w.ShownATS[c];
        }
        w.ShownATS[static_cast<std::size_t>(m)] = RAD.Avg_Spectrum_Attenuation[m];
        // The spectrum records share the times and flags of the attenuation batch: a spectrum
        // set that appears in the middle of a batch starts with the next one.
        if (w.TmpIndexATS + 1 == w.TmpIndexATN) {
            const auto ts = static_cast<std::size_t>(++w.TmpIndexATS);
            for (int k = 0; k <= m; ++k)
                w.TmpATS[static_cast<std::size_t>(k) * atn::Batch + ts] =
                    w.ShownATS[static_cast<std::size_t>(k)];
            w.Spectrum_In_Period = 1;
        }
    }
    w.SampleCount = std::min(w.LastIndex + 1, atn::History_Size);
    if (w.Staged_Age.Staged(w.TmpIndexATN, atn::Batch)) w.Append_Staged();
    ++w.Samples_Stored;
    w.Accumulate_Current_Sample();
}

void TDispATN::after_store(bool newMeasurement) {
    if (!Form1) return;
    TForm1& f = *Form1;
    ATNWindow& w = ATNWin;
    if (newMeasurement) {
        w.SpectrumPage = 0;
        // A time span already selected is kept; the default fills in only for an empty selection.
        if (f.ATNCB.ItemIndex() < 0) f.ATNCB.SetItemIndex(kDefaultSpanEntry);
        w.layout_panels(1);
        w.setup_spectrum_window();
        f.ATNCB.SetEnabled(true);
        const int n = ATNWindow::Channels();
        f.UpButATN.SetEnabled(false);
        // Paging down needs at least one full page of spectrum channels: 14 channels on 7 panels
        // give 2, while 5 give 0 and leave the button off. The test of n comes first and prevents
        // a division by zero.
        f.DownButATN.SetEnabled(n > 0 && ATNWindow::Spectrum_Needed() && ATNWindow::Spectrum_Count() / n > 0);
    }
    if (!w.SampleValid) {
        f.ATNSamp.SetColor(plat::colors::Red);
        return;
    }
    f.ATNSamp.SetColor(plat::colors::HighlightText);
    for (plat::Edit* e : {&f.ATNLowLimit, &f.ATNHighLimit, &f.ATNYMax}) e->SetEnabled(true);
}

void TDispATN::draw_new_sample() {
    ATNWindow& w = ATNWin;
    if (!Form1 || w.LastIndex < 0) return;
    const int n = ATNWindow::Channels();
    const std::int32_t now = w.TimeRing[Slot(w.LastIndex)];
    const std::int32_t span = w.WindowEnd - w.WindowStart;
    Scrolled = 0;
    // The window moves ahead by a tenth of its span, so it need not move again at the next sample:
    // with a span of 1000 s and a sample at 5000, it becomes 4100 to 5100.
    if (now >= w.WindowEnd) {
        Scrolled = 1;
        w.WindowEnd = now + span / 10;
        w.WindowStart = w.WindowEnd - span;
    }
    for (int k = 0; k < n; ++k) {
        const auto c = static_cast<std::size_t>(k);
        const float v = w.Current_Value(k);
        // A value exactly on a limit counts as outside, so it causes a redraw with a new range
        // instead of a line along the border.
        OutOfRange[c] = (v >= w.ValueMax[c] || v <= w.ValueMin[c]) ? 1 : 0;
        if (w.LastIndex == 0) {
            // The first range is one unit high and does not start below zero: 3.2 gives 2.7 to
            // 3.7, and 0.2 gives 0.0 to 1.0. The window starts at this sample, which replaces any
            // shift made above.
            w.ValueMin[c] = std::max(0.0f, v - 0.5f);
            w.ValueMax[c] = w.ValueMin[c] + 1.0f;
            w.WindowStart = now;
            w.WindowEnd = now + span;
        } else if (!OutOfRange[c] && !Scrolled) {
            const std::int32_t before = w.LastIndex - 1;
            SegX[c] = {Panel_X(w.TimeRing[Slot(before)], w.WindowStart, w.WindowEnd, PanelWidth),
                       Panel_X(now, w.WindowStart, w.WindowEnd, PanelWidth)};
            SegY[c] = {Panel_Y(w.History_Value(k, before), w.ValueMin[c], w.ValueMax[c], PlotHeight),
                       Panel_Y(v, w.ValueMin[c], w.ValueMax[c], PlotHeight)};
        }
    }
    if (w.LastIndex == 0) {
        // The first sample of a series: clean panels at its own range, no line yet.
        Synchronize([this, n] {
            for (int k = 0; k < n; ++k) Clear_Chart(*this, k);
            Show_Current_Values();
        });
        return;
    }
    Redrawn redrawn;
    // A moved window changes the x position of every earlier point, so all panels and the strip
    // are rendered again even where the values stayed in range.
    if (Scrolled) {
        for (int k = 0; k < n; ++k) redrawn.channels[static_cast<std::size_t>(k)] = Render_Channel(*this, k);
        redrawn.strip = Render_Rain_Flag_Strip(*this);
        // The step uses local variables by reference, which relies on Synchronize returning only
        // after the step has run.
        Synchronize([this, &w, &redrawn] {
            redrawn.Show(*this);
            w.draw_time_axis(w.WindowStart, w.WindowEnd);
            Show_Current_Values();
        });
        return;
    }
    // A panel that keeps its scale gets its segment; one whose value left its range is redrawn
    // whole, with the rain-flag strip.
    for (int k = 0; k < n; ++k) {
        const auto c = static_cast<std::size_t>(k);
        if (!OutOfRange[c]) continue;
        redrawn.channels[c] = Render_Channel(*this, k);
        // One strip serves all panels, so the first panel out of range renders it and the others
        // reuse it.
        if (!redrawn.strip) redrawn.strip = Render_Rain_Flag_Strip(*this);
    }
    Synchronize([this, &redrawn, n] {
        redrawn.Show(*this);
        for (int k = 0; k < n; ++k)
            if (!OutOfRange[static_cast<std::size_t>(k)]) Draw_Segment(*this, k);
        // A strip rendered in full already contains the newest piece.
        if (!redrawn.strip) Draw_Rain_Flag_Segment(*this);
        Show_Current_Values();
    });
}

void TDispATN::Read_Geometry() {
    Synchronize([this] {
        if (!Form1) return;
        const ATNWindow& w = ATNWin;
        for (int k = 0; k < ATNWindow::Channels(); ++k) {
            const auto c = static_cast<std::size_t>(k);
            if (!w.ChannelPB[c]) continue;
            PanelLeft[c] = w.ChannelPB[c]->Left();
            PanelTop[c] = w.ChannelPB[c]->Top();
        }
        // The size of channel 0's panel stands for all panels, and without that panel the width is
        // 0.
        PanelWidth = w.ChannelPB[0] ? w.ChannelPB[0]->Width() : 0;
        PlotHeight = w.Plot_Height();
        StripWidth = Form1->ATNRFPB.Width();
        StripHeight = Form1->ATNRFPB.Height();
    });
}

// Works from the stored history alone and can run at any time after the first sample. With a
// single sample the renderings are null, and only the time axis is drawn.
void TDispATN::redraw_all() {
    ATNWindow& w = ATNWin;
    if (!Form1 || w.LastIndex < 0) return;
    Redrawn redrawn;
    for (int k = 0; k < ATNWindow::Channels(); ++k)
        redrawn.channels[static_cast<std::size_t>(k)] = Render_Channel(*this, k);
    redrawn.strip = Render_Rain_Flag_Strip(*this);
    Synchronize([this, &w, &redrawn] {
        redrawn.Show(*this);
        w.draw_time_axis(w.WindowStart, w.WindowEnd);
    });
}

void TDispATN::Redraw_Charts() {
    redraw_all();
}

void TDispATN::Relayout() {
    if (ATNWin.LastIndex < 0) return;
    redraw_all();
    // Only the second pass is rendered with the sizes read here; the first still uses the previous
    // ones.
    Read_Geometry();
    redraw_all();
}
