// The cloud-base chart's share of each wake of CBHWin's display thread: the geometry, the new
// value, the redraw and the re-layout, drawn on that thread and, in its synchronised calls, on the
// main thread.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/RepeatedPoints.h"
#include "live/products/CBHChart.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "shell/TForm1.h"

namespace {

constexpr int Axis = cbh::Axis;
constexpr int Bottom = cbh::Bottom;
constexpr plat::Color Plot_Colour = plat::colors::Blue;
constexpr plat::Color Dot_Colour = plat::colors::White;
constexpr plat::Color Freezing_Colour = plat::colors::Aqua;
constexpr plat::Color Rain_Colour = plat::colors::Blue;
constexpr plat::Color Dry_Colour = plat::colors::Gray;

std::size_t Slot(std::int32_t index) {
    return static_cast<std::size_t>(index % cbh::Ring_Size);
}

std::int32_t Trunc(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int32_t>(std::clamp(v, -2e9f, 2e9f));
}

// The infrared running index: the producer advances it on its own thread.
std::int32_t Infrared_Index() {
    return std::atomic_ref<std::int32_t>(IRTWin.HistCount).load();
}

// The whole-chart copies wait for a busy image (1 ms retries); a segment skips it.
void Lock_Canvas(plat::Canvas& c) {
    while (!c.TryLock()) plat::Sleep(1);
}

bool Same_Size(const plat::Image& image, int width, int height) {
    return image.Picture() && image.Picture()->Width() == width && image.Picture()->Height() == height;
}

// Runs a main-thread step unless the program is ending.
void On_Main(live::Live_Display_Thread& thread, const std::function<void()>& step) {
    if (!thread.Stopping()) thread.Synchronize(step);
}

}  // namespace

CBH_Chart CBHChart;

void CBH_Chart::Step(Sample_Step step, live::Live_Display_Thread& thread) {
    switch (step) {
        case Sample_Step::Geometry: {
            // The sizes change only with a re-layout (or a redraw asked by the main window), so a
            // wake for a new value alone costs no main-thread call for them.
            const std::uint8_t pending = std::atomic_ref<std::uint8_t>(CBHWin.DispFlags).load();
            if (geometryRead_ && (pending & (cbh::Request_Redraw | cbh::Request_Relayout)) == 0) return;
            get_chart_geometry(thread);
            break;
        }
        case Sample_Step::Sample:
            new_sample(thread);
            break;
        case Sample_Step::Redraw_Panel:
            if (Infrared_Index() >= 0) redraw_window(thread);
            break;
        case Sample_Step::Relayout:
            if (Infrared_Index() < 0) return;
            redraw_window(thread);
            get_chart_geometry(thread);
            redraw_window(thread);
            break;
        case Sample_Step::Thread_End:
            geometryRead_ = false;
            break;
        default:
            break;
    }
}

void Show_CBH_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t) {
    if (thread) CBHChart.Step(step, *thread);
}

void CBH_Chart::get_chart_geometry(live::Live_Display_Thread& thread) {
    On_Main(thread, [this] {
        if (!Form1) return;
        ChartHeight = Form1->CBHPB.Height();
        ChartWidth = Form1->CBHPB.Width();
        ChartTop = Form1->CBHPB.Top();
        ChartLeft = Form1->CBHPB.Left();
        StripHeight = Form1->CBHRFPB.Height();
        StripWidth = Form1->CBHRFPB.Width();
        geometryRead_ = true;
    });
}

float CBH_Chart::X_Scale() const {
    const std::int32_t span = WindowEnd - WindowStart;
    return static_cast<float>(ChartWidth - Axis) / static_cast<float>(span != 0 ? span : 1000);
}

float CBH_Chart::Y_Scale() const {
    const std::int32_t range = ValueMax - ValueMin;
    return static_cast<float>(ChartHeight - Bottom) / static_cast<float>(range != 0 ? range : 1);
}

int CBH_Chart::X_Of(std::int32_t t, float xs) const {
    return Axis + Trunc(static_cast<float>(t - WindowStart) * xs);
}

int CBH_Chart::Y_Of(float v, float ys) const {
    return ChartHeight - Bottom - Trunc((v - static_cast<float>(ValueMin)) * ys);
}

void CBH_Chart::new_sample(live::Live_Display_Thread& thread) {
    CBHWindow& c = CBHWin;
    const IRTWindow& w = IRTWin;
    const std::int32_t i = Infrared_Index();
    if (i < 0) return;
    const std::size_t s = Slot(i);
    bool full = false;
    // A value at the top of the axis raises it; the full redraw fits the range to all values.
    if (static_cast<float>(ValueMax) <= c.ValueRing[s]) {
        ValueMax = Trunc(c.ValueRing[s] + 500.0f);
        full = true;
    }
    const std::int32_t span = WindowEnd - WindowStart;
    if (std::atomic_ref<std::int32_t>(c.LastIndex).load() == 0) {
        // The first value: the window starts at the oldest infrared time held; its dot comes
        // with the next full redraw.
        WindowStart = w.TimeHist[0];
        WindowEnd = WindowStart + span;
        On_Main(thread, [this] {
            clear_chart();
            show_current_values();
        });
        return;
    }
    const std::int32_t newest = w.TimeHist[s];
    if (newest >= WindowEnd) {
        WindowEnd = newest + span / 10;
        WindowStart = WindowEnd - span;
        full = true;
    }
    segmentPending_ = false;
    if (full) {
        redraw_window(thread);
    } else if (i > 0 && ChartWidth > Axis && ChartHeight > Bottom) {
        const std::size_t p = Slot(i - 1);
        const float xs = X_Scale(), ys = Y_Scale();
        x0_ = X_Of(w.TimeHist[p], xs);
        x1_ = X_Of(newest, xs);
        y0_ = Y_Of(c.ValueRing[p], ys);
        y1_ = Y_Of(c.ValueRing[s], ys);
        f0_ = Y_Of(TPCWin.FreezingLevelHistory[p], ys);
        f1_ = Y_Of(TPCWin.FreezingLevelHistory[s], ys);
        segmentRain_ = (w.RainHist[p] & 1) != 0;
        segmentPending_ = true;
    }
    On_Main(thread, [this] {
        if (segmentPending_) draw_segment();
        show_current_values();
    });
}

void CBH_Chart::redraw_window(live::Live_Display_Thread& thread) {
    CBHWindow& c = CBHWin;
    const IRTWindow& w = IRTWin;
    const std::int32_t i = Infrared_Index();
    if (i <= 0 || ChartWidth <= Axis || ChartHeight <= Bottom) return;
    // From the last sample at or before the window start (or the oldest one held), so that the
    // freezing-level line enters the plot at its left edge.
    const std::int32_t lowest = i < cbh::Ring_Size ? 0 : i - (cbh::Ring_Size - 1);
    std::int32_t j = i;
    while (w.TimeHist[Slot(j)] > WindowStart && j > lowest) --j;
    const std::int32_t n = i - j + 1;
    if (n <= 1) return;
    float largest = -100000.0f;
    for (std::int32_t k = j; k <= i; ++k) largest = std::max(largest, c.ValueRing[Slot(k)]);
    ValueMin = 0;
    ValueMax = Trunc(largest + 500.0f);
    const float xs = X_Scale(), ys = Y_Scale();
    auto points = std::make_shared<Points>();
    Points& q = *points;
    q.ChartWidth = ChartWidth;
    q.ChartHeight = ChartHeight;
    q.StripWidth = std::max(1, StripWidth);
    q.StripHeight = std::max(1, StripHeight);
    for (std::int32_t p = 0; p < n; ++p) {
        const std::size_t k = Slot(j + p);
        const int x = X_Of(w.TimeHist[k], xs), y = Y_Of(c.ValueRing[k], ys);
        const int freezing = Y_Of(TPCWin.FreezingLevelHistory[k], ys);
        const std::uint8_t rain = w.RainHist[k] & 1;
        if (live::Repeats_Last_Two(q.X.size(), [&](std::size_t i) {
                return q.X[i] == x && q.Y[i] == y && q.Freezing[i] == freezing && q.Rain[i] == rain;
            }))
            continue;
        q.X.push_back(x);
        q.Y.push_back(y);
        q.Freezing.push_back(freezing);
        q.Rain.push_back(rain);
    }
    for (auto* v : {&q.X, &q.Y, &q.Freezing}) v->shrink_to_fit();
    q.Rain.shrink_to_fit();
    // A hidden page's redraw keeps its points: the off-screen pictures are not even made for it.
    bool shown = false;
    On_Main(thread, [&shown] { shown = hidden_pages::Time_Series_Shown(); });
    if (shown) draw_polyline(q, chart_, strip_);
    On_Main(thread, [this, &points, shown] {
        copy_chart_image(std::move(points), shown);
        show_current_values();
    });
    // Copied: the off-screen pictures are rendered whole for each full redraw.
    chart_.SetSize(0, 0);
    strip_.SetSize(0, 0);
}

void CBH_Chart::draw_polyline(const Points& q, plat::Bitmap& chart, plat::Bitmap& strip) {
    const int cw = q.ChartWidth, ch = q.ChartHeight, sw = q.StripWidth, sh = q.StripHeight;
    if (chart.Width() != cw || chart.Height() != ch) chart.SetSize(cw, ch);
    if (strip.Width() != sw || strip.Height() != sh) strip.SetSize(sw, sh);
    plat::Canvas& c = chart.Canvas();
    c.Brush.Color = Plot_Colour;
    c.FillRect({Axis, 0, cw, ch - Bottom});
    c.SetClipRect({Axis + 1, 1, cw - 1, ch - Bottom - 1});
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Color = Dot_Colour;
    for (std::size_t p = 0; p < q.X.size(); ++p) {
        c.MoveTo(q.X[p], q.Y[p]);
        c.LineTo(q.X[p], q.Y[p] + 1);
    }
    c.Pen.Color = Freezing_Colour;
    std::vector<plat::Point> line;
    line.reserve(q.X.size());
    for (std::size_t p = 0; p < q.X.size(); ++p) line.push_back({q.X[p], q.Freezing[p]});
    c.Polyline(line);
    c.ClearClip();
    plat::Canvas& s = strip.Canvas();
    s.Brush.Color = plat::colors::Black;
    s.FillRect({0, 0, sw, sh});
    for (std::size_t p = 1; p < q.X.size(); ++p) {
        s.Brush.Color = q.Rain[p - 1] ? Rain_Colour : Dry_Colour;
        s.FillRect({q.X[p - 1] - Axis, 0, q.X[p] - Axis, sh});
    }
}

// ---- Main thread

namespace {

// The rendered chart copied into the plot of the hidden image (inside its frame), and the strip
// onto the strip's, after what waits for the images.
void Copy_Chart(plat::Image& hidden, const plat::Bitmap& chart, int width, int height) {
    if (!hidden.Picture() || hidden.Picture()->Image().Empty()) return;
    Draw_Deferred(hidden);
    plat::Canvas& c = hidden.Canvas();
    Lock_Canvas(c);
    c.CopyFrom(Axis + 1, 1, chart.Image(), {Axis + 1, 1, width - 1, height - Bottom - 1});
    c.Unlock();
}

void Copy_Strip(plat::Image& hidden, const plat::Bitmap& strip) {
    if (!hidden.Picture() || hidden.Picture()->Image().Empty()) return;
    Draw_Deferred(hidden);
    plat::Canvas& c = hidden.Canvas();
    Lock_Canvas(c);
    c.CopyFrom(0, 0, strip.Image(), {0, 0, strip.Width(), strip.Height()});
    c.Unlock();
}

}  // namespace

void CBH_Chart::copy_chart_image(std::shared_ptr<const Points> points, bool rendered) {
    if (!Form1) return;
    plat::Image& hidden = Form1->CBHHidden;
    plat::Image& stripHidden = Form1->CBHRFHidden;
    const bool shown = hidden_pages::Time_Series_Shown();
    const Points& q = *points;
    if (shown && rendered) {
        Copy_Chart(hidden, chart_, q.ChartWidth, q.ChartHeight);
        Copy_Strip(stripHidden, strip_);
    } else {
        // Rendered when drawn, on pictures of their own: hidden, the steps wait with the points;
        // shown since the points were taken, they are rendered now.
        auto render = [points] {
            auto pictures = std::make_shared<std::pair<plat::Bitmap, plat::Bitmap>>();
            draw_polyline(*points, pictures->first, pictures->second);
            return pictures;
        };
        cbh::Step(&hidden, shown,
                  Same_Size(hidden, q.ChartWidth, q.ChartHeight) ? Step_Cover::Plot_Whole : Step_Cover::None,
                  [&hidden, render, points] {
                      Copy_Chart(hidden, render()->first, points->ChartWidth, points->ChartHeight);
                  });
        const bool whole = stripHidden.Picture() && q.StripWidth >= stripHidden.Picture()->Width() &&
                           q.StripHeight >= stripHidden.Picture()->Height();
        cbh::Step(&stripHidden, shown, whole ? Step_Cover::Whole : Step_Cover::None,
                  [&stripHidden, render] { Copy_Strip(stripHidden, render()->second); });
    }
    draw_axes();
}

void CBH_Chart::draw_axes() {
    draw_value_axis(ValueMin, ValueMax);
    draw_time_axis(WindowStart, WindowEnd);
    Form1->CBHRFPB.Invalidate();
}

// The paint box shows its hidden image, so drawing into the image and repainting the box draws
// on both at once.
void CBH_Chart::draw_segment() {
    if (!Form1) return;
    const bool shown = hidden_pages::Time_Series_Shown();
    plat::Image& hidden = Form1->CBHHidden;
    // Inside the plot when the thread's geometry is the picture's.
    cbh::Step(&hidden, shown,
              Same_Size(hidden, ChartWidth, ChartHeight) ? Step_Cover::Plot : Step_Cover::None,
              [&hidden, cw = ChartWidth, ch = ChartHeight, x0 = x0_, x1 = x1_, y1 = y1_, f0 = f0_, f1 = f1_] {
                  plat::Canvas& c = hidden.Canvas();
                  Draw_Deferred(hidden);
                  if (!hidden.Picture() || !c.TryLock()) return;
                  c.SetClipRect({Axis + 1, 1, cw - 1, ch - Bottom - 1});
                  c.Pen.Width = 1;
                  c.Pen.Style = plat::PenStyle::Solid;
                  c.Pen.Color = Dot_Colour;
                  c.MoveTo(x1, y1);
                  c.LineTo(x1, y1 + 1);
                  c.Pen.Color = Freezing_Colour;
                  c.MoveTo(x0, f0);
                  c.LineTo(x1, f1);
                  c.ClearClip();
                  c.Unlock();
                  Form1->CBHPB.Invalidate();
              });
    plat::Image& strip = Form1->CBHRFHidden;
    cbh::Step(&strip, shown, Step_Cover::Plot,
              [&strip, x0 = x0_, x1 = x1_, sh = StripHeight, rain = segmentRain_] {
                  plat::Canvas& s = strip.Canvas();
                  Draw_Deferred(strip);
                  if (!strip.Picture() || !s.TryLock()) return;
                  s.Brush.Color = rain ? Rain_Colour : Dry_Colour;
                  s.FillRect({x0 - Axis, 0, x1 - Axis, sh});
                  s.Unlock();
                  Form1->CBHRFPB.Invalidate();
              });
}

void CBH_Chart::clear_chart() {
    if (!Form1) return;
    const bool shown = hidden_pages::Time_Series_Shown();
    // The frame is the plot frame that the axes drawn next draw again.
    cbh::Clear_Plot(Plot_Colour, shown);
    cbh::Clear_Strip(shown);
    draw_axes();
}
