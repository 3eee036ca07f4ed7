// The drawing steps of the brightness-temperature display thread: the panel geometry, the new
// sample's segments and the full redraws of the "BTs" page. They draw from BRTWin's history
// (TimeHist, FlagHist, TBHist up to HistCount) and its window WinStart .. WinEnd. Full redraws
// are rendered here, on the thread, into the panels' off-screen surfaces; everything touching a
// control or a hidden image runs in calls synchronised into the main thread.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "live/radiometric/BRTPanels.h"
#include "live/radiometric/TDispBRT.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"

namespace {

using namespace brt_drawing;
using namespace brt_panels;

constexpr int kRainFlagSlot = ChannelSurfaces::FirstBRT + BRT_Panel_Layout::Panels;

Sample_Filter Filter_Of(const TDispBRT& d) {
    return {d.AngleIndex != 0, d.SelectedAngle, d.NDOnly != 0};
}

// The panel's value range over samples a to b: the data extent of the samples that count (a
// selected elevation within 0.01°, the noise-diode rule within 0.001° of -90°), 0 to 30 when none
// does, and at least 10 wide; the value axis then applies its own minimum span.
void Auto_Range(const TDispBRT& d, int c, std::int32_t a, std::int32_t b) {
    BRTWindow& w = BRTWin;
    float min = 10000, max = -10000;
    bool found = false;
    for (std::int32_t i = a; i <= b; ++i) {
        const float v = History_Value(w, c, i);
        if (d.AngleIndex != 0) {
            const float elevation = Angle_Code_Elevation(History_Angle_Code(w, i), true);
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
    w.PanelMin[static_cast<std::size_t>(c)] = min;
    w.PanelMax[static_cast<std::size_t>(c)] = max;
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
void Forget_Axis_If_Resized(int c, int width, int height) {
    BRTWindow& w = BRTWin;
    const plat::PaintBox* pb = w.PB[static_cast<std::size_t>(c)];
    if (!pb || width != pb->Width() || height != Chart_Height(*Form1)) w.forget_value_axis(c);
}

void Init_Panel(const TDispBRT& d, int c) {
    TForm1& f = *Form1;
    BRTWindow& w = BRTWin;
    const auto i = static_cast<std::size_t>(c);
    if (w.Hidden[i]) {
        plat::Canvas& canvas = w.Hidden[i]->Canvas();
        if (canvas.TryLock()) {
            Clear_Plot_Area(canvas, d.ChartWidth, d.ChartHeight, false);
            canvas.Unlock();
            w.forget_value_axis(c);
        }
    }
    if (c == 0) {
        plat::Canvas& strip = f.BRTRFHidden.Canvas();
        if (strip.TryLock()) {
            strip.Brush.Color = NoSampleColour;
            strip.FillRect({0, 0, f.BRTRFPB.Width(), f.BRTRFPB.Height()});
            strip.Unlock();
        }
        w.draw_time_axis(w.WinStart, w.WinEnd);
    }
    w.draw_value_axis(w.PanelMin[i], w.PanelMax[i], c);
}

void Draw_Segment(const TDispBRT& d, int c) {
    BRTWindow& w = BRTWin;
    const auto i = static_cast<std::size_t>(c);
    if (!w.Hidden[i] || !Filter_Of(d).Passes(d.AngleCode[i], d.Value[i])) return;
    plat::Canvas& canvas = w.Hidden[i]->Canvas();
    if (!canvas.TryLock()) return;  // a busy chart skips this segment; its next redraw restores it
    canvas.SetClipRect({AxisWidth + 1, 1, d.ChartWidth - 1, d.ChartHeight - 1});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    canvas.MoveTo(d.X0[i], d.Y0[i]);
    canvas.LineTo(d.X1[i], d.Y1[i]);
    canvas.ClearClip();
    canvas.Unlock();
    Forget_Axis_If_Resized(c, d.ChartWidth, d.ChartHeight);
    // Painted with the other panels of this sample when the main thread goes idle: only the
    // segment's box (inside the clip above) changed, and only it is copied to the screen again.
    plat::PaintBox* pb = w.PB[i];
    if (!pb) return;
    if (pb->Width() != d.ChartWidth || pb->Height() < d.ChartHeight) {
        pb->Invalidate();
        return;
    }
    const plat::Rect box = Segment_Box(d.X0[i], d.Y0[i], d.X1[i], d.Y1[i], d.ChartWidth, d.ChartHeight);
    if (box.Left < box.Right && box.Top < box.Bottom) pb->InvalidateRect(box);
}

void Draw_RF_Segment(const TDispBRT& d) {
    BRTWindow& w = BRTWin;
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

void Show_Values() {
    TForm1& f = *Form1;
    BRTWindow& w = BRTWin;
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
        if (plat::Panel* value = w.Val[static_cast<std::size_t>(c)])
            value->SetCaption(Sprintf("%6.2f", static_cast<double>(Current_Value(w, c))));
    w.draw_spectra();
    if (w.HistCount == 0)
        for (plat::Edit* e :
             {&f.LowLimit1, &f.LowLimit2, &f.LowLimit3, &f.HighLimit1, &f.HighLimit2, &f.HighLimit3})
            e->SetEnabled(true);
}

// ---- Thread-side renderings

// Renders the whole rain-flag strip of the window off screen; null when there is nothing to show.
plat::BitmapPtr Render_RF_Strip(const TDispBRT& d) {
    BRTWindow& w = BRTWin;
    if (!Form1) return nullptr;
    const std::int32_t newest = w.HistCount;
    if (newest <= 0) return nullptr;
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(kRainFlagSlot);
    if (!surface || surface->Image().Empty()) return nullptr;
    plat::Canvas& canvas = surface->Canvas();
    canvas.Brush.Color = NoSampleColour;
    canvas.FillRect({0, 0, d.RFWidth, d.RFHeight});
    for (std::int32_t k = Oldest_In_Window(w, newest) + 1; k <= newest; ++k) {
        const auto before = static_cast<std::size_t>(History_Slot(k - 1));
        const int x0 = Strip_X(w.TimeHist[before], w.WinStart, w.WinEnd, d.RFWidth);
        const int x1 =
            Strip_X(w.TimeHist[static_cast<std::size_t>(History_Slot(k))], w.WinStart, w.WinEnd, d.RFWidth);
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
void Show_Panel(int c, const plat::Bitmap& surface, int width, int height) {
    BRTWindow& w = BRTWin;
    const auto i = static_cast<std::size_t>(c);
    if (!w.Hidden[i]) return;
    Copy_Into(*w.Hidden[i], surface, {AxisWidth + 1, 1, width - 1, height - 1});
    Forget_Axis_If_Resized(c, width, height);
    w.draw_value_axis(w.PanelMin[i], w.PanelMax[i], c);
}

// Renders the full redraw of panel c from the history of the window off screen: its value range
// from the samples shown, its curve (a filtered-out sample leaves no gap: the line runs on to the
// next one drawn). Null when there is nothing to show: the picture then stays.
plat::BitmapPtr Render_Panel(const TDispBRT& d, int c) {
    BRTWindow& w = BRTWin;
    if (!Form1 || c < 0 || c >= brt::Max_Channels) return nullptr;
    const std::int32_t newest = w.HistCount;
    if (newest <= 0) return nullptr;
    const auto i = static_cast<std::size_t>(c);
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstBRT + w.ChartSlot[i]);
    if (!surface || surface->Image().Empty()) return nullptr;
    const std::int32_t first = Oldest_In_Window(w, newest);
    if (newest - first + 1 <= 1) return nullptr;  // fewer than two samples
    Auto_Range(d, c, first, newest);
    const float min = w.PanelMin[i], max = w.PanelMax[i];
    const int W = d.ChartWidth, H = d.ChartHeight;

    plat::Canvas& canvas = surface->Canvas();
    canvas.Brush.Color = plat::colors::White;
    canvas.FillRect({AxisWidth, 0, W, H});
    canvas.Pen.Color = CurveColour;
    canvas.Pen.Width = 1;
    const Sample_Filter filter = Filter_Of(d);
    bool started = false;
    for (std::int32_t k = first; k <= newest; ++k) {
        const float v = History_Value(w, c, k);
        if (!filter.Passes(History_Angle_Code(w, k), v)) continue;
        const int x = Panel_X(w.TimeHist[static_cast<std::size_t>(History_Slot(k))], w.WinStart, w.WinEnd, W);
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

    void Show(int width, int height) const {
        for (int c = 0; c < brt::Max_Channels; ++c)
            if (const plat::BitmapPtr& p = panels[static_cast<std::size_t>(c)])
                Show_Panel(c, *p, width, height);
        if (strip) Show_RF_Strip(*strip);
    }
};

// A sample at the time window's end moves the window on: every panel is drawn again.
bool Window_Advances(const BRTWindow& w) {
    return w.SampleTime >= w.WinEnd;
}

// A value at its panel's scale limits gives the panel a new scale: it is drawn again whole.
bool Leaves_Scale(const BRTWindow& w, std::size_t panel, float value) {
    return value >= w.PanelMax[panel] || value <= w.PanelMin[panel];
}

}  // namespace

void TDispBRT::Read_Geometry() {
    Synchronize([this] { Copy_Geometry(); });
}

void TDispBRT::Copy_Geometry() {
    if (!Form1) return;
    const TForm1& f = *Form1;
    const BRTWindow& w = BRTWin;
    for (int k = 0; k < Channels(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!w.PB[i]) continue;
        PanelLeft[i] = w.PB[i]->Left();
        PanelTop[i] = w.PB[i]->Top();
    }
    ChartWidth = f.BRTChannelPB[0]->Width();
    ChartHeight = Chart_Height(f);
    RFWidth = f.BRTRFPB.Width();
    RFHeight = f.BRTRFPB.Height();
}

void TDispBRT::Read_Chart_Options() {
    if (!Form1) return;
    TForm1& f = *Form1;
    AngleIndex = f.AngCB.ItemIndex();
    if (AngleIndex > 0) SelectedAngle = std::strtof(f.AngCB.Text().c_str(), nullptr);
    NDOnly = f.ND.Checked() ? 1 : 0;
}

bool TDispBRT::Segments_Only() const {
    const BRTWindow& w = BRTWin;
    // The first sample lays the panels out, a restarted display draws nothing.
    if (!Form1 || w.HistCount <= 0) return false;
    if (Window_Advances(w)) return false;
    for (int c = 0; c < Channels(); ++c)
        if (Leaves_Scale(w, static_cast<std::size_t>(c), Current_Value(w, c))) return false;
    return true;
}

void TDispBRT::Draw_Sample() {
    BRTWindow& w = BRTWin;
    if (!Form1 || w.HistCount < 0) return;
    const int n = Channels();
    const std::int32_t span = w.WinEnd - w.WinStart;
    const bool advance = Window_Advances(w);
    if (advance) {
        w.WinEnd = w.SampleTime + span / 10;
        w.WinStart = w.WinEnd - span;
    }
    const std::int32_t now = w.TimeHist[static_cast<std::size_t>(History_Slot(w.HistCount))];
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const float v = Current_Value(w, c);
        Rescale[i] = Leaves_Scale(w, i, v) ? 1 : 0;
        if (w.HistCount == 0) {
            w.PanelMin[i] = std::max(0.0f, v - 5);
            w.PanelMax[i] = w.PanelMin[i] + 5;
            w.WinStart = w.TimeHist[0];
            w.WinEnd = w.WinStart + span;
            Synchronize([this, c] { Init_Panel(*this, c); });
        } else if (!Rescale[i] && !advance) {
            const std::int32_t before = w.HistCount - 1;
            const auto slot = static_cast<std::size_t>(History_Slot(before));
            X0[i] = Panel_X(w.TimeHist[slot], w.WinStart, w.WinEnd, ChartWidth);
            Y0[i] = Panel_Y(History_Value(w, c, before), w.PanelMin[i], w.PanelMax[i], ChartHeight);
            X1[i] = Panel_X(now, w.WinStart, w.WinEnd, ChartWidth);
            Y1[i] = Panel_Y(v, w.PanelMin[i], w.PanelMax[i], ChartHeight);
            AngleCode[i] = w.TB[static_cast<std::size_t>(n)];
            Value[i] = v;
        }
    }
    Redrawn redrawn;
    if (advance) {
        for (int c = 0; c < n; ++c) redrawn.panels[static_cast<std::size_t>(c)] = Render_Panel(*this, c);
        redrawn.strip = Render_RF_Strip(*this);
        Synchronize([this, &w, &redrawn] {
            redrawn.Show(ChartWidth, ChartHeight);
            w.draw_time_axis(w.WinStart, w.WinEnd);
            Show_Values();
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
    Synchronize([this, &segment, &redrawn, n] {
        redrawn.Show(ChartWidth, ChartHeight);
        for (int c = 0; c < n; ++c)
            if (segment[static_cast<std::size_t>(c)]) Draw_Segment(*this, c);
        Draw_RF_Segment(*this);
        Show_Values();
    });
}

void TDispBRT::Redraw_Panel() {
    Wait_Shown();
    Redrawn redrawn;
    redrawn.panels[static_cast<std::size_t>(std::clamp(Channel, 0, brt::Max_Channels - 1))] =
        Render_Panel(*this, Channel);
    Synchronize([this, &redrawn] { redrawn.Show(ChartWidth, ChartHeight); });
}

void TDispBRT::Redraw_Charts() {
    Wait_Shown();
    BRTWindow& w = BRTWin;
    if (!Form1 || w.HistCount < 0) return;
    Synchronize([this] { Read_Chart_Options(); });
    Redrawn redrawn;
    for (int c = 0; c < Channels(); ++c) redrawn.panels[static_cast<std::size_t>(c)] = Render_Panel(*this, c);
    redrawn.strip = Render_RF_Strip(*this);
    Synchronize([this, &w, &redrawn] {
        redrawn.Show(ChartWidth, ChartHeight);
        w.draw_time_axis(w.WinStart, w.WinEnd);
    });
}

void TDispBRT::Relayout() {
    if (BRTWin.HistCount < 0) return;
    Redraw_Charts();
    Read_Geometry();
    Redraw_Charts();
}
