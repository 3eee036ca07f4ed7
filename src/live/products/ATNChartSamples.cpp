// The "Attenuation" page's share of each step of ATNWin's display thread: the stored sample's
// segments, full redraws and read-outs, the page's redraw and re-layout, and the panels' geometry.
#include <algorithm>
#include <chrono>
#include <thread>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/products/ATNChart.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "live/radiometric/BRTSpectra.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/retrieved/ATNWindow.h"
#include "shell/ChannelBitmaps.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"

namespace {

using namespace brt_drawing;

// The time span chosen for the panels when none is: " 1000 s".
constexpr int kDefaultSpanEntry = 3;
// The strip's surface comes directly after those of the panels, which take FirstATN +
// PanelPosition with positions 0 to Panels - 1, so the two never share a slot.
constexpr int kRainFlagSlot = ChannelSurfaces::FirstATN + BRT_Panel_Layout::Panels;
// Indexed by RetrievalType; Show_Current_Values checks for 0 to 3 before it reads here, so a new
// name needs that check widened as well.
const char* const kRetrievalNames[] = {"LR", "QR", "NN", "TMR"};
constexpr int kSpectrumWindowNumber = 4;  // the attenuation spectrum among the spectrum windows

// Sample numbers keep counting up while the ring is reused: sample History_Size lands in slot 0
// again. The number must not be negative, because the cast would turn a negative remainder into a
// huge index; callers therefore test LastIndex first.
std::size_t Slot(std::int32_t i) {
    return static_cast<std::size_t>(i % atn::History_Size);
}

// Blocks the calling thread, trying again each millisecond, until the canvas is free. Copy_Into
// uses it inside a main-thread call, so whoever holds the lock must be able to release it without
// the main thread.
void Wait_For_Lock(plat::Canvas& c) {
    while (!c.TryLock()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Copies a finished off-screen picture into a hidden image, waiting for its lock.
void Copy_Into(plat::Image& hidden, const plat::Bitmap& surface, const plat::Rect& area) {
    // The area serves as both source and target, so the picture keeps its place: the surface and
    // the hidden image must use the same coordinates.
    plat::Canvas& canvas = hidden.Canvas();
    Wait_For_Lock(canvas);
    canvas.CopyFrom(area.Left, area.Top, surface.Image(), area);
    canvas.Unlock();
}

// ---- Thread-side renderings

// The whole rain-flag strip of the window, off screen; null when there is nothing to show.
plat::BitmapPtr Render_Rain_Flag_Strip(const ATN_Chart& d) {
    // Needs two samples, because a piece of the strip lies between a sample and the one before it;
    // with LastIndex 0 there is no piece yet. The sizes come from the copied geometry, so no
    // control is read on the display thread.
    const ATNWindow& w = ATNWin;
    const ATN_Chart& view = ATNChart;
    if (!Form1 || w.LastIndex <= 0) return nullptr;
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(kRainFlagSlot);
    if (!surface || surface->Image().Empty()) return nullptr;
    plat::Canvas& canvas = surface->Canvas();
    // The whole strip gets the no-sample colour first, so the stretches before the first piece and
    // after the newest sample stay visibly without data.
    canvas.Brush.Color = NoSampleColour;
    canvas.FillRect({0, 0, d.StripWidth, d.StripHeight});
    const std::int32_t newest = w.LastIndex;
    // Starts one after the oldest sample, since each step also reads sample j - 1. A piece takes
    // the flag of its earlier sample: with rain at 10 s and none at 20 s, the stretch from 10 to
    // 20 s is in the rain colour. Draw_Rain_Flag_Segment follows the same rule, so a full redraw
    // matches the pieces drawn one by one.
    for (std::int32_t j = view.Oldest_In_Window(newest) + 1; j <= newest; ++j) {
        const int x0 = Strip_X(w.TimeRing[Slot(j - 1)], view.WindowStart, view.WindowEnd, d.StripWidth);
        const int x1 = Strip_X(w.TimeRing[Slot(j)], view.WindowStart, view.WindowEnd, d.StripWidth);
        canvas.Brush.Color = (w.RainRing[Slot(j - 1)] & 1) != 0 ? RainColour : DryColour;
        canvas.FillRect({x0, 0, x1, d.StripHeight});
    }
    return surface;
}

// The full redraw of channel k from the history of the window, off screen, with its range from
// the samples shown (minimum - 0.5 .. maximum + 1.0). Null when fewer than two samples show.
plat::BitmapPtr Render_Channel(const ATN_Chart& d, int k) {
    // Besides the picture this changes the channel's ValueMin and ValueMax. The caller must
    // therefore show the result together with a new value axis, as Redrawn::Show does, or curve
    // and labels would disagree.
    ATNWindow& w = ATNWin;
    ATN_Chart& view = ATNChart;
    if (!Form1 || w.LastIndex <= 0) return nullptr;
    const auto c = static_cast<std::size_t>(k);
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstATN + view.PanelPosition[c]);
    if (!surface || surface->Image().Empty()) return nullptr;
    const std::int32_t newest = w.LastIndex;
    const std::int32_t first = view.Oldest_In_Window(newest);
    if (newest - first + 1 <= 1) return nullptr;
    float min = 100000.0f, max = -100000.0f;
    for (std::int32_t i = first; i <= newest; ++i) {
        const float v = view.History_Value(k, i);
        min = std::min(min, v);
        max = std::max(max, v);
    }
    // Values from 2.0 to 3.5 give the range 1.5 to 4.5. The margins keep a constant curve from
    // getting a range of zero height and leave the newest value inside the limits, so that the
    // next small change needs just a segment.
    view.ValueMin[c] = min - 0.5f;
    view.ValueMax[c] = max + 1.0f;
    plat::Canvas& canvas = surface->Canvas();
    canvas.Brush.Color = plat::colors::White;
    canvas.FillRect({AxisWidth, 0, d.PanelWidth, d.PlotHeight});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    // The first point can lie at or before WindowStart, because Oldest_In_Window includes the
    // sample that reaches the left edge. Whatever is drawn outside the plot's interior stays on
    // the surface, as Show copies the interior alone.
    for (std::int32_t i = first; i <= newest; ++i) {
        const int x = Panel_X(w.TimeRing[Slot(i)], view.WindowStart, view.WindowEnd, d.PanelWidth);
        const int y = Panel_Y(view.History_Value(k, i), view.ValueMin[c], view.ValueMax[c], d.PlotHeight);
        if (i == first)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
    return surface;
}

// Full redraws rendered on the thread, shown together in one main-thread call.
struct Redrawn {
    // A null entry means that the panel was not rendered and keeps its present picture.
    std::array<plat::BitmapPtr, atn::Max_Channels> channels{};
    plat::BitmapPtr strip;

    // Runs on the main thread. Missed frames must come first: they clear the plot areas and the
    // strip, so drawn later they would wipe out the pictures copied here.
    void Show(const ATN_Chart& d) const {
        ATN_Chart& view = ATNChart;
        view.draw_missed_frames();
        for (int k = 0; k < atn::Max_Channels; ++k) {
            const auto c = static_cast<std::size_t>(k);
            if (!channels[c] || !view.ChannelImage[c]) continue;
            // Leaves out the axis column and one pixel at each edge, so the panel's border
            // survives the copy. For a panel 400 wide and a plot 120 high, the copy ends at x =
            // 399 and y = 119.
            Copy_Into(*view.ChannelImage[c], *channels[c],
                      {AxisWidth + 1, 1, d.PanelWidth - 1, d.PlotHeight - 1});
            // Rendering changed the range, so the labels have to follow. This call also
            // invalidates the paint box; the copy above alone alters just the hidden image.
            view.draw_value_axis(view.ValueMin[c], view.ValueMax[c], k);
        }
        if (strip) {
            Copy_Into(Form1->ATNRFHidden, *strip, {0, 0, strip->Width(), strip->Height()});
            Form1->ATNRFPB.Invalidate();
        }
    }
};

// ---- Main-thread steps (run inside synchronised calls)

void Clear_Chart(const ATN_Chart& d, int k) {
    ATN_Chart& view = ATNChart;
    view.draw_missed_frames();
    const auto c = static_cast<std::size_t>(k);
    if (view.ChannelImage[c]) {
        plat::Canvas& canvas = view.ChannelImage[c]->Canvas();
        if (canvas.TryLock()) {
            Clear_Plot_Area(canvas, d.PanelWidth, d.PlotHeight, false);
            canvas.Unlock();
        }
    }
    // The strip and the time axis belong to all channels together, so they are done along with
    // channel 0 and not once for each panel.
    if (k == 0) {
        plat::Canvas& strip = Form1->ATNRFHidden.Canvas();
        if (strip.TryLock()) {
            strip.Brush.Color = NoSampleColour;
            strip.FillRect({0, 0, d.StripWidth, d.StripHeight});
            strip.Unlock();
        }
        view.draw_time_axis(view.WindowStart, view.WindowEnd);
    }
    view.draw_value_axis(view.ValueMin[c], view.ValueMax[c], k);
}

void Draw_Segment(const ATN_Chart& d, int k) {
    ATN_Chart& view = ATNChart;
    view.draw_missed_frames();
    const auto c = static_cast<std::size_t>(k);
    if (!view.ChannelImage[c]) return;
    plat::Canvas& canvas = view.ChannelImage[c]->Canvas();
    if (!canvas.TryLock()) return;  // a busy chart skips this segment; its next redraw restores it
    // The clip keeps the line off the axis column and the border. It is removed before unlocking
    // because the axes are drawn on this same canvas.
    canvas.SetClipRect({AxisWidth + 1, 1, d.PanelWidth - 1, d.PlotHeight - 1});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    // The end points were worked out by draw_new_sample on the display thread. They are current
    // only for a channel that stayed in range while the window did not scroll, so callers must
    // check both.
    canvas.MoveTo(d.SegX[c][0], d.SegY[c][0]);
    canvas.LineTo(d.SegX[c][1], d.SegY[c][1]);
    canvas.ClearClip();
    canvas.Unlock();
    if (view.ChannelPB[c]) view.ChannelPB[c]->Invalidate();
}

void Draw_Rain_Flag_Segment(const ATN_Chart& d) {
    ATNWindow& w = ATNWin;
    ATN_Chart& view = ATNChart;
    // Pending frames fill the strip with the no-sample colour, so they have to be drawn before the
    // new piece, not after it.
    view.draw_missed_frames();
    if (w.LastIndex <= 0) return;
    const int x0 = Strip_X(w.TimeRing[Slot(w.LastIndex - 1)], view.WindowStart, view.WindowEnd, d.StripWidth);
    const int x1 = Strip_X(w.TimeRing[Slot(w.LastIndex)], view.WindowStart, view.WindowEnd, d.StripWidth);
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
    ATN_Chart& view = ATNChart;
    const int n = ATNWindow::Channels();
    // Applies to the value panels' texts only. Ranges, segments and history stay in dB, so
    // switching the unit needs no conversion of stored samples.
    const float factor = view.ShowOpticalDepth ? view.DbToTau : 1.0f;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(w.TimeRing[Slot(w.LastIndex)], year, month, day, hour, minute, second);
    f.ATNTime.SetCaption(Sprintf("%02d-%02d-%d  %02d:%02d:%02d", day, month, year, hour, minute, second));
    f.ATNSamp.SetCaption(Sprintf("%d", w.PeriodIndex + 1));
    // The element after the n channel values holds the angle code, from which both elevation and
    // azimuth are taken.
    const float code = w.ShownATN[static_cast<std::size_t>(n)];
    f.ATNElev.SetCaption(Sprintf(" %5.1f°", static_cast<double>(Angle_Code_Elevation(code, false))));
    f.ATNAzi.SetCaption(Sprintf(" %5.1f°", static_cast<double>(Angle_Code_Azimuth(code))));
    if (w.RetrievalType >= 0 && w.RetrievalType <= 3) f.ATNRet.SetCaption(kRetrievalNames[w.RetrievalType]);
    for (int k = 0; k < n; ++k) {
        plat::Panel* panel = view.ValuePanel[static_cast<std::size_t>(k)];
        if (!panel) continue;
        const double v = static_cast<double>(view.Current_Value(k) * factor);
        // Values from 100 upwards lose one decimal so that the text stays six characters wide:
        // 12.345 but 123.46.
        panel->SetCaption(Sprintf(v < 100 ? "%6.3f" : "%6.2f", v));
    }
    // The spectrum window's share: the current values of its channels, drawn in the same call.
    // A window without attenuation channels keeps what it shows.
    if (w.SpecATNCount > 0) {
        // The points are filled before the top is fitted and the spectrum drawn, so that the
        // window shows this sample and not the one before.
        view.fill_spectrum_points();
        brt_spectra::fit_attenuation_top();
        TBLinesWin.Draw_Spectrum(kSpectrumWindowNumber);
    }
}

}  // namespace

ATN_Chart ATNChart;

ATN_Chart::ATN_Chart() {
    // Together with the zeroed ValueMin this gives each panel the range 0 to 2 until a layout or a
    // sample sets another, so the range is never empty at the start.
    ValueMax.fill(2.0f);
}

void Show_ATN_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
    if (thread) ATNChart.Step(step, *thread, requests);
}

void ATN_Chart::Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests) {
    switch (step) {
        case Sample_Step::Sample: {
            // The restart mark travels with its sample, so the page is laid out afresh before that
            // very sample is drawn. after_store also runs for an invalid sample, to colour the
            // sample panel, but such a sample adds nothing to the curves.
            const bool newMeasurement = (requests & live::Carry_Restart) != 0;
            thread.Synchronize([this, newMeasurement] { after_store(newMeasurement); });
            if (ATNWin.SampleValid) draw_new_sample(thread);
            break;
        }
        case Sample_Step::Geometry:
            read_geometry(thread);
            break;
        case Sample_Step::Redraw_Charts:
            redraw_all(thread);
            break;
        case Sample_Step::Relayout:
            // Without a sample there is nothing to lay out again. Otherwise the charts are drawn
            // once with the geometry known so far, then the new sizes are read and everything is
            // rendered again; the last pass must follow read_geometry, or the curves would keep
            // the old scale.
            if (ATNWin.LastIndex < 0) return;
            redraw_all(thread);
            read_geometry(thread);
            redraw_all(thread);
            break;
        default:
            break;
    }
}

void ATN_Chart::after_store(bool newMeasurement) {
    if (!Form1) return;
    TForm1& f = *Form1;
    ATNWindow& w = ATNWin;
    if (newMeasurement) {
        // The page and the span come before layout_panels, which takes the panel frequencies from
        // the page and the window length from the text of ATNCB.
        SpectrumPage = 0;
        if (f.ATNCB.ItemIndex() < 0) f.ATNCB.SetItemIndex(kDefaultSpanEntry);
        layout_panels(1);
        setup_spectrum_window();
        f.ATNCB.SetEnabled(true);
        const int n = ATNWindow::Channels();
        f.UpButATN.SetEnabled(false);
        // The integer division gives the number of whole spectrum pages after page 0: 14 spectrum
        // channels on 7 panels make 2, while fewer than 7 make none and leave the button disabled.
        f.DownButATN.SetEnabled(n > 0 && ATNWindow::Spectrum_Needed() && ATNWindow::Spectrum_Count() / n > 0);
    }
    if (!w.SampleValid) {
        f.ATNSamp.SetColor(plat::colors::Red);
        return;
    }
    f.ATNSamp.SetColor(plat::colors::HighlightText);
    for (plat::Edit* e : {&f.ATNLowLimit, &f.ATNHighLimit, &f.ATNYMax}) e->SetEnabled(true);
}

void ATN_Chart::draw_new_sample(live::Live_Display_Thread& thread) {
    ATNWindow& w = ATNWin;
    if (!Form1 || w.LastIndex < 0) return;
    const int n = ATNWindow::Channels();
    const std::int32_t now = w.TimeRing[Slot(w.LastIndex)];
    const std::int32_t span = WindowEnd - WindowStart;
    Scrolled = 0;
    // A sample at the right edge moves the window on and leaves a tenth of the span free, so that
    // not each following sample scrolls: with 0 to 1000 and a sample at 1000 s, the window becomes
    // 100 to 1100.
    if (now >= WindowEnd) {
        Scrolled = 1;
        WindowEnd = now + span / 10;
        WindowStart = WindowEnd - span;
    }
    for (int k = 0; k < n; ++k) {
        const auto c = static_cast<std::size_t>(k);
        const float v = Current_Value(k);
        // A value exactly on a limit counts as outside. The flag is taken against the range before
        // any rendering, and it later decides between a segment and a full redraw.
        OutOfRange[c] = (v >= ValueMax[c] || v <= ValueMin[c]) ? 1 : 0;
        // The first sample sets a range one dB high around itself, not below 0: 2.0 gives 1.5 to
        // 2.5, and 0.3 gives 0 to 1. The window starts at this sample with its length unchanged,
        // which replaces any shift made above.
        if (w.LastIndex == 0) {
            ValueMin[c] = std::max(0.0f, v - 0.5f);
            ValueMax[c] = ValueMin[c] + 1.0f;
            WindowStart = now;
            WindowEnd = now + span;
        } else if (!OutOfRange[c] && !Scrolled) {
            // The previous point is computed again from the history instead of being remembered,
            // so both ends use the same window and range and the segment joins the curve already
            // drawn.
            const std::int32_t before = w.LastIndex - 1;
            SegX[c] = {Panel_X(w.TimeRing[Slot(before)], WindowStart, WindowEnd, PanelWidth),
                       Panel_X(now, WindowStart, WindowEnd, PanelWidth)};
            SegY[c] = {Panel_Y(History_Value(k, before), ValueMin[c], ValueMax[c], PlotHeight),
                       Panel_Y(v, ValueMin[c], ValueMax[c], PlotHeight)};
        }
    }
    if (w.LastIndex == 0) {
        // The first sample of a series: clean panels at its own range, no line yet.
        thread.Synchronize([this, n] {
            for (int k = 0; k < n; ++k) Clear_Chart(*this, k);
            Show_Current_Values();
        });
        return;
    }
    // The calls below capture this local by reference, so it must live until the main thread has
    // finished with them.
    Redrawn redrawn;
    if (Scrolled) {
        // Scrolling changes the x position of each sample, so no panel can do with a mere segment,
        // whatever its flag says.
        for (int k = 0; k < n; ++k) redrawn.channels[static_cast<std::size_t>(k)] = Render_Channel(*this, k);
        redrawn.strip = Render_Rain_Flag_Strip(*this);
        thread.Synchronize([this, &redrawn] {
            redrawn.Show(*this);
            // Drawn after Show, because the missed frames that Show may draw bring the time axis
            // of an older window with them.
            draw_time_axis(WindowStart, WindowEnd);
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
        // One full strip serves all redrawn panels. It already contains the newest piece, so the
        // single piece is drawn below only when there is no full strip.
        if (!redrawn.strip) redrawn.strip = Render_Rain_Flag_Strip(*this);
    }
    thread.Synchronize([this, &redrawn, n] {
        redrawn.Show(*this);
        for (int k = 0; k < n; ++k)
            if (!OutOfRange[static_cast<std::size_t>(k)]) Draw_Segment(*this, k);
        if (!redrawn.strip) Draw_Rain_Flag_Segment(*this);
        Show_Current_Values();
    });
}

void ATN_Chart::read_geometry(live::Live_Display_Thread& thread) {
    // The controls are read on the main thread, and the display thread then renders from these
    // copies. Width and plot height come from the first channel's panel and hold for all of them.
    thread.Synchronize([this] {
        if (!Form1) return;
        for (int k = 0; k < ATNWindow::Channels(); ++k) {
            const auto c = static_cast<std::size_t>(k);
            if (!ChannelPB[c]) continue;
            PanelLeft[c] = ChannelPB[c]->Left();
            PanelTop[c] = ChannelPB[c]->Top();
        }
        PanelWidth = ChannelPB[0] ? ChannelPB[0]->Width() : 0;
        PlotHeight = Plot_Height();
        StripWidth = Form1->ATNRFPB.Width();
        StripHeight = Form1->ATNRFPB.Height();
    });
}

void ATN_Chart::redraw_all(live::Live_Display_Thread& thread) {
    ATNWindow& w = ATNWin;
    if (!Form1 || w.LastIndex < 0) return;
    Redrawn redrawn;
    // Each channel also gets a new range from the samples now in the window. With a single sample
    // Render_Channel and the strip return null, and only missed frames and the time axis are
    // drawn.
    for (int k = 0; k < ATNWindow::Channels(); ++k)
        redrawn.channels[static_cast<std::size_t>(k)] = Render_Channel(*this, k);
    redrawn.strip = Render_Rain_Flag_Strip(*this);
    thread.Synchronize([this, &redrawn] {
        redrawn.Show(*this);
        draw_time_axis(WindowStart, WindowEnd);
    });
}
