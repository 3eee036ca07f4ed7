// The "BTs" page's share of the brightness-temperature display thread's steps: the panel
// geometry, the new sample's panels, segments and read-outs, and the full redraws. They draw from
// the product's history (TimeHist, FlagHist, TBHist up to HistCount) and the page's window
// WinStart .. WinEnd. Full redraws
// are rendered here, on the thread, into the panels' off-screen surfaces; everything touching a
// control or a hidden image runs in calls synchronised into the main thread.
#include "live/radiometric/BRTChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "live/radiometric/BRTPanels.h"
#include "live/radiometric/BRTSpectra.h"
#include "platform/MainThread.h"
#include "products/common/LiveDisplayScheme.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"

namespace {

using namespace brt_drawing;
using namespace brt_panels;

constexpr int kRainFlagSlot = ChannelSurfaces::FirstBRT + BRT_Panel_Layout::Panels;

Sample_Filter Filter_Of(const BRT_Chart& d) {
    return {d.AngleIndex != 0, d.SelectedAngle, d.NDOnly != 0};
}

// The panel's value range over samples a to b: the data extent of the samples that count (a
// selected elevation within 0.01°, the noise-diode rule within 0.001° of -90°), 0 to 30 when none
// does, and at least 10 wide; the value axis then applies its own minimum span.
void Auto_Range(BRT_Chart& d, int c, std::int32_t a, std::int32_t b) {
    float min = 10000, max = -10000;
    bool found = false;
    for (std::int32_t i = a; i <= b; ++i) {
        const float v = History_Value(d, c, i);
        if (d.AngleIndex != 0) {
            const float elevation = Angle_Code_Elevation(History_Angle_Code(d, i), true);
            if (std::fabs(elevation - d.SelectedAngle) > 0.01f) continue;
            if (std::fabs(elevation + 90) <= 0.001f &&
                (d.NDOnly ? v <= NoiseDiodeLevel : v > NoiseDiodeLevel))
                continue;
        }
        min = std::min(min, v);
        max = std::max(max, v);
        found = true;
    }
    if (!found) {
        min = 0;
        max = 30;
    } else if (std::fabs(max - min) < 10) {
        min = std::max(0.0f, (min + max) / 2 - 5);
        max = min + 10;
    }
    d.PanelMin[static_cast<std::size_t>(c)] = min;
    d.PanelMax[static_cast<std::size_t>(c)] = max;
}

// Copies a finished off-screen picture into a hidden image, waiting for its lock.
void Copy_Into(plat::Image& hidden, const plat::Bitmap& surface, const plat::Rect& area) {
    plat::Canvas& canvas = hidden.Canvas();
    if (!Wait_For_Lock(canvas)) return;
    canvas.CopyFrom(area.Left, area.Top, surface.Image(), area);
    canvas.Unlock();
}

// ---- Main-thread sub-steps (run inside synchronised calls)

// The curve's drawing keeps inside the plot area, which the value axis leaves alone; drawn with
// the geometry of before a resize, it may reach over the panel's frame, and the axis is then
// drawn whole the next time.
void Forget_Axis_If_Resized(BRT_Chart& d, int c, int width, int height) {
    const plat::PaintBox* pb = d.PB[static_cast<std::size_t>(c)];
    if (!pb || width != pb->Width() || height != Chart_Height(*Form1)) d.forget_value_axis(c);
}

void Init_Panel(BRT_Chart& d, int c) {
    TForm1& f = *Form1;
    const auto i = static_cast<std::size_t>(c);
    if (d.Hidden[i]) {
        plat::Canvas& canvas = d.Hidden[i]->Canvas();
        if (canvas.TryLock()) {
            Clear_Plot_Area(canvas, d.ChartWidth, d.ChartHeight, false);
            canvas.Unlock();
            d.forget_value_axis(c);
        }
    }
    if (c == 0) {
        plat::Canvas& strip = f.BRTRFHidden.Canvas();
        if (strip.TryLock()) {
            strip.Brush.Color = NoSampleColour;
            strip.FillRect({0, 0, f.BRTRFPB.Width(), f.BRTRFPB.Height()});
            strip.Unlock();
        }
        d.draw_time_axis(d.WinStart, d.WinEnd);
    }
    d.draw_value_axis(d.PanelMin[i], d.PanelMax[i], c);
}

void Draw_Segment(BRT_Chart& d, int c) {
    const auto i = static_cast<std::size_t>(c);
    if (!d.Hidden[i] || !Filter_Of(d).Passes(d.AngleCode[i], d.Value[i])) return;
    plat::Canvas& canvas = d.Hidden[i]->Canvas();
    if (!canvas.TryLock()) return;  // a busy chart skips this segment; its next redraw restores it
    canvas.SetClipRect({AxisWidth + 1, 1, d.ChartWidth - 1, d.ChartHeight - 1});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    canvas.MoveTo(d.X0[i], d.Y0[i]);
    canvas.LineTo(d.X1[i], d.Y1[i]);
    canvas.ClearClip();
    canvas.Unlock();
    Forget_Axis_If_Resized(d, c, d.ChartWidth, d.ChartHeight);
    // Painted with the other panels of this sample when the main thread goes idle: only the
    // segment's box (inside the clip above) changed, and only it is copied to the screen again.
    plat::PaintBox* pb = d.PB[i];
    if (!pb) return;
    if (pb->Width() != d.ChartWidth || pb->Height() < d.ChartHeight) {
        pb->Invalidate();
        return;
    }
    const plat::Rect box = Segment_Box(d.X0[i], d.Y0[i], d.X1[i], d.Y1[i], d.ChartWidth, d.ChartHeight);
    if (box.Left < box.Right && box.Top < box.Bottom) pb->InvalidateRect(box);
}

void Draw_RF_Segment(BRT_Chart& d) {
    BRTWindow& w = d.Product;
    if (w.HistCount <= 0) return;
    TForm1& f = *Form1;
    const bool rain = (w.FlagHist[static_cast<std::size_t>(History_Slot(w.HistCount - 1))] & 1) != 0;
    plat::Canvas& canvas = f.BRTRFHidden.Canvas();
    if (!canvas.TryLock()) return;
    canvas.Brush.Color = rain ? RainColour : DryColour;
    const plat::Rect filled{d.X0[0] - AxisWidth, 0, d.X1[0] - AxisWidth, f.BRTRFPB.Height()};
    canvas.FillRect(filled);
    canvas.Unlock();
    // Only the new piece of the strip is copied to the screen again.
    f.BRTRFPB.InvalidateRect(
        {std::min(filled.Left, filled.Right), 0, std::max(filled.Left, filled.Right) + 1, filled.Bottom});
}

void Show_Values(BRT_Chart& d) {
    TForm1& f = *Form1;
    BRTWindow& w = d.Product;
    // The history may have been emptied (a new measurement's start) between the drawing and this
    // hand-over: there is then no newest sample to show.
    if (w.HistCount < 0) return;
    const int n = Channels();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(w.TimeHist[static_cast<std::size_t>(History_Slot(w.HistCount))], year, month,
                                day, hour, minute, second);
    f.Time.SetCaption(Sprintf("%02d-%02d-%d  %02d:%02d:%02d", day, month, year, hour, minute, second));
    f.Samp.SetCaption(Sprintf("%d", w.FileSamples + 1));
    const float code = w.TB[static_cast<std::size_t>(n)];
    f.Elev.SetCaption(Sprintf(" %5.1f°", static_cast<double>(Angle_Code_Elevation(code, false))));
    f.Azi.SetCaption(Sprintf(" %5.1f°", static_cast<double>(Angle_Code_Azimuth(code))));
    for (int c = 0; c < n; ++c)
        if (plat::Panel* value = d.Val[static_cast<std::size_t>(c)])
            value->SetCaption(Sprintf("%6.2f", static_cast<double>(Current_Value(d, c))));
    d.draw_spectra();
    if (w.HistCount == 0)
        for (plat::Edit* e :
             {&f.LowLimit1, &f.LowLimit2, &f.LowLimit3, &f.HighLimit1, &f.HighLimit2, &f.HighLimit3})
            e->SetEnabled(true);
}

// ---- Thread-side renderings

// Renders the whole rain-flag strip of the window off screen; null when there is nothing to show.
plat::BitmapPtr Render_RF_Strip(BRT_Chart& d) {
    BRTWindow& w = d.Product;
    if (!Form1) return nullptr;
    const std::int32_t newest = w.HistCount;
    if (newest <= 0) return nullptr;
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(kRainFlagSlot);
    if (!surface || surface->Image().Empty()) return nullptr;
    plat::Canvas& canvas = surface->Canvas();
    canvas.Brush.Color = NoSampleColour;
    canvas.FillRect({0, 0, d.RFWidth, d.RFHeight});
    for (std::int32_t k = Oldest_In_Window(d, newest) + 1; k <= newest; ++k) {
        const auto before = static_cast<std::size_t>(History_Slot(k - 1));
        const int x0 = Strip_X(w.TimeHist[before], d.WinStart, d.WinEnd, d.RFWidth);
        const int x1 =
            Strip_X(w.TimeHist[static_cast<std::size_t>(History_Slot(k))], d.WinStart, d.WinEnd, d.RFWidth);
        canvas.Brush.Color = (w.FlagHist[before] & 1) != 0 ? RainColour : DryColour;
        canvas.FillRect({x0, 0, x1, d.RFHeight});
    }
    return surface;
}

// Main thread: copies a rendered rain-flag strip into its hidden image.
void Show_RF_Strip(const plat::Bitmap& surface) {
    TForm1& f = *Form1;
    Copy_Into(f.BRTRFHidden, surface, {0, 0, surface.Width(), surface.Height()});
    f.BRTRFPB.Invalidate();
}

// Main thread: copies a rendered panel into its hidden image and draws its value axis.
void Show_Panel(BRT_Chart& d, int c, const plat::Bitmap& surface, int width, int height) {
    const auto i = static_cast<std::size_t>(c);
    if (!d.Hidden[i]) return;
    Copy_Into(*d.Hidden[i], surface, {AxisWidth + 1, 1, width - 1, height - 1});
    Forget_Axis_If_Resized(d, c, width, height);
    d.draw_value_axis(d.PanelMin[i], d.PanelMax[i], c);
}

// Renders the full redraw of panel c from the history of the window off screen: its value range
// from the samples shown, its curve (a filtered-out sample leaves no gap: the line runs on to the
// next one drawn). Null when there is nothing to show: the picture then stays.
plat::BitmapPtr Render_Panel(BRT_Chart& d, int c) {
    BRTWindow& w = d.Product;
    if (!Form1 || c < 0 || c >= brt::Max_Channels) return nullptr;
    const std::int32_t newest = w.HistCount;
    if (newest <= 0) return nullptr;
    const auto i = static_cast<std::size_t>(c);
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstBRT + d.ChartSlot[i]);
    if (!surface || surface->Image().Empty()) return nullptr;
    const std::int32_t first = Oldest_In_Window(d, newest);
    if (newest - first + 1 <= 1) return nullptr;  // fewer than two samples
    Auto_Range(d, c, first, newest);
    const float min = d.PanelMin[i], max = d.PanelMax[i];
    const int W = d.ChartWidth, H = d.ChartHeight;

    plat::Canvas& canvas = surface->Canvas();
    canvas.Brush.Color = plat::colors::White;
    canvas.FillRect({AxisWidth, 0, W, H});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    const Sample_Filter filter = Filter_Of(d);
    bool started = false;
    for (std::int32_t k = first; k <= newest; ++k) {
        const float v = History_Value(d, c, k);
        if (!filter.Passes(History_Angle_Code(d, k), v)) continue;
        const int x = Panel_X(w.TimeHist[static_cast<std::size_t>(History_Slot(k))], d.WinStart, d.WinEnd, W);
        const int y = Panel_Y(v, min, max, H);
        if (started) {
            canvas.LineTo(x, y);
        } else {
            canvas.MoveTo(x, y);
            started = true;
        }
    }
    return surface;
}

// Full redraws rendered on the thread, shown together in one main-thread call: a call per panel
// woke the main thread once per channel whenever the window moved or a range grew.
struct Redrawn {
    std::array<plat::BitmapPtr, brt::Max_Channels> panels{};
    plat::BitmapPtr strip;

    void Show(BRT_Chart& d, int width, int height) const {
        for (int c = 0; c < brt::Max_Channels; ++c)
            if (const plat::BitmapPtr& p = panels[static_cast<std::size_t>(c)])
                Show_Panel(d, c, *p, width, height);
        if (strip) Show_RF_Strip(*strip);
    }
};

// A sample at the time window's end moves the window on: every panel is drawn again.
bool Window_Advances(const BRT_Chart& d) {
    return d.Product.SampleTime >= d.WinEnd;
}

// A value at its panel's scale limits gives the panel a new scale: it is drawn again whole.
bool Leaves_Scale(const BRT_Chart& d, std::size_t panel, float value) {
    return value >= d.PanelMax[panel] || value <= d.PanelMin[panel];
}

}  // namespace

BRT_Chart BRTChart;

namespace {

// The settings of the page the configuration file keeps.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<BRTChart, &BRT_Chart::SpecFreqMin>(Config_Id::BRTWin_SpecFreqMin),
        Config_Member<BRTChart, &BRT_Chart::SpecFreqMax>(Config_Id::BRTWin_SpecFreqMax),
    });
}

// The time span chosen for the panels when none is: " 1000 s".
constexpr int kDefaultSpanEntry = 3;

}  // namespace

BRT_Chart::BRT_Chart(BRTWindow& product) : Product(product) {
    Bind_Configuration_Settings();
    PanelMax.fill(50.0f);
}

void Show_BRT_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
    if (thread) BRTChart.Step(step, *thread, requests);
}

void BRT_Chart::Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests) {
    switch (step) {
        case Sample_Step::Before_Store:
        case Sample_Step::Thread_End:
            Wait_Shown(thread);
            break;
        case Sample_Step::Sample:
            Show_Stored_Sample(thread, requests);
            break;
        case Sample_Step::Geometry:
            Read_Geometry(thread);
            break;
        case Sample_Step::Redraw_Panel:
            Redraw_Panel(thread);
            break;
        case Sample_Step::Redraw_Charts:
            Redraw_Charts(thread);
            break;
        case Sample_Step::Relayout:
            Relayout(thread);
            break;
        default:
            break;
    }
}

void BRT_Chart::Wait_Shown(live::Live_Display_Thread& thread) {
    // Work handed to the main thread runs in order: an empty call behind it returns after it.
    if (!Sample_Shown.load()) thread.Synchronize([] {});
}

void BRT_Chart::Show_Stored_Sample(live::Live_Display_Thread& thread, std::uint8_t requests) {
    // A sample that only adds its segments (or is not drawn at all) needs nothing of the thread
    // after its storing: it is left to the main thread without waiting, in one call that reads
    // the panels' geometry, shows the sample and draws it. The idle gate stays closed until that
    // call has run, so that the next sample is not written while this one is drawn; the thread's
    // next steps wait for it too. Should the time window or a scale have changed meanwhile (a new
    // span chosen), the call draws the whole panels itself. Called on the main thread, the step
    // runs at once, as each of its calls does.
    if (!plat::MainThread::IsCurrent() && (!Product.SampleValid || Segments_Only())) {
        Sample_Shown.store(false);
        thread.Defer_Sample_End();
        live::Live_Display_Thread* t = &thread;
        thread.Queue([this, t, requests] {
            // A drawing that throws still opens the gate and ends the wait for it.
            struct Finish {
                BRT_Chart* self;
                live::Live_Display_Thread* thread;
                ~Finish() {
                    thread->End_Sample();
                    self->Sample_Shown.store(true);
                }
            } finish{this, t};
            Copy_Geometry();
            Show_Sample(requests);
            if (!Product.SampleValid) return;
            Read_Chart_Options();
            Draw_Sample(*t);
        });
        return;
    }
    // One that redraws panels whole renders them here, off the main thread, after one call that
    // reads the geometry, shows the sample and reads the chart options its drawing needs.
    thread.Synchronize([this, requests] {
        Copy_Geometry();
        Show_Sample(requests);
        if (Product.SampleValid) Read_Chart_Options();
    });
    if (Product.SampleValid) Draw_Sample(thread);
}

void BRT_Chart::Show_Sample(std::uint8_t requests) {
    BRTWindow& w = Product;
    if (!Form1) return;
    TForm1& f = *Form1;
    if (requests & BRTWindow::Take_Restart) {
        // A restarted history starts from clean panels and spectrum windows.
        clear_charts(1);
        TBLinesWin.ForceAxisRedraw = 1;
        TBLinesWin.Init_BT_Spectrum_Chart(1);
        TBLinesWin.Init_ATN_Spectrum_Chart(1);
        TBLinesWin.ForceAxisRedraw = 0;
        brt_spectra::assign_spectrum_channels(*this);
    }
    if (!w.SampleValid) {
        f.Samp.SetColor(plat::colors::Red);
        return;
    }
    f.Samp.SetColor(plat::colors::HighlightText);
    // Each elevation is offered once in the angle filter, in the order of its first sample.
    const float e = w.Elevation;
    const int listed = std::clamp(AngleCount, 0, brt::Max_Angles);
    const auto end = Angles.begin() + listed;
    const bool known = std::any_of(Angles.begin(), end, [e](float a) { return std::fabs(a - e) < 0.01f; });
    if (!known && listed < brt::Max_Angles) {
        Angles[static_cast<std::size_t>(listed)] = e;
        AngleCount = listed + 1;
        f.AngCB.AddItem(Sprintf(" %5.1f°", static_cast<double>(e)));
    }
    if (w.HistCount == 0 && f.BRTCB.ItemIndex() < 0) f.BRTCB.SetItemIndex(kDefaultSpanEntry);
}

void BRT_Chart::Read_Geometry(live::Live_Display_Thread& thread) {
    thread.Synchronize([this] { Copy_Geometry(); });
}

void BRT_Chart::Copy_Geometry() {
    if (!Form1) return;
    const TForm1& f = *Form1;
    for (int k = 0; k < Channels(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!PB[i]) continue;
        PanelLeft[i] = PB[i]->Left();
        PanelTop[i] = PB[i]->Top();
    }
    ChartWidth = f.BRTChannelPB[0]->Width();
    ChartHeight = Chart_Height(f);
    RFWidth = f.BRTRFPB.Width();
    RFHeight = f.BRTRFPB.Height();
}

void BRT_Chart::Read_Chart_Options() {
    if (!Form1) return;
    TForm1& f = *Form1;
    AngleIndex = f.AngCB.ItemIndex();
    if (AngleIndex > 0) SelectedAngle = std::strtof(f.AngCB.Text().c_str(), nullptr);
    NDOnly = f.ND.Checked() ? 1 : 0;
}

bool BRT_Chart::Segments_Only() const {
    const BRTWindow& w = Product;
    // The first sample lays the panels out, a restarted display draws nothing.
    if (!Form1 || w.HistCount <= 0) return false;
    if (Window_Advances(*this)) return false;
    for (int c = 0; c < Channels(); ++c)
        if (Leaves_Scale(*this, static_cast<std::size_t>(c), Current_Value(*this, c))) return false;
    return true;
}

void BRT_Chart::Draw_Sample(live::Live_Display_Thread& thread) {
    BRTWindow& w = Product;
    if (!Form1 || w.HistCount < 0) return;
    const int n = Channels();
    const std::int32_t span = WinEnd - WinStart;
    const bool advance = Window_Advances(*this);
    if (advance) {
        WinEnd = w.SampleTime + span / 10;
        WinStart = WinEnd - span;
    }
    const std::int32_t now = w.TimeHist[static_cast<std::size_t>(History_Slot(w.HistCount))];
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const float v = Current_Value(*this, c);
        Rescale[i] = Leaves_Scale(*this, i, v) ? 1 : 0;
        if (w.HistCount == 0) {
            PanelMin[i] = std::max(0.0f, v - 5);
            PanelMax[i] = PanelMin[i] + 5;
            WinStart = w.TimeHist[0];
            WinEnd = WinStart + span;
            thread.Synchronize([this, c] { Init_Panel(*this, c); });
        } else if (!Rescale[i] && !advance) {
            const std::int32_t before = w.HistCount - 1;
            const auto slot = static_cast<std::size_t>(History_Slot(before));
            X0[i] = Panel_X(w.TimeHist[slot], WinStart, WinEnd, ChartWidth);
            Y0[i] = Panel_Y(History_Value(*this, c, before), PanelMin[i], PanelMax[i], ChartHeight);
            X1[i] = Panel_X(now, WinStart, WinEnd, ChartWidth);
            Y1[i] = Panel_Y(v, PanelMin[i], PanelMax[i], ChartHeight);
            AngleCode[i] = w.TB[static_cast<std::size_t>(n)];
            Value[i] = v;
        }
    }
    Redrawn redrawn;
    if (advance) {
        for (int c = 0; c < n; ++c) redrawn.panels[static_cast<std::size_t>(c)] = Render_Panel(*this, c);
        redrawn.strip = Render_RF_Strip(*this);
        thread.Synchronize([this, &redrawn] {
            redrawn.Show(*this, ChartWidth, ChartHeight);
            draw_time_axis(WinStart, WinEnd);
            Show_Values(*this);
        });
        return;
    }
    // A panel that keeps its scale gets its segment; one whose value reached its range limits is
    // redrawn whole, with the rain-flag strip.
    std::array<bool, brt::Max_Channels> segment{};
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (Rescale[i]) {
            redrawn.panels[i] = Render_Panel(*this, c);
            if (!redrawn.strip) redrawn.strip = Render_RF_Strip(*this);
        } else {
            segment[i] = true;
        }
    }
    thread.Synchronize([this, &segment, &redrawn, n] {
        redrawn.Show(*this, ChartWidth, ChartHeight);
        for (int c = 0; c < n; ++c)
            if (segment[static_cast<std::size_t>(c)]) Draw_Segment(*this, c);
        Draw_RF_Segment(*this);
        Show_Values(*this);
    });
}

void BRT_Chart::Redraw_Panel(live::Live_Display_Thread& thread) {
    Wait_Shown(thread);
    Redrawn redrawn;
    redrawn.panels[static_cast<std::size_t>(std::clamp(Channel, 0, brt::Max_Channels - 1))] =
        Render_Panel(*this, Channel);
    thread.Synchronize([this, &redrawn] { redrawn.Show(*this, ChartWidth, ChartHeight); });
}

void BRT_Chart::Redraw_Charts(live::Live_Display_Thread& thread) {
    Wait_Shown(thread);
    if (!Form1 || Product.HistCount < 0) return;
    thread.Synchronize([this] { Read_Chart_Options(); });
    Redrawn redrawn;
    for (int c = 0; c < Channels(); ++c) redrawn.panels[static_cast<std::size_t>(c)] = Render_Panel(*this, c);
    redrawn.strip = Render_RF_Strip(*this);
    thread.Synchronize([this, &redrawn] {
        redrawn.Show(*this, ChartWidth, ChartHeight);
        draw_time_axis(WinStart, WinEnd);
    });
}

void BRT_Chart::Relayout(live::Live_Display_Thread& thread) {
    if (Product.HistCount < 0) return;
    Redraw_Charts(thread);
    Read_Geometry(thread);
    Redraw_Charts(thread);
}
