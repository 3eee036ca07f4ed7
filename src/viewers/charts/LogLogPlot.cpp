#include "viewers/charts/LogLogPlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"

namespace allan {

namespace {

constexpr int Value_Strip = 50, Axis_Strip = 30;
constexpr int Most_Decades = 40;  // a wider range is drawn as the last 40 decades
// The axes' ends lie inside the frame by these margins, so that a cross on the first or last
// decade and the labels of the top and bottom decades stand whole inside it; on the right the
// margin takes half the widest time label, centred under its tick.
constexpr int Inset = 8, Right_Inset = 18;

// The plot's frame, its lines included, and the span of the axes inside it.
plat::Rect Frame(int W, int H) {
    return {Value_Strip, 0, W, H - Axis_Strip};
}
int Axis_Left() {
    return Value_Strip + Inset;
}
int Axis_Right(int W) {
    return W - 1 - Right_Inset;
}
int Axis_Top() {
    return Inset;
}
int Axis_Bottom(int H) {
    return H - Axis_Strip - 1 - Inset;
}
// Inside the frame's lines: where values are drawn.
plat::Rect Inner(int W, int H) {
    const plat::Rect f = Frame(W, H);
    return {f.Left + 1, f.Top + 1, f.Right - 1, f.Bottom - 1};
}

double Log(double v) {
    return std::log10(v);
}

// A value within 0.001 of a whole number counts as that number.
int Whole(double x) {
    const double t = std::trunc(std::fabs(x) + 0.001);
    return static_cast<int>(x < 0 ? -t : t);
}

struct Range {
    double Lo = 1e20, Hi = -1;
    bool Any() const { return Hi > 0; }
};

Range Positive_Range(std::span<const float> values) {
    Range r;
    for (float v : values)
        if (std::isfinite(v) && v > 0)
            r.Lo = std::min(r.Lo, static_cast<double>(v)), r.Hi = std::max(r.Hi, static_cast<double>(v));
    if (r.Any() && r.Hi - r.Lo < 0.0001) r.Hi = r.Lo + 0.0001;
    return r;
}

void Dashed(plat::Canvas& c, int x0, int y0, int x1, int y1) {
    c.Pen = plat::Pen{};
    c.Pen.Style = plat::PenStyle::Dash;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.Pen = plat::Pen{};
}

void Value_Axis(plat::Canvas& c, const std::string& title, int lower, int upper) {
    const int W = c.Width(), H = c.Height();
    Set_Chart_Font(c);
    Fill_Area(c, plat::colors::Aqua, {0, 0, Value_Strip, H - 25});
    c.Font.Escapement = 900;  // read upward
    c.TextOut(3, (H + c.TextWidth(title) - Axis_Strip) / 2, title);
    c.Font.Escapement = 0;
    for (int d = lower; d <= upper; ++d) {
        for (int k = 1; k <= (d == upper ? 1 : 9); ++k) {
            const int y = Value_Row(k * std::pow(10.0, d), lower, upper, H);
            c.MoveTo(49, y);
            c.LineTo(k == 1 ? 42 : 44, y);
            if (k != 1) continue;
            const std::string label = Sprintf("1E%d", d);
            c.TextOut(42 - c.TextWidth(label), y - c.TextHeight(label) / 2, label);
            Dashed(c, Value_Strip, y, W, y);
        }
    }
    Frame_Area(c, {0, 0, W, H});
    Frame_Area(c, Frame(W, H));
}

// The horizontal axis: decades from lower to upper, the columns by column(v).
template <class Column>
void Horizontal_Axis(plat::Canvas& c, const std::string& title, int lower, int upper, double top,
                     Column column, bool figures) {
    const int W = c.Width(), H = c.Height();
    Set_Chart_Font(c);
    Fill_Area(c, plat::colors::Aqua, {0, H - Axis_Strip, W, H});
    c.TextOut((W - Value_Strip - c.TextWidth(title)) / 2 + Value_Strip, H - 14, title);
    // Figures (1, 10, 100 ...) while the widest of them fits a decade, else powers of ten: the
    // labels of a long axis stay apart.
    const int decade = column(std::pow(10.0, lower + 1)) - column(std::pow(10.0, lower));
    const bool spelled = figures && c.TextWidth(Sprintf("%.0f", std::pow(10.0, upper))) + 4 <= decade;
    for (int d = lower; d <= upper; ++d) {
        for (int k = 1; k <= 9; ++k) {
            const double v = k * std::pow(10.0, d);
            if (v > top * 1.0001) break;
            const int x = column(v);
            c.MoveTo(x, H - Axis_Strip);
            c.LineTo(x, k == 1 ? H - 25 : H - 27);
            if (k != 1) continue;
            Dashed(c, x, 0, x, H - Axis_Strip);
            const std::string label = spelled ? Sprintf("%.0f", v) : Sprintf("1E%d", d);
            // Centred under its tick, and kept whole inside the picture's edges.
            const int w = c.TextWidth(label);
            c.TextOut(std::clamp(x + 1 - w / 2, 2, std::max(2, W - 3 - w)), H - 25, label);
        }
    }
    Frame_Area(c, {0, 0, W, H});
}

}  // namespace

int Lower_Decade(double v) {
    const double x = Log(v);
    const int e = Whole(x);
    return std::fabs(x - e) > 0.001 ? e - 1 : e;
}

int Upper_Decade(double v) {
    const double x = Log(v);
    const int e = Whole(x);
    return x - e > 0.001 ? e + 1 : e;
}

int Time_Decades(double v) {
    const double x = Log(v);
    const int e = static_cast<int>(std::trunc(x + 0.001));
    return std::max(std::fabs(x - e) > 0.001 ? e + 1 : e, 1);
}

int Value_Row(double v, int lower, int upper, int H) {
    const double scale = (Axis_Bottom(H) - Axis_Top()) / static_cast<double>(std::max(upper - lower, 1));
    return Plot_Pixel(Axis_Bottom(H) - (Log(v) - lower) * scale);
}

int Time_Column(double t, int E, int W) {
    return Plot_Pixel(Axis_Left() + Log(t) * (Axis_Right(W) - Axis_Left()) / std::max(E, 1));
}

int Frequency_Column(double f, int lower, double top, int W) {
    const double span = std::max(Log(top) - lower, 0.1);
    return Plot_Pixel(Axis_Left() + (Log(f) - lower) * (Axis_Right(W) - Axis_Left()) / span);
}

void Draw_Deviation_Plot(plat::Canvas& c, const std::string& title, std::span<const double> tau,
                         std::span<const float> deviation) {
    const int W = c.Width(), H = c.Height();
    const Range r = Positive_Range(deviation);
    const int lower = r.Any() ? Lower_Decade(r.Lo) : -4, upper0 = r.Any() ? Upper_Decade(r.Hi) : 0;
    const int upper = std::clamp(upper0, lower + 1, lower + Most_Decades);
    const double longest = tau.empty() ? 3000 : *std::max_element(tau.begin(), tau.end());
    const int E = std::clamp(Time_Decades(std::max(longest, 1.0)), 1, Most_Decades);
    // The grid first, so that a cross on a decade's grid line is drawn whole over it.
    Fill_Area(c, plat::colors::White, {Value_Strip, 0, W, H - Axis_Strip});
    Value_Axis(c, title, lower, upper);
    Horizontal_Axis(
        c, "Time [sec]", 0, E, std::pow(10.0, E), [&](double v) { return Time_Column(v, E, W); }, true);
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Red;
    c.SetClipRect(Inner(W, H));
    for (std::size_t q = 0; q < std::min(tau.size(), deviation.size()); ++q) {
        if (!(deviation[q] > 0) || !(tau[q] > 0)) continue;
        const int x = Time_Column(tau[q], E, W), y = Value_Row(deviation[q], lower, upper, H);
        c.MoveTo(x, y - 3);
        c.LineTo(x, y + 4);
        c.MoveTo(x - 3, y);
        c.LineTo(x + 4, y);
    }
    c.ClearClip();
    c.Pen = plat::Pen{};
}

void Draw_Spectrum_Plot(plat::Canvas& c, std::span<const float> frequency, std::span<const float> power) {
    const int W = c.Width(), H = c.Height();
    const Range r = Positive_Range(power);
    const int lower = r.Any() ? Lower_Decade(r.Lo) : 1, upper0 = r.Any() ? Upper_Decade(r.Hi) : 5;
    const int upper = std::clamp(upper0, lower + 1, lower + Most_Decades);
    const Range f = Positive_Range(frequency);
    const double top = f.Any() ? std::max(f.Hi, 0.5) : 0.5;
    const int fLower = std::max(f.Any() ? Lower_Decade(f.Lo) : -4, Whole(Log(top)) - Most_Decades);
    Fill_Area(c, plat::colors::White, {Value_Strip, 0, W, H - Axis_Strip});
    Value_Axis(c, "log(PSD)", lower, upper);
    Horizontal_Axis(
        c, "log(F) [Hz]", fLower, Whole(Log(top)), top,
        [&](double v) { return Frequency_Column(v, fLower, top, W); }, false);
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Blue;
    c.SetClipRect(Inner(W, H));
    std::vector<plat::Point> line;
    for (std::size_t k = 0; k < std::min(frequency.size(), power.size()); ++k)
        if (power[k] > 0 && frequency[k] > 0)
            line.push_back(
                {Frequency_Column(frequency[k], fLower, top, W), Value_Row(power[k], lower, upper, H)});
    if (line.size() > 1) c.Polyline(line);
    c.ClearClip();
    c.Pen = plat::Pen{};
}

}  // namespace allan
