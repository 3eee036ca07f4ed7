/*
 * Paints the bias or RMS chart in one pass: strips and titles, then both axes with their grid,
 * then the zero line, comparison and envelope clipped to the plot area, and the frame last. Tick
 * helpers pick a round step for a range, and the label lists use the same helpers, so they match
 * the drawn axes. The curves go through Value_Column and Height_Row, which have the fixed ranges
 * built in, while the axes scale from the limits passed to them. The two agree only while those
 * limits are -5 to 5 and 0 to 10000.
 */
#include "viewers/charts/OffsetRmsCharts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"

namespace offset_rms {

namespace {

// Entry i is drawn at i * 1000 m, so the position in the list is the height; an entry beyond the
// eleventh would fall above the plot and be clipped.
constexpr std::array<float, 11> Bias_Uncertainty = {1.0f, 0.95f, 0.9f, 0.8f, 0.7f, 0.55f,
                                                    0.4f, 0.3f,  0.2f, 0.1f, 0.1f};
constexpr std::array<float, 11> RMS_Uncertainty = {1.6f,  1.2f, 1.0f,  0.9f, 0.8f, 0.65f,
                                                   0.45f, 0.3f, 0.25f, 0.2f, 0.2f};
constexpr std::int32_t Altitude_Steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
constexpr double Value_Steps[] = {0.01, 0.02, 0.04, 0.06, 0.1, 0.2, 0.4, 0.6, 1,
                                  1.5,  2,    4,    6,    10,  20,  25,  40};
constexpr int Max_Ticks = 1000;  // a step far below the span's size still ends

// Aims at about ten intervals: 0 to 10000 gives a target of 1000 and the step 1000. The target is
// at least 1, so an empty range still gets the step 10.
std::int32_t Altitude_Step(std::int32_t minimum, std::int32_t maximum) {
    const std::int32_t target = std::max((maximum - minimum) / 10, 1);
    // The first step that reaches the target wins, so the list must stay in ascending order.
    for (std::int32_t s : Altitude_Steps)
        if (s >= target) return s;
    return 5000;
}

std::vector<std::int32_t> Altitude_Ticks(std::int32_t minimum, std::int32_t maximum) {
    const std::int32_t step = Altitude_Step(minimum, maximum);
    std::int32_t a = minimum;
    // Moves up to the first multiple of the step inside the range. Integer division cuts toward
    // zero, which already rounds a negative minimum up (-250 at step 100 gives -200), while a
    // positive one needs one step more (250 gives 300).
    if (minimum % step != 0) a = (minimum / step + (minimum > 0 ? 1 : 0)) * step;
    std::vector<std::int32_t> ticks;
    for (; a <= maximum && ticks.size() < Max_Ticks; a += step) ticks.push_back(a);
    return ticks;
}

struct Value_Axis {
    float minimum, maximum;
    double span, step;
};

// Takes the first listed step of at least a tenth of the span: -5 to 5 gives 1. Spans above 400
// keep the preset 40.
Value_Axis Value_Axis_Of(float minimum, float maximum) {
    Value_Axis a{minimum, maximum, static_cast<double>(maximum) - minimum, 40};
    // Written as a negation so that a NaN span is caught along with zero and negative ones; the
    // axis then becomes one unit long and the later division by span is defined.
    if (!(a.span > 0)) a.maximum = minimum + 1, a.span = 1;
    for (double s : Value_Steps)
        if (s >= 0.1 * a.span) {
            a.step = s;
            break;
        }
    return a;
}

std::vector<double> Value_Ticks(const Value_Axis& a) {
    const double first = a.minimum == 0 ? 0 : std::trunc(a.minimum / a.step) * a.step;
    std::vector<double> ticks;
    for (int i = 0; i < Max_Ticks; ++i) {
        // Multiplied out from the first tick, not summed up, so rounding errors do not build up;
        // the small tolerance below keeps a tick that lands a hair above the maximum.
        const double v = first + i * a.step;
        if (v > a.maximum + 1e-6 * a.step) break;
        ticks.push_back(v);
    }
    return ticks;
}

std::string Value_Label(double v, float maximum) {
    const char* format = maximum < 1 ? "%4.2f" : maximum < 50 ? "%3.1f" : maximum < 200 ? "%2.0f" : "%3.0f";
    // A tick that rounding leaves just below zero would otherwise print as "-0.0".
    return Sprintf(format, std::fabs(v) < 1e-9 ? 0.0 : v);
}

// Leaves the default pen behind, which the axis loops rely on: the next solid tick mark is drawn
// without setting a pen.
void Dotted(plat::Canvas& c, int x0, int y0, int x1, int y1) {
    c.Pen = plat::Pen{};
    c.Pen.Style = plat::PenStyle::Dot;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.Pen = plat::Pen{};
}

void Draw_Altitude_Axis(plat::Canvas& c, std::int32_t minimum, std::int32_t maximum) {
    const int W = c.Width(), H = c.Height();
    // Starts at column 13 to spare the upright title, which Draw_Chart has already written at the
    // left edge.
    Fill_Area(c, plat::colors::Aqua, {13, 0, Altitude_Strip, H - 26});
    Set_Chart_Font(c);
    c.Font.Color = plat::colors::Blue;
    const double span = std::max(maximum - minimum, 1);
    for (std::int32_t a : Altitude_Ticks(minimum, maximum)) {
        // Must stay in step with Height_Row: for 0 to 10000 both scale the height to H - 30 pixels
        // and count up from row H - 31.
        const int y = H - Plot_Pixel((a - minimum) * (H - Value_Strip) / span) - 31;
        c.MoveTo(49, y);
        c.LineTo(44, y);
        Dotted(c, Altitude_Strip, y, W, y);
        const std::string label = Sprintf("%4.1f", a * 0.001);
        // The top label stays whole inside the picture.
        c.TextOut(44 - c.TextWidth(label), std::max(0, y - 6), label);
    }
}

void Draw_Value_Axis(plat::Canvas& c, float minimum, float maximum) {
    const int W = c.Width(), H = c.Height();
    Fill_Area(c, plat::colors::Aqua, {Altitude_Strip, H - Value_Strip, W, H - 24});
    Fill_Area(c, plat::colors::Aqua, {0, H - 24, W, H - 12});
    Set_Chart_Font(c);
    c.Font.Color = plat::colors::Blue;
    const Value_Axis a = Value_Axis_Of(minimum, maximum);
    for (double v : Value_Ticks(a)) {
        const int x = Plot_Pixel((v - a.minimum) * (W - Altitude_Strip) / a.span) + Altitude_Strip;
        c.MoveTo(x, H - Value_Strip);
        c.LineTo(x, H - 25);
        Dotted(c, x, H - Value_Strip, x, 0);
        const std::string label = Value_Label(v, a.maximum);
        // Centred on its tick, the last label moved in to stand whole.
        const int tw = c.TextWidth(label);
        c.TextOut(std::min(x - tw / 2, W - tw - 1), H - 25, label);
    }
}

// A line needs two points; with fewer, nothing is drawn.
void Polyline(plat::Canvas& c, const std::vector<plat::Point>& line) {
    if (line.size() > 1) c.Polyline(line);
}

}  // namespace

std::span<const float> Uncertainty(Chart chart) {
    return chart == Chart::Bias ? std::span<const float>(Bias_Uncertainty)
                                : std::span<const float>(RMS_Uncertainty);
}

// The 5 and the 10 are Value_Min and the width of the value range written out, so they must change
// together with the header's limits. At W = 450, the value 0 is 200 pixels into the plot, column
// 250.
int Value_Column(double v, int W) {
    return Plot_Pixel((v + 5) * (W - Altitude_Strip) / 10) + Altitude_Strip;
}

// The factor 0.0001 is one over Altitude_Max, so 5000 m lies half of H - 30 pixels above the base
// row.
int Height_Row(double h, int H) {
    return H - 31 - Plot_Pixel(h * (H - Value_Strip) * 0.0001);
}

std::vector<std::string> Altitude_Labels(std::int32_t minimum, std::int32_t maximum) {
    std::vector<std::string> labels;
    for (std::int32_t a : Altitude_Ticks(minimum, maximum)) labels.push_back(Sprintf("%4.1f", a * 0.001));
    return labels;
}

std::vector<std::string> Value_Labels(float minimum, float maximum) {
    const Value_Axis a = Value_Axis_Of(minimum, maximum);
    std::vector<std::string> labels;
    for (double v : Value_Ticks(a)) labels.push_back(Value_Label(v, a.maximum));
    return labels;
}

void Draw_Chart(plat::Canvas& c, Chart chart, std::span<const std::int32_t> heights,
                std::span<const float> values) {
    const int W = c.Width(), H = c.Height();
    c.Pen = plat::Pen{};
    Fill_Area(c, plat::colors::White, {0, 0, W, H});
    Fill_Area(c, plat::colors::Aqua, {0, H - Value_Strip, W, H});
    Fill_Area(c, plat::colors::Aqua, {0, 0, Altitude_Strip, H});
    Set_Chart_Font(c);
    c.Font.Color = plat::colors::Blue;
    c.TextOut((W - Altitude_Strip) / 2 + 32, H - 14, chart == Chart::Bias ? "Bias [g/m^3]" : "RMS [g/m^3]");
    const std::string title = Altitude_Title();
    c.Font.Escapement = 900;
    // The escapement counts tenths of a degree, so the text runs upward from its start; starting
    // half its width below the middle centres it.
    c.TextOut(0, H / 2 + c.TextWidth(title) / 2, title);
    c.Font.Escapement = 0;
    Draw_Altitude_Axis(c, Altitude_Min, Altitude_Max);
    Draw_Value_Axis(c, Value_Min, Value_Max);

    // Values beyond 5 either way and heights above 10 km would otherwise run across the strips.
    // The clip is lifted before the frame is drawn.
    c.SetClipRect({Altitude_Strip, 0, W, H - Value_Strip});
    c.Pen = plat::Pen{};
    c.Pen.Width = 2;
    c.MoveTo(Value_Column(0, W), Height_Row(Altitude_Max, H));
    c.LineTo(Value_Column(0, W), H - 31);

    // The comparison in red: the bias at half its value, the RMS with its mirror image.
    c.Pen.Width = 1;
    c.Pen.Color = plat::colors::Red;
    const std::size_t n = std::min(heights.size(), values.size());
    const double scale = chart == Chart::Bias ? 0.5 : 1.0;
    std::vector<plat::Point> line, mirror;
    for (std::size_t i = 0; i < n; ++i) {
        // A non-finite value is dropped, and the line joins its neighbours straight across the
        // gap.
        if (!std::isfinite(values[i])) continue;
        const int y = Height_Row(heights[i], H);
        // A bias of 2 is thus drawn at the column of 1, an RMS of 2 at 2.
        line.push_back({Value_Column(scale * values[i], W), y});
        mirror.push_back({Value_Column(-values[i], W), y});
    }
    Polyline(c, line);
    if (chart == Chart::RMS) Polyline(c, mirror);

    c.Pen = plat::Pen{};
    c.Pen.Style = plat::PenStyle::DashDot;
    std::vector<plat::Point> upper, lower;
    const std::span<const float> envelope = Uncertainty(chart);
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const int y = Height_Row(static_cast<double>(i) * 1000, H);
        upper.push_back({Value_Column(envelope[i], W), y});
        lower.push_back({Value_Column(-envelope[i], W), y});
    }
    Polyline(c, upper);
    Polyline(c, lower);
    c.ClearClip();
    c.Pen = plat::Pen{};
    Frame_Area(c, {Altitude_Strip, 0, W, H - Value_Strip});
}

}  // namespace offset_rms
