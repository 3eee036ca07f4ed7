// The stability chart's display thread's steps: for each stored sample one segment per index and one
// rain-strip piece drawn in a main-thread call, a full redraw rendered off screen (on this thread)
// and copied in one main-thread call when a value reaches the index axis's limits, the window
// advances or samples were stored that the chart has not drawn; the read-outs of the newest
// sample. A missing index value leaves a gap in its curve.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/RepeatedPoints.h"
#include "live/charts/SampleTimeText.h"
#include "live/products/STAChart.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "shell/ChannelBitmaps.h"
#include "shell/TForm1.h"

namespace {

constexpr int Axis = 50;
constexpr int Bottom = 30;
constexpr plat::Color Rain_Colour = plat::colors::Blue;
constexpr plat::Color Dry_Colour = plat::colors::Gray;
constexpr std::array<plat::Color, sta::Index_Count> Curve_Colours{plat::colors::Black, plat::colors::Red,
                                                                  plat::colors::Green, plat::colors::Blue,
                                                                  plat::colors::Aqua,  plat::colors::Gray};

// A pixel coordinate kept far inside the integer range, so that a value far off the axis still
// converts safely (the drawing clips it).
std::int32_t Pixel(float v) {
    return static_cast<std::int32_t>(std::clamp(v, -1.0e6f, 1.0e6f));
}

plat::Color Strip_Colour(std::uint8_t flags) {
    return (flags & 1) != 0 ? Rain_Colour : Dry_Colour;
}

void Wait_For_Lock(plat::Canvas& c) {
    while (!c.TryLock()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// One index's curve through its points, broken where a value is missing.
void Draw_Curve(plat::Canvas& c, const std::vector<std::int32_t>& x,
                const std::vector<std::array<std::int32_t, sta::Index_Count>>& y, int index) {
    std::vector<plat::Point> run;
    auto flush = [&] {
        if (run.size() >= 2) c.Polyline(run);
        run.clear();
    };
    for (std::size_t p = 0; p < x.size(); ++p) {
        const std::int32_t py = y[p][static_cast<std::size_t>(index)];
        if (py == STA_Chart::Missing_Y) {
            flush();
            continue;
        }
        run.push_back({x[p], py});
    }
    flush();
}

std::string Index_Text(float v) {
    return std::isfinite(v) ? Sprintf("%5.1f K", static_cast<double>(v)) : std::string("  --- K");
}

std::string CAPE_Text(float v) {
    return std::isfinite(v) ? Sprintf("%4.0f J/kg", static_cast<double>(v)) : std::string(" --- J/kg");
}

}  // namespace

std::int32_t STA_Chart::X_Of(std::int32_t t) const {
    const std::int32_t start = WindowStart, end = WindowEnd;
    if (end <= start) return Axis;
    const float xs = static_cast<float>(PanelWidth - Axis) / static_cast<float>(end - start);
    return Pixel(static_cast<float>(Axis) + static_cast<float>(t - start) * xs);
}

std::int32_t STA_Chart::Y_Of(int index, float v) const {
    if (!std::isfinite(v)) return Missing_Y;
    const float plot = static_cast<float>(PanelHeight - Bottom);
    if (index == sta::CAPE) {
        const float cs = plot / static_cast<float>(sta::CAPE_Axis_Max - sta::CAPE_Axis_Min);
        return Pixel(plot - (v - static_cast<float>(sta::CAPE_Axis_Min)) * cs);
    }
    const std::int32_t min = ValueMin, max = ValueMax;
    if (max <= min) return Missing_Y;
    const float ys = plot / static_cast<float>(max - min);
    return Pixel(plot - (v - static_cast<float>(min)) * ys);
}

// ---- Thread steps

void STA_Chart::get_chart_geometry(TDisplaySTA& thread) {
    auto take = [this] {
        if (!Form1) return;
        PanelHeight = Form1->STAPB.Height();
        PanelWidth = Form1->STAPB.Width();
        PanelTop = Form1->STAPB.Top();
        PanelLeft = Form1->STAPB.Left();
        StripHeight = Form1->STARFPB.Height();
        StripWidth = Form1->STARFPB.Width();
    };
    thread.Synchronize(take);  // runs at once when called in the main thread
}

void STA_Chart::Redraw_Panel(TDisplaySTA& thread) {
    if (STAWin.LastIndex >= 0) redraw_window(thread);
}

void STA_Chart::Relayout(TDisplaySTA& thread) {
    if (STAWin.LastIndex < 0) return;
    redraw_window(thread);
    get_chart_geometry(thread);
    redraw_window(thread);
}

void STA_Chart::new_sample(TDisplaySTA& thread) {
    STAWindow& w = STAWin;
    const std::int32_t last = w.LastIndex;
    if (last < 0 || !Form1) return;
    const std::int32_t span = WindowEnd - WindowStart;
    bool full = false;
    // A value of LI .. SI on or beyond the axis limits asks for a new range; CAPE has its own
    // fixed axis, and a missing value reaches no limit.
    for (int i = 0; i < sta::K_Indices; ++i) {
        const float v = w.Value(i, last);
        if (v >= static_cast<float>(ValueMax.load()) || v <= static_cast<float>(ValueMin.load())) full = true;
    }
    if (last == 0) {
        WindowStart = w.Time_At(0);
        WindowEnd = w.Time_At(0) + span;
        thread.Drawn = 0;
        thread.Synchronize([this] {
            clear_chart();
            show_current_values();
        });
        return;
    }
    const std::int32_t newest = w.Time_At(last);
    if (newest >= WindowEnd) {
        WindowEnd = newest + span / 10;
        WindowStart = WindowEnd - span;
        full = true;
    }
    // Samples stored faster than they were drawn would leave gaps between single segments.
    if (thread.Drawn != last - 1) full = true;
    if (full) {
        redraw_window(thread);
    } else {
        SegX = {X_Of(w.Time_At(last - 1)), X_Of(newest)};
        for (int i = 0; i < sta::Index_Count; ++i)
            SegY[static_cast<std::size_t>(i)] = {Y_Of(i, w.Value(i, last - 1)), Y_Of(i, w.Value(i, last))};
        thread.Synchronize([this] { draw_segment(); });
    }
    thread.Drawn = last;
    thread.Synchronize([this] { show_current_values(); });
}

void STA_Chart::redraw_window(TDisplaySTA& thread) {
    STAWindow& w = STAWin;
    const std::int32_t last = w.LastIndex;
    if (last <= 0 || !Form1) return;
    const std::int32_t lowest = w.Oldest_Held();
    const std::int32_t start = WindowStart;
    std::int32_t j = last;
    while (j > lowest && w.Time_At(j) > start) --j;
    const std::int32_t n = last - j + 1;
    if (n <= 1) return;

    // The index range: 2 K around the values of LI .. SI shown, whole kelvin toward zero. A
    // window whose values are all missing keeps its range.
    float lo = 100000.0f, hi = -100000.0f;
    for (std::int32_t k = j; k <= last; ++k)
        for (int i = 0; i < sta::K_Indices; ++i) {
            const float v = w.Value(i, k);
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    if (lo <= hi) {
        ValueMin = static_cast<std::int32_t>(std::clamp(lo, -100000.0f, 100000.0f) - 2.0f);
        ValueMax = static_cast<std::int32_t>(std::clamp(hi, -100000.0f, 100000.0f) + 2.0f);
    }

    Points p;
    for (std::int32_t k = j; k <= last; ++k) {
        const std::uint8_t flags = w.Flags_At(k);
        const std::int32_t x = X_Of(w.Time_At(k));
        std::array<std::int32_t, sta::Index_Count> y{};
        for (int i = 0; i < sta::Index_Count; ++i) y[static_cast<std::size_t>(i)] = Y_Of(i, w.Value(i, k));
        if (live::Repeats_Last_Two(
                p.X.size(), [&](std::size_t i) { return p.X[i] == x && p.Y[i] == y && p.Rain[i] == flags; }))
            continue;
        p.Rain.push_back(flags);
        p.X.push_back(x);
        p.Y.push_back(y);
    }
    p.Rain.shrink_to_fit();
    p.X.shrink_to_fit();
    p.Y.shrink_to_fit();
    // A hidden page's redraw is kept as its points: the surfaces are not even made for it.
    bool shown = false;
    thread.Synchronize([&shown] { shown = hidden_pages::Diagram_Shown(); });
    if (shown) draw_polylines(p);
    thread.Drawn = last;
    thread.Synchronize([this, &p, shown] { copy_chart_image(p, shown); });
}

// ---- Main-thread steps: drawn now while the page is shown, else kept as notes for it

namespace {

using Kind = sta::Chart_Note::Kind;

// The chart's and the strip's pictures of a full redraw, from its points.
void Render_Points(plat::Canvas* chart, plat::Canvas* strip, const sta::Chart_Note& n,
                   const sta::Chart_Points& p) {
    if (chart) {
        plat::Canvas& c = *chart;
        c.Brush.Color = plat::colors::White;
        c.Brush.Style = plat::BrushStyle::Solid;
        c.FillRect({Axis, 0, n.Width, n.Height - Bottom});
        c.Pen.Width = 1;
        c.Pen.Style = plat::PenStyle::Solid;
        for (int i = 0; i < sta::Index_Count; ++i) {
            c.Pen.Color = Curve_Colours[static_cast<std::size_t>(i)];
            Draw_Curve(c, p.X, p.Y, i);
        }
    }
    if (strip) {
        plat::Canvas& c = *strip;
        c.Brush.Color = plat::colors::Black;
        c.Brush.Style = plat::BrushStyle::Solid;
        c.FillRect({0, 0, n.StripWidth, n.StripHeight});
        for (std::size_t k = 1; k < p.X.size(); ++k) {
            c.Brush.Color = Strip_Colour(p.Rain[k - 1]);
            c.FillRect({p.X[k - 1] - Axis, 0, p.X[k] - Axis, n.StripHeight});
        }
    }
}

// A full redraw's pictures copied onto the chart (the plot inside its frame) and the strip, with
// the axes of its range and window.
void Draw_Redraw(const sta::Chart_Note& n, const plat::Image32* chart, const plat::Image32* strip) {
    STA_Chart& w = STAChart;
    TForm1& f = *Form1;
    if (chart) {
        plat::Canvas& c = f.STAHidden.Canvas();
        Wait_For_Lock(c);
        c.CopyFrom(Axis + 1, 1, *chart, {Axis + 1, 1, n.Width - 1, n.Height - Bottom - 1});
        c.Unlock();
    }
    if (strip) {
        plat::Canvas& c = f.STARFHidden.Canvas();
        Wait_For_Lock(c);
        c.CopyFrom(0, 0, *strip, {0, 0, n.StripWidth, n.StripHeight});
        c.Unlock();
    }
    w.draw_value_axis(n.Min, n.Max);
    w.draw_time_axis(n.Start, n.End);
    f.STARFPB.Invalidate();
}

void Draw_Segment(const sta::Chart_Note& n) {
    TForm1& f = *Form1;
    // The hidden image is what the paint box shows: the segment is drawn there, and the paint
    // box repaints from it.
    plat::Canvas& c = f.STAHidden.Canvas();
    if (c.TryLock()) {
        c.SetClipRect({Axis + 1, 1, n.Width - 1, n.Height - Bottom - 1});
        c.Brush.Color = plat::colors::White;
        c.Pen.Width = 1;
        c.Pen.Style = plat::PenStyle::Solid;
        for (int i = 0; i < sta::Index_Count; ++i) {
            const auto& y = n.SegY[static_cast<std::size_t>(i)];
            if (y[0] == STA_Chart::Missing_Y || y[1] == STA_Chart::Missing_Y) continue;
            c.Pen.Color = Curve_Colours[static_cast<std::size_t>(i)];
            c.MoveTo(n.SegX[0], y[0]);
            c.LineTo(n.SegX[1], y[1]);
        }
        c.ClearClip();
        c.Unlock();
        f.STAPB.Invalidate();
    }
    if (!n.Strip) return;
    plat::Canvas& s = f.STARFHidden.Canvas();
    if (!s.TryLock()) return;
    s.Brush.Color = Strip_Colour(n.StripFlags);
    s.FillRect({n.SegX[0] - Axis, 0, n.SegX[1] - Axis, n.StripHeight});
    s.Unlock();
    f.STARFPB.Invalidate();
}

void Draw_Clear(const sta::Chart_Note& n) {
    STA_Chart& w = STAChart;
    TForm1& f = *Form1;
    plat::Canvas& c = f.STAHidden.Canvas();
    if (c.TryLock()) {
        c.Brush.Color = plat::colors::White;
        c.FillRect({Axis, 0, n.Width, n.Height - Bottom});
        c.Brush.Color = plat::colors::Black;
        c.FrameRect({Axis, 0, n.Width, n.Height - Bottom});
        c.Unlock();
    }
    plat::Canvas& s = f.STARFHidden.Canvas();
    if (s.TryLock()) {
        s.Brush.Color = plat::colors::Black;
        s.FillRect({0, 0, s.Width(), s.Height()});
        s.Unlock();
    }
    f.STARFPB.Invalidate();
    w.draw_value_axis(n.Min, n.Max);
    w.draw_time_axis(n.Start, n.End);
}

}  // namespace

void sta::Draw_Note(const Chart_Note& n, const Chart_Points& p) {
    if (!Form1) return;
    switch (n.What) {
        case Kind::Clear:
            Draw_Clear(n);
            break;
        case Kind::Segment:
            Draw_Segment(n);
            break;
        case Kind::Redraw: {
            // Rendered here as the display thread renders it, on surfaces of its own: the
            // thread's may be in use.
            plat::Bitmap chart(n.Width, n.Height), strip(n.StripWidth, n.StripHeight);
            const bool drawChart = !chart.Image().Empty(), drawStrip = !strip.Image().Empty();
            Render_Points(drawChart ? &chart.Canvas() : nullptr, drawStrip ? &strip.Canvas() : nullptr, n, p);
            Draw_Redraw(n, drawChart ? &chart.Image() : nullptr, drawStrip ? &strip.Image() : nullptr);
            break;
        }
    }
}

sta::Chart_Note STA_Chart::Note(sta::Chart_Note::Kind what) {
    STA_Chart& w = *this;
    // The ranges the axes keep (the axes widen ranges they cannot draw), whether drawn now or
    // when the page is shown.
    if (w.ValueMax == w.ValueMin) w.ValueMax = w.ValueMin + 4;
    if (static_cast<std::int64_t>(w.WindowEnd) - w.WindowStart < 100) {
        w.WindowStart = 0;
        w.WindowEnd = 100;
    }
    sta::Chart_Note n;
    n.What = what;
    n.Width = PanelWidth;
    n.Height = PanelHeight;
    n.StripWidth = StripWidth;
    n.StripHeight = StripHeight;
    n.Min = w.ValueMin;
    n.Max = w.ValueMax;
    n.Start = w.WindowStart;
    n.End = w.WindowEnd;
    return n;
}

void STA_Chart::draw_polylines(const Points& p) const {
    const plat::BitmapPtr chart = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstSTA);
    const plat::BitmapPtr strip = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstSTA + 1);
    const bool drawChart = chart && !chart->Image().Empty();
    const bool drawStrip = strip && !strip->Image().Empty();
    sta::Chart_Note geometry;
    geometry.Width = PanelWidth;
    geometry.Height = PanelHeight;
    geometry.StripWidth = StripWidth;
    geometry.StripHeight = StripHeight;
    Render_Points(drawChart ? &chart->Canvas() : nullptr, drawStrip ? &strip->Canvas() : nullptr, geometry,
                  p);
}

void STA_Chart::copy_chart_image(Points& p, bool rendered) {
    const sta::Chart_Note n = Note(Kind::Redraw);
    if (Note_Step(n, &p)) return;
    // Shown since the points were taken: rendered here instead.
    if (!rendered) return sta::Draw_Note(n, p);
    const plat::BitmapPtr chart = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstSTA);
    const plat::BitmapPtr strip = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstSTA + 1);
    Draw_Redraw(n, chart && !chart->Image().Empty() ? &chart->Image() : nullptr,
                strip && !strip->Image().Empty() ? &strip->Image() : nullptr);
}

void STA_Chart::draw_segment() {
    const STAWindow& w = STAWin;
    sta::Chart_Note n = Note(Kind::Segment);
    n.SegX = SegX;
    n.SegY = SegY;
    const std::int32_t last = w.LastIndex;
    n.Strip = last > 0 ? 1 : 0;
    if (last > 0) n.StripFlags = w.Flags_At(last - 1);
    if (!Note_Step(n)) Draw_Segment(n);
}

void STA_Chart::clear_chart() {
    const sta::Chart_Note n = Note(Kind::Clear);
    if (!Note_Step(n)) Draw_Clear(n);
}

void STA_Chart::show_current_values() const {
    const STAWindow& w = STAWin;
    TForm1& f = *Form1;
    const std::int32_t last = w.LastIndex;
    if (last < 0) return;
    f.STA_Time.SetCaption(Sample_Time_Text(w.Time_At(last)));
    f.STADate.SetCaption(Sample_Date_Text(w.Time_At(last)));
    f.STASamp.SetCaption(Sprintf("%d", w.PeriodIndex.load() + 1));
    plat::Panel* const panels[] = {&f.LI, &f.KOI, &f.TTI, &f.KI, &f.SI};
    for (int i = 0; i < sta::K_Indices; ++i) panels[i]->SetCaption(Index_Text(w.Value(i, last)));
    f.CAPE.SetCaption(CAPE_Text(w.Value(sta::CAPE, last)));
}

void Show_STA_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t) {
    if (!thread) return;
    auto& sta_thread = static_cast<TDisplaySTA&>(*thread);
    switch (step) {
        case Sample_Step::Geometry:
            STAChart.get_chart_geometry(sta_thread);
            break;
        case Sample_Step::Sample:
            STAChart.new_sample(sta_thread);
            break;
        case Sample_Step::Redraw_Panel:
            STAChart.Redraw_Panel(sta_thread);
            break;
        case Sample_Step::Relayout:
            STAChart.Relayout(sta_thread);
            break;
        default:
            break;
    }
}
