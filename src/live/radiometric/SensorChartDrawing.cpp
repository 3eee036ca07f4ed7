/*
 * Draws the infrared time chart, its rain strip and the scan chart onto a canvas the caller
 * provides, working from the view and the points alone and keeping nothing between calls. Both
 * charts are built in layers: background, value axis and title, bottom axis, clipped curve, then
 * the frames on top. IRT_X serves the infrared ticks, curves and strip alike, so they share one
 * time scale. For a scan, Scan_Points builds the list, Scan_Range derives limits from it, and
 * Render_BLB_Chart takes its limits from the view. Empty ranges are replaced by fixed ones before
 * they become divisors.
 */
#include "live/radiometric/SensorChartDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "shell/TForm1.h"

namespace sensor_charts {

plat::Font Text_Font(int escapement) {
    plat::Font f;
    f.Name = "Arial";
    f.Height = -11;
    f.Color = plat::colors::Black;
    f.Escapement = escapement;
    return f;
}

namespace {

// The literals 49, 44 and 31 further down are tied to these two sizes (49 is Axis_Width - 1, 31 is
// Axis_Height + 1), so a change here has to be carried over to them.
constexpr int Axis_Width = 50;   // value axis strip at the left
constexpr int Axis_Height = 30;  // time or elevation axis strip at the bottom

// First labelled value: the minimum when it is 0 or a multiple of the step, else the multiple
// toward zero (infrared) or the next multiple above (scan).
std::int32_t First_Label(std::int32_t min, std::int32_t step, bool above) {
    // With min -50 and step 15 the infrared rule gives -45, as integer division drops toward zero;
    // with min 283 and step 5 the scan rule gives 285.
    if (min == 0 || min % step == 0) return min;
    return above ? (min / step + 1) * step : min / step * step;
}

// The plot area in its colour, the axis strips below and to the left aqua.
void Paint_Background(plat::Canvas& c, int w, int h, plat::Color plot) {
    c.Brush.Color = plot;
    c.FillRect({0, 0, w, h});
    c.Brush.Color = plat::colors::Aqua;
    // The strips go over the plot colour, so the plot area is what they leave uncovered; the
    // corner at the bottom left belongs to both.
    c.FillRect({0, h - Axis_Height, w, h});
    c.FillRect({0, 0, Axis_Width, h});
}

// The text font's fields on the canvas's font; the others stay as they are.
void Set_Font(plat::Canvas& c, int escapement) {
    const plat::Font f = Text_Font(escapement);
    c.Font.Name = f.Name;
    c.Font.Height = f.Height;
    c.Font.Color = f.Color;
    c.Font.Escapement = f.Escapement;
}

// The text is turned by 90 degrees and runs upward, so y is its lower end. With height 230 and a
// text 100 wide, y is 230 - (50 + 30) = 150 and the title covers rows 150 up to 50, the middle of
// the 200-row plot. The font is turned back at the end for the level texts that follow.
void Vertical_Title(plat::Canvas& c, int height, const std::string& title) {
    Set_Font(c, 900);
    c.Brush.Style = plat::BrushStyle::Clear;
    c.TextOut(5, height - ((height - Axis_Height - c.TextWidth(title)) / 2 + Axis_Height), title);
    c.Brush.Style = plat::BrushStyle::Solid;
    Set_Font(c, 0);
}

// Ticks and labels of a value axis from min to max over a plot area of the chart's height.
void Value_Ticks(plat::Canvas& c, int height, std::int32_t min, std::int32_t max, std::int32_t step,
                 bool above) {
    // Held as a double so that the row division below keeps its fraction. It must not be 0: both
    // charts replace an empty range before they call this.
    const double span = max - min;
    Set_Font(c, 0);
    c.Pen.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Clear;
    const axis_ticks::Run ticks = axis_ticks::Ticks(First_Label(min, step, above), step, max);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto v = static_cast<std::int32_t>(ticks.Whole(i));
        // Rows count downward, so min lands on the last row above the bottom strip (height - 31)
        // and larger values further up.
        const int y = static_cast<int>(height - (v - min) * (height - Axis_Height) / span - 31);
        c.MoveTo(49, y);
        c.LineTo(44, y);
        char label[16];
        std::snprintf(label, sizeof label, "%d", v);
        axis_labels::Value_Label(c, 44, y, label);
    }
    c.Brush.Style = plat::BrushStyle::Solid;
}

// The steps must be listed in ascending order, since the first that is large enough wins: a target
// of 11 among 1, 2, 5, 10, 15 gives 15.
std::int32_t First_Step_At_Least(std::int32_t target, std::initializer_list<std::int32_t> steps,
                                 std::int32_t fallback) {
    for (std::int32_t s : steps)
        if (s >= target) return s;
    return fallback;
}

// The window and the value range that the infrared chart draws with.
void IRT_Window(const IRT_View& v, std::int32_t& start, std::int32_t& end) {
    // IRT_X and the tick code both take their window from here; if one of them read the view
    // directly, a replaced window would put ticks and curves on different scales.
    start = v.WinStart;
    end = v.WinEnd;
    if (end - start < 10) {
        start = 0;
        end = 100;
    }
}
void IRT_Range(const IRT_View& v, std::int32_t& min, std::int32_t& max) {
    min = v.Min;
    max = v.Max;
    if (max - min <= 0) {
        min = -50;
        max = 20;
    }
}

}  // namespace

int IRT_X(const IRT_View& v, std::int32_t t) {
    std::int32_t start = 0, end = 0;
    IRT_Window(v, start, end);
    // With Width 650 and a window of 0 .. 1000, t = 500 gives 500 * 600 / 1000 + 50 = 350. The
    // product is formed as a double because seconds times pixels can exceed 32 bits in a long
    // window. Times outside the window are not clamped and give columns outside the plot.
    return static_cast<int>(static_cast<double>(t - start) * (v.Width - Axis_Width) / (end - start) +
                            Axis_Width);
}

int IRT_Y(const IRT_View& v, float value) {
    std::int32_t min = 0, max = 0;
    IRT_Range(v, min, max);
    const int plotBottom = v.Height - Axis_Height;
    // With Height 230 and a range of -50 .. 20, the value -15 gives 200 - 35 * 200 / 70 = row 100.
    return static_cast<int>(plotBottom - (value - static_cast<float>(min)) * static_cast<float>(plotBottom) /
                                             static_cast<double>(max - min));
}

std::int32_t IRT_Value_Step(std::int32_t span, bool tall) {
    // The default span of 70 gives 70 / 6 = 11 and so step 15 in a tall window, 70 / 4 = 17 and so
    // step 20 in a lower one.
    std::int32_t target = tall ? span / 6 : span / 4;
    if (target == 0) target = 1;
    return First_Step_At_Least(target, {1, 2, 5, 10, 15, 20, 25}, 500);
}

void Render_IRT_Chart(plat::Canvas& c, const IRT_View& v, const std::vector<IRT_Point>& points) {
    const int w = v.Width, h = v.Height;
    const int plotBottom = h - Axis_Height;
    Paint_Background(c, w, h, plat::colors::Yellow);

    // Value axis.
    std::int32_t min = 0, max = 0;
    IRT_Range(v, min, max);
    Value_Ticks(c, h, min, max, IRT_Value_Step(max - min, v.Tall), false);
    Vertical_Title(c, h, v.Title);

    // Time axis: the common tick rule with divisor 4.
    std::int32_t start = 0, end = 0;
    IRT_Window(v, start, end);
    const std::int32_t step = brt_drawing::Time_Tick_Step(end - start, 4);
    Set_Font(c, 0);
    c.Brush.Style = plat::BrushStyle::Clear;
    c.TextOut((w - Axis_Width - c.TextWidth(v.TimeTitle)) / 2 + Axis_Width, h - 14, v.TimeTitle);
    const axis_ticks::Run ticks = axis_ticks::Ticks(brt_drawing::First_Time_Tick(start, step), step, end);
    axis_labels::Label_Row tick_labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto t = static_cast<std::int32_t>(ticks.Whole(i));
        const int x = IRT_X(v, t);
        c.Pen.Color = plat::colors::Black;
        c.MoveTo(x, plotBottom);
        c.LineTo(x, plotBottom + 4);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
        char label[16];
        std::snprintf(label, sizeof label, "%02d:%02d:%02d", hour, minute, second);
        tick_labels.Centred(x, plotBottom + 4, label);
    }
    c.Brush.Style = plat::BrushStyle::Solid;

    // Curves, clipped to the plot area.
    c.SetClipRect({Axis_Width + 1, 1, w - 1, plotBottom - 1});
    // IRT_Point carries two values, so further channels of the view are not drawn.
    for (int channel = 0; channel < std::min(v.Channels, 2); ++channel) {
        if (points.size() < 2) break;
        std::vector<plat::Point> line;
        line.reserve(points.size());
        for (const IRT_Point& p : points)
            line.push_back({IRT_X(v, p.Time), IRT_Y(v, channel == 0 ? p.Value1 : p.Value2)});
        c.Pen.Color = channel == 0 ? plat::colors::Blue : plat::colors::Red;
        c.Polyline(line);
    }
    // The frames lie outside the clip rectangle, so clipping has to end before they are drawn.
    c.ClearClip();
    c.Pen.Color = plat::colors::Black;
    Frame_Area(c, {Axis_Width, 0, w, plotBottom});
    Frame_Area(c, {0, 0, w, h});
}

void Render_IRT_Strip(plat::Canvas& c, int width, int height, const IRT_View& v,
                      const std::vector<IRT_Point>& points) {
    c.Brush.Color = plat::colors::Black;
    c.FillRect({0, 0, width, height});
    // The strip has no value axis, so the axis width is taken off again. The scale still comes
    // from v.Width, not from width: pieces line up with the chart's plot area when the strip is
    // v.Width - 50 wide.
    auto x_of = [&](std::int32_t t) { return IRT_X(v, t) - Axis_Width; };
    // A piece runs from one sample to the next in the earlier one's colour. The newest sample
    // therefore has no piece yet, and what no piece covers stays black.
    for (std::size_t i = 1; i < points.size(); ++i) {
        c.Brush.Color = points[i - 1].Rain ? plat::colors::Blue : plat::colors::Gray;
        c.FillRect({x_of(points[i - 1].Time), 0, x_of(points[i].Time), height});
    }
}

std::vector<BLB_Point> Scan_Points(const float* scan, const float* angles, int m, int c) {
    std::vector<BLB_Point> points;
    // Each channel occupies m + 1 values in scan, but angles is read just for the first m, so the
    // last point gets elevation 0. The result has m + 1 points; an angle of 190 is plotted at 90.
    for (int a = 0; a <= m; ++a) {
        float elevation = 0;
        if (a < m) elevation = angles[a] - 100.0f * std::trunc(angles[a] / 100.0f);
        points.push_back({elevation, scan[c * (m + 1) + a]});
    }
    return points;
}

void Scan_Range(const std::vector<BLB_Point>& points, std::int32_t& min, std::int32_t& max) {
    std::int32_t hi = 0, lo = 1000;
    for (const BLB_Point& p : points) {
        // Adding 0.99 before the cut rounds up: values from 281.6 to 287.3 give lo 281 and hi 288,
        // r = 7, and a range of 278 .. 291. A flat scan at 285 gives 284 .. 286. With no points
        // the result is 999 .. 1, which Render_BLB_Chart treats as empty.
        hi = std::max(hi, static_cast<std::int32_t>(p.Value + 0.99f));
        lo = std::min(lo, static_cast<std::int32_t>(p.Value));
    }
    const std::int32_t r = std::max(2, hi - lo);
    max = hi + r / 2;
    min = std::max(0, lo - r / 2);
}

std::int32_t BLB_Value_Step(std::int32_t span, bool tall) {
    // The default range 280 .. 295 gives 15 / 5 = 3 and so step 4 when tall, 15 / 3 = 5 and so
    // step 5 otherwise.
    std::int32_t target = tall ? span / 5 : span / 3;
    if (target == 0) target = 1;
    return First_Step_At_Least(target, {1, 2, 4, 5, 8, 10, 15, 20, 50}, 50);
}

void Render_BLB_Chart(plat::Canvas& c, const BLB_View& v, const std::vector<BLB_Point>& points) {
    const int w = v.Width, h = v.Height;
    const int plotBottom = h - Axis_Height;
    Paint_Background(c, w, h, plat::colors::White);

    std::int32_t min = v.BTMin, max = v.BTMax;
    if (max - min <= 0) {
        min = 280;
        max = 290;
    }
    Value_Ticks(c, h, min, max, BLB_Value_Step(max - min, v.Tall), true);
    Vertical_Title(c, h, v.Title);

    // Elevation axis.
    std::int32_t emin = v.ElevMin, emax = v.ElevMax;
    if (emax - emin <= 0) {
        emin = 0;
        emax = 90;
    }
    // Aims at about six intervals: 0 .. 90 gives 15, which is itself in the list, so the labels
    // are 15 degrees apart.
    std::int32_t target = (emax - emin) / 6;
    if (target == 0) target = 1;
    const std::int32_t step = First_Step_At_Least(target, {1, 2, 3, 4, 5, 8, 10, 15, 20}, 20);
    Set_Font(c, 0);
    c.Brush.Style = plat::BrushStyle::Clear;
    c.TextOut((w - Axis_Width - c.TextWidth(v.ElevationTitle)) / 2 + Axis_Width, h - 15, v.ElevationTitle);
    const axis_ticks::Run ticks = axis_ticks::Ticks(First_Label(emin, step, true), step, emax);
    axis_labels::Label_Row tick_labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto e = static_cast<std::int32_t>(ticks.Whole(i));
        const int x =
            static_cast<int>(static_cast<double>(e - emin) * (w - Axis_Width) / (emax - emin)) + Axis_Width;
        c.Pen.Color = plat::colors::Black;
        c.MoveTo(x, plotBottom);
        c.LineTo(x, plotBottom + 4);
        char label[16];
        std::snprintf(label, sizeof label, "%d", e);
        tick_labels.Centred(x, plotBottom + 4, label);
    }
    c.Brush.Style = plat::BrushStyle::Solid;

    // The scan on a fixed 0 .. 90 degree scale.
    if (points.size() >= 2) {
        std::vector<plat::Point> line;
        // The rows use the same h - 31 base as Value_Ticks, so a value falls level with its tick.
        for (const BLB_Point& p : points)
            line.push_back(
                {static_cast<int>(p.Elevation * (w - Axis_Width) / 90 + Axis_Width),
                 static_cast<int>(h - 31 - (p.Value - min) * plotBottom / static_cast<float>(max - min))});
        c.SetClipRect({Axis_Width + 1, 1, w - 1, plotBottom - 1});
        c.Pen.Color = plat::colors::Black;
        c.Pen.Width = 2;
        c.Polyline(line);
        // The width goes back to 1 because the canvas keeps its pen, and the frames below would
        // otherwise be drawn with the scan's thick line.
        c.Pen.Width = 1;
        c.ClearClip();
    }
    Frame_Area(c, {Axis_Width, 0, w, plotBottom});
    Frame_Area(c, {0, 0, w, h});
}

}  // namespace sensor_charts
