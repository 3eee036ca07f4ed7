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
            c.TextOut(42 - c.TextWidth(label), y - 6, label);
            Dashed(c, Value_Strip, y, W, y);
        }
    }
    Frame_Area(c, {0, 0, W, H});
    Frame_Area(c, {Value_Strip, 0, W, H - Axis_Strip});
}

// The horizontal axis: decades from lower to upper, the columns by column(v).
template <class Column>
void Horizontal_Axis(plat::Canvas& c, const std::string& title, int lower, int upper, double top,
                     Column column, bool figures) {
    const int W = c.Width(), H = c.Height();
    Set_Chart_Font(c);
    Fill_Area(c, plat::colors::Aqua, {0, H - Axis_Strip, W, H});
    c.TextOut((W - Value_Strip - c.TextWidth(title)) / 2 + Value_Strip, H - 14, title);
    for (int d = lower; d <= upper; ++d) {
        for (int k = 1; k <= 9; ++k) {
            const double v = k * std::pow(10.0, d);
            if (v > top * 1.0001) break;
            const int x = column(v);
            c.MoveTo(x, H - Axis_Strip);
            c.LineTo(x, k == 1 ? H - 25 : H - 27);
            if (k != 1) continue;
            Dashed(c, x, 0, x, H - Axis_Strip);
            const std::string label = figures ? Sprintf("%d", static_cast<int>(v)) : Sprintf("1E%d", d);
            const int w = c.TextWidth(label);
            if (x + 2 - w / 2 + w <= W) c.TextOut(x + 2 - w / 2, H - 25, label);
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
    const double scale = (H - Axis_Strip) / static_cast<double>(std::max(upper - lower, 1));
    return Plot_Pixel(H - (Log(v) - lower) * scale - 31);
}

int Time_Column(double t, int E, int W) {
    return Plot_Pixel(Log(t) * (W - Value_Strip) / std::max(E, 1) + Value_Strip);
}

int Frequency_Column(double f, int lower, double top, int W) {
    const double span = std::max(Log(top) - lower, 0.1);
    return Plot_Pixel((Log(f) - lower) * (W - Value_Strip) / span + Value_Strip);
}

void Draw_Deviation_Plot(plat::Canvas& c, const std::string& title, std::span<const double> tau,
                         std::span<const float> deviation) {
    const int W = c.Width(), H = c.Height();
    const Range r = Positive_Range(deviation);
    const int lower = r.Any() ? Lower_Decade(r.Lo) : -4, upper0 = r.Any() ? Upper_Decade(r.Hi) : 0;
    const int upper = std::clamp(upper0, lower + 1, lower + Most_Decades);
    const double longest = tau.empty() ? 3000 : *std::max_element(tau.begin(), tau.end());
    const int E = std::clamp(Time_Decades(std::max(longest, 1.0)), 1, Most_Decades);
    Fill_Area(c, plat::colors::White, {Value_Strip, 0, W, H - Axis_Strip});
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Red;
    c.SetClipRect({Value_Strip, 0, W, H - Axis_Strip});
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
    Value_Axis(c, title, lower, upper);
    Horizontal_Axis(
        c, "Time [sec]", 0, E, std::pow(10.0, E), [&](double v) { return Time_Column(v, E, W); }, true);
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
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Blue;
    c.SetClipRect({Value_Strip, 0, W, H - Axis_Strip});
    std::vector<plat::Point> line;
    for (std::size_t k = 0; k < std::min(frequency.size(), power.size()); ++k)
        if (power[k] > 0 && frequency[k] > 0)
            line.push_back(
                {Frequency_Column(frequency[k], fLower, top, W), Value_Row(power[k], lower, upper, H)});
    if (line.size() > 1) c.Polyline(line);
    c.ClearClip();
    c.Pen = plat::Pen{};
    Value_Axis(c, "log(PSD)", lower, upper);
    Horizontal_Axis(
        c, "log(F) [Hz]", fLower, Whole(Log(top)), top,
        [&](double v) { return Frequency_Column(v, fLower, top, W); }, false);
}

}  // namespace allan
