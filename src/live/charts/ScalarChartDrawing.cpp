// The drawing of the scalar-product charts: the display threads' steps (a new sample as one
// segment and one strip piece, a full redraw rendered off-screen and copied in one main-thread
// call), and the chart objects' main-thread operations (frames, axes, span changes, read-outs).
//
// Geometry of a chart of width W and height H: value axis x 0 .. 50, time axis y H - 30 .. H,
// plot area x 50 .. W, y 0 .. H - 30; the rain-flag strip starts at the plot's left edge.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/RepeatedPoints.h"
#include "live/charts/SampleTimeText.h"
#include "live/charts/ScalarChartDisplay.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "shell/TForm1.h"
#include "viewers/charts/TYAxis.h"

namespace {

// These margins are fixed pixels whatever the chart's size, so a plot exists only when the chart
// is wider than 50 and higher than 30; draw_new_sample and redraw_window return early for anything
// smaller.
constexpr int Axis = 50;
constexpr int Bottom = 30;
constexpr plat::Color Rain_Colour = plat::colors::Blue;
constexpr plat::Color Dry_Colour = plat::colors::Gray;

// Steps in seconds. Time_Step takes the first entry that is large enough, so the table has to stay
// in ascending order.
const std::int32_t Time_Steps[] = {1,     2,     5,     10,     20,     30,     60,
                                   120,   300,   600,   1200,   1800,   3600,   7200,
                                   18000, 36000, 86400, 172800, 432000, 864000, 1728000};
// The main chart uses the entries up to 86400, one day. Its span list is limited to 100000 s,
// which asks for a step of at least 25000 and gets 36000, so the larger entries serve the strip's
// call alone.
constexpr int Main_Time_Steps = 17;
// Ascending for the same reason as the time steps: Value_Ticks stops at the first entry that
// reaches its target.
const float IWV_Steps[] = {0.01f, 0.02f, 0.04f, 0.06f, 0.1f,  0.2f,  0.4f,  0.6f,  1.0f,  1.5f,
                           2.0f,  4.0f,  6.0f,  10.0f, 20.0f, 40.0f, 50.0f, 60.0f, 80.0f, 100.0f};
constexpr int IWV_Strip_Steps = 16;  // the strip's table ends at 40
const std::int32_t LWP_Steps[] = {5, 10, 20, 40, 50, 100, 200, 500, 1000, 2000};

// Cuts towards zero, so -7.3 becomes -7. A cast of a float outside the integer's range is
// undefined in C++, hence the clamp before it, and NaN or infinity gives 0.
std::int32_t Trunc(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int32_t>(std::clamp(v, -2e9f, 2e9f));
}

// The title written upwards in the value-axis strip, centred on the plot height.
void Vertical_Title(plat::Canvas& c, const std::string& title, int height) {
    // The font has to be set before the title is measured, since the centring below rests on the
    // measured width.
    Set_Chart_Font(c);
    const int width = c.TextWidth(title);
    // Escapement counts tenths of a degree, so 900 turns the text by 90 degrees and it runs
    // upwards from the given y. With height 230 and width 60 the start is (230 + 60 - 30) / 2 =
    // 130; the title covers y 130 to 70, centred on 100, the middle of the 200 pixel plot. The
    // escapement goes back to 0 because the tick labels use the same font.
    c.Font.Escapement = 900;
    c.TextOut(0, (height + width - Bottom) / 2, title);
    c.Font.Escapement = 0;
}

// FrameRect draws in the brush colour. The axis painters call this last, because their aqua fills
// run over the border lines of both frames.
void Frames(plat::Canvas& c, int w, int h, int plotBottom) {
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({Axis, 0, w, plotBottom});
    c.FrameRect({0, 0, w, h});
}

// Yields either the date or the time of day, never both; Time_Ticks calls it twice to get two
// lines under a tick.
std::string Clock_Text(std::int32_t t, bool date) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return date ? Sprintf("%02d|%02d|%04d", day, month, year)
                : Sprintf("%02d:%02d:%02d", hour, minute, second);
}

constexpr int Text_Time = 702;

// The hidden image's canvas, with the lock taken at the first attempt; null when it is busy.
plat::Canvas* Try_Canvas(plat::Image* image) {
    // The leading :: picks the overload that takes a reference; without it the name would mean
    // this function. Whoever gets a canvas holds its lock and must call Unlock.
    return image ? ::Try_Canvas(*image) : nullptr;
}

// Sample indexes keep counting up while the ring holds only the last `size` of them. With size
// 100, last = 99 still gives 0, and last = 100 gives 1, leaving samples 1 to 100.
std::int32_t Oldest_Index(std::int32_t last, int size) {
    return last >= size ? last - size + 1 : 0;
}

// The window of one span that ends a tenth of the span after the newest sample of a ring, moved
// to begin no earlier than the oldest sample the ring still holds.
void Window_At_Newest(const Scalar_Chart& c, bool day, std::int32_t last, std::int32_t span,
                      std::int32_t& start, std::int32_t& end) {
    // Needs at least one stored sample, so last must not be negative. The callers return before
    // this for an empty series.
    const std::int32_t oldest =
        c.TimeRing[c.Slot(Oldest_Index(last, day ? scalar::Ring24_Size : scalar::Ring_Size), day)];
    // With a span of 3600 and the newest sample at 10000 the window is 6760 to 10360. If the
    // oldest sample is at 9000, the window becomes 9000 to 12600: the end moves with the start, so
    // the span stays as chosen and no empty time is shown before the first sample.
    end = c.TimeRing[c.Slot(last, day)] + span / 10;
    start = end - span;
    if (oldest > start) {
        start = oldest;
        end = oldest + span;
    }
}

// A chart's empty picture: the white plot with the aqua axis strips below and to the left.
void Paint_Background(plat::Canvas& c, int w, int h) {
    // The white fill covers the whole picture, so it must come before the two aqua strips.
    c.Brush.Color = plat::colors::White;
    c.FillRect({0, 0, w, h});
    c.Brush.Color = plat::colors::Aqua;
    c.FillRect({0, h - Bottom, w, h});
    c.FillRect({0, 0, Axis, h});
}

// The main charts are on the "Time Series" page, the 24-hour charts on "24 Hour History".
bool Page_Shown(bool monitor) {
    return monitor ? hidden_pages::History_Shown() : hidden_pages::Time_Series_Shown();
}

// A drawing step on a picture: drawn now while its page is shown, else kept for the page. The
// painter draws from what it took when the step was made.
void Step(plat::Image* image, bool shown, Step_Cover cover, std::function<void()> painter, int kind = 0) {
    // Callers need not test for a missing image, as the step is simply dropped. A kept painter
    // runs after its caller has returned, so it must capture by value; a reference to a local
    // would be dead by then.
    if (!image) return;
    if (shown)
        painter();
    else
        Note_Drawing(*image, cover, std::move(painter), kind);
}

// The size of an image's picture (0 by 0 without one).
plat::Point Picture_Size(const plat::Image* image) {
    // The size 0 by 0 never matches a geometry that the display threads draw with, so a missing
    // picture makes the callers treat the step as not covering the plot.
    if (!image || !image->Picture()) return {0, 0};
    return {image->Picture()->Width(), image->Picture()->Height()};
}

// The plot area filled with one colour and framed. Hidden, it drops the segments and plots that
// wait before it; its frame is the plot frame that the axes drawn after it draw again.
void Fill_Plot(plat::Image* image, plat::Color colour, bool shown) {
    // The painter asks the canvas for its size when it runs, not when the step is made, so a
    // picture resized while the step waited is still filled completely. The frame follows the fill
    // because both use the same rectangle.
    Step(image, shown, Step_Cover::Plot_Whole, [image, colour] {
        if (plat::Canvas* c = Try_Canvas(image)) {
            c->Brush.Color = colour;
            c->FillRect({Axis, 0, c->Width(), c->Height() - Bottom});
            c->Brush.Color = plat::colors::Black;
            c->FrameRect({Axis, 0, c->Width(), c->Height() - Bottom});
            c->Unlock();
        }
    });
}

// Black marks the part of the strip without samples. The fill covers all of it, so nothing drawn
// earlier can still be seen.
void Clear_Strip(plat::Image* image, bool shown) {
    Step(image, shown, Step_Cover::Whole, [image] {
        if (plat::Canvas* c = Try_Canvas(image)) {
            c->Brush.Color = plat::colors::Black;
            c->FillRect({0, 0, c->Width(), c->Height()});
            c->Unlock();
        }
    });
}

// The first step of the time-step table (its first `count` entries) that reaches the target.
std::int32_t Time_Step(std::int32_t target, std::size_t count) {
    // A target of 900 gives 1200. A target above the last usable entry gets that entry, so the
    // axis then has more ticks than asked for. count must be at least 1.
    for (std::size_t i = 0; i < count; ++i)
        if (Time_Steps[i] >= target) return Time_Steps[i];
    return Time_Steps[count - 1];
}

// The ticks of a time axis from start to end, labelled with the clock time and, on the 24-hour
// chart, the date below it.
void Time_Ticks(plat::Canvas& c, std::int32_t start, std::int32_t end, std::int32_t span, std::int32_t step,
                bool dates) {
    const int w = c.Width(), h = c.Height();
    c.Pen.Color = plat::colors::Black;
    // The first multiple of the step at or after the start: start 1000 with step 300 gives (3 + 1)
    // * 300 = 1200, while 900 stays 900. The sum is made in 64 bits so that rounding up near the
    // top of the 32-bit range cannot overflow.
    const std::int64_t first =
        start % step == 0 ? start : (static_cast<std::int64_t>(start) / step + 1) * step;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, end);
    // A label that the picture's edge moves onto the one before it is left out (its tick stays).
    axis_labels::Label_Row labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t tick = ticks.Whole(i);
        // With w = 650, a span of 3600 and a tick 1800 s after the start, x is 1800 * 600 / 3600 +
        // 50 = 350. The callers guarantee a span of at least 1, which this division needs.
        const int x = static_cast<int>((tick - start) * (w - Axis) / span + Axis);
        c.MoveTo(x, h - Bottom);
        c.LineTo(x, h - 25);
        const auto t = static_cast<std::int32_t>(tick);
        labels.Centred(x, h - 25, Clock_Text(t, false), h - 13, dates ? Clock_Text(t, true) : "");
    }
}

// The time and the value under the pointer at x, y of a chart w by h.
float Time_Under(int x, int w, std::int32_t start, std::int32_t end) {
    // The reverse of the x calculation for samples: with w = 650 and a window of 0 to 3600, x =
    // 350 gives 1800. w must be above 50; the cursor functions ensure that by accepting only 50 <=
    // x < w.
    return static_cast<float>(start) +
           static_cast<float>(x - Axis) * static_cast<float>(end - start) / static_cast<float>(w - Axis);
}

// y = 0 is the upper limit and y = h - 30 the lower one. With h = 230 and limits 0 to 50, y = 150
// gives 50 * 50 / 200 = 12.5.
float Value_Under(int y, int h, float min, float max) {
    return min + static_cast<float>(h - y - Bottom) * (max - min) / static_cast<float>(h - Bottom);
}

// Counts a cursor read-out as shown, for the main window's "clear cursors" button.
void Mark_Cursor_Shown(int slot) {
    // The counter rises only when the slot was not shown yet, so it stays the number of visible
    // read-outs however often the pointer moves on. Form1 must exist; both callers have tested it.
    if (Form1->CursorShown[static_cast<std::size_t>(slot)] == 0) ++Form1->CursorCount;
    Form1->CursorShown[static_cast<std::size_t>(slot)] = 1;
    Form1->ClearCursor.SetEnabled(true);
}

// A full redraw's curve on a picture of the chart's size, as the display thread renders it.
void Render_Curve(plat::Bitmap& chart, int width, int height, plat::Color curve,
                  const std::vector<plat::Point>& points) {
    // redraw_window shrinks its pictures to 0 by 0 after use, so a size has to be set here before
    // anything can be drawn.
    if (chart.Width() != width || chart.Height() != height) chart.SetSize(width, height);
    plat::Canvas& c = chart.Canvas();
    c.Brush.Color = plat::colors::White;
    // The axis margins are left unpainted on purpose: Copy_Curve takes only the inside of the plot
    // from this picture.
    c.FillRect({Axis, 0, width, height - Bottom});
    c.Pen.Color = curve;
    c.Pen.Width = 1;
    // The curve can start at a sample before the window, and with fixed limits its values can
    // leave the range. The clip cuts both off one pixel inside the frame.
    c.SetClipRect({Axis + 1, 1, width - 1, height - Bottom - 1});
    c.Polyline(points);
    c.ClearClip();
}

// Its rain-flag strip: a piece under each segment, blue after a rained sample.
void Render_Strip(plat::Bitmap& strip, int width, int height, const Redraw_Points& p) {
    if (strip.Width() != width || strip.Height() != height) strip.SetSize(width, height);
    plat::Canvas& s = strip.Canvas();
    s.Brush.Color = plat::colors::Black;
    s.FillRect({0, 0, width, height});
    for (std::size_t i = 1; i < p.Points.size(); ++i) {
        // Rain has one entry fewer than Points, so i - 1 is valid for each piece. The strip begins
        // at the plot's left edge, hence the shift: points at x 50 and 80 fill strip columns 0 to
        // 30. Two points at the same x fill nothing.
        s.Brush.Color = p.Rain[i - 1] ? Rain_Colour : Dry_Colour;
        s.FillRect({p.Points[i - 1].X - Axis, 0, p.Points[i].X - Axis, height});
    }
}

// The rendered curve copied into the plot of the hidden picture (inside its frame), and the
// rendered strip onto the strip's; what waits for the picture is drawn first.
void Copy_Curve(plat::Image* hidden, const plat::Bitmap& chart, int width, int height) {
    if (!hidden || !hidden->Picture()) return;
    // Older steps still waiting for this picture would otherwise be drawn later, on top of the new
    // curve.
    Draw_Deferred(*hidden);
    plat::Canvas& c = hidden->Canvas();
    // The thread's copy of the geometry can differ from the picture after a new layout, so the
    // copied area is limited to what both have. Lock is used here instead of Try_Canvas: there is
    // no branch that leaves the copy out.
    const int w = std::min(width, c.Width()), h = std::min(height, c.Height());
    c.Lock();
    c.CopyFrom(Axis + 1, 1, chart.Image(), {Axis + 1, 1, w - 1, h - Bottom - 1});
    c.Unlock();
}

// Unlike the plot, the strip has no frame to spare, so the copy starts at 0, 0 and takes the full
// height.
void Copy_Strip(plat::Image* hidden, const plat::Bitmap& strip) {
    if (!hidden || !hidden->Picture()) return;
    Draw_Deferred(*hidden);
    plat::Canvas& c = hidden->Canvas();
    c.Lock();
    c.CopyFrom(0, 0, strip.Image(),
               {0, 0, std::min(strip.Width(), c.Width()), std::min(strip.Height(), c.Height())});
    c.Unlock();
}

}  // namespace

// ---- Ranges and ticks of the two value-axis families

void Scalar_Display::Auto_Range(float lo, float hi, float& min, float& max) const {
    // Integer limits leave a margin of 20 on both sides: 12.7 to 85.2 becomes -7 to 105. The other
    // family leaves 2 and does not go below zero: 1.2 to 14.5 becomes 0 to 16.5. The margin lets
    // following samples be added as single segments before the range has to change again.
    if (Source.Kind.Integer_Limits) {
        min = static_cast<float>(Trunc(lo - 20.0f));
        max = static_cast<float>(Trunc(hi + 20.0f));
    } else {
        min = std::max(0.0f, lo - 2.0f);
        max = hi + 2.0f;
    }
}

// A provisional range until there is a curve. For the non-integer family v = 12.3 gives 11.3 to
// 12.3, and v = 0.4 gives 0 to 1. A second sample on or beyond a limit makes draw_new_sample do a
// full redraw, and Auto_Range then replaces these limits.
void Scalar_Display::First_Range(float v, bool monitor, float& min, float& max) const {
    if (Source.Kind.Integer_Limits) {
        min = static_cast<float>(Trunc(v - 20.0f));
        max = monitor ? min + 20.0f : static_cast<float>(Trunc(v + 20.0f));
    } else {
        min = std::max(0.0f, v - 1.0f);
        max = min + 1.0f;
    }
}

void Scalar_Display::Value_Ticks(float min, float max, bool monitor, float& first, float& step) const {
    // Only the strip's target depends on this: a high main window gives the strip more room, so a
    // smaller step is allowed there.
    const bool tall = Form1 && Form1->Height() > 1000;
    if (Source.Kind.Integer_Limits) {
        const std::int32_t range = Trunc(max) - Trunc(min);
        // The target is at least 1. For the strip a range of 200 gives 200 / 5 = 40 and step 40,
        // or 200 / 10 = 20 and step 20 in a high window. If no table entry is large enough, the
        // preset 2000 stays.
        const std::int32_t target = std::max(1, monitor ? range / (tall ? 10 : 5) : range / 10);
        std::int32_t s = 2000;
        for (std::int32_t e : LWP_Steps)
            if (e >= target) {
                s = e;
                break;
            }
        const std::int32_t lo = Trunc(min);
        std::int32_t f = 0;
        // The first multiple at or above the lower limit. Integer division cuts towards zero,
        // which already rounds a negative limit up, so only the positive case adds one: with step
        // 10, 15 gives 20, -15 gives -10 and -10 stays.
        if (lo > 0) f = lo % s == 0 ? lo : (lo / s + 1) * s;
        if (lo < 0) f = lo % s == 0 ? lo : (lo / s) * s;
        first = static_cast<float>(f);
        step = static_cast<float>(s);
        return;
    }
    const float span = max - min;
    // The main chart aims at about eight steps: a span of 50 asks for 6.25 and gets 10. The strip
    // aims at three, or five in a high window.
    const float target = monitor ? (tall ? span * 0.2f : span / 3.0f) : span / 8.0f;
    const int entries = monitor ? IWV_Strip_Steps : static_cast<int>(std::size(IWV_Steps));
    step = IWV_Steps[entries - 1];
    for (int i = 0; i < entries; ++i)
        if (IWV_Steps[i] >= target) {
            step = IWV_Steps[i];
            break;
        }
    if (min == 0.0f) {
        first = 0;
        return;
    }
    // t is the multiple at or below the limit. With min = 11.3 and step 2 it is 10: the main chart
    // starts at 12, the strip at 10, and Paint_Value_Ticks leaves out strip ticks under the plot.
    // The 2 % tolerance keeps a tick that lies on the limit apart from rounding.
    const float t = std::trunc(min / step) * step;
    first = monitor || std::fabs(min - t) < 0.02f * step ? t : t + step;
}

std::string Scalar_Display::Value_Label(float tick, bool monitor) const {
    if (Source.Kind.Integer_Limits) return Sprintf("%d", Trunc(tick));
    if (monitor) {
        if (tick < 1.0f) return Sprintf("%4.2f", tick);
        return Sprintf(tick < 50.0f ? "%3.1f" : "%3.0f", tick);
    }
    // Only the label is scaled, while the tick keeps its place in the stored unit: with a factor
    // of 6.5 the tick at 2.0 reads 13.0. The strip returns above this line and so ignores the
    // factor. The number of decimals follows the scaled value.
    const float v = tick * Display_Factor();
    if (v < 1.0f) return Sprintf("%4.2f", v);
    return Sprintf(v < 100.0f ? "%4.1f" : "%5.1f", v);
}

std::string Scalar_Display::Value_Title() const {
    return Kind.Value_Title;
}

void Scalar_Display::Cursor_Text(float value, std::string& text) const {
    text = Source.Kind.Integer_Limits ? Sprintf("%d g/m2", Trunc(value)) : Sprintf("%7.3f kg/m2", value);
}

// Integer products are rounded here, so 35.6 reads 36, while Cursor_Text of the main chart cuts it
// to 35.
void Scalar_Display::Monitor_Cursor_Text(float value, std::string& text) const {
    text = Source.Kind.Integer_Limits ? Sprintf("%4d g/m2", static_cast<int>(std::lround(value)))
                                      : Sprintf("%5.1f mm", value);
}

// ---- Chart frames and axes (main thread)

void Scalar_Display::draw_chart(int reset) {
    // Paints the picture from the bottom up: background and titles, then the value axis, then the
    // time axis. With a non-zero reset the view first returns to its empty state; otherwise the
    // present window and range are drawn again.
    if (!Form1) return;
    const Scalar_Controls k = Kind.Controls(*Form1);
    const bool shown = Page_Shown(false);
    // The texts are fetched now and captured, because the painter may run only when the page is
    // next shown.
    Step(k.Main.Hidden, shown, Step_Cover::Whole,
         [image = k.Main.Hidden, time = Chart_Text(Text_Time, "Time"), title = Value_Title()] {
             if (plat::Canvas* c = Try_Canvas(image)) {
                 const int w = c->Width(), h = c->Height();
                 Paint_Background(*c, w, h);
                 Set_Chart_Font(*c);
                 c->TextOut((w - 10) / 2 - 10, h - 14, time);
                 Vertical_Title(*c, title, h);
                 c->Brush.Color = plat::colors::Black;
                 c->FrameRect({0, 0, w, h - Bottom});
                 c->Unlock();
             }
         });
    // Has to come before the axes, which are drawn from these members.
    if (reset) {
        WindowStart = 0;
        // atoi gives 0 for a text without a number, which the minimum turns into 100 s, the
        // shortest window draw_time_axis accepts.
        WindowEnd = k.Span ? std::max(100, std::atoi(k.Span->Text().c_str())) : 2000;
        ValueMin = Source.Kind.Integer_Limits ? -10.0f : 0.0f;
        ValueMax = Source.Kind.Integer_Limits ? 100.0f : 50.0f;
        if (k.Span) {
            k.Span->SetItemIndex(4);
            // The list stays disabled until after_store handles a sample that began a new
            // measurement.
            k.Span->SetEnabled(false);
        }
    }
    draw_value_axis(ValueMin, ValueMax);
    draw_time_axis(WindowStart, WindowEnd);
    Clear_Strip(k.Main.StripHidden, shown);
    // The drawing above goes to the hidden images; the paint boxes show it only once they are
    // repainted.
    if (k.Main.Strip) k.Main.Strip->Invalidate();
    if (k.Main.Chart) k.Main.Chart->Invalidate();
    for (plat::Panel* p : {k.Qual, k.Reas})
        if (p) p->SetCaption("");
    Show_Mode_Captions();
}

void Scalar_Display::draw_monitor() {
    if (!Form1) return;
    const Scalar_Controls k = Kind.Controls(*Form1);
    const bool shown = Page_Shown(true);
    Step(k.Monitor.Hidden, shown, Step_Cover::Whole,
         [image = k.Monitor.Hidden, title = std::string(Kind.Strip_Title)] {
             if (plat::Canvas* c = Try_Canvas(image)) {
                 const int w = c->Width(), h = c->Height();
                 Paint_Background(*c, w, h);
                 Vertical_Title(*c, title, h);
                 Frames(*c, w, h, h - Bottom);
                 c->Unlock();
             }
         });
    // Until the main window is complete the limits keep their present values.
    if (Form1->FormCreated) {
        // The strip's window spans the hours its caption names from the first sample on, not
        // only once a span button is pressed.
        const std::int32_t hours = Form1->*Kind.Strip_Hours;
        WindowStart24 = 20000000;
        WindowEnd24 = WindowStart24 + (hours > 0 ? hours : 24) * 3600;
        ValueMin24 = 0;
        ValueMax24 = Source.Kind.Integer_Limits ? 200.0f : 25.0f;
    }
    draw_monitor_value_axis(ValueMin24, ValueMax24);
    draw_monitor_time_axis(WindowStart24, WindowEnd24);
    Clear_Strip(k.Monitor.StripHidden, shown);
    if (k.Monitor.Strip) k.Monitor.Strip->Invalidate();
}

void Scalar_Display::draw_time_axis(std::int32_t start, std::int32_t end) {
    if (!Form1) return;
    // The corrected window is written back to the members as well. X_Of works from them, so the
    // curve would otherwise not fit the axis.
    if (end - start < 100) {
        start = WindowStart = 0;
        end = WindowEnd = 100;
    }
    const std::int32_t span = end - start;
    // A window of 3600 s asks for 900 and gets a step of 1200, so three or four ticks appear.
    const std::int32_t step = Time_Step(std::max(1, span / 4), Main_Time_Steps);
    const Scalar_Controls k = Kind.Controls(*Form1);
    Step(k.Main.Hidden, Page_Shown(false), Step_Cover::None,
         [image = k.Main.Hidden, chart = k.Main.Chart, title = Chart_Text(Text_Time, "Time"), start, end,
          span, step] {
             plat::Canvas* c = Try_Canvas(image);
             if (!c) return;
             const int w = c->Width(), h = c->Height();
             c->Brush.Color = plat::colors::Aqua;
             c->FillRect({Axis, h - Bottom, w, h});
             // On the left only the lowest 22 rows are cleared. The rows of the value-axis strip
             // just above them stay as draw_value_axis painted them.
             c->FillRect({0, h - 22, Axis, h});
             Set_Chart_Font(*c);
             c->TextOut(Axis + (w - Axis - c->TextWidth(title)) / 2, h - 14, title);
             Time_Ticks(*c, start, end, span, step, false);
             Frames(*c, w, h, h - Bottom);
             c->Unlock();
             if (chart) chart->Invalidate();
         });
}

void Scalar_Display::draw_monitor_time_axis(std::int32_t start, std::int32_t end) {
    if (!Form1) return;
    const std::int32_t span = std::max(1, end - start);
    // A day of 86400 s asks for 28800 and gets 36000; with a main window wider than 1100 pixels it
    // asks for 17280 and gets 18000.
    const std::int32_t target = std::max(1, Form1->Width() > 1100 ? span / 5 : span / 3);
    const std::int32_t step = Time_Step(target, std::size(Time_Steps));
    const Scalar_Controls k = Kind.Controls(*Form1);
    Step(k.Monitor.Hidden, Page_Shown(true), Step_Cover::None,
         [image = k.Monitor.Hidden, chart = k.Monitor.Chart, start, end, span, step] {
             plat::Canvas* c = Try_Canvas(image);
             if (!c) return;
             const int w = c->Width(), h = c->Height();
             c->Brush.Color = plat::colors::Aqua;
             c->FillRect({Axis, h - Bottom, w, h - 24});
             c->FillRect({0, h - 24, w, h});
             Set_Chart_Font(*c);
             Time_Ticks(*c, start, end, span, step, true);
             Frames(*c, w, h, h - Bottom);
             c->Unlock();
             if (chart) chart->Invalidate();
         });
}

std::vector<Scalar_Display::Value_Tick> Scalar_Display::Value_Tick_List(float min, float max,
                                                                        bool monitor) const {
    float first = 0, step = 1;
    Value_Ticks(min, max, monitor, first, step);
    std::vector<Value_Tick> ticks;
    // The limit on the count ends the loop even if the limits are such that no tick ever passes
    // max.
    for (int i = 0; i < 1000; ++i) {
        // Each tick is computed from the first one instead of from its predecessor, so rounding
        // errors do not add up along the axis. The small tolerance below keeps a last tick that
        // rounding has put just above max.
        const float tick = first + static_cast<float>(i) * step;
        if (tick > max + step * 1e-4f) break;
        ticks.push_back({tick, Value_Label(tick, monitor)});
    }
    return ticks;
}

void Scalar_Display::Paint_Value_Ticks(plat::Canvas& c, const std::vector<Value_Tick>& ticks, float min,
                                       float max, bool monitor) {
    const int h = c.Height();
    const float span = max - min;
    c.Pen.Color = plat::colors::Black;
    axis_labels::Label_Column labels(c);
    for (const Value_Tick& t : ticks) {
        // With h = 230 the lower limit lies at y = 199, the middle of the range at 99 and the
        // upper limit at -1. The span must not be 0; the axis functions widen an empty range
        // before they come here.
        const int y =
            Trunc(static_cast<float>(h) - (t.Value - min) * static_cast<float>(h - Bottom) / span - 31);
        if (monitor && y >= h - Bottom) continue;  // the strip's labels stop at the plot
        c.MoveTo(49, y);
        c.LineTo(44, y);
        labels.Left_Of(44, y, t.Label);
    }
}

// Draws at once with the present mode and window height, whereas the axis steps take their tick
// list when they are made. min and max must differ.
void Scalar_Display::draw_value_ticks(plat::Canvas& c, float min, float max, bool monitor) const {
    Paint_Value_Ticks(c, Value_Tick_List(min, max, monitor), min, max, monitor);
}

void Scalar_Display::draw_value_axis(float min, float max) {
    if (!Source.Kind.Integer_Limits) {
        // The fixed limits follow the last drawn axis: switching the automatic range off keeps
        // the present view.
        FixedMin = min;
        FixedMax = max;
        // Widening is written back to ValueMax too, because Y_Of places the curve by the members
        // and not by these parameters.
        if (max - min == 0.0f) max = ValueMax = min + 1.0f;
    } else if (Trunc(max) - Trunc(min) < 2) {
        min = ValueMin = static_cast<float>(Trunc(min) - 20);
        max = ValueMax = static_cast<float>(Trunc(max) + 20);
    }
    if (!Form1) return;
    const Scalar_Controls k = Kind.Controls(*Form1);
    Step(
        k.Main.Hidden, Page_Shown(false), Step_Cover::None,
        [image = k.Main.Hidden, chart = k.Main.Chart, title = Value_Title(),
         ticks = Value_Tick_List(min, max, false), min, max] {
            plat::Canvas* c = Try_Canvas(image);
            if (!c) return;
            const int w = c->Width(), h = c->Height();
            c->Brush.Color = plat::colors::Aqua;
            // This fill runs over the full height, including the corner beside the time axis. The
            // value axis therefore has to be drawn before the time axis, or it would wipe out the
            // part of a time label that reaches left of the plot. draw_chart and draw_axes keep
            // that order.
            c->FillRect({0, 0, Axis, h});
            Vertical_Title(*c, title, h);
            Paint_Value_Ticks(*c, ticks, min, max, false);
            Frames(*c, w, h, h - Bottom);
            c->Unlock();
            if (chart) chart->Invalidate();
        },
        // The axis strip, filled whole: labels end at the ticks.
        Value_Axis_Step);
}

void Scalar_Display::draw_monitor_value_axis(float min, float max) {
    if (!Form1) return;
    // Only the local limit changes here. Y_Of uses a range of 1 in the same case, so the curve
    // still agrees with the axis.
    if (max - min == 0.0f) max = min + 1.0f;
    const Scalar_Controls k = Kind.Controls(*Form1);
    Step(k.Monitor.Hidden, Page_Shown(true), Step_Cover::None,
         [image = k.Monitor.Hidden, chart = k.Monitor.Chart, ticks = Value_Tick_List(min, max, true),
          integer = Source.Kind.Integer_Limits, min, max] {
             plat::Canvas* c = Try_Canvas(image);
             if (!c) return;
             const int w = c->Width(), h = c->Height();
             c->Brush.Color = plat::colors::Aqua;
             // The fill begins at x = 13 to spare the upright title: draw_monitor writes it once,
             // and this function does not write it again.
             c->FillRect({13, 0, Axis, h - (integer ? 26 : 25)});
             Set_Chart_Font(*c);
             Paint_Value_Ticks(*c, ticks, min, max, true);
             Frames(*c, w, h, h - Bottom);
             c->Unlock();
             if (chart) chart->Invalidate();
         });
}

// ---- Span changes and read-outs (main thread)

void Scalar_Display::options_changed() {
    if (!Form1) return;
    const Scalar_Controls k = Kind.Controls(*Form1);
    const std::int32_t last = Source.LastIndex.load();
    // Without a sample there is no time at which a window could start.
    if (last < 0 || !k.Span) return;
    const std::int32_t span = std::clamp(std::atoi(k.Span->Text().c_str()), 100, 100000);
    // One sample makes no curve and redraw_window returns for it, so the empty plot and its new
    // time axis are drawn directly.
    if (last == 0) {
        WindowStart = Source.TimeRing[Source.Slot(0, false)];
        WindowEnd = WindowStart + span;
        const bool shown = Page_Shown(false);
        Fill_Plot(k.Main.Hidden, plat::colors::Yellow, shown);
        Clear_Strip(k.Main.StripHidden, shown);
        draw_time_axis(WindowStart, WindowEnd);
        return;
    }
    // The window is set before the request is posted, since the display thread reads it when it
    // redraws. The request is also what makes Read_Geometry look at the "Normalize" box again, so
    // a click on that box takes effect by the same route.
    Window_At_Newest(Source, false, last, span, WindowStart, WindowEnd);
    live::Post_Request(Source.DispFlags, scalar::Request_Redraw, Source.hStartDisp);
}

void Scalar_Display::set_time_range(int hours) {
    // The strip's "Normalize" box calls with 0: the window and caption stay, and only the redraw
    // below is requested.
    if (hours > 0 && Form1) {
        const Scalar_Controls k = Kind.Controls(*Form1);
        Form1->*Kind.Strip_Hours = hours;
        // The captions are numbered by hours / 6, so 3, 6, 12 and 24 hours use offsets 0, 1, 2 and
        // 4. Another span needs a text at its own offset.
        if (k.Monitor.Group) k.Monitor.Group->SetCaption(Chart_Text(Kind.Span_Texts + hours / 6, ""));
        const std::int32_t span = hours * 3600;
        const std::int32_t last = Source.LastIndex24.load();
        // A curve needs two samples. With fewer, only the stored hours and the caption change.
        if (last <= 0) return;
        Window_At_Newest(Source, true, last, span, WindowStart24, WindowEnd24);
    }
    live::Post_Request(Source.DispFlags24, scalar::Request_Redraw, Source.hStartDisp24);
}

void Scalar_Display::show_cursor_value(int x, int y) {
    if (!Form1) return;
    const Scalar_Controls k = Kind.Controls(*Form1);
    const plat::PaintBox* chart = k.Main.Chart;
    if (!chart) return;
    const int w = chart->Width(), h = chart->Height();
    // Outside the plot the last read-out stays where it was. The test also ensures a width above
    // 50 for the division in Time_Under.
    if (x < Axis || x >= w || y < 0 || y >= h - Bottom) return;
    const float t = Time_Under(x, w, WindowStart, WindowEnd);
    std::string text;
    Cursor_Text(Value_Under(y, h, ValueMin, ValueMax), text);
    Form1->TSCursor.SetCaption(text);
    Form1->TSCursor2.SetCaption(Clock_Text(Trunc(t), false));
    // The labels are placed in the coordinates around the group, so the places of the group and of
    // the chart inside it are added. The read-out ends 3 pixels left of the pointer; the strip's
    // begins 3 pixels right of it.
    const int left =
        (k.Main.Group ? k.Main.Group->Left() : 0) + chart->Left() + x - 3 - Form1->TSCursor.Width();
    const int top = (k.Main.Group ? k.Main.Group->Top() : 0) + chart->Top() + y + 3;
    Form1->TSCursor.SetBounds(left, top, Form1->TSCursor.Width(), Form1->TSCursor.Height());
    Form1->TSCursor2.SetBounds(left, top + 15, Form1->TSCursor2.Width(), Form1->TSCursor2.Height());
    Form1->TSCursor.Show();
    Form1->TSCursor2.Show();
    Mark_Cursor_Shown(Kind.Cursor_Slot);
}

void Scalar_Display::show_monitor_cursor_value(int x, int y) {
    // A repeated event at the same place does nothing. The stored position starts at -100, -100,
    // which no point on the chart equals, so the first one counts.
    if (!Form1 || (x == MonitorMouseX && y == MonitorMouseY)) return;
    MonitorMouseX = x;
    MonitorMouseY = y;
    const Scalar_Controls k = Kind.Controls(*Form1);
    const plat::PaintBox* chart = k.Monitor.Chart;
    if (!chart || !k.Cursor24 || !k.Cursor24b) return;
    const int w = chart->Width(), h = chart->Height();
    if (x < Axis || x >= w || y < 0 || y >= h - Bottom) return;
    const float t = Time_Under(x, w, WindowStart24, WindowEnd24);
    std::string text;
    Monitor_Cursor_Text(Value_Under(y, h, ValueMin24, ValueMax24), text);
    k.Cursor24->SetCaption(text);
    k.Cursor24b->SetCaption(Clock_Text(Trunc(t), false));
    const int left = (k.Monitor.Group ? k.Monitor.Group->Left() : 0) + chart->Left() + x + 3;
    const int top = (k.Monitor.Group ? k.Monitor.Group->Top() : 0) + chart->Top() + y + 3;
    k.Cursor24->SetBounds(left, top, k.Cursor24->Width(), k.Cursor24->Height());
    k.Cursor24b->SetBounds(left, top + 15, k.Cursor24b->Width(), k.Cursor24b->Height());
    k.Cursor24->Show();
    k.Cursor24b->Show();
    Mark_Cursor_Shown(Kind.Cursor_Slot + 1);
}

void Scalar_Display::open_YAxis_scaling(int x, int y) {
    // The chart passes every mouse click here, but only those on the value axis open the dialog.
    if (x >= Axis || !YAxis || !Form1) return;
    const Scalar_Controls k = Kind.Controls(*Form1);
    // Beside the pointer: the chart's place on the screen is that of the main window plus the
    // lefts and tops of the controls around it.
    int left = x + 10, top = y + 10;
    for (const plat::Control* c = k.Main.Chart; c; c = c->Parent()) {
        left += c->Left();
        top += c->Top();
    }
    // The dialog receives the addresses of the limits and of the automatic switch, not copies, so
    // this object must live as long as the dialog uses them. The drawing steps read the three
    // values afresh for each sample or redraw.
    YAxis->Open(Chart_Text(Kind.YAxis_Text, ""), Kind.YAxis_Format, &FixedMin, &FixedMax, &AutoScale,
                Kind.YAxis_Lowest, Kind.YAxis_Highest, Kind.YAxis_Span, Kind.YAxis_Selector, left, top);
}

void Scalar_Display::reset_monitor() {
    // -1 stands for an empty series and makes both drawing steps of the strip return. It is stored
    // before the picture is cleared, so that a step starting afterwards finds no old curve to
    // draw.
    Source.LastIndex24.store(-1);
    draw_monitor();
}

// ---- Display threads

Scalar_Display::Scalar_Display(Scalar_Chart& product, const Scalar_Display_Kind& kind)
    : Source(product), Kind(kind) {}

Scalar_Display::~Scalar_Display() = default;

// The display creates its two views as members and passes itself before it is complete. Reading
// display.Source works because Source is declared ahead of the views and is already bound; that
// order must stay.
Scalar_Thread_View::Scalar_Thread_View(Scalar_Display& display, bool monitor)
    : d_(display), c_(display.Source), monitor_(monitor) {}

void Scalar_Thread_View::Adopt(live::Live_Display_Thread& thread) {
    t_ = &thread;
    // Threads are told apart by serial number, not by address, since a new thread can be created
    // where an old one was. Clearing geometry_ below makes the new thread's first Geometry step
    // read the sizes.
    if (thread.Serial() == serial_) return;
    serial_ = thread.Serial();
    PanelWidth = PanelHeight = StripWidth = StripHeight = 0;
    NormalizeShown = 0;
    SegX = {};
    SegY = {};
    pending_restart_ = pending_state_ = geometry_ = false;
}

void Scalar_Thread_View::Show_Step(Sample_Step step, live::Live_Display_Thread& thread,
                                   std::uint8_t requests) {
    Adopt(thread);
    switch (step) {
        case Sample_Step::Geometry:
            Read_Geometry();
            break;
        case Sample_Step::Sample:
            // The strip has no read-outs to bring up to date, so it only draws.
            if (monitor_) {
                draw_new_sample();
                break;
            }
            // Both values are kept until Show_State uses them up. An invalid sample draws nothing,
            // so they are still set when After_Hand_On arrives; after a valid one that drew its
            // segment they are cleared and that step does nothing.
            pending_restart_ = (requests & 1) != 0;
            pending_state_ = true;
            if (c_.SampleValid) draw_new_sample();
            break;
        case Sample_Step::After_Hand_On:
            // The state controls go with the drawing's one main-thread call; a sample that drew
            // nothing shows them on its own.
            if (pending_state_ && !t_->Stopping()) t_->Synchronize([this] { Show_State(); });
            break;
        case Sample_Step::Redraw_Panel:
            redraw_window();
            break;
        case Sample_Step::Relayout:
            redraw_window();
            get_chart_geometry();
            redraw_window();
            break;
        default:
            break;
    }
}

// The public forms take the thread first, because the private ones use t_ to reach the main thread
// and to see whether it is stopping.
void Scalar_Thread_View::get_chart_geometry(live::Live_Display_Thread& thread) {
    Adopt(thread);
    get_chart_geometry();
}

void Scalar_Thread_View::draw_new_sample(live::Live_Display_Thread& thread) {
    Adopt(thread);
    draw_new_sample();
}

void Scalar_Thread_View::redraw_window(live::Live_Display_Thread& thread) {
    Adopt(thread);
    redraw_window();
}

std::int32_t Scalar_Thread_View::Last() const {
    return monitor_ ? c_.LastIndex24.load() : c_.LastIndex.load();
}

// Both charts read the same ring arrays; the second argument of Slot selects the main chart's or
// the strip's share.
std::int32_t Scalar_Thread_View::Time_At(std::int32_t i) const {
    return c_.TimeRing[c_.Slot(i, monitor_)];
}

std::uint8_t Scalar_Thread_View::Flags_At(std::int32_t i) const {
    return c_.RainRing[c_.Slot(i, monitor_)];
}

// The normalised value is the stored one times the sine of the elevation: 20.0 measured at 30
// degrees is shown as 10.0. Samples are stored unscaled, so the box can be switched at any time
// with nothing but a redraw.
float Scalar_Thread_View::Shown(std::int32_t i) const {
    const std::size_t s = c_.Slot(i, monitor_);
    return NormalizeShown ? c_.ValueRing[s] * c_.SinElevRing[s] : c_.ValueRing[s];
}

std::int32_t Scalar_Thread_View::X_Of(std::int32_t t) const {
    const std::int32_t start = monitor_ ? d_.WindowStart24 : d_.WindowStart;
    const std::int32_t end = monitor_ ? d_.WindowEnd24 : d_.WindowEnd;
    // In double throughout: a sample far outside the window (a window not yet set starts at 0)
    // must not overflow the integer product.
    const double span = end != start ? static_cast<double>(end) - start : 100.0;
    // With a panel 650 wide and a window of 0 to 3600, t = 1800 gives 350. Times before the window
    // give an x left of the plot, which the clip rectangles cut off.
    const double x = (static_cast<double>(t) - start) * (PanelWidth - Axis) / span + Axis;
    return Trunc(static_cast<float>(std::trunc(x)));
}

// The lower limit lies at PanelHeight - 30 and the upper one at 0. With a height of 230 and limits
// 0 to 50, 12.5 gives 200 - 50 = 150. An empty range counts as 1 to avoid a division by zero.
std::int32_t Scalar_Thread_View::Y_Of(float v) const {
    const float min = monitor_ ? d_.ValueMin24 : d_.ValueMin;
    const float max = monitor_ ? d_.ValueMax24 : d_.ValueMax;
    const float range = max - min != 0.0f ? max - min : 1.0f;
    return Trunc(static_cast<float>(PanelHeight - Bottom) -
                 (v - min) * static_cast<float>(PanelHeight - Bottom) / range);
}

void Scalar_Thread_View::Read_Geometry() {
    // The geometry changes only with a re-layout, and the boxes only with a redraw request: a
    // wake for a new sample alone reads nothing on the main thread.
    const std::uint8_t pending =
        std::atomic_ref<std::uint8_t>(monitor_ ? c_.DispFlags24 : c_.DispFlags).load();
    // The flags are only looked at, not taken, so the request is still there for the code that
    // acts on it.
    if (geometry_ && (pending & (scalar::Request_Redraw | scalar::Request_Relayout)) == 0) return;
    get_chart_geometry();
}

void Scalar_Thread_View::get_chart_geometry() {
    // Synchronize waits for the main thread, which may itself be waiting for this thread to end.
    // Hence each call of it in this class is made only while the thread is not stopping.
    if (t_->Stopping()) return;
    t_->Synchronize([this] {
        if (!Form1) return;
        const Scalar_Controls k = d_.Kind.Controls(*Form1);
        const Scalar_Pane& pane = Pane(k);
        const plat::PaintBox* chart = pane.Chart;
        const plat::PaintBox* strip = pane.Strip;
        const plat::CheckBox* box = pane.Normalize;
        // A missing chart leaves the sizes at 0 in a new thread, and the drawing steps then
        // return. Without a form geometry_ stays false, so the next wake tries again.
        if (chart) {
            PanelWidth = chart->Width();
            PanelHeight = chart->Height();
        }
        if (strip) {
            StripWidth = strip->Width();
            StripHeight = strip->Height();
        }
        NormalizeShown = box && box->Checked() ? 1 : 0;
        geometry_ = true;
    });
}

// Runs on the main thread while the display thread waits in Synchronize, so the pending fields
// need no lock. Clearing them keeps After_Hand_On from showing the same sample a second time.
void Scalar_Thread_View::Show_State() {
    if (monitor_) return;
    show_current_values();
    if (pending_state_) after_store(pending_restart_);
    pending_state_ = false;
    pending_restart_ = false;
}

void Scalar_Thread_View::draw_new_sample() {
    const std::int32_t last = Last();
    if (last < 0 || PanelWidth <= Axis || PanelHeight <= Bottom) return;
    const bool automatic = monitor_ || d_.AutoScale != 0;
    // References, not copies: assigning to these four changes the display's view, which the axes,
    // the cursor read-outs and redraw_window use.
    float& min = monitor_ ? d_.ValueMin24 : d_.ValueMin;
    float& max = monitor_ ? d_.ValueMax24 : d_.ValueMax;
    std::int32_t& start = monitor_ ? d_.WindowStart24 : d_.WindowStart;
    std::int32_t& end = monitor_ ? d_.WindowEnd24 : d_.WindowEnd;
    const std::int32_t span = end - start;
    const float v = Shown(last);
    const std::int32_t t = Time_At(last);
    if (last == 0) {
        // The first sample of a series: the window starts at it, the range lies just around it;
        // the curve begins with the second sample.
        if (automatic) {
            const float raw = c_.ValueRing[c_.Slot(0, monitor_)];
            d_.First_Range(monitor_ && !c_.Kind.Integer_Limits ? v : raw, monitor_, min, max);
        } else {
            // Fixed limits of an integer product are cut to whole numbers, as its axis labels are.
            min = c_.Kind.Integer_Limits ? static_cast<float>(Trunc(d_.FixedMin)) : d_.FixedMin;
            max = c_.Kind.Integer_Limits ? static_cast<float>(Trunc(d_.FixedMax)) : d_.FixedMax;
        }
        start = t;
        // The span set by the list or the hour buttons is kept; only its place in time changes.
        end = start + span;
        if (!t_->Stopping())
            t_->Synchronize([this] {
                clear_chart();
                Show_State();
            });
        return;
    }
    // A value exactly on a limit already counts as outside. With fixed limits the range is never
    // changed for a sample, and the clip cuts the curve instead.
    bool full = automatic && (v >= max || v <= min);
    if (t >= end) {
        // With a span of 3600 and a sample at 10000 the window becomes 6760 to 10360. The free
        // tenth at the right takes the next samples as single segments; without it each one would
        // need a full redraw.
        end = t + span / 10;
        start = end - span;
        full = true;
    }
    if (full) {
        redraw_window();
        return;
    }
    // Only the newest two samples are needed. All earlier segments are still right, since neither
    // the window nor the range has changed.
    SegX = {X_Of(Time_At(last - 1)), X_Of(t)};
    SegY = {Y_Of(Shown(last - 1)), Y_Of(v)};
    const std::uint8_t previous = Flags_At(last - 1);
    if (!t_->Stopping()) t_->Synchronize([this, previous] { draw_segment(previous & 1, previous); });
}

void Scalar_Thread_View::redraw_window() {
    const std::int32_t last = Last();
    if (last < 1 || PanelWidth <= Axis || PanelHeight <= Bottom) return;
    const std::int32_t oldest = Oldest_Index(last, monitor_ ? scalar::Ring24_Size : scalar::Ring_Size);
    const std::int32_t start = monitor_ ? d_.WindowStart24 : d_.WindowStart;
    // Goes back to the first sample at or before the window's start, so that the curve enters from
    // the left edge. With samples at 100, 200, 300 and 400 and a start of 250, it stops at 200.
    // The ring's oldest sample ends the search in any case.
    std::int32_t k = last;
    while (k > oldest && Time_At(k) > start) --k;
    if (last - k + 1 < 2) return;
    float& min = monitor_ ? d_.ValueMin24 : d_.ValueMin;
    float& max = monitor_ ? d_.ValueMax24 : d_.ValueMax;
    if (monitor_ || d_.AutoScale) {
        float lo = 100000.0f, hi = -100000.0f;
        for (std::int32_t i = k; i <= last; ++i) {
            const float v = Shown(i);
            // A single NaN or infinity would otherwise spoil the limits for the whole curve.
            if (!std::isfinite(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        d_.Auto_Range(lo, hi, min, max);
    } else {
        min = c_.Kind.Integer_Limits ? static_cast<float>(Trunc(d_.FixedMin)) : d_.FixedMin;
        max = c_.Kind.Integer_Limits ? static_cast<float>(Trunc(d_.FixedMax)) : d_.FixedMax;
    }
    // Shared, because the curve and strip painters of a hidden page both keep the points after
    // this function has returned.
    auto p = std::make_shared<Redraw_Points>();
    // Rain[j] goes with the piece that begins at point j: the rain flag of that point's sample.
    for (std::int32_t i = k; i <= last; ++i) {
        const plat::Point point{X_Of(Time_At(i)), Y_Of(Shown(i))};
        const std::uint8_t rain = Flags_At(i) & 1;
        // A long series puts many samples on one pixel. One that matches the two points before it
        // in place and rain flag would add neither a line nor a strip piece, so it is left out.
        if (live::Repeats_Last_Two(
                p->Points.size(), [&](std::size_t j) { return p->Points[j] == point && p->Rain[j] == rain; }))
            continue;
        p->Points.push_back(point);
        p->Rain.push_back(rain);
    }
    p->Rain.pop_back();  // the newest point begins no piece
    // On a hidden page the points may wait for a long time, so the spare capacity is given back.
    p->Points.shrink_to_fit();
    p->Rain.shrink_to_fit();
    // A hidden page's redraw keeps its points: the off-screen pictures are not even made for it.
    bool shown = false;
    // Whether the page is shown is asked on the main thread. If the thread is stopping, the answer
    // stays false and nothing is rendered.
    if (!t_->Stopping()) t_->Synchronize([this, &shown] { shown = Page_Shown(monitor_); });
    // The curve and the strip, rendered here; the main thread only copies them.
    if (shown) {
        Render_Curve(chart_, PanelWidth, PanelHeight, d_.Kind.Curve, p->Points);
        // A chart without a strip has a size of 0 here; one pixel keeps the picture valid.
        Render_Strip(strip_, std::max(1, StripWidth), std::max(1, StripHeight), *p);
    }
    if (!t_->Stopping())
        t_->Synchronize([this, &p, shown] {
            // p is captured by reference and moved on; nothing after this call uses it.
            copy_chart_image(std::move(p), shown);
            Show_State();
        });
    // Copied: the off-screen pictures are rendered whole for each full redraw, and the next one
    // may come in hours.
    chart_.SetSize(0, 0);
    strip_.SetSize(0, 0);
}

void Scalar_Thread_View::copy_chart_image(std::shared_ptr<const Redraw_Points> p, bool rendered) {
    if (!Form1) return;
    const Scalar_Controls k = d_.Kind.Controls(*Form1);
    plat::Image* hidden = Pane(k).Hidden;
    plat::Image* stripHidden = Pane(k).StripHidden;
    // Asked again, because the page may have been changed while the thread was rendering. If it is
    // hidden by now, the rendered pictures are not used and the points are kept instead.
    const bool shown = Page_Shown(monitor_);
    // Local copies for the painters: the members may hold another geometry by the time a kept step
    // is drawn.
    const int pw = PanelWidth, ph = PanelHeight;
    const int sw = std::max(1, StripWidth), sh = std::max(1, StripHeight);
    if (shown && rendered) {
        Copy_Curve(hidden, chart_, pw, ph);
        Copy_Strip(stripHidden, strip_);
    } else {
        // Rendered when drawn, on pictures of its own: hidden, the steps wait with the points;
        // shown since the points were taken, they are rendered now.
        const plat::Point size = Picture_Size(hidden), strip = Picture_Size(stripHidden);
        // Only a curve of exactly the picture's size replaces the whole plot. With any other size
        // part of the old plot remains, so the earlier steps still count.
        Step(hidden, shown, size.X == pw && size.Y == ph ? Step_Cover::Plot_Whole : Step_Cover::None,
             [hidden, p, pw, ph, curve = d_.Kind.Curve] {
                 // The view's own chart_ is emptied at the end of redraw_window, so a later
                 // painter needs a picture of its own.
                 plat::Bitmap chart;
                 Render_Curve(chart, pw, ph, curve, p->Points);
                 Copy_Curve(hidden, chart, pw, ph);
             });
        Step(stripHidden, shown, sw >= strip.X && sh >= strip.Y ? Step_Cover::Whole : Step_Cover::None,
             [stripHidden, p, sw, sh] {
                 plat::Bitmap picture;
                 Render_Strip(picture, sw, sh, *p);
                 Copy_Strip(stripHidden, picture);
             });
    }
    // The window or the range may have moved with this redraw, so the axes are drawn from the new
    // members. Their painters also repaint the chart, and draw_axes repaints the strip.
    draw_axes(k);
}

void Scalar_Thread_View::draw_axes(const Scalar_Controls& k) {
    if (monitor_) {
        d_.draw_monitor_value_axis(d_.ValueMin24, d_.ValueMax24);
        d_.draw_monitor_time_axis(d_.WindowStart24, d_.WindowEnd24);
    } else {
        d_.draw_value_axis(d_.ValueMin, d_.ValueMax);
        d_.draw_time_axis(d_.WindowStart, d_.WindowEnd);
    }
    if (Pane(k).Strip) Pane(k).Strip->Invalidate();
}

void Scalar_Thread_View::draw_segment(std::uint8_t rain, std::uint8_t previous_flags) {
    if (!Form1) return;
    const Scalar_Controls k = d_.Kind.Controls(*Form1);
    const Scalar_Pane& pane = Pane(k);
    const bool shown = Page_Shown(monitor_);
    // The segment keeps inside the plot when the thread's geometry is the picture's.
    const plat::Point size = Picture_Size(pane.Hidden);
    // The end points are copied, since SegX and SegY are overwritten by the next sample while this
    // step may still wait for its page.
    Step(pane.Hidden, shown,
         size.X == PanelWidth && size.Y == PanelHeight ? Step_Cover::Plot : Step_Cover::None,
         [image = pane.Hidden, chart = pane.Chart, x = SegX, y = SegY, pw = PanelWidth, ph = PanelHeight,
          curve = d_.Kind.Curve] {
             if (plat::Canvas* c = Try_Canvas(image)) {
                 c->SetClipRect({Axis + 1, 1, pw - 1, ph - Bottom - 1});
                 c->Pen.Color = curve;
                 c->Pen.Width = 1;
                 c->MoveTo(x[0], y[0]);
                 c->LineTo(x[1], y[1]);
                 c->ClearClip();
                 c->Unlock();
                 if (chart) chart->Invalidate();
             }
         });
    Step(pane.StripHidden, shown, Step_Cover::Plot,
         [image = pane.StripHidden, strip = pane.Strip, x = SegX, rain] {
             if (plat::Canvas* c = Try_Canvas(image)) {
                 c->Brush.Color = rain ? Rain_Colour : Dry_Colour;
                 c->FillRect({x[0] - Axis, 0, x[1] - Axis, c->Height()});
                 c->Unlock();
                 if (strip) strip->Invalidate();
             }
         });
    // What follows belongs to the main chart's read-outs.
    if (monitor_) return;
    // The flags of the sample that starts the drawn segment.
    if (k.Qual) k.Qual->SetCaption(Sample_Quality_Text(previous_flags));
    if (k.Reas) k.Reas->SetCaption(Sample_Reason_Text(previous_flags));
    // Called inside the same main-thread call as the drawing, which saves a second switch between
    // threads for each sample.
    Show_State();
}

void Scalar_Thread_View::clear_chart() {
    if (!Form1) return;
    const Scalar_Controls k = d_.Kind.Controls(*Form1);
    const bool shown = Page_Shown(monitor_);
    // The old curve goes first; the axes follow with the window and range that draw_new_sample has
    // just set for the first sample.
    Fill_Plot(Pane(k).Hidden, plat::colors::White, shown);
    Clear_Strip(Pane(k).StripHidden, shown);
    draw_axes(k);
}

void Scalar_Thread_View::show_current_values() {
    if (!Form1) return;
    const Scalar_Controls k = d_.Kind.Controls(*Form1);
    const std::int32_t last = c_.LastIndex.load();
    if (last < 0) return;
    const std::int32_t t = c_.TimeRing[c_.Slot(last, false)];
    // Entries that a product lacks are null, and this one test covers them all.
    auto set = [](plat::Control* p, const std::string& text) {
        if (p) p->SetCaption(text);
    };
    set(k.Time, Sample_Time_Text(t));
    set(k.Date, Sample_Date_Text(t));
    set(k.Samp, Sprintf("%d", c_.PeriodIndex + 1));
    // One text for the read-out panel and for the current value beside the strip, so the two
    // always agree. It follows the main chart's "Normalize" box.
    const std::string value = Sprintf("%5.2f", Shown(last));
    set(k.Value, value);
    set(k.Actual, value);
    // A single stored angle carries the pointing direction; elevation and azimuth are both worked
    // out from it.
    const float angle = RAD.*c_.Kind.Angle;
    set(k.Elev, Sprintf("%6.2f", scalar::Elevation_Of(angle)));
    set(k.Azi, Sprintf("%6.2f", scalar::Azimuth_Of(angle)));
    static const char* const Types[] = {"LR", "QR", "NN"};
    // A type outside 0 to 2 leaves the previous text standing and keeps the index within the
    // table.
    if (c_.RetrievalType >= 0 && c_.RetrievalType <= 2) set(k.Ret, Types[c_.RetrievalType]);
    if (k.Offset && RAD.Level2Proc[0]) Show_LWP_Offset(*k.Offset, *RAD.Level2Proc[0]);
}

void Scalar_Thread_View::after_store(bool restart) {
    if (!Form1) return;
    const Scalar_Controls k = d_.Kind.Controls(*Form1);
    // The counterpart of draw_chart with reset, which disabled the list.
    if (restart && k.Span) k.Span->SetEnabled(true);
    if (k.Samp) {
        // The font is copied, recoloured and set back. An invalid sample adds nothing to the
        // curve; the red sample count is how it shows.
        plat::Font f = k.Samp->GetFont();
        f.Color = c_.SampleValid ? plat::colors::WindowText : plat::colors::Red;
        k.Samp->SetFont(f);
    }
}
