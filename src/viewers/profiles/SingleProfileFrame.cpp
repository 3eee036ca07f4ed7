// The single-profile windows' frame: layout and delayed re-layout, the picture's strips and
// titles, the three axis kinds and the curves.
#include "viewers/profiles/SingleProfileFrame.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/TemperatureUnit.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/charts/TYAxis.h"

namespace viewer {

namespace {

constexpr int Left_Strip = Chart_Geometry::Value_Strip;
constexpr int Bottom_Strip = Chart_Geometry::Time_Strip;
constexpr int Format_Altitude_Title = 86;
constexpr int Text_Temperature = 708, Text_Temp_Axis = 288;

// The step tables must stay ascending, since First_Step takes the first entry that is large
// enough.
constexpr std::int32_t Height_Steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
constexpr std::int32_t Temperature_Steps[] = {1, 2, 5, 10, 15, 20, 25, 30, 40};
constexpr double Fraction_Steps[] = {0.01, 0.02, 0.04, 0.06, 0.1,  0.2,  0.4,  0.6, 1.0,
                                     1.5,  2.0,  4.0,  6.0,  10.0, 20.0, 25.0, 40.0};
constexpr double Cut_Steps[] = {0.01, 0.02, 0.04, 0.06, 0.1,  0.2,  0.4,  0.6,  1.0,  1.5,
                                2.0,  4.0,  6.0,  10.0, 20.0, 25.0, 40.0, 50.0, 100.0};

// The smallest table entry not below least, or the last entry when least exceeds them all: 300
// among the height steps gives 500.
template <typename T, std::size_t N>
T First_Step(const T (&table)[N], T least) {
    for (T s : table)
        if (s >= least) return s;
    return table[N - 1];
}

void Fill(plat::Canvas& c, plat::Color colour, const plat::Rect& r) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = colour;
    c.FillRect(r);
}

// A tick and a dotted grid line up the plot at x, with the label centred under it.
void Value_Tick(plat::Canvas& c, int W, int H, int x, const std::string& label) {
    // A fresh pen drops the width and style left by earlier drawing, such as the dotted line of
    // the previous tick.
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Black;
    c.MoveTo(x, H - Bottom_Strip);
    c.LineTo(x, H - 25);
    Dotted_Line(c, plat::colors::White, x, H - Bottom_Strip, x, 0);
    c.Brush.Color = plat::colors::Aqua;
    // A label at the plot's right edge is kept inside the picture.
    const int w = c.TextWidth(label);
    c.TextOut(std::min(x - w / 2, W - w), H - 25, label);
}

// Converting a double outside the int range is undefined in C++, so far-off values are held at a
// million either way. The clip then cuts the lines drawn to such points.
int Trunc(double v) {
    if (!(v > -1.0e6)) return -1000000;  // not a number or far off: outside any picture
    if (v > 1.0e6) return 1000000;
    return static_cast<int>(v);
}

// Joins the points with straight lines inside the plot area; the clip keeps values beyond the axes
// out of the strips. One level alone only moves the pen and draws nothing. The clip is lifted at
// the end so that later labels are not cut.
template <typename Height>
void Curve(plat::Canvas& c, const Plot_Map& m, plat::Color colour, int width, std::int32_t n,
           const float* values, const Height* heights) {
    if (n <= 0) return;
    c.SetClipRect({Left_Strip, 0, m.W, m.H - Bottom_Strip});
    c.Pen = plat::Pen{};
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.MoveTo(m.X(values[0]), m.Y(heights[0]));
    for (std::int32_t i = 1; i < n; ++i) c.LineTo(m.X(values[i]), m.Y(heights[i]));
    c.Pen.Width = 1;
    c.ClearClip();
}

}  // namespace

// A count taken from outside is held between 0 and the room of the caller's array; room itself
// must not be negative.
std::int32_t Usable_Levels(std::int32_t count, std::int32_t room) {
    return std::clamp(count, 0, room);
}

// Non-finite values are passed over. A caller that starts with lo above hi can tell from the
// unchanged order that no usable value came; Settle_Range tests for that order.
void Widen_Range(float v, float& lo, float& hi) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

// The two forms differ only left of the axis: an offset of -0.5 gives Left_Strip itself when the
// offset is truncated, but 49 when the sum is.
int Plot_Map::X(float v) const {
    const float offset = (v - AxisMin) * XScale;
    return Offset_Trunc ? Left_Strip + Trunc(offset) : Trunc(offset + 50.0);
}

// Here the forms differ by a pixel for a fractional offset: with H = 281 and an offset of 10.7 the
// first gives 250 - 10 = 240, the second 239. Height_Axis_Rule has the same flag for its ticks,
// and both must agree for curve and grid to line up.
int Plot_Map::Y(double h) const {
    const float offset = static_cast<float>(h - AltMin) * YScale;
    return Offset_Trunc ? (H - 31) - Trunc(offset) : Trunc((H - 31) - static_cast<double>(offset));
}

void Draw_Profile_Curve(plat::Canvas& c, const Plot_Map& m, plat::Color colour, int width, std::int32_t n,
                        const float* values, const std::int32_t* heights) {
    Curve(c, m, colour, width, n, values, heights);
}

void Draw_Profile_Curve(plat::Canvas& c, const Plot_Map& m, plat::Color colour, int width, std::int32_t n,
                        const float* values, const float* heights) {
    Curve(c, m, colour, width, n, values, heights);
}

// Draws the border with a clear brush, so the rectangle does not paint over curves already in the
// plot.
void Frame_Plot(plat::Canvas& c, int W, int H) {
    c.ClearClip();
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Clear;
    c.Rectangle(Left_Strip, 0, W, H - Bottom_Strip);
    c.Brush.Style = plat::BrushStyle::Solid;
}

void Fit_Height_Range(std::int32_t& min, std::int32_t& max, const Height_Axis_Rule& rule) {
    // Taken in 64 bits because the difference of two 32-bit altitudes can overflow.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span < rule.Least_Span || (rule.Check_Wide && std::llabs(span) > 20000)) {
        // An unusable range is replaced as a whole, the lower end included, not just stretched.
        min = 0;
        max = rule.Reset_Max;
    }
}

// Fits the range, clears the label strip, picks a step and draws ticks, grid lines and labels in
// kilometres. The fitting works on copies; min and max change only with Write_Back, and a caller
// without it must fit its curve's range itself with Fit_Height_Range.
void Draw_Height_Axis(plat::Canvas& c, int W, int H, std::int32_t& min, std::int32_t& max,
                      const Height_Axis_Rule& rule, plat::Color text) {
    std::int32_t lo = min, hi = max;
    Fit_Height_Range(lo, hi, rule);
    if (rule.Write_Back) min = lo, max = hi;
    Set_Axis_Font(c);
    c.Font.Color = text;
    Fill(c, plat::colors::Aqua, {13, 0, Left_Strip, H - 26});
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo;
    // Aims at about ten intervals: a span of 3000 m asks for 300 and gets 500, which makes ticks
    // at 0, 500 and so on up to 3000. The clamp keeps the request in the table's range and makes
    // the narrowing cast lossless.
    const std::int32_t step =
        First_Step(Height_Steps, static_cast<std::int32_t>(std::clamp<std::int64_t>(span / 10, 1, 5000)));
    std::int64_t first = lo;
    // A start between two multiples moves up to the next one: 150 with a step of 500 begins at
    // 500. A start on a multiple is kept.
    if (lo != 0 && lo % step != 0) first = (static_cast<std::int64_t>(lo / step) + 1) * step;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, hi);
    axis_labels::Label_Column labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t tick = ticks.Whole(i);
        // The lowest altitude lands on y = H - 31, the same base line that Plot_Map::Y uses.
        const double offset = static_cast<double>(tick - lo) * (H - Bottom_Strip) / span;
        const int y = rule.Offset_Trunc ? (H - 31) - Trunc(offset) : Trunc(H - offset - 31.0);
        c.Pen = plat::Pen{};
        c.Pen.Color = plat::colors::Black;
        c.MoveTo(49, y);
        c.LineTo(44, y);
        Dotted_Line(c, plat::colors::White, Left_Strip, y, W, y);
        const std::string label = Sprintf("%4.1f", static_cast<double>(tick) * 0.001);
        c.Brush.Color = plat::colors::Aqua;
        labels.Left_Of(44, y, label);
    }
}

// Takes the range in whole kelvin and labels it in the chosen unit. A widened max goes back to the
// caller, who must compute the curve's scale after this call or the curve will not fit the axis.
void Draw_Temperature_Axis(plat::Canvas& c, int W, int H, std::int32_t min, std::int32_t& max,
                           std::int32_t unit, std::int32_t leastSpan, std::int32_t widenTo) {
    Set_Axis_Font(c);
    Fill(c, plat::colors::Aqua, {Left_Strip, H - Bottom_Strip, W, H - 24});
    Fill(c, plat::colors::Aqua, {0, H - 24, W, H - 1});
    // With a leastSpan of 5 and a widenTo of 10, a range of 270 to 272 becomes 270 to 280.
    if (static_cast<std::int64_t>(max) - min < leastSpan) max = min + widenTo;
    // The ends are converted before the step is chosen, so ticks fall on round numbers of the
    // shown unit, not of kelvin.
    const double a = Temperature_In_Unit(min, unit), b = Temperature_In_Unit(max, unit);
    // The 0.1 makes up for conversion rounding: a span that comes out as 29.9999 still counts as
    // 30 and gives a step of 5. Spans under 6 use a step of 1.
    const int n = Trunc(b - a + 0.1);
    const std::int32_t step = First_Step(Temperature_Steps, std::max(n / 6, 1));
    const int from = Trunc(a);
    // The smallest multiple of the step not below the truncated start (also below zero).
    int first = from / step * step;
    // From 7 with a step of 5 the division gives 5, and this lifts it to 10; from -7 it gives -5,
    // which is already inside.
    if (first < from) first += step;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, b);
    for (int i = 0; i < ticks.Count; ++i) {
        const double v = ticks[i];
        // Truncating the start can put the first tick just left of the axis: 26.3 becomes 26, and
        // with a step of 2 that tick is skipped here.
        if (v < a) continue;
        const int x = Trunc((v - a) * (W - Left_Strip) / (b - a) + 50.0);
        Value_Tick(c, W, H, x, Sprintf("%4.0f", v));
    }
}

// The value comes in kelvin whatever the unit; a unit other than 2 or 3 gets the kelvin suffix.
std::string Temperature_Text(double kelvin, std::int32_t unit) {
    const char* suffix = unit == 2 ? " °C" : unit == 3 ? " °F" : " K";
    return Sprintf("%5.1f%s", Temperature_In_Unit(kelvin, unit), suffix);
}

std::string Temperature_Level_Text(std::int32_t height, double kelvin, std::int32_t unit) {
    return Sprintf("%d m: ", height) + Temperature_Text(kelvin, unit);
}

// Interpolates linearly between the two levels around the height, which must ascend. Below the
// lowest level the line through the first two is extended; above the highest the top value is
// returned unchanged. Without levels the result is not a number.
float Value_At_Altitude(std::int32_t height, std::int32_t n, const std::int32_t* heights,
                        const float* values) {
    if (n <= 0) return std::nanf("");
    if (n == 1) return values[0];
    std::int32_t i = 0;
    while (i < n && heights[i] < height) ++i;
    // The search stops at the first level not below the height, and the step back gives the lower
    // one of the pair: for 150 among 0, 100 and 200 it stops at index 2 and uses 1 and 2.
    if (i > 0) --i;
    if (i >= n - 1) return values[n - 1];
    const double dh = static_cast<double>(heights[i + 1]) - heights[i];
    // Two levels at the same height would divide by zero.
    if (dh == 0) return values[i];
    return static_cast<float>(values[i] +
                              (height - static_cast<double>(heights[i])) * (values[i + 1] - values[i]) / dh);
}

// Each rule gives the least span, the span that replaces a smaller one, the step table and a label
// format; a null format lets the axis choose by its top end.
const Fraction_Axis_Rule Humidity_Axis{0.2f, 1.0f, Fraction_Steps, nullptr};
const Fraction_Axis_Rule Liquid_Axis{0.1f, 0.3f, Fraction_Steps, "%5.3f"};
const Fraction_Axis_Rule Cut_Axis{0.2f, 1.0f, Cut_Steps, nullptr};

void Draw_Fraction_Axis(plat::Canvas& c, int W, int H, float min, float& max, const Fraction_Axis_Rule& rule,
                        plat::Color text) {
    Set_Axis_Font(c);
    c.Font.Color = text;
    Fill(c, plat::colors::Aqua, {Left_Strip, H - Bottom_Strip, W, H - 24});
    Fill(c, plat::colors::Aqua, {0, H - 24, W, H - 12});
    double range = static_cast<double>(max) - min;
    // The widened max is handed back, so curve scales have to be computed from it after this call.
    if (range < rule.Least_Span) {
        max = min + rule.Widen_To;
        range = rule.Widen_To;
    }
    // The least step is a fifth of the span; a step that equals it in decimals (0.02 of a span
    // of 0.1 kept in single precision) counts as not below it.
    double step = rule.Steps.back();
    // A span of 3 asks for 0.6 and gets it; when a fifth of the span exceeds the whole table, the
    // last entry stays.
    for (double s : rule.Steps)
        if (s >= range * 0.2 * (1.0 - 1e-6)) {
            step = s;
            break;
        }
    double first = 0;
    if (min != 0.0f) {
        // A minimum less than 2 % of a step above a multiple counts as lying on it, which absorbs
        // single-precision noise: 0.4 with a step of 0.2 starts at 0.4, while 0.3 leaves a
        // remainder of 0.1 and also starts at 0.4.
        const double q = std::trunc(min / step), r = min - q * step;
        first = std::fabs(r) < 0.02 * step ? q * step : (q + 1) * step;
    }
    // The decimals follow the top end after widening: two below 1, one below 50, none from there
    // on.
    const char* format = rule.Format ? rule.Format : max < 1.0f ? "%4.2f" : max < 50.0f ? "%4.1f" : "%3.0f";
    // Ticks counted from the first, so that a tenth step does not miss the maximum by rounding.
    for (int i = 0; i < 1000; ++i) {
        const double v = first + i * step;
        // The small allowance keeps a tick that rounding puts just above the maximum; the loop's
        // limit ends it even for a huge or non-numeric max.
        if (v > max + 1e-6 * step) break;
        const int x = Trunc((v - min) * (W - Left_Strip) / range + 50.0);
        Value_Tick(c, W, H, x, Sprintf(format, v));
    }
}

std::string Profile_Time_Text(std::int32_t t) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, s);
    return Sprintf("%02d:%02d:%02d", h, mi, s);
}

std::string Profile_Date_Text(std::int32_t t) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TForm1::Sec2001_to_DateTime(t, y, mo, d, h, mi, s);
    return Sprintf("%02d:%02d:%02d", d, mo, y);
}

// The English text stands in when there is no main form, when the number is outside the table or
// when the entry is empty.
std::string Main_Text(int number, const char* english) {
    if (Form1 && number > 0 && static_cast<std::size_t>(number) < Form1->TextTable.size() &&
        !Form1->TextTable[static_cast<std::size_t>(number)].empty())
        return Form1->TextTable[static_cast<std::size_t>(number)];
    return english;
}

std::string Altitude_Title() {
    static const FormatText fallback(50, "Altitude [km]");
    return Format_Or(Format_Altitude_Title, fallback).Text();
}

Single_Profile_Frame::Single_Profile_Frame(const Single_Profile_Layout& layout)
    : Chart(this),
      Hidden(this),
      BaseWidth(layout.Base_W),
      BaseHeight(layout.Base_H),
      LastWidth(layout.Base_W),
      LastHeight(layout.Base_H),
      layout_(layout) {
    SetCaption(layout.Caption);
    SetClientSize(layout.Client_W, layout.Client_H);
    plat::Font f = GetFont();
    f.Name = "Arial";
    f.Height = -11;
    SetFont(f);
    Set_Up_Chart(Chart, Hidden, 8, 8, 417, 281);
    // A picture of fixed size is set up once here; Apply_Layout sizes the other kind.
    if (!layout.Resize_Hidden) Size_Hidden(Hidden, layout.Fixed_Hidden_W, layout.Fixed_Hidden_H);
    Chart.SetCursor(static_cast<int>(plat::Cursor::Cross));
    Copy_On_Paint(Chart, Hidden);
    Chart.OnMouseMove = [this](plat::ShiftState, int x, int y) {
        if (x >= Left_Strip && x < W() && y >= 0 && y < H() - Bottom_Strip) Readout(x, y);
    };
    Chart.OnDblClick = [this] { Axis_Dialog(); };
    ResizeTimer.OnTimer = [this] { ResizeTimerTimer(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    // The window's own size changes in FormShow and ResizeTimerTimer also raise this event;
    // placing_ keeps them from starting another delayed layout.
    OnResize = [this] {
        if (!placing_) FormCanResize(Width(), Height());
    };
}

void Single_Profile_Frame::Show() {
    // A window already open is redrawn directly here; a hidden one leaves that to the handlers set
    // in the constructor.
    if (Visible()) {
        ShowForm();
        Activate_Graph();
        return;
    }
    ShowForm();
}

void Single_Profile_Frame::FormShow() {
    placing_ = true;
    ResizeTimer.SetEnabled(false);
    ResizeTicks = 0;
    // The old minimum size has to go first, or it could stop the window from returning to its
    // design size. The new minimums are then set one direction at a time from the outer size just
    // reached.
    SetConstraints(0, 0, 0, 0);
    SetClientHeight(layout_.Client_H);
    SetConstraints(0, Height(), 0, 0);
    SetClientWidth(layout_.Client_W);
    SetConstraints(Width(), Height(), 0, 0);
    // The base is the design size with this platform's frame.
    BaseWidth = Width();
    BaseHeight = Height();
    GrowWidth = GrowHeight = 0;
    Apply_Layout();
    LastWidth = Width();
    LastHeight = Height();
    placing_ = false;
}

// Notes the wanted growth and restarts the countdown, so that a drag causes one layout after it
// ends instead of one per step. False means that nothing is scheduled: the size is below the base
// or equals the last one.
bool Single_Profile_Frame::FormCanResize(int width, int height) {
    if (width < BaseWidth || height < BaseHeight || (width == LastWidth && height == LastHeight))
        return false;
    // Growth stops at the cap: with a base width of 600 and a cap of 400, a width of 1200 gives
    // 400, and the timer later brings the window to 1000.
    GrowWidth = std::min(width - BaseWidth, layout_.Grow_W_Cap);
    GrowHeight = std::min(height - BaseHeight, layout_.Grow_H_Cap);
    ResizeTicks = 0;
    ResizeTimer.SetEnabled(true);
    return true;
}

void Single_Profile_Frame::ResizeTimerTimer() {
    // The layout waits for ten ticks without a new size, since FormCanResize sets the count back
    // to 0.
    if (++ResizeTicks < 10) return;
    ResizeTimer.SetEnabled(false);
    ResizeTicks = 0;
    placing_ = true;
    // The layout comes before the drawing because it may resize the hidden picture that
    // Activate_Graph draws on.
    Apply_Layout();
    Activate_Graph();
    // Snaps the window to the capped size. Remembering the result lets FormCanResize recognise it
    // as no change.
    SetBounds(Left(), Top(), BaseWidth + GrowWidth, BaseHeight + GrowHeight);
    LastWidth = Width();
    LastHeight = Height();
    placing_ = false;
}

void Single_Profile_Frame::Apply_Layout() {
    Place_Column();
    const int w = 417 + GrowWidth, h = 281 + GrowHeight;
    Chart.SetBounds(8, 8, w, h);
    if (layout_.Resize_Hidden) Size_Hidden(Hidden, w, h);
}

void Single_Profile_Frame::Draw_Value_Title(const std::string& title) {
    plat::Canvas& c = Picture();
    Set_Axis_Font(c);
    c.TextOut(Left_Strip + (W() - Left_Strip - c.TextWidth(title)) / 2, H() - 14, title);
}

void Single_Profile_Frame::Temperature_Axis(std::int32_t min, std::int32_t& max, std::int32_t unit,
                                            std::int32_t leastSpan, std::int32_t widenTo,
                                            const std::string& title) {
    Draw_Temperature_Axis(Picture(), W(), H(), min, max, unit, leastSpan, widenTo);
    // The title must follow the axis, whose fill of the bottom strip would cover it.
    Draw_Value_Title(title);
    Refresh();
}

void Single_Profile_Frame::Begin_Picture(const std::string& title) {
    plat::Canvas& c = Picture();
    // A clip left by an interrupted or earlier drawing would keep the empty chart from covering
    // the whole picture.
    c.ClearClip();
    const Chart_Geometry g{W(), H()};
    Paint_Empty_Chart(c, g, plat::colors::White);
    Draw_Value_Title(title);
    Draw_Vertical_Title(c, g, 1, Altitude_Title());
}

void Single_Profile_Frame::Show_Readout(plat::Panel& panel, const std::string& text) {
    panel.SetCaption(text);
    panel.Repaint();
}

// Wipes the plot area only; the axis strips and titles stay, so curves can be redrawn without
// them.
void Single_Profile_Frame::Clear_Plot() {
    plat::Canvas& c = Picture();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({50, 0, W(), H() - 30});
}

void Single_Profile_Frame::Draw_Second_Profile(const char* context, const std::string& fileName,
                                               std::int32_t t, const Plot_Map& m) {
    // The empty code list accepts any file code. When the record cannot be read the picture simply
    // stays without a second curve.
    Profile_Record second;
    if (Read_Profile_At(context, fileName, t, {}, false, second) == Profile_Read::Ok)
        Draw_Profile_Curve(Picture(), m, plat::colors::Black, 2, second.Levels, second.Values,
                           second.Heights);
}

void Temperature_Range::Settle_Range() {
    // Without a level in the height range the automatic range is empty: the manual one is drawn.
    if (!AutoScale || !(TMin <= TMax)) {
        TMin = ManualTMin;
        TMax = ManualTMax;
    }
    // The margins leave room after truncation: 270.4 to 285.7 becomes 269.4 to 287.7 and then an
    // axis from 269 to 287. They are added to the members themselves, so under AutoScale the range
    // has to be gathered anew before each call.
    TMax += 2.0f;
    TMin -= 1.0f;
    AxisTMin = static_cast<std::int32_t>(TMin);
    AxisTMax = static_cast<std::int32_t>(TMax);
}

// Belongs after Settle_Range, whose whole-kelvin ends it uses, so that curve and axis share one
// scale: a width of 417 and 269 to 287 give 367 / 18, about 20.4 pixels per kelvin. Neither span
// may be zero.
void Temperature_Range::Set_Scales(int w, int h, std::int32_t altMin, std::int32_t altMax) {
    XScale = static_cast<float>(w - 50) / static_cast<float>(AxisTMax - AxisTMin);
    YScale = static_cast<float>(h - 30) / static_cast<float>(altMax - altMin);
    CurveTMin = static_cast<float>(AxisTMin);
}

void Single_Profile_Frame::Place_Readouts(std::initializer_list<Readout_Row> rows, int captionWidth,
                                          int panelX, int panelWidth, plat::Color colour) {
    // Each row takes 34 pixels: a caption of 14, a panel of 17 and a gap of 3. The second caption
    // thus starts at 42 and its panel at 56.
    int y = 8;
    for (const Readout_Row& r : rows) {
        r.Caption->SetBounds(0, y, captionWidth, 14);
        r.Panel->SetBounds(panelX, y + 14, panelWidth, 17);
        Set_Text_Colour(*r.Panel, colour);
        y += 34;
    }
}

void Single_Profile_Frame::Show_Profile_Time(plat::Panel& time, plat::Panel& date, std::int32_t t) {
    time.SetCaption(Profile_Time_Text(t));
    date.SetCaption(Profile_Date_Text(t));
}

// Turns a pixel back into a value: x = 50 gives low and x = W() gives low + span. The span must
// not be zero.
float Single_Profile_Frame::Value_At_X(int x, float low, float span) const {
    return static_cast<float>(x - 50) / (static_cast<float>(W() - 50) / span) + low;
}

void Single_Profile_Frame::Show_Height_Readout(plat::Panel& panel, int y, std::int32_t altMin,
                                               std::int32_t altMax) {
    // Counts pixels up from the plot's lower edge: y = H() - 30 gives altMin and y = 0 gives
    // altMax. The text shows whole metres, cut off and not rounded.
    const float h = static_cast<float>(H() - y - 30) /
                        (static_cast<float>(H() - 30) / static_cast<float>(altMax - altMin)) +
                    static_cast<float>(altMin);
    Show_Readout(panel, Sprintf("%d m", static_cast<int>(h)));
}

std::string Temperature_Profile_Frame::Unit_Title(std::int32_t unit) {
    return Main_Text(Text_Temperature, "Temperature") + Temperature_Unit_Title(unit);
}

void Temperature_Profile_Frame::Open_Temperature_Axis(std::int32_t unit, float lowest, float highest,
                                                      std::int32_t code) {
    if (!YAxis) return;
    // The callback and the pointers below refer to this object, so it must outlive their use by
    // the dialog.
    YAxis->Rescale = [this] { Activate_Graph(); };
    YAxis->Open_Texts(Main_Text(Text_Temp_Axis, "Temp. Axis"), " " + Temperature_Text(ManualTMin, unit),
                      " " + Temperature_Text(ManualTMax, unit), &ManualTMin, &ManualTMax, &AutoScale, lowest,
                      highest, 4.0f, code, Left() + 100, Top() + 100);
}

void Temperature_Profile_Frame::Temperature_Readout(int x, int y, std::int32_t lo, std::int32_t hi,
                                                    std::int32_t altMin, std::int32_t altMax,
                                                    plat::Panel& height, plat::Panel& value,
                                                    std::int32_t unit) {
    // Both conversions divide by a scale built from these spans; with an empty one the panels keep
    // their last text.
    if (hi == lo || altMax == altMin) return;
    const float t = Value_At_X(x, static_cast<float>(lo), static_cast<float>(hi - lo));
    Show_Height_Readout(height, y, altMin, altMax);
    Show_Readout(value, Temperature_Text(t, unit));
}

}  // namespace viewer
