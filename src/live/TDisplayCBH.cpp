/*
 * Draws the cloud base height, the freezing level and the rain strip over time. Values come from
 * CBHWin, times and rain flags from IRTWin and freezing levels from TPCWin, all read at the same
 * slot of the infrared running index. A new value normally adds one segment; a raised axis or a
 * scrolled window leads to redraw_window, which renders everything off-screen on this thread. The
 * form's controls are touched only in steps passed to On_Main, and results reach those steps
 * through member fields. Geometry must have been read before anything but a cleared chart can be
 * drawn.
 */
#include "live/TDisplayCBH.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "live/IRTWindow.h"
#include "live/TPCWindow.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "shell/TForm1.h"

namespace {

constexpr int Axis = cbh::Axis;
constexpr int Bottom = cbh::Bottom;
constexpr plat::Color Plot_Colour = plat::colors::Blue;
constexpr plat::Color Dot_Colour = plat::colors::White;
constexpr plat::Color Freezing_Colour = plat::colors::Aqua;
constexpr plat::Color Rain_Colour = plat::colors::Blue;
constexpr plat::Color Dry_Colour = plat::colors::Gray;

// Maps a running index to its place in the ring: index Ring_Size + 5 lands in slot 5. The index
// must not be negative, as the remainder would then turn into a huge unsigned number.
std::size_t Slot(std::int32_t index) {
    return static_cast<std::size_t>(index % cbh::Ring_Size);
}

// Makes any float safe to convert: NaN and infinity give 0, and large values are held within the
// 32-bit range. Fractions are cut towards zero, so 12.9 gives 12 and -12.9 gives -12.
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

}  // namespace

TDisplayCBH::TDisplayCBH()
    : Live_Display_Thread("Display_CBH_Samples_Thread", CBHWin.DispFlags, CBHWin.hStartDispCBH,
                          CBHWin.hIdleCBH, -1) {}

// The step is left out once the thread is stopping, so callers must not rely on it having run.
void TDisplayCBH::On_Main(const std::function<void()>& step) {
    if (!Stopping()) Synchronize(step);
}

// The sizes change only with a re-layout (or a redraw asked by the main window), so a wake for a
// new value alone costs no main-thread call for them.
void TDisplayCBH::Read_Geometry() {
    // The bits are only looked at here; the base class clears each one when it serves it.
    const std::uint8_t pending = std::atomic_ref<std::uint8_t>(CBHWin.DispFlags).load();
    if (geometryRead_ && (pending & (cbh::Request_Redraw | cbh::Request_Relayout)) == 0) return;
    get_chart_geometry();
}

void TDisplayCBH::get_chart_geometry() {
    On_Main([this] {
        if (!Form1) return;
        ChartHeight = Form1->CBHPB.Height();
        ChartWidth = Form1->CBHPB.Width();
        ChartTop = Form1->CBHPB.Top();
        ChartLeft = Form1->CBHPB.Left();
        StripHeight = Form1->CBHRFPB.Height();
        StripWidth = Form1->CBHRFPB.Width();
        // Set inside the step, so a read that was left out or found no form is tried again at the
        // next wake.
        geometryRead_ = true;
    });
}

void TDisplayCBH::Redraw_Panel() {
    if (Infrared_Index() >= 0) redraw_window();
}

void TDisplayCBH::Relayout() {
    if (Infrared_Index() < 0) return;
    redraw_window();
    get_chart_geometry();
    redraw_window();
}

float TDisplayCBH::X_Scale() const {
    const std::int32_t span = CBHWin.WindowEnd - CBHWin.WindowStart;
    // An empty window counts as 1000 to avoid a division by zero. With 500 pixels of plot and a
    // span of 1000 the scale is 0.5 pixels per time unit.
    return static_cast<float>(ChartWidth - Axis) / static_cast<float>(span != 0 ? span : 1000);
}

float TDisplayCBH::Y_Scale() const {
    const std::int32_t range = CBHWin.ValueMax - CBHWin.ValueMin;
    return static_cast<float>(ChartHeight - Bottom) / static_cast<float>(range != 0 ? range : 1);
}

int TDisplayCBH::X_Of(std::int32_t t, float xs) const {
    // A time before the window start gives a position left of the plot, which the callers cut off
    // with a clip rectangle. At 0.5 pixels per unit, 200 units after the start is Axis + 100.
    return Axis + Trunc(static_cast<float>(t - CBHWin.WindowStart) * xs);
}

int TDisplayCBH::Y_Of(float v, float ys) const {
    // Pixel rows count downwards, so ValueMin lies on the bottom line of the plot and larger
    // values get smaller results.
    return ChartHeight - Bottom - Trunc((v - static_cast<float>(CBHWin.ValueMin)) * ys);
}

void TDisplayCBH::new_sample() {
    CBHWindow& c = CBHWin;
    const IRTWindow& w = IRTWin;
    const std::int32_t i = Infrared_Index();
    if (i < 0) return;
    const std::size_t s = Slot(i);
    bool full = false;
    // A value at the top of the axis raises it; the full redraw fits the range to all values.
    if (static_cast<float>(c.ValueMax) <= c.ValueRing[s]) {
        // A value of 3000 on an axis ending at 3000 already counts as too high and moves the end
        // to 3500.
        c.ValueMax = Trunc(c.ValueRing[s] + 500.0f);
        full = true;
    }
    const std::int32_t span = c.WindowEnd - c.WindowStart;
    if (std::atomic_ref<std::int32_t>(c.LastIndex).load() == 0) {
        // The first value: the window starts at the oldest infrared time held; its dot comes
        // with the next full redraw.
        c.WindowStart = w.TimeHist[0];
        // The span is taken before the start moves, so the chosen length of the window is kept.
        c.WindowEnd = c.WindowStart + span;
        On_Main([this] {
            clear_chart();
            show_current_values();
        });
        return;
    }
    const std::int32_t newest = w.TimeHist[s];
    if (newest >= c.WindowEnd) {
        // With a span of 3600 and a newest time of 10000 the window becomes 6760 to 10360, which
        // leaves room for further segments without a full redraw.
        c.WindowEnd = newest + span / 10;
        c.WindowStart = c.WindowEnd - span;
        full = true;
    }
    // Cleared first, so that the segment of an earlier sample is not drawn again after a full
    // redraw or when no segment can be computed.
    segmentPending_ = false;
    if (full) {
        redraw_window();
    } else if (i > 0 && ChartWidth > Axis && ChartHeight > Bottom) {
        const std::size_t p = Slot(i - 1);
        const float xs = X_Scale(), ys = Y_Scale();
        x0_ = X_Of(w.TimeHist[p], xs);
        x1_ = X_Of(newest, xs);
        y0_ = Y_Of(c.ValueRing[p], ys);
        y1_ = Y_Of(c.ValueRing[s], ys);
        f0_ = Y_Of(TPCWin.FreezingLevelHistory[p], ys);
        f1_ = Y_Of(TPCWin.FreezingLevelHistory[s], ys);
        // The older sample's flag colours the stretch up to the new one, as draw_polyline does for
        // the whole strip.
        segmentRain_ = (w.RainHist[p] & 1) != 0;
        segmentPending_ = true;
    }
    On_Main([this] {
        if (segmentPending_) draw_segment();
        show_current_values();
    });
}

void TDisplayCBH::redraw_window() {
    CBHWindow& c = CBHWin;
    const IRTWindow& w = IRTWin;
    const std::int32_t i = Infrared_Index();
    // At least two samples and a plot area larger than the axes are needed.
    if (i <= 0 || ChartWidth <= Axis || ChartHeight <= Bottom) return;
    // From the last sample at or before the window start (or the oldest one held), so that the
    // freezing-level line enters the plot at its left edge.
    const std::int32_t lowest = i < cbh::Ring_Size ? 0 : i - (cbh::Ring_Size - 1);
    std::int32_t j = i;
    while (w.TimeHist[Slot(j)] > c.WindowStart && j > lowest) --j;
    const std::int32_t n = i - j + 1;
    if (n <= 1) return;
    float largest = -100000.0f;
    // std::max keeps its first argument when the second is NaN, so a NaN in the ring does not
    // spoil the maximum.
    for (std::int32_t k = j; k <= i; ++k) largest = std::max(largest, c.ValueRing[Slot(k)]);
    c.ValueMin = 0;
    // The range is fitted to the drawn samples only, so it can shrink again after a high value has
    // left: a maximum of 2300.7 gives 2800.
    c.ValueMax = Trunc(largest + 500.0f);
    // Must follow the new range, because Y_Scale reads ValueMin and ValueMax.
    const float xs = X_Scale(), ys = Y_Scale();
    const auto count = static_cast<std::size_t>(n);
    pointX_.resize(count);
    pointY_.resize(count);
    pointFreezing_.resize(count);
    pointRain_.resize(count);
    for (std::size_t p = 0; p < count; ++p) {
        const std::size_t k = Slot(j + static_cast<std::int32_t>(p));
        pointX_[p] = X_Of(w.TimeHist[k], xs);
        pointY_[p] = Y_Of(c.ValueRing[k], ys);
        pointFreezing_[p] = Y_Of(TPCWin.FreezingLevelHistory[k], ys);
        pointRain_[p] = w.RainHist[k] & 1;
    }
    // Uses up the point lists filled above and has to finish before the main thread copies the
    // bitmaps.
    draw_polyline();
    On_Main([this] {
        copy_chart_image();
        show_current_values();
    });
    // Copied: the off-screen pictures are rendered whole for each full redraw.
    chart_.SetSize(0, 0);
    strip_.SetSize(0, 0);
}

void TDisplayCBH::draw_polyline() {
    if (chart_.Width() != ChartWidth || chart_.Height() != ChartHeight)
        chart_.SetSize(ChartWidth, ChartHeight);
    // A strip whose size is unknown or zero still gets a bitmap of one pixel, so the drawing below
    // has a surface.
    const int sw = std::max(1, StripWidth), sh = std::max(1, StripHeight);
    if (strip_.Width() != sw || strip_.Height() != sh) strip_.SetSize(sw, sh);
    plat::Canvas& c = chart_.Canvas();
    c.Brush.Color = Plot_Colour;
    c.FillRect({Axis, 0, ChartWidth, ChartHeight - Bottom});
    // The first point may lie before the window start; clipping cuts its line at the plot's left
    // edge.
    c.SetClipRect({Axis + 1, 1, ChartWidth - 1, ChartHeight - Bottom - 1});
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Color = Dot_Colour;
    for (std::size_t p = 0; p < pointX_.size(); ++p) {
        c.MoveTo(pointX_[p], pointY_[p]);
        // Each value becomes a separate dot; only the freezing level is joined to a line.
        c.LineTo(pointX_[p], pointY_[p] + 1);
    }
    c.Pen.Color = Freezing_Colour;
    std::vector<plat::Point> line;
    line.reserve(pointX_.size());
    for (std::size_t p = 0; p < pointX_.size(); ++p) line.push_back({pointX_[p], pointFreezing_[p]});
    c.Polyline(line);
    c.ClearClip();
    plat::Canvas& s = strip_.Canvas();
    s.Brush.Color = plat::colors::Black;
    s.FillRect({0, 0, sw, sh});
    for (std::size_t p = 1; p < pointX_.size(); ++p) {
        s.Brush.Color = pointRain_[p - 1] ? Rain_Colour : Dry_Colour;
        // The strip has no value axis, so Axis is taken off again: points at Axis + 10 and Axis +
        // 25 fill 10 to 25.
        s.FillRect({pointX_[p - 1] - Axis, 0, pointX_[p] - Axis, sh});
    }
    for (auto* list : {&pointX_, &pointY_, &pointFreezing_}) list->clear();
    pointRain_.clear();
}

// ---- Main thread

void TDisplayCBH::copy_chart_image() {
    if (!Form1) return;
    plat::Image& hidden = Form1->CBHHidden;
    if (hidden.Picture() && !hidden.Picture()->Image().Empty()) {
        plat::Canvas& c = hidden.Canvas();
        Lock_Canvas(c);
        // Leaves out the plot's outermost pixels, so the frame that clear_chart draws there is
        // kept.
        c.CopyFrom(Axis + 1, 1, chart_.Image(), {Axis + 1, 1, ChartWidth - 1, ChartHeight - Bottom - 1});
        c.Unlock();
    }
    plat::Image& stripHidden = Form1->CBHRFHidden;
    if (stripHidden.Picture() && !stripHidden.Picture()->Image().Empty()) {
        plat::Canvas& c = stripHidden.Canvas();
        Lock_Canvas(c);
        c.CopyFrom(0, 0, strip_.Image(), {0, 0, strip_.Width(), strip_.Height()});
        c.Unlock();
    }
    draw_axes();
}

// Form1 is used without a check here, so callers must have made it; copy_chart_image and
// clear_chart both do.
void TDisplayCBH::draw_axes() {
    CBHWin.draw_value_axis(CBHWin.ValueMin, CBHWin.ValueMax);
    CBHWin.draw_time_axis(CBHWin.WindowStart, CBHWin.WindowEnd);
    Form1->CBHRFPB.Invalidate();
}

// The paint box shows its hidden image, so drawing into the image and repainting the box draws
// on both at once.
void TDisplayCBH::draw_segment() {
    if (!Form1) return;
    plat::Canvas& c = Form1->CBHHidden.Canvas();
    // If the image is busy the segment is dropped rather than waited for; the next full redraw
    // brings it back from the rings.
    if (Form1->CBHHidden.Picture() && c.TryLock()) {
        c.SetClipRect({Axis + 1, 1, ChartWidth - 1, ChartHeight - Bottom - 1});
        c.Pen.Width = 1;
        c.Pen.Style = plat::PenStyle::Solid;
        c.Pen.Color = Dot_Colour;
        c.MoveTo(x1_, y1_);
        // Only the new sample's dot is needed, since the previous one got its own when it arrived.
        c.LineTo(x1_, y1_ + 1);
        c.Pen.Color = Freezing_Colour;
        c.MoveTo(x0_, f0_);
        c.LineTo(x1_, f1_);
        // The clip is removed before unlocking, so the next user of this canvas can draw on the
        // axes again.
        c.ClearClip();
        c.Unlock();
        Form1->CBHPB.Invalidate();
    }
    plat::Canvas& s = Form1->CBHRFHidden.Canvas();
    if (Form1->CBHRFHidden.Picture() && s.TryLock()) {
        s.Brush.Color = segmentRain_ ? Rain_Colour : Dry_Colour;
        s.FillRect({x0_ - Axis, 0, x1_ - Axis, StripHeight});
        s.Unlock();
        Form1->CBHRFPB.Invalidate();
    }
}

// Blanks plot and strip at the images' own sizes, so it works before the geometry has been read. A
// busy image keeps its old content, but the axes are drawn in either case.
void TDisplayCBH::clear_chart() {
    if (!Form1) return;
    plat::Image& hidden = Form1->CBHHidden;
    if (hidden.Picture() && !hidden.Picture()->Image().Empty() && hidden.Canvas().TryLock()) {
        plat::Canvas& c = hidden.Canvas();
        const plat::Rect plot{Axis, 0, c.Width(), c.Height() - Bottom};
        c.Brush.Color = Plot_Colour;
        c.FillRect(plot);
        c.Brush.Color = plat::colors::Black;
        c.FrameRect(plot);
        c.Unlock();
    }
    plat::Image& strip = Form1->CBHRFHidden;
    if (strip.Picture() && !strip.Picture()->Image().Empty() && strip.Canvas().TryLock()) {
        plat::Canvas& c = strip.Canvas();
        c.Brush.Color = plat::colors::Black;
        c.FillRect({0, 0, c.Width(), c.Height()});
        c.Unlock();
    }
    draw_axes();
}
