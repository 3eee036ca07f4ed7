/*
 * Paints the colour legend, the map title and the azimuth or elevation scan charts on a canvas,
 * and turns a pointer position on such a chart back into an angle. A chart is polar: a value's
 * distance from the centre grows linearly from the low to the high end of the range, and the scan
 * angle sets the direction. Draw_Scan_Chart paints the frame first, stops there if the range is
 * unusable, then adds the mean circle, the rings with labels and the curve on top. The drawing
 * functions share the canvas's pen, brush and font, so the order in which these are set matters.
 */
#include "viewers/skymaps/SkyMapDrawing.h"

#include <algorithm>
#include <cmath>

#include "base/LayoutWords.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"

namespace skymap {

namespace {

constexpr plat::Color Legend_Grey = plat::Rgb(153, 153, 153);
constexpr float Pi_F = 3.1415927f;

// The pixel of value radius r at screen angle theta (radians), y growing downward.
plat::Point At_Angle(const maps::Polar_Geometry& g, double r, float theta, bool below) {
    const float c = std::cos(theta), s = std::sin(theta);
    return {static_cast<int>(std::trunc(g.Cx + r * c)),
            static_cast<int>(std::trunc(below ? g.Cy + r * s : g.Cy - r * s))};
}

// Maps lo to 0 and hi to R, truncated to whole pixels: v = 15 in 10 .. 20 with R = 200 gives 100.
// Values outside the range give radii below 0 or above R, which callers clamp where needed. lo and
// hi must differ; Draw_Scan_Chart checks Usable_Range first.
double Radius_Of(double v, double lo, double hi, int R) {
    return std::trunc((v - lo) / (hi - lo) * R);
}

void Draw_Chart_Frame(plat::Canvas& c, const maps::Polar_Geometry& g, bool azimuth) {
    Draw_Map_Title(c, Program_Text(azimuth ? layout_word::Azimuth_Scan : layout_word::Elevation_Scan));
    c.Pen.Color = plat::colors::Black;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Width = 1;
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = maps::polar_colours::Sky;
    c.Ellipse(g.Cx - g.R, g.Cy - g.R, g.Cx + g.R + 1, g.Cy + g.R + 1);
    c.MoveTo(g.Cx - g.R, g.Cy);
    c.LineTo(g.Cx + g.R, g.Cy);
    c.MoveTo(g.Cx, azimuth ? g.Cy - g.R : g.Cy);
    c.LineTo(g.Cx, g.Cy + g.R);
}

}  // namespace

void Draw_Legend(plat::Canvas& c, double lo, double hi, const Legend_Style& s,
                 std::span<const plat::Color> palette) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = Legend_Grey;
    c.FillRect({0, 0, Legend_Width, Legend_Height});
    // Box k takes colour 44 - k, so the last colour lands on top. A palette with fewer than 45
    // entries ends the loop at once and leaves the column grey.
    for (int k = 0; k < maps::Scale_Colours && static_cast<std::size_t>(44 - k) < palette.size(); ++k) {
        c.Brush.Color = palette[static_cast<std::size_t>(44 - k)];
        c.FillRect({5, 40 + 10 * k, 21, 50 + 10 * k});
    }
    c.Font.Name = "Arial";
    c.Font.Height = -11;
    c.Font.Color = plat::colors::Blue;
    c.Brush.Color = Legend_Grey;
    c.TextOut(15, 4, s.Name);
    c.TextOut(4, 16, s.Unit);
    c.Pen.Color = plat::colors::Black;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Width = 1;
    // Ten labels span nine steps: 0 .. 90 is written 90, 80 .. 0. The ticks at y 40, 90 .. 490
    // meet box edges, five colours apart.
    const double step = (hi - lo) / 9;
    for (int k = 0; k < 10; ++k) {
        // The lowest label is the minimum itself (repeated subtraction would write 0 as -0.0).
        const double v = k == 9 ? lo : hi - k * step;
        const int y = 34 + 50 * k;
        c.MoveTo(21, y + 6);
        c.LineTo(27, y + 6);
        c.TextOut(27, y, Sprintf(s.Format, v));
    }
}

void Draw_Map_Title(plat::Canvas& c, const std::string& title) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = maps::polar_colours::Background;
    c.Font.Name = "Arial";
    // Set before the widths below are measured, since they depend on the font size.
    c.Font.Height = -21;
    c.Font.Color = plat::colors::Yellow;
    // The band behind the title, wide enough for the widest title a language gives it.
    const int width = std::max(c.TextWidth("Azim. Scan      "), c.TextWidth(title + "  "));
    c.FillRect({20, 20, 20 + width, 20 + c.TextHeight("A")});
    c.TextOut(20, 20, title);
    // Back to the small size, which the ring labels of a scan chart rely on.
    c.Font.Height = -11;
}

// The comparisons also reject a reversed range, whose difference is negative.
bool Usable_Range(double lo, double hi, const Chart_Style& s) {
    return std::isfinite(lo) && std::isfinite(hi) && std::fabs(lo) < 1e6 && std::fabs(hi) < 1e6 &&
           hi - lo > (s.Lwp ? 1.0 : 0.1);
}

double Ring_Step(double d, const Chart_Style& s) {
    struct Row {
        double upTo, step, lwpStep;
    };
    static constexpr Row rows[] = {{0.1, 0, 0},     {0.5, 0.1, 0}, {1, 0.2, 0},      {2, 0.4, 1},
                                   {5, 1, 1},       {10, 2, 2},    {20, 4, 4},       {50, 10, 10},
                                   {100, 20, 20},   {300, 50, 50}, {1000, 100, 100}, {2000, 200, 400},
                                   {5000, 200, 800}};
    // The first row whose limit reaches d decides: d = 35 falls in the row up to 50 and gives 10.
    for (const Row& r : rows)
        if (d <= r.upTo) return s.Lwp ? r.lwpStep : r.step;
    return s.Lwp ? 1000 : 200;
}

std::vector<double> Ring_Values(double lo, double hi, const Chart_Style& s) {
    std::vector<double> out;
    if (!Usable_Range(lo, hi, s)) return out;
    const float step = static_cast<float>(Ring_Step(static_cast<float>(hi - lo), s));
    if (!(step > 0)) return out;
    // For 12 .. 47 the step is 10 and the base 10, which lies below lo, so the rings are 20, 30
    // and 40. The tolerance below keeps a base that misses lo through float rounding alone.
    const float base = static_cast<float>(std::trunc(lo / step)) * step;
    float v = std::fabs(base - lo) < (s.Lwp ? 0.01 : 0.001) ? base : base + step;
    // hi itself gets no ring, as it coincides with the disc's edge. The size limit bounds wide
    // ranges: 0 .. 20000 in steps of 200 would otherwise give 100 rings.
    for (; v < hi && out.size() < Max_Rings; v += step) out.push_back(v);
    return out;
}

std::pair<double, double> Auto_Scan_Range(Display d, double min, double max, double spread) {
    double lo = min, hi = max;
    if (min < 0) {
        const double span = max - min;
        lo = min - 0.5 * span;
        hi = max + 0.3 * span;
    } else if (d == Display::Azimuth_Chart) {
        lo = static_cast<float>(0.5 * min);
        hi = static_cast<float>(1.3 * max);
    }
    // Tests the span of the data, not the widened range: a constant 5 in an elevation scan with
    // spread 1 gives 5 .. 6.
    if (max - min < spread) hi += spread;
    return {lo, hi};
}

void Draw_Scan_Chart(plat::Canvas& c, const maps::Polar_Geometry& g, const Built_Map& m, double lo, double hi,
                     const Chart_Style& s) {
    const bool azimuth = m.Shown == Display::Azimuth_Chart;
    Draw_Chart_Frame(c, g, azimuth);
    if (!Usable_Range(lo, hi, s)) return;
    const int R = g.R;
    // With a solid brush each larger ring would paint over the smaller ones and the mean circle.
    c.Brush.Style = plat::BrushStyle::Clear;
    if (azimuth && m.Any) {
        c.Pen.Color = plat::colors::Red;
        c.Pen.Style = plat::PenStyle::Dash;
        const int rm =
            static_cast<int>(std::clamp(Radius_Of(m.Mean, lo, hi, R), 0.0, static_cast<double>(R)));
        c.Ellipse(g.Cx - rm, g.Cy - rm, g.Cx + rm + 1, g.Cy + rm + 1);
    }
    c.Pen.Color = plat::colors::Black;
    c.Pen.Style = plat::PenStyle::Dash;
    c.Font.Color = plat::colors::Black;
    for (double v : Ring_Values(lo, hi, s)) {
        const int r = static_cast<int>(Radius_Of(v, lo, hi, R));
        if (azimuth)
            c.Ellipse(g.Cx - r, g.Cy - r, g.Cx + r + 1, g.Cy + r + 1);
        else
            c.Arc(g.Cx - r, g.Cy - r, g.Cx + r + 1, g.Cy + r + 1, g.Cx - r, g.Cy, g.Cx + r, g.Cy);
        const std::string label = Sprintf("%4.1f", v);
        c.Brush.Style = plat::BrushStyle::Solid;
        c.Brush.Color = maps::polar_colours::Sky;
        c.TextOut(g.Cx - c.TextWidth(label) - 3, g.Cy + r - 16, label);
        c.Brush.Style = plat::BrushStyle::Clear;
    }
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Color = plat::colors::Blue;
    c.Pen.Width = 2;
    std::vector<plat::Point> curve;
    for (std::size_t i = 0; i < m.Value.size(); ++i) {
        // A skipped sample leaves no gap; the line joins its neighbours.
        if (!std::isfinite(m.Value[i])) continue;
        const double r = std::clamp(Radius_Of(m.Value[i], lo, hi, R), 0.0, static_cast<double>(R));
        if (azimuth) {
            // The quarter turn puts azimuth 0 at the top, and angles grow anticlockwise: 90
            // degrees becomes 180 on screen, left of the centre.
            curve.push_back(At_Angle(g, r, m.Az[i] * (1.0f / 180.0f) * Pi_F + 1.5707964f, false));
        } else {
            // Samples beyond the zenith (on the opposite azimuth) fall on the far side.
            const float e = std::fabs(m.Az[0] - m.Az[i]) > 0.1f ? 180.0f - m.El[i] : m.El[i];
            // A sample at elevation 60 on the opposite azimuth is drawn at 120 degrees, in the
            // left half.
            curve.push_back(At_Angle(g, r, e * (1.0f / 180.0f) * Pi_F, s.Lwp));
        }
    }
    if (curve.size() >= 2) c.Polyline(curve);
    c.Pen.Width = 1;
    c.Brush.Style = plat::BrushStyle::Solid;
}

// fraction is the distance from the centre over R, so the value there is lo + fraction * (hi -
// lo). It may already be written when the result is false, so callers must test the result first.
// A point 100 left of and 100 above the centre with R = 200 gives fraction 0.707 and, on a non-LWP
// elevation chart, 135 degrees.
bool Chart_Angle(const maps::Polar_Geometry& g, Display d, const Chart_Style& s, int x, int y, double& angle,
                 double& fraction) {
    const double dx = x - g.Cx, dy = g.Cy - y, r = std::hypot(dx, dy);
    if (g.R <= 0 || !(r < g.R)) return false;
    fraction = r / g.R;
    if (d == Display::Azimuth_Chart) {
        maps::Sky_Direction dir;
        g.Direction_At(x, y, dir);
        angle = dir.Azimuth;
        return true;
    }
    // The elevation chart's curve lies above the diameter (LWP: below it).
    const double side = s.Lwp ? -dy : dy;
    if (side < 0) return false;
    angle = std::atan2(side, dx) * 180.0 / 3.14159265358979;
    return true;
}

}  // namespace skymap
