/*
 * Paints the azimuth-time diagram onto a canvas in layers whose order matters. Draw_Diagram lays
 * down background and axes, then the scan cells, the blanked obstacle ranges, the frame and last
 * the colour bar, which covers cells that run past the right edge and picks its label colours from
 * the pixels already there. Strip_Rows gives each scan its rows and Automatic_Limits the colour
 * limits when asked for. The limits used go back to the caller in Diagram_Drawn.
 */
#include "viewers/maps2d/HovmoellerDiagram.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "viewers/maps2d/SkyGrid.h"

namespace hovm {

namespace {

// The plot is W - 35 wide (Left + Bar) and H - 20 high; the literal 35, 25, 20 and 21 in this file
// follow from these and must change with them.
constexpr int Left = 25, Bottom_Strip = 20, Bar = 10;

// At 30 degrees elevation the factor is 0.5, at 90 it is 1.
float Factor(const Scan_Info& s, bool normalise) {
    return normalise ? static_cast<float>(std::sin(0.0174533 * s.Elevation)) : 1.0f;
}

void Fill(plat::Canvas& c, int x0, int y0, int x1, int y1, plat::Color colour) {
    c.Brush.Color = colour;
    c.FillRect({x0, y0, x1, y1});
}

void Draw_Axes(plat::Canvas& c, int W, int H, int range_hours) {
    c.Brush.Style = plat::BrushStyle::Solid;
    Fill(c, 0, 0, W, H, plat::colors::White);
    Fill(c, 0, 0, Left, H, plat::colors::Aqua);
    Fill(c, 0, H - Bottom_Strip, W, H, plat::colors::Aqua);
    c.Pen.Color = plat::colors::Black;
    c.Font.Name = "Arial";
    c.Font.Height = -11;
    c.Font.Color = plat::colors::Blue;
    c.Brush.Style = plat::BrushStyle::Clear;
    for (int a = 0; a <= 360; a += 10) {
        // At W = 395 a degree is one pixel, so 90 degrees falls on x 115. The cells use the same
        // scale.
        const int x = static_cast<int>(a * (W - 35) / 360.0 + Left);
        c.MoveTo(x, H - Bottom_Strip);
        c.LineTo(x, H - Bottom_Strip + (a % 90 == 0 ? 8 : 4));
        const char* letter = a % 360 == 0 ? "N" : a == 90 ? "W" : a == 180 ? "S" : a == 270 ? "E" : nullptr;
        if (letter) c.TextOut(x - (a == 90 ? 5 : 3), H - 13, letter);
    }
    const int step = Time_Tick_Step(range_hours, H);
    const int range = range_hours * 3600;
    for (int t = 0; t < range; t += step) {
        // Time 0 is the lowest plot row, H - 21, and later times lie higher up.
        const int y = static_cast<int>((H - 21) - static_cast<double>(t) * (H - 20) / range);
        const bool hour = t % 3600 == 0;
        c.MoveTo(Left, y);
        c.LineTo(hour ? 19 : 22, y);
        if (hour) {
            const std::string text = Sprintf("%d", t / 3600);
            c.TextOut(18 - c.TextWidth(text), y - 6, text);
        }
    }
    c.Brush.Style = plat::BrushStyle::Solid;
}

void Frame(plat::Canvas& c, int x0, int y0, int x1, int y1) {
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({x0, y0, x1, y1});
}

void Draw_Colour_Bar(plat::Canvas& c, int W, int H, double lo, double hi,
                     std::span<const plat::Color> palette) {
    double span = hi - lo;
    // Keeps the divisions below from a zero span when the limits are equal.
    if (std::fabs(span) < 0.05) span = 0.05;
    // 44.95 rather than 45 keeps the upper limit itself in the last colour, index 44.
    const double factor = 44.95 / span, dv = (hi - lo) / (H - 20);
    double v = lo;
    for (int y = H - 21; y >= 1; --y, v += dv) {
        const int k = std::clamp(static_cast<int>((v - lo) * factor), 0, maps::Scale_Colours - 1);
        c.Pen.Color = palette[static_cast<std::size_t>(k)];
        c.MoveTo(W - Bar, y);
        c.LineTo(W, y);
    }
    c.Pen.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Clear;
    // Seven labels at the inner eighths of the span: limits 0 and 8 give 1 to 7.
    const double labelStep = span * 0.125, pixels = (H - 21) / span;
    v = lo + labelStep;
    for (int i = 0; i < 7; ++i, v += labelStep) {
        const int y = static_cast<int>((H - 21) - (v - lo) * pixels);
        c.MoveTo(W - Bar, y);
        c.LineTo(W, y);
        const std::string text = Sprintf(std::fabs(v) < 10 ? "%5.2f" : "%5.1f", v);
        // The label takes the inverse of the colour at its right end, to stand out from the cells
        // beneath; without an image to read, white is assumed and the text is black.
        const plat::Image32* image = c.Target();
        const plat::Color under = image && y >= 0 && y < H ? image->Pixel(W - 12, y) : plat::colors::White;
        c.Font.Color = ~under & 0xFFFFFF;
        c.TextOut(W - 12 - c.TextWidth(text), y - 6, text);
    }
    c.Brush.Style = plat::BrushStyle::Solid;
    Frame(c, W - Bar - 1, 0, W, H - 20);
}

}  // namespace

std::int32_t Range_Seconds(int hours) {
    return std::clamp(hours, 3, 24) * 3600;
}

int Time_Tick_Step(int range_hours, int height) {
    // 72000 is 3600 seconds times 20 pixels. For 3 hours at height 320 the target is 216000 / 300
    // = 720 s, so the step is 900 s, or 25 pixels.
    const int target = static_cast<int>(range_hours * 72000.0 / std::max(1, height - 20));
    for (int step : {300, 600, 900, 1200, 1800, 3600, 7200, 10800})
        if (step >= target) return step;
    return 10800;
}

// The view must hold at least one scan and i must lie within it. At H = 320 and a range of 10800
// s, scans at 0, 900 and 1800 s put the middle one between 450 and 1350 s: bottom 300 - 12 = 288,
// top 300 - 37 = 263.
void Strip_Rows(const Scan_View& v, std::size_t i, int H, std::int32_t range, int& top, int& bottom) {
    const double ys = static_cast<double>(H - 20) / range;
    const std::int64_t t0 = v.Scans.front().Time;
    auto t = [&](std::size_t k) { return static_cast<std::int64_t>(v.Scans[k].Time); };
    // Midpoints as t(i) + (t(j) - t(i)) / 2, which no sample time can overflow.
    auto row = [&](std::int64_t seconds) { return (H - 20) - static_cast<int>(std::trunc(seconds * ys)); };
    const std::size_t last = v.Scans.size() - 1;
    // A lone scan has no neighbour to set its height, so it gets 450 s. The newest of several
    // reaches past its time by half the gap before it.
    if (last == 0)
        top = row(450);
    else if (i == last)
        top = row((t(i) - t(i - 1)) / 2 + t(i) - t0);
    else
        top = row(t(i) + (t(i + 1) - t(i)) / 2 - t0);
    // The same midpoint as the top of scan i - 1, so that neighbouring strips meet without a gap
    // or overlap.
    bottom = i == 0 ? H - 20 : row(t(i - 1) + (t(i) - t(i - 1)) / 2 - t0);
    // A scan thinner than a pixel row (a day of scans every 15 s is 0.07 px each) still takes
    // one: a newer scan drawn over it at the same row wins, and the diagram shows no gaps.
    top = std::clamp(std::min(top, bottom - 1), 0, H - 21);
    // Keeps the strip a row high after the clamp too: one that lies wholly above the plot ends up
    // in row 0.
    bottom = std::max(bottom, top + 1);
}

// The values passed in lo and hi are not used; the first valid sample replaces both.
void Automatic_Limits(const Scan_View& v, bool normalise, double& lo, double& hi) {
    bool any = false;
    for (std::size_t i = 0; i < v.Scans.size(); ++i) {
        const float f = Factor(v.Scans[i], normalise);
        for (int j = 0; j < v.Scans[i].Positions; ++j) {
            const float stored = v.Values[v.Offsets[i] + static_cast<std::size_t>(j)];
            // The marker is tested as stored: normalised, it could pass for a value.
            if (!(stored > -900.0f)) continue;
            const double x = stored * f;
            lo = any ? std::min(lo, x) : x;
            hi = any ? std::max(hi, x) : x;
            any = true;
        }
    }
    if (!any) {
        lo = -1000;
        hi = 0;
    }
}

Diagram_Drawn Draw_Diagram(plat::Canvas& c, int W, int H, const Scan_View& v, const Diagram_Settings& s,
                           std::span<const plat::Color> palette) {
    Diagram_Drawn d;
    // Too small a canvas or too short a palette leaves the canvas untouched and Any false.
    if (W < 60 || H < 60 || palette.size() < static_cast<std::size_t>(maps::Scale_Colours)) return d;
    Draw_Axes(c, W, H, s.Range_Hours);
    d.Lo = s.Lo;
    d.Hi = s.Hi;
    if (!v.Scans.empty()) {
        if (s.Auto) Automatic_Limits(v, s.Normalise, d.Lo, d.Hi);
        d.Any = true;
        d.Base_Time = v.Scans.front().Time;
        // Equal limits would leave the colour index no span to divide by.
        const double span = d.Hi - d.Lo == 0 ? 10.0 : d.Hi - d.Lo;
        const double xs = (W - 35) / 360.0;
        const std::int32_t range = Range_Seconds(s.Range_Hours);
        c.Brush.Style = plat::BrushStyle::Solid;
        for (std::size_t i = 0; i < v.Scans.size(); ++i) {
            const Scan_Info& scan = v.Scans[i];
            int top = 0, bottom = 0;
            Strip_Rows(v, i, H, range, top, bottom);
            const float f = Factor(scan, s.Normalise);
            for (int j = 0; j < scan.Positions; ++j) {
                const float stored = v.Values[v.Offsets[i] + static_cast<std::size_t>(j)];
                // Worked out from AzMin each time, so that rounding does not add up along the
                // scan.
                const double a = scan.AzMin + j * static_cast<double>(scan.AzStep);
                // A position beyond the circle, or wider than it (a damaged angle), has no column.
                if (!(a >= 0 && a <= 360 && scan.AzStep <= 360)) continue;
                // Stays grey for the missing marker and for NaN, which fails the test below.
                plat::Color colour = Missing_Colour;
                if (stored > -900.0f) {
                    const int k = maps::Colour_Index(stored * f, d.Lo, d.Lo + span);
                    colour = palette[static_cast<std::size_t>(k)];
                }
                // The cell is centred on its azimuth. At W = 395 a 10 degree cell at 0 spans x 20
                // to 30: the 5 pixels left of the plot go to 380 to 385, and 25 to 30 is filled
                // here.
                int x1 = static_cast<int>(std::trunc((a - scan.AzStep / 2.0) * xs)) + Left;
                const int x2 = std::min(W, static_cast<int>(std::trunc((a + scan.AzStep / 2.0) * xs)) + Left);
                if (x1 < Left) {
                    // The part left of azimuth 0 belongs just left of 360 (x W - 10), not under
                    // the colour bar.
                    Fill(c, W - Bar - (Left - x1), top, W - Bar, bottom, colour);
                    x1 = Left;
                }
                Fill(c, x1, top, x2, bottom, colour);
            }
        }
    }
    const double xs = (W - 35) / 360.0;
    // Painted over the finished cells, so blanked values still count for the automatic limits. A
    // range whose minimum is not below its maximum is passed over.
    for (std::size_t r = 0; r < 3; ++r)
        if (s.Obst_On[r] && s.Obst_Min[r] < s.Obst_Max[r])
            Fill(c, static_cast<int>(s.Obst_Min[r] * xs + 25.0), 0,
                 static_cast<int>(s.Obst_Max[r] * xs + 25.0), H - 20, plat::colors::White);
    Frame(c, Left, 0, W, H - 20);
    Draw_Colour_Bar(c, W, H, d.Lo, d.Hi, palette);
    Frame(c, 0, 0, W, H);
    return d;
}

}  // namespace hovm
