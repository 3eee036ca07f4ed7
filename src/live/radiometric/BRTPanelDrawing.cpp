/*
 * Turns a chart panel's ranges, times and values into pixel positions, and draws its value axis,
 * time axis and empty plot area on a canvas the caller passes in. A value axis passes through two
 * stages: its settings are first reduced to a picture of tick rows, labels and fonts, and that
 * picture is then drawn. The time axis is computed and drawn in one go. The curves' coordinates
 * come from separate mapping functions that share the axes' geometry, and a filter decides from a
 * sample's angle code and value whether it is shown. Nothing is kept here between calls, but the
 * canvas's pen, brush and font are left changed.
 */
#include "live/radiometric/BRTPanelDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "base/TextFormat.h"
#include "live/charts/AxisTicks.h"
#include "shell/TForm1.h"

namespace brt_drawing {

namespace {

// Both step tables must stay ascending, because the searches take the first entry that is large
// enough.
constexpr std::array<float, 15> kValueSteps{0.01f, 0.02f, 0.05f, 0.1f, 0.2f, 0.5f, 1,  2,
                                            5,     10,    20,    50,   100,  200,  500};
constexpr std::array<std::int32_t, 17> kTimeSteps{1,   2,    5,    10,   20,   30,    60,    120,  300,
                                                  600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};

// A pixel coordinate computed in floating point, kept far inside the integer range so that a
// sample far outside the window still converts safely (it is clipped when drawn).
int To_Pixel(double v) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e6, 1.0e6));
}

void Fill(plat::Canvas& c, plat::Color colour, const plat::Rect& r) {
    c.Brush.Color = colour;
    c.Brush.Style = plat::BrushStyle::Solid;
    c.FillRect(r);
}

// The frame takes its colour from the brush, so whatever fills or writes text afterwards has to
// set the brush again, as the helpers here do.
void Frame(plat::Canvas& c, const plat::Rect& r) {
    c.Brush.Color = plat::colors::Black;
    c.FrameRect(r);
}

void Line(plat::Canvas& c, int x0, int y0, int x1, int y1) {
    c.Pen.Color = plat::colors::Black;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Mode = plat::PenMode::Copy;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// Text on the axis colour, its cell's top-left corner at (x, y).
void Axis_Text(plat::Canvas& c, int x, int y, const std::string& text) {
    c.Brush.Color = AxisColour;
    c.Font.Color = plat::colors::Black;
    c.TextOut(x, y, text);
}

}  // namespace

// A range more than 10 wide is returned untouched. Otherwise it is centred on its middle: 22 to 28
// becomes 20 to 30 with several channels and 15 to 35 with one. The maximum is taken from the
// minimum after that is held at 0, so the width survives: 2 to 4 becomes 0 to 10, not -2 to 8.
Value_Range Widen_Value_Range(float min, float max, int channels) {
    Value_Range r{min, max, false};
    if (std::fabs(max - min) > 10) return r;
    const float half = channels > 1 ? 5.0f : 10.0f;
    r.Min = (min + max) / 2 - half;
    if (r.Min <= 0) r.Min = 0;
    r.Max = r.Min + 2 * half;
    r.Changed = true;
    return r;
}

// Aims at about four intervals: a span of 50 wants at least 12.5 and gets 20. The limit is tested
// first, so a limit of 10 gives 10 here, and it need not be in the table.
float Value_Tick_Step(float span, float limit) {
    for (float step : kValueSteps) {
        if (step >= limit) return limit;
        if (step >= span / 4) return step;
    }
    return kValueSteps.back();
}

// With step 5, a minimum of 13 gives 15, but 10.02 still gives 10, since a multiple within a
// hundredth of a step below the minimum counts as on it. Truncation goes toward zero, so a minimum
// of -13 gives -10 directly.
float First_Value_Tick(float min, float step) {
    if (min == 0) return 0;
    const float below = std::trunc(min / step) * step;
    return min - below <= 0.01f * step ? below : below + step;
}

std::string Value_Tick_Label(float tick) {
    if (tick < 10) return Sprintf("%5.3f", static_cast<double>(tick));
    if (tick < 100) return Sprintf("%5.2f", static_cast<double>(tick));
    return Sprintf("%5.1f", static_cast<double>(tick));
}

// A span of 1000 with divisor 5 wants 200 and gets 300. The floor of 1 covers spans shorter than
// the divisor.
std::int32_t Time_Tick_Step(std::int32_t span, std::int32_t divisor) {
    const std::int32_t wanted = std::max<std::int32_t>(1, span / divisor);
    for (std::int32_t step : kTimeSteps)
        if (step >= wanted) return step;
    return kTimeSteps.back();
}

std::int32_t First_Time_Tick(std::int32_t start, std::int32_t step) {
    if (start == 0 || start % step == 0) return start;
    // The next multiple above the start (toward zero division, so a negative start works too).
    const std::int32_t below = start / step * step;
    return below > start ? below : below + step;
}

// Minimum and maximum are not kept in the picture, only the ticks they lead to. An empty, reversed
// or NaN range yields a picture without ticks, which still draws the frequency label and frame.
Value_Axis_Picture Picture_Of(const Value_Axis& a) {
    Value_Axis_Picture p;
    p.Width = a.Width;
    p.Height = a.Height;
    p.ChartHeight = a.ChartHeight;
    p.TickFont = a.TickFont;
    p.LabelFont = a.LabelFont;
    p.Unit = a.Unit;
    p.Frequency = a.Frequency;
    const float span = a.Max - a.Min;
    if (!(span > 0)) return p;
    const int H = a.ChartHeight;
    const float step = Value_Tick_Step(span, a.StepLimit);
    const float first = First_Value_Tick(a.Min, step);
    // The small allowance keeps a tick that falls on the maximum from being lost to float
    // rounding.
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, a.Max + 0.001f * step);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto tick = static_cast<float>(ticks[i]);
        // For 0 to 50 on a height of 200, the tick at 20 lies on row 119; the minimum lies on the
        // last row, 199.
        const int y =
            static_cast<int>(static_cast<float>(H) - (tick - a.Min) * static_cast<float>(H) / span - 1);
        p.Ticks.push_back({y, tick});
    }
    return p;
}

void Draw_Value_Axis(plat::Canvas& c, const Value_Axis& a) {
    Draw_Value_Axis(c, Picture_Of(a));
}

void Draw_Value_Axis(plat::Canvas& c, const Value_Axis_Picture& p) {
    const int H = p.ChartHeight;
    // A bottom panel keeps the band of its time axis: the labels of the time axis reach up to
    // its axis line and would lose their tops under the value axis's colour.
    Fill(c, AxisColour, {0, 0, AxisWidth, p.Height == H ? p.Height : p.Height - TimeAxisHeight});
    c.Font = p.TickFont;
    // Labels stay whole inside the plot's height (those of the lowest and the highest tick move
    // inwards), and a label that would then lie on the one below it is left out.
    int labelAbove = H;  // top of the last label written, going upwards
    // Relies on the ticks running from low to high values, that is, from the bottom of the plot
    // upwards.
    for (const Value_Axis_Picture::Tick& t : p.Ticks) {
        Line(c, 49, t.Y, 44, t.Y);
        const std::string text = Value_Tick_Label(t.Value);
        const int height = c.TextHeight(text);
        const int top = std::clamp(t.Y - 6, 0, std::max(0, H - height));
        // The tick mark is already drawn, so only the label is dropped. With height 200 and
        // 13-pixel labels, a tick at row 199 has its label moved up to 187; one at row 185 would
        // span 179 to 192 and is skipped.
        if (top + height > labelAbove) continue;
        Axis_Text(c, 44 - c.TextWidth(text), top, text);
        labelAbove = top;
    }
    // The channel's frequency written upwards along the axis, with its unit when it fits.
    c.Font = p.LabelFont;
    std::string label = Sprintf("%5.2f", static_cast<double>(p.Frequency));
    if (!p.Unit.empty() && c.TextWidth(label + " " + p.Unit) < H) label += " " + p.Unit;
    // Measured before the font is turned by 90 degrees (900 tenths), as this length then runs
    // upwards from the start point and centres the label.
    const int width = c.TextWidth(label);
    c.Font.Escapement = 900;
    Axis_Text(c, 0, (H + width) / 2, label);
    c.Font = p.TickFont;
    Frame(c, {0, 0, p.Width, p.Height});
}

void Draw_Time_Axis(plat::Canvas& c, const Time_Axis& a) {
    const std::int32_t span = a.End - a.Start;
    const int y = a.Height - TimeAxisHeight;
    Fill(c, AxisColour, {AxisWidth, y, a.Width, a.Height});
    Fill(c, AxisColour, {0, y, AxisWidth, a.Height});
    c.Font = a.Font;
    Axis_Text(c, AxisWidth + (a.Width - AxisWidth - c.TextWidth(a.Title)) / 2, a.Height - 14, a.Title);
    Line(c, AxisWidth, y, a.Width, y);
    if (span > 0) {
        const std::int32_t step = Time_Tick_Step(span, 5);
        const axis_ticks::Run ticks = axis_ticks::Ticks(First_Time_Tick(a.Start, step), step, a.End);
        for (int i = 0; i < ticks.Count; ++i) {
            const std::int64_t tick = ticks.Whole(i);
            const int x = Panel_X(static_cast<std::int32_t>(tick), a.Start, a.End, a.Width);
            Line(c, x, y, x, y + 5);
            int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
            TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(tick), year, month, day, hour, minute,
                                        second);
            const std::string label = Sprintf("%02d:%02d:%02d", hour, minute, second);
            // Centred on its tick; the label of a tick at the window's end stays inside the frame.
            const int width = c.TextWidth(label);
            Axis_Text(c, std::clamp(x - width / 2, 1, std::max(1, a.Width - 1 - width)), y + 5, label);
        }
    }
    Frame(c, {0, 0, a.Width, a.Height});
}

// The fill covers the frame's pixels too, so the frame must be drawn after it. Both axis bands
// keep their contents.
void Clear_Plot_Area(plat::Canvas& c, int width, int chartHeight, bool frameAll) {
    const plat::Rect plot{AxisWidth, 0, width, chartHeight};
    const plat::Rect all{0, 0, c.Width(), c.Height()};
    Fill(c, plat::colors::White, plot);
    Frame(c, plot);
    if (frameAll) Frame(c, all);
}

// The window's start maps to the right edge of the value axis and its end to the panel's width.
// The subtraction is done in double, so times far apart cannot overflow.
int Panel_X(std::int32_t t, std::int32_t winStart, std::int32_t winEnd, int width) {
    const double span = static_cast<double>(winEnd) - winStart;
    if (span <= 0) return AxisWidth;
    return To_Pixel((static_cast<double>(t) - winStart) * (width - AxisWidth) / span + AxisWidth);
}

// Like Panel_X but without a value axis on the left: in a window of 0 to 1000 and a width of 400,
// time 250 gives 100.
int Strip_X(std::int32_t t, std::int32_t winStart, std::int32_t winEnd, int width) {
    const double span = static_cast<double>(winEnd) - winStart;
    if (span <= 0) return 0;
    return To_Pixel((static_cast<double>(t) - winStart) * width / span);
}

int Panel_Y(float v, float min, float max, int chartHeight) {
    const double span = static_cast<double>(max) - min;
    if (span == 0) return chartHeight;
    return To_Pixel(chartHeight - (static_cast<double>(v) - min) * chartHeight / span);
}

// Right and bottom are one past the last pixel, and the box is held inside the plot's frame so
// that the frame is not touched. A segment wholly outside gives a box whose left is not below its
// right, or whose top is not below its bottom.
plat::Rect Segment_Box(int x0, int y0, int x1, int y1, int width, int chartHeight) {
    return {std::max(std::min(x0, x1), AxisWidth + 1), std::max(std::min(y0, y1), 1),
            std::min(std::max(x0, x1), width - 2) + 1, std::min(std::max(y0, y1), chartHeight - 2) + 1};
}

// The code is azimuth times 1000 plus elevation, with azimuth in tenths of a degree: 180045
// truncates to 1800 and gives 180.
float Angle_Code_Azimuth(float code) {
    const float a = std::trunc(code * 0.01f);
    return std::fabs(a * 0.1f);
}

// The sign of the whole code is the elevation's sign: 180045 gives 45 and -180045 gives -45. With
// mirror, azimuth 180 continues the scan past the zenith, so 45 becomes 135.
float Angle_Code_Elevation(float code, bool mirror) {
    const float azimuth = Angle_Code_Azimuth(code);
    float elevation = code >= 0 ? code - azimuth * 1000 : code + azimuth * 1000;
    if (mirror && std::fabs(azimuth - 180) < 0.001f) elevation = 180 - elevation;
    return elevation;
}

// Without a selected angle everything passes, and the noise-diode choice is ignored. Elevations
// are compared mirrored, so code 180045 matches a selection of 135, not 45. The level only splits
// samples near elevation -90: those above it pass with NoiseDiodeOnly, the others without it.
bool Sample_Filter::Passes(float angleCode, float value) const {
    if (!AngleSelected) return true;
    const float elevation = Angle_Code_Elevation(angleCode, true);
    if (std::fabs(elevation - SelectedAngle) > 0.5f) return false;
    if (std::fabs(elevation + 90) <= 0.5f)
        return NoiseDiodeOnly ? value > NoiseDiodeLevel : value <= NoiseDiodeLevel;
    return true;
}

}  // namespace brt_drawing
