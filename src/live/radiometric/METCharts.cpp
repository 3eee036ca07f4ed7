// The meteorological charts of the main window: "Surface Sensors" (five charts over a chosen span
// of 100 to 100,000 s) and the monitor "Meteorological Sensors (Last 24 hours)". Here the empty
// charts, their time and value axes, the chart switches, and the rendering rules that the two
// display threads use. Every operation that draws into a hidden image runs on the main thread and
// skips an image whose canvas is busy.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/RepeatedPoints.h"
#include "live/charts/TemperatureUnit.h"
#include "live/radiometric/METChart.h"
#include "live/radiometric/METChartDrawing.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/METWindows.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"

namespace met_charts {

// The position in the array is the chart number used throughout: 0 pressure, 1 temperature, 2
// humidity, 3 wind speed, 4 wind direction. Without Form1 both pointers of each entry are null, so
// a caller tests Form1 or a Box before it dereferences one.
std::array<Chart_Controls, met::Quantities> Controls(bool monitor) {
    if (!Form1) return {};
    TForm1& f = *Form1;
    if (monitor)
        return {{{&f.SENSMonPBA, &f.SENSMonHiddenA},
                 {&f.SENSMonPBB, &f.SENSMonHiddenB},
                 {&f.SENSMonPBC, &f.SENSMonHiddenC},
                 {&f.WSMonPB, &f.WSMonHidden},
                 {&f.WDMonPB, &f.WDMonHidden}}};
    return {{{&f.SENSPBA, &f.SENSHiddenA},
             {&f.SENSPBB, &f.SENSHiddenB},
             {&f.SENSPBC, &f.SENSHiddenC},
             {&f.WSPB, &f.WSHidden},
             {&f.WDPB, &f.WDHidden}}};
}

// Shifting by half a sector before dividing centres each sector on its compass point: 11.25 gives
// 22.5 / 22.5 = 1, and 100 gives 111.25 / 22.5 = 4.94, so sector 4 (east).
int Wind_Sector(float degrees) {
    // The condition is written negated so that a NaN, which fails both comparisons, also ends in
    // sector 0 instead of reaching the cast to int.
    if (!(degrees >= 11.25f && degrees < 348.75f)) return 0;  // also outside 0 .. 360
    return static_cast<int>(std::floor((degrees + 11.25f) / 22.5f));
}

// Maps WinStart to the right edge of the axis strip and WinEnd to the chart's width. For a width
// of 650 and a window of 0 to 1000 the scale is 0.6, so t = 500 lands on x = 350. A sample before
// the window gets an x below 50, which the clip of Render_Points cuts off.
int Sample_X(const Met_View& view, std::int32_t t, int width) {
    const float span = static_cast<float>(std::max(1, view.WinEnd - view.WinStart));
    const float scale = static_cast<float>(width - AxisWidth) / span;
    // The start is subtracted as an integer before the conversion to float. Converted separately,
    // two times of this size would each be rounded by many seconds.
    return static_cast<int>(static_cast<float>(t - view.WinStart) * scale + AxisWidth);
}

// Wind direction is placed by its sector alone, the other charts by the view's limits. With limits
// 990 to 1000 and a plot 200 high, 995 gives 200 - 5 * 20 = 100.
int Sample_Y(const Met_View& view, int chart, float v, int height) {
    const auto i = static_cast<std::size_t>(chart);
    const float h = static_cast<float>(Plot_Height(chart, height));
    // Fifteen steps between 16 sectors share the height less 8 pixels at each end. A plot 316 high
    // has steps of 20, so sector 4 is centred on 316 - (80 + 8) = 228.
    if (chart == Wind_Direction)
        return static_cast<int>(h - (static_cast<float>(Wind_Sector(v)) * ((h - 16) / 15) + 8));
    const float range = static_cast<float>(std::max(1, view.AxisMax[i] - view.AxisMin[i]));
    const float y = h - (v - static_cast<float>(view.AxisMin[i])) * (h / range);
    // Far outside values stay on the canvas's integer range.
    return static_cast<int>(std::clamp(y, -10000.0f, 10000.0f));
}

// Walks back from the newest sample, so the cost grows with the number of samples in the window.
// Stopping at a sample on or before WinStart, not after it, lets the curve enter from the left
// edge instead of starting inside the plot.
std::int32_t First_Drawn(const Met_View& view, std::int32_t last) {
    const Met_Ring& ring = view.Ring;
    // The oldest running number still in the ring. With a capacity of 100 and last = 250 it is
    // 151; going below it would read slots that already hold newer samples.
    const std::int32_t lowest = last < ring.Capacity ? 0 : last - ring.Capacity + 1;
    std::int32_t first = last;
    while (first > lowest && ring.Time[ring.Slot(first)] > view.WinStart) --first;
    return first;
}

// Leaves the axis as it was for the wind direction, for an empty run of samples and when no value
// is finite. The limits are whole numbers: values of 287.4 to 291.2 with a margin of 2 give 285 to
// 293.
void Refit_Axis(Met_View& view, int chart, std::int32_t first, std::int32_t last) {
    const Met_Ring& ring = view.Ring;
    if (chart == Wind_Direction || first > last) return;
    // The bounds start crossed, so lo > hi after the loop means that no finite value was found.
    float lo = 10000, hi = -10000;
    for (std::int32_t k = first; k <= last; ++k) {
        const float v = ring.Value_At(chart, k);
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (lo > hi) return;
    const auto i = static_cast<std::size_t>(chart);
    const float m = Margin[i];
    view.AxisMin[i] = std::max(0, static_cast<std::int32_t>(lo - m));
    view.AxisMax[i] = static_cast<std::int32_t>(hi + m);
    // Keeps the range at least 1 wide. Values around -5 with a margin of 2 would give a lower
    // limit of 0 and an upper one of -3; the upper one then becomes 1.
    if (view.AxisMax[i] <= view.AxisMin[i]) view.AxisMax[i] = view.AxisMin[i] + 1;
}

// One pixel in from the rectangle that Frames outlines, so a curve at a limit does not paint over
// the black frame.
plat::Rect Plot_Interior(int chart, Chart_Size size) {
    return {AxisWidth + 1, 1, size.Width - 1, Plot_Height(chart, size.Height) - 1};
}

void Draw_Piece(plat::Canvas& c, int chart, Chart_Size size, plat::Point from, plat::Point to) {
    const plat::Color colour = Colour[static_cast<std::size_t>(chart)];
    if (chart == Wind_Direction) {
        // Half the height of a sector step, so bars of neighbouring sectors meet without a gap: a
        // height of 316 gives 10, a bar of 20 pixels, which is the step Sample_Y uses.
        const int half = std::max(1, (size.Height - 16) / 30);
        c.Brush.Color = colour;
        // Two samples can fall on the same x when the window is long; the bar is then still one
        // pixel wide rather than empty.
        c.FillRect({from.X, to.Y - half, std::max(to.X, from.X + 1), to.Y + half});
        return;
    }
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.MoveTo(from.X, from.Y);
    c.LineTo(to.X, to.Y);
    c.SetPixel(to.X, to.Y, colour);
}

std::vector<plat::Point> Curve_Points(int chart, Chart_Size size, const Met_View& view, std::int32_t last) {
    const Met_Ring& ring = view.Ring;
    std::vector<plat::Point> points;
    // last is a running number counted from 0, so a value below 1 means one sample or none, which
    // makes no line.
    if (last < 1) return points;
    const std::int32_t first = First_Drawn(view, last);
    for (std::int32_t k = first; k <= last; ++k) {
        const plat::Point p{Sample_X(view, ring.Time[ring.Slot(k)], size.Width),
                            Sample_Y(view, chart, ring.Value_At(chart, k), size.Height)};
        // With long windows many samples share a pixel: 100,000 s over 600 pixels is about 166 s
        // for each. The helper compares the new pixel with those already kept, so such runs need
        // not fill the vector.
        if (!live::Repeats_Last_Two(points.size(), [&](std::size_t i) { return points[i] == p; }))
            points.push_back(p);
    }
    // The vector grew without a reserve, so its spare capacity is given back before it is handed
    // on.
    points.shrink_to_fit();
    return points;
}

// The white fill comes before the test for two points, so a chart without a curve is still
// emptied. The fill also takes in the pixels of the plot frame, which are not drawn again here.
void Render_Points(plat::Canvas& c, int chart, Chart_Size size, const std::vector<plat::Point>& points) {
    const int h = Plot_Height(chart, size.Height);
    c.Brush.Color = plat::colors::White;
    c.FillRect({AxisWidth, 0, size.Width, h});
    if (points.size() < 2) return;
    // The clip is set after the fill, which reaches beyond it, and is cleared at the end so that
    // later drawing on this canvas can reach the axis strips.
    c.SetClipRect(Plot_Interior(chart, size));
    for (std::size_t k = 1; k < points.size(); ++k) Draw_Piece(c, chart, size, points[k - 1], points[k]);
    c.ClearClip();
}

// The first step reads the ring and the view but no canvas, the second needs the canvas but
// neither of them. A caller can therefore finish reading samples before it takes hold of a canvas.
void Render_Curve(plat::Canvas& c, int chart, Chart_Size size, const Met_View& view, std::int32_t last) {
    Render_Points(c, chart, size, Curve_Points(chart, size, view, last));
}

bool Page_Shown(bool monitor) {
    return monitor ? hidden_pages::History_Shown() : hidden_pages::Time_Series_Shown();
}

// The painter may run long after this call returns, so it has to hold its values by copy; a
// reference to a caller's local would dangle. The kind matters just for a step that is kept.
void Step(plat::Image* image, bool shown, Step_Cover cover, std::function<void()> painter, int kind) {
    if (!image) return;
    if (shown)
        painter();
    else
        Note_Drawing(*image, cover, std::move(painter), kind);
}

// A missing image or picture counts as size 0 by 0, which Clear_One then treats as wholly covered.
Chart_Size Picture_Size(const plat::Image* image) {
    if (!image || !image->Picture()) return {};
    return {image->Picture()->Width(), image->Picture()->Height()};
}

// Temperatures arrive in kelvin whatever the unit: 293.15 reads 20.0 °C or 68.0 °F. A unit other
// than 1 or 3 is shown in °C.
std::string Sample_Text(int chart, float value, int temp_unit) {
    switch (chart) {
        case 0:
            return Sprintf("%5.1f mbar", value);
        case 1:
            if (temp_unit == 1) return Sprintf("%5.1f K", value);
            if (temp_unit == 3) return Sprintf("%5.1f °F", (value - 273.15) * 1.8 + 32);
            return Sprintf("%5.1f °C", value - 273.15);
        case 2:
            // The percent sign is appended afterwards, since inside the format it would begin a
            // conversion.
            return Sprintf("%5.1f", value) + "%";
        case 3:
            return Sprintf("%-.1f km/h", value);
        default:
            return Sprintf("%-.0f°", value);
    }
}

// The inverse of Sample_X and Sample_Y, so it must change together with them. Outside the plot
// area it returns empty texts with Inside false.
Cursor_Readout Cursor_At(const Met_View& view, int chart, int x, int y, Chart_Size size, int temp_unit) {
    Cursor_Readout r;
    const int hp = Plot_Height(chart, size.Height);
    // Passing this test also means that the width exceeds AxisWidth and the plot height is above
    // 0, so the scales below are not zero.
    if (x < AxisWidth || x >= size.Width || y < 0 || y >= hp) return r;
    r.Inside = true;
    const auto i = static_cast<std::size_t>(chart);
    // In double: a time of 2025 in single precision is only good to a minute.
    const double span = std::max(1, view.WinEnd - view.WinStart);
    // For a width of 650 and a window of 0 to 1000, x = 350 gives 300 / 0.6 = 500, the time that
    // Sample_X put there.
    const double t = view.WinStart + (x - AxisWidth) / ((size.Width - AxisWidth) / span);
    const double range = std::max(1, view.AxisMax[i] - view.AxisMin[i]);
    // With limits 990 to 1000 and a plot 200 high, y = 100 gives 990 + 100 / 20 = 995.
    const double v = view.AxisMin[i] + (hp - y) / (hp / range);
    if (chart == Wind_Direction) {
        // The north mark sits 8 pixels above the bottom; the rows below it read nothing.
        if (y <= hp - 8 && hp > 16) {
            // The factor is 1 / 337.5, the direction of sector 15, so the height between the two
            // 8-pixel ends spans 0 to 337.5 degrees. In a plot 316 high, y = 228 gives 80 / 0.889
            // = 90 degrees. The test above keeps the divisor positive.
            const double d = (hp - y - 8) / ((hp - 16) * 0.002962962962963);
            Radiometer::Wind_Direction_Text(static_cast<float>(d), r.Value);
        }
    } else {
        r.Value = Sample_Text(chart, static_cast<float>(v), temp_unit);
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(std::trunc(t)), year, month, day, hour, minute,
                                second);
    r.Time = Sprintf("%02d:%02d:%02d", hour, minute, second);
    return r;
}

}  // namespace met_charts

namespace {

using namespace met_charts;

// Tick steps in seconds that the main time axis can choose from, up to one day.
constexpr int Main_Time_Steps[] = {1,   2,    5,    10,   20,   30,    60,    120,  300,
                                   600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};
// The monitor's list goes on to 20 days (1,728,000 s), since its span is not limited as that of
// draw_time_axis is.
constexpr int Monitor_Time_Steps[] = {1,     2,     5,     10,     20,     30,     60,
                                      120,   300,   600,   1200,   1800,   3600,   7200,
                                      18000, 36000, 86400, 172800, 432000, 864000, 1728000};
constexpr int Main_Value_Steps[] = {1, 2, 4, 5, 8, 10, 15, 20, 30, 40, 50, 100, 200};
constexpr int Monitor_Value_Steps[] = {1, 2, 5, 8, 10, 15, 20, 30, 40, 50, 100, 200, 300};

// The first multiple of the step at or above a (a itself when it is one, 0 for 0).
std::int64_t First_Tick(std::int64_t a, std::int64_t step) {
    // For a = 47 and a step of 20 the result is (2 + 1) * 20 = 60, while 40 stays 40. The step
    // must not be 0.
    if (a == 0 || a % step == 0) return a;
    return (a / step + 1) * step;
}

// The axis titles' English defaults; the text table holds them from text 711 on, in this order.
const char* const Titles[met::Quantities] = {"P [mbar]", "Temp.", "Rel.Hum. [%]", "W.Sp. [km/h]",
                                             "Wind Dir."};
constexpr int Text_First_Title = 711;
// Indexed by the unit number 1 to 3. Entry 0 just fills the gap, as Title_Of clamps the unit.
const char* const Unit_Texts[4] = {"", "[K]", "[°C]", "[°F]"};

// The title written upwards in the axis strip, centred on the plot height.
void Vertical_Title(plat::Canvas& c, const std::string& title, int plotHeight) {
    Set_Chart_Font(c);
    // The width is measured while the text is still horizontal; once turned, it is the title's
    // height on the chart.
    const int width = c.TextWidth(title);
    // The escapement counts tenths of a degree, so 900 turns the text upwards from its starting
    // point. That point therefore lies below the centre: a plot height of 200 and a width of 60
    // start at 128 and end near 68. It goes back to 0 so that the tick labels drawn next are
    // level.
    c.Font.Escapement = 900;
    c.TextOut(1, (plotHeight + width) / 2 - 2, title);
    c.Font.Escapement = 0;
}

// Read at each drawing, so that a redraw after a language switch shows the new words.
std::string Title_Of(int chart, int unit) {
    const std::string title = Chart_Text(Text_First_Title + chart, Titles[chart]);
    if (chart != 1) return title;
    return title + Unit_Texts[std::clamp(unit, 1, 3)];
}

// The black frames of the plot area and of the whole chart.
void Frames(plat::Canvas& c, int width, int height, int plotHeight) {
    // The painters call this last, because their strip fills would cover the lines. It leaves the
    // brush black, so a fill that follows has to set its own colour.
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({AxisWidth, 0, width, plotHeight});
    c.FrameRect({0, 0, width, height});
}

// Empties a chart: white, the aqua axis strip (and time strip under chart 2), its title, the
// frame of the plot area.
void Clear_One(plat::Image& hidden, int chart, int width, int height, bool shown) {
    // The box's size can differ from that of the picture. If it is smaller, for example 600 wide
    // against 650, the rest keeps its old content, and the step must not be noted as covering the
    // whole.
    const Chart_Size size = Picture_Size(&hidden);
    const bool whole = width >= size.Width && height >= size.Height;
    Step(&hidden, shown, whole ? Step_Cover::Whole : Step_Cover::None,
         [image = &hidden, chart, width, height, title = Title_Of(chart, 1)] {
             // A busy canvas gives null and this step is dropped, not retried. When a canvas is
             // returned it stays locked until the Unlock at the end, so an early return added in
             // between would leave it locked.
             plat::Canvas* c = Try_Canvas(*image);
             if (!c) return;
             const int h = Plot_Height(chart, height);
             c->Brush.Color = plat::colors::White;
             c->FillRect({0, 0, width, height});
             c->Brush.Color = AxisColour;
             c->FillRect({0, 0, AxisWidth, height});
             if (chart == 2) c->FillRect({0, h, width, height});
             Vertical_Title(*c, title, h);
             Frames(*c, width, height, h);
             c->Unlock();
         });
}

std::string Clock_Text(std::int32_t t) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return Sprintf("%02d:%02d:%02d", hour, minute, second);
}

// Day, month and year with bars between them, so 7 March 2024 reads "07|03|2024".
std::string Date_Text(std::int32_t t) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return Sprintf("%02d|%02d|%04d", day, month, year);
}

// Ticks and labels of a time axis under the plot area of chart 2 (plot height y0).
void Time_Ticks(plat::Canvas& c, std::int32_t s0, std::int32_t s1, int step, int width, int y0, bool dates) {
    // Subtracted in 64 bits, as the difference of two 32-bit times can overflow; the floor of 1
    // keeps the scale finite for an empty or reversed window.
    const std::int64_t span = std::max<std::int64_t>(1, static_cast<std::int64_t>(s1) - s0);
    const float scale = static_cast<float>(width - AxisWidth) / static_cast<float>(span);
    c.Pen.Color = plat::colors::Black;
    // Starting at a multiple of the step puts labels on round times: a window from 47 with a step
    // of 20 is marked at 60, 80 and so on, not at 47.
    const axis_ticks::Run ticks = axis_ticks::Ticks(First_Tick(s0, step), step, s1);
    axis_labels::Label_Row labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t t = ticks.Whole(i);
        // The same mapping as in Sample_X, so a tick stands under the samples of its time.
        const float at = static_cast<float>(t - s0) * scale + AxisWidth;
        const int x = static_cast<int>(at);
        c.MoveTo(x, y0);
        c.LineTo(x, y0 + 5);
        const std::string time = Clock_Text(static_cast<std::int32_t>(t));
        const std::string date = dates ? Date_Text(static_cast<std::int32_t>(t)) : std::string();
        // The time sits 5 pixels and the date 17 pixels below the plot, both within the 30 pixels
        // of the time strip.
        labels.Centred(x, y0 + 5, time, y0 + 17, date);
    }
}

// Compass letters of the wind-direction axis at sectors 0, 4, 8 and 12.
void Compass_Letters(plat::Canvas& c, int plotHeight) {
    const char* letters[4] = {"N", "E", "S", "W"};
    const int y0 = plotHeight - 8;
    c.Pen.Color = plat::colors::Black;
    for (int k = 0; k < 4; ++k) {
        // 0.26666 is about 4 / 15, four of the fifteen sector steps. In a plot 316 high, E lies 79
        // pixels above y0 = 308, within a pixel of where Sample_Y centres the bars of sector 4.
        const int d = static_cast<int>((plotHeight - 16) * k * 0.26666);
        c.MoveTo(44, y0 - d);
        c.LineTo(49, y0 - d);
        c.TextOut(28, y0 - d - 6, letters[k]);
    }
}

// What one painting of a value axis needs, filled in by draw_value_axes or draw_monitor_value_axes
// and copied into the painter. Min and Max choose the ticks, while Bottom and Top place them.
struct Value_Axis {
    int Chart = 0;
    double Min = 0, Max = 0;  // the ticks' range in the unit shown
    int Step = 1;
    std::string Title;
    bool Integer_Labels = false;
    // The values at the plot's bottom and top, where the curve is scaled: the limits themselves,
    // also when the ticks' range is their whole parts (a temperature in °C or °F).
    double Bottom = 0, Top = 0;
    // The first tick is the multiple of the step at or below the whole part of Min (the tick
    // under the bottom is then skipped), rather than the next multiple at or above it.
    bool First_At_Or_Below = false;
};

// The clamp comes before the cast, since a double beyond the 64-bit range has no defined
// conversion. For Min = 17 and a step of 5 the first tick is 15 with First_At_Or_Below and 20
// without it.
std::int64_t First_Axis_Tick(const Value_Axis& a) {
    const auto low = static_cast<std::int64_t>(std::clamp(a.Min, -1e15, 1e15));
    return a.First_At_Or_Below ? low / a.Step * a.Step : First_Tick(low, a.Step);
}

void Paint_Value_Axis(plat::Canvas& c, int W, int H, const Value_Axis& a) {
    const int hp = Plot_Height(a.Chart, H);
    c.Brush.Color = AxisColour;
    // Under chart 2 the strip stops 25 pixels above the bottom, so redrawing the value axis alone
    // does not wipe the corner that Paint_Time_Axis fills.
    c.FillRect({0, 0, AxisWidth, a.Chart == 2 ? H - 25 : H});
    Vertical_Title(c, a.Title, hp);
    Set_Chart_Font(c);
    c.Pen.Color = plat::colors::Black;
    if (a.Chart == Wind_Direction) {
        Compass_Letters(c, hp);
    } else {
        // The floor avoids a division by zero when both limits are equal.
        const double range = std::max(1e-6, a.Top - a.Bottom);
        const double scale = hp / range;
        const axis_ticks::Run ticks = axis_ticks::Ticks(First_Axis_Tick(a), a.Step, a.Max);
        axis_labels::Label_Column labels(c);
        for (int i = 0; i < ticks.Count; ++i) {
            const std::int64_t v = ticks.Whole(i);
            // Limits of 295 and 300 K shown in °C give a Bottom of 21.85 and a first tick of 21,
            // which lies under the plot and is skipped. Tick 22 follows 0.15 above the bottom, 6
            // pixels up in a plot 200 high.
            const double offset = static_cast<double>(v) - a.Bottom;
            if (offset < 0) continue;
            // The extra 1 puts a tick at the bottom value on the last row of the plot instead of
            // just below it.
            const int y = static_cast<int>(hp - scale * offset - 1);
            c.MoveTo(49, y);
            c.LineTo(44, y);
            const std::string label = Sprintf("%d", static_cast<int>(v));
            labels.Left_Of(44, y, label);
        }
    }
    Frames(c, W, H, hp);
}

// The box's size and the axis are copied when this is called, so a step kept for a hidden page
// paints the limits of this call even if the view has changed since. The image is held by pointer
// and has to outlive the step.
void Draw_Value_Axis(plat::Image& hidden, plat::PaintBox& box, const Value_Axis& a, bool shown) {
    // The axis strip is filled whole and its labels end at the ticks.
    Step(
        &hidden, shown, Step_Cover::None,
        [image = &hidden, W = box.Width(), H = box.Height(), a] {
            plat::Canvas* c = Try_Canvas(*image);
            if (!c) return;
            Paint_Value_Axis(*c, W, H, a);
            c->Unlock();
        },
        Value_Axis_Step);
    // The drawing goes to the hidden image; the box has to be repainted for it to appear.
    box.Invalidate();
}

// The time axis under chart 2 or, with the dates under the times, under the 24-hour chart.
void Paint_Time_Axis(plat::Canvas& c, int W, int H, std::int32_t s0, std::int32_t s1, int step,
                     bool monitor) {
    c.Brush.Color = AxisColour;
    // Both layouts leave a few rows at the top left of the time strip unfilled, where the value
    // axis's strip and its lowest label reach below the plot.
    if (monitor) {
        c.FillRect({AxisWidth, H - TimeAxisHeight, W, H - 24});
        c.FillRect({0, H - 24, W, H});
    } else {
        c.FillRect({AxisWidth, H - TimeAxisHeight, W, H});
        c.FillRect({0, H - 22, AxisWidth, H});
    }
    Set_Chart_Font(c);
    // The monitor has no title, because its dates take up those bottom rows.
    if (!monitor) {
        const std::string title = Chart_Text(Text_Time_Title, "Time");
        // Centred on the plot, not on the chart: a width of 650 and a title 30 wide start at (600
        // - 30) / 2 + 50 = 335.
        c.TextOut((W - AxisWidth - c.TextWidth(title)) / 2 + AxisWidth, H - 14, title);
    }
    Time_Ticks(c, s0, s1, step, W, H - TimeAxisHeight, monitor);
    // The fills above ran over the outer frame, so both frames are drawn again.
    Frames(c, W, H, H - TimeAxisHeight);
}

void Draw_Time_Axis(plat::Image& hidden, plat::PaintBox& box, std::int32_t s0, std::int32_t s1, int step,
                    bool monitor) {
    Step(&hidden, Page_Shown(monitor), Step_Cover::None,
         [image = &hidden, W = box.Width(), H = box.Height(), s0, s1, step, monitor] {
             plat::Canvas* c = Try_Canvas(*image);
             if (!c) return;
             Paint_Time_Axis(*c, W, H, s0, s1, step, monitor);
             c->Unlock();
         });
    box.Invalidate();
}

// The limits of the wind direction, the last of each row, do not move its bars or letters, which
// are placed by sector.
void Default_Ranges(Met_View& ring) {
    ring.AxisMin = {990, 295, 45, 0, 0};
    ring.AxisMax = {1000, 300, 50, 10, 315};
}

// The span in seconds at the start of the chosen text of the span combo.
int Chosen_Span() {
    // atoi stops at the first character that is not a digit, so "3600 s" gives 3600. A text
    // without a leading number gives 0, which options_changed takes as no choice.
    return Form1 ? std::atoi(Form1->SENSCB.Text().c_str()) : 0;
}

}  // namespace

void MET_Chart::draw_time_axis(std::int32_t s0, std::int32_t s1) {
    if (!Form1) return;
    TForm1& f = *Form1;
    std::int64_t span = static_cast<std::int64_t>(s1) - s0;
    // A span outside 100 to 100,000 s is replaced by 0 to 100, in the view as well as on the axis,
    // so that samples are placed by the window that the labels show. A caller must therefore
    // expect the view's window to change here.
    if (span < 100 || span > 100000) {
        s0 = 0;
        s1 = 100;
        span = 100;
        View.WinStart = 0;
        View.WinEnd = 100;
    }
    // Aims at about six intervals: a span of 3600 s asks for a step of 600.
    const int step = Step_For(Main_Time_Steps, std::max<int>(1, static_cast<int>(span / 6)));
    Draw_Time_Axis(f.SENSHiddenC, f.SENSPBC, s0, s1, step, false);
}

void MET_Chart::draw_monitor_time_axis(std::int32_t s0, std::int32_t s1) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const std::int64_t span = std::max<std::int64_t>(1, static_cast<std::int64_t>(s1) - s0);
    // A day asks for 17,280 s on a wide main window and 28,800 s on a narrower one, where fewer
    // labels fit. The cap keeps the value within int.
    const int target = static_cast<int>(std::min<std::int64_t>(span / (f.MainWidth > 1100 ? 5 : 3), 1 << 30));
    const int step = Step_For(Monitor_Time_Steps, std::max(1, target));
    Draw_Time_Axis(f.SENSMonHiddenC, f.SENSMonPBC, s0, s1, step, true);
}

void MET_Chart::draw_value_axes(int chart, std::int32_t min, std::int32_t max) {
    // The chart number is tested before it indexes the controls, and Form1 before their pointers
    // are dereferenced.
    if (!Form1 || chart < 0 || chart >= met::Quantities) return;
    const Chart_Controls ctl = Controls(false)[static_cast<std::size_t>(chart)];
    const int range = std::max(1, max - min);
    Value_Axis a{chart, static_cast<double>(min), static_cast<double>(max), 1, Title_Of(chart, TempUnit)};
    a.Bottom = a.Min;
    a.Top = a.Max;
    // The step comes from the range in kelvin and is not chosen again after the conversion below,
    // so 10 K shown as 18 °F keeps the step meant for 10.
    a.Step = Step_For(Main_Value_Steps, std::max(1, range / (Form1->MainHeight > 900 ? 5 : 3)));
    if (chart == 1) {
        // The limits stay in kelvin; the axis shows them in the unit chosen. The ticks run over
        // the whole parts of the converted limits, but sit where the curve of that temperature
        // lies: measured from the converted limit itself.
        a.Bottom = Temperature_In_Unit(min, TempUnit);
        a.Top = Temperature_In_Unit(max, TempUnit);
        a.Min = std::trunc(a.Bottom);
        a.Max = std::trunc(a.Top);
        a.First_At_Or_Below = true;
    }
    Draw_Value_Axis(*ctl.Hidden, *ctl.Box, a, Page_Shown(false));
}

void MET_Chart::draw_monitor_value_axes(int chart, std::int32_t min, std::int32_t max) {
    if (!Form1 || chart < 0 || chart >= met::Quantities) return;
    const Chart_Controls ctl = Controls(true)[static_cast<std::size_t>(chart)];
    // An empty or reversed range is drawn as 5 units above min, for example 0 to 5 for 0 and 0.
    // This changes the local copy and not View24.
    if (max <= min) max = min + 5;
    const int range = max - min;
    // The monitor's temperature stays in kelvin whatever TempUnit says, as does its cursor
    // reading.
    Value_Axis a{chart, static_cast<double>(min), static_cast<double>(max), 1, Title_Of(chart, 1)};
    a.Bottom = a.Min;
    a.Top = a.Max;
    a.Step = Step_For(Monitor_Value_Steps, std::max(1, range / (Form1->MainHeight > 1000 ? 5 : 3)));
    Draw_Value_Axis(*ctl.Hidden, *ctl.Box, a, Page_Shown(true));
}

// Draws empty charts and their axes but no curve. The clearing has to come first, as it wipes both
// axis strips.
void MET_Chart::draw_chart(int reset) {
    if (!Form1) return;
    const auto controls = Controls(false);
    const bool shown = Page_Shown(false);
    for (int i : {0, 3, 1, 4, 2}) {
        const Chart_Controls& ctl = controls[static_cast<std::size_t>(i)];
        Clear_One(*ctl.Hidden, i, ctl.Box->Width(), ctl.Box->Height(), shown);
    }
    // A reset goes back to a placeholder window and the default ranges and locks the span choice.
    // Without it the current window and ranges are drawn again.
    if (reset) {
        View.WinStart = 20000000;
        View.WinEnd = 20000000 + Chosen_Span();
        Default_Ranges(View);
        Form1->SENSCB.SetItemIndex(4);
        Form1->SENSCB.SetEnabled(false);
    }
    for (int i = 0; i < met::Quantities; ++i)
        draw_value_axes(i, View.AxisMin[static_cast<std::size_t>(i)],
                        View.AxisMax[static_cast<std::size_t>(i)]);
    draw_time_axis(View.WinStart, View.WinEnd);
}

void MET_Chart::draw_monitor() {
    if (!Form1) return;
    const auto controls = Controls(true);
    const bool shown = Page_Shown(true);
    for (int i = 0; i < met::Quantities; ++i) {
        const Chart_Controls& ctl = controls[static_cast<std::size_t>(i)];
        Clear_One(*ctl.Hidden, i, ctl.Box->Width(), ctl.Box->Height(), shown);
    }
    // A re-layout (FormCreated 0) keeps the window and the ranges: the display thread draws the
    // samples again in them.
    if (Form1->FormCreated) {
        // The two numbers are 86,400 s apart, one day.
        View24.WinStart = 20000000;
        View24.WinEnd = 20086400;
        Default_Ranges(View24);
    }
    for (int i = 0; i < met::Quantities; ++i)
        draw_monitor_value_axes(i, View24.AxisMin[static_cast<std::size_t>(i)],
                                View24.AxisMax[static_cast<std::size_t>(i)]);
    draw_monitor_time_axis(View24.WinStart, View24.WinEnd);
}

void MET_Chart::reset_monitor() {
    // -1 marks the ring as empty, and Curve_Points returns no pixels for it. It is stored before
    // the redraw so that old samples are not drawn into the cleared charts.
    METWin.Ring24.Last.store(-1);
    draw_monitor();
}

// Refits the main window to the chosen span around the samples kept. With no sample, or no
// readable span, nothing changes.
void MET_Chart::options_changed() {
    const int span = Chosen_Span();
    const std::int32_t last = METWin.Ring.Last.load();
    if (last > 0 && span > 0) {
        const std::int32_t oldest = METWin.Ring.Time[METWin.Ring.Slot(METWin.Ring.Oldest())];
        const std::int32_t newest = METWin.Ring.Time[METWin.Ring.Slot(last)];
        // A tenth of the span is left free on the right for samples to come. With a span of 1000
        // and the newest sample at 5000 the window is 4100 to 5100.
        View.WinEnd = newest + span / 10;
        View.WinStart = View.WinEnd - span;
        // If the samples do not reach back that far, the window starts at the oldest instead of
        // showing an empty left part: with the oldest at 4600 it becomes 4600 to 5600.
        if (oldest > View.WinStart) {
            View.WinStart = oldest;
            View.WinEnd = oldest + span;
        }
        // The new window is stored before the request is posted, so the display thread finds it
        // when it answers.
        live::Post_Request(METWin.DispFlags, met::Request_Redraw, METWin.hStartDispMET);
    } else if (last == 0 && span > 0) {
        View.WinStart = METWin.Ring.Time[0];
        View.WinEnd = View.WinStart + span;
        draw_time_axis(View.WinStart, View.WinEnd);
    }
}

void MET_Chart::set_time_range(int hours) {
    // Texts 15, 16, 17 and 19 of the text table name 3, 6, 12 and 24 hours.
    if (Form1) {
        Form1->METDisplayHours = hours;
        // The integer division picks the entry: 3 / 6 = 0 gives text 15, 6 gives 16, 12 gives 17
        // and 24 gives 19. The clamp keeps other hours within this stretch of the table.
        Form1->SENSTSGB.SetCaption(
            Form1->TextTable[static_cast<std::size_t>(15 + std::clamp(hours, 0, 24) / 6)]);
    }
    const std::int32_t span = hours * 3600;
    const std::int32_t last = METWin.Ring24.Last.load();
    // Below two samples the caption and the stored hours have changed, but the window stays and no
    // redraw is requested.
    if (last <= 0) return;
    const std::int32_t oldest = METWin.Ring24.Time[METWin.Ring24.Slot(METWin.Ring24.Oldest())];
    // Placed as in options_changed: for 24 hours the window ends 8640 s after the newest sample,
    // unless the oldest one lies inside it and becomes its start.
    View24.WinEnd = METWin.Ring24.Time[METWin.Ring24.Slot(last)] + span / 10;
    View24.WinStart = View24.WinEnd - span;
    if (oldest > View24.WinStart) {
        View24.WinStart = oldest;
        View24.WinEnd = oldest + span;
    }
    live::Post_Request(METWin.DispFlags24, met::Request_Redraw, METWin.hStartDispMET24);
}

// A keep of 0 moves on through K, °C, °F and back to K; other values keep the unit and just
// refresh the button and the axis.
void MET_Chart::change_temperature_unit(std::int32_t keep) {
    if (keep == 0) TempUnit = TempUnit % 3 + 1;
    // Needed before the lookup below, which has entries for 0 to 3.
    TempUnit = std::clamp(TempUnit, 1, 3);
    // The button names the unit its next click selects.
    static const char* const Next_Unit[4] = {"", "C", "F", "K"};
    if (Form1) Form1->Temp_Unit.SetCaption(Next_Unit[TempUnit]);
    // The limits and samples stay in kelvin, so a change of unit moves no point of the curve, and
    // redrawing the axis is enough.
    draw_value_axes(1, View.AxisMin[1], View.AxisMax[1]);
}

namespace {

// Charts 0 and 1 share their place with 3 and 4, so one pair is hidden as the other is shown;
// chart 2 is left alone. Without the main window the boxes are null and nothing is done.
void Show_Pair(bool monitor, std::uint8_t mode) {
    const auto controls = Controls(monitor);
    if (!controls[0].Box) return;
    const bool wind = mode == 1;
    for (int i : {0, 1}) controls[static_cast<std::size_t>(i)].Box->SetVisible(!wind);
    for (int i : {3, 4}) controls[static_cast<std::size_t>(i)].Box->SetVisible(wind);
}

}  // namespace

void MET_Chart::toggle_wind_display(std::uint8_t mode) {
    WindDisplay = mode == 1 ? 1 : 2;
    // The caption names the pair that the next click brings back, not the one now shown.
    if (Form1) Form1->TogWindBut.SetCaption(WindDisplay == 1 ? "P / T" : "WS / WD");
    Show_Pair(false, WindDisplay);
}

void MET_Chart::toggle_monitor_wind_display(std::uint8_t mode) {
    WindDisplay24 = mode == 1 ? 1 : 2;
    // The monitor's switch is narrow: a letter for the wind pair, two for the other.
    if (Form1) Form1->Tog24WindBut.SetCaption(WindDisplay24 == 1 ? "PT" : "W");
    Show_Pair(true, WindDisplay24);
}

void MET_Chart::show_cursor_value(int chart, int x, int y) {
    // A repeated event at the position last read is ignored, which saves placing the labels again.
    if (!Form1 || chart < 0 || chart >= met::Quantities || (x == LastMouseX && y == LastMouseY)) return;
    TForm1& f = *Form1;
    const Chart_Controls ctl = Controls(false)[static_cast<std::size_t>(chart)];
    const Cursor_Readout r = Cursor_At(View, chart, x, y, {ctl.Box->Width(), ctl.Box->Height()}, TempUnit);
    if (!r.Inside) return;
    f.TSCursor.SetCaption(r.Value);
    f.TSCursor2.SetCaption(r.Time);
    readout::Place_Pair(f.TSCursor, f.TSCursor2, ctl.Box, x, y, false);
    f.TSCursor.BringToFront();
    f.TSCursor2.BringToFront();
    // chart % 3 gives charts 0 and 3 one slot and charts 1 and 4 another, which works because
    // Show_Pair shows one of each at a time.
    readout::Mark_Shown(TForm1::MainCursorSlot + chart % 3);
    // Recorded after a reading was shown; a pointer outside the plot leaves the last position as
    // it was.
    LastMouseX = x;
    LastMouseY = y;
}

void MET_Chart::show_monitor_cursor_value(int chart, int x, int y) {
    if (!Form1 || chart < 0 || chart >= met::Quantities || (x == LastMouseX && y == LastMouseY)) return;
    TForm1& f = *Form1;
    const Chart_Controls ctl = Controls(true)[static_cast<std::size_t>(chart)];
    // Unit 1 reads kelvin, to match the monitor's axis.
    const Cursor_Readout r = Cursor_At(View24, chart, x, y, {ctl.Box->Width(), ctl.Box->Height()}, 1);
    if (!r.Inside) return;
    // Three pairs of labels serve five charts: the wind charts 3 and 4 borrow those of pressure
    // and temperature, whose place they take.
    plat::Label* const pairs[3][2] = {
        {&f.PCursor, &f.PCursor2}, {&f.TempCursor, &f.TempCursor2}, {&f.HCursor, &f.HCursor2}};
    plat::Label& first = *pairs[chart % 3][0];
    plat::Label& second = *pairs[chart % 3][1];
    first.SetCaption(r.Value);
    second.SetCaption(r.Time);
    readout::Place_Pair(first, second, ctl.Box, x, y, true);
    first.BringToFront();
    second.BringToFront();
    readout::Mark_Shown(TForm1::MonitorCursorSlot + chart % 3);
    LastMouseX = x;
    LastMouseY = y;
}
