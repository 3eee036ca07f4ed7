/*
 * Turns values over time and a second axis into coloured rectangles on a canvas. Column_Walk gives
 * each record's x range, Positions_In_View picks the position pairs to draw, and Field_Axis places
 * them vertically. Fill_Pair then fills one pair of one column, asking Colour_Scale for the index
 * and Palette_Colour for the main window's colour. The legend, rain strip, contour test and
 * elevation line are separate helpers that keep no state between calls.
 */
#include "viewers/ColourField.h"

#include <algorithm>
#include <cmath>

#include "live/ChartFrame.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

namespace viewer {

namespace {

constexpr double Band_Step_Past = 0.0003;        // a band's next value lies just past its range
constexpr int Most_Bands = 4 * Palette_Colours;  // a guard: a pair never needs more bands

}  // namespace

Colour_Scale Colour_Scale::For(double lo, double hi) {
    double span = hi - lo;
    if (!(span > 0)) span = 2.0;
    // A factor just under 54 steps keeps hi itself in the last colour: for 0 .. 100 the value 50
    // gives 26.975, index 26, and 100 gives 53.95, index 53.
    return {lo, 53.95 / span};
}

int Colour_Scale::Index(double v) const {
    const double i = std::floor((v - Lo) * Factor);
    // Far-off values (a damaged record) are held to a range an int can take.
    return static_cast<int>(std::clamp(i, -1.0e6, 1.0e6));
}

plat::Color Palette_Colour(int index) {
    index = std::clamp(index, 0, Palette_Colours - 1);
    return Form1 ? Form1->ColorPalette[static_cast<std::size_t>(index)] : plat::colors::Black;
}

plat::Color Colour_Scale::Colour(double v) const {
    return Palette_Colour(Index(v));
}

Column_Walk::Column_Walk(const Chart_Geometry& g, const View& v) : start_(v.Start) {
    double span = static_cast<double>(v.End) - v.Start;
    if (!(span > 0)) span = 100;
    scale_ = g.Field_Width() / span;
}

// Each call moves previous_ on to its own x, so records must come in time order and a new drawing
// needs a new walk.
Column_Walk::Step Column_Walk::Advance(std::int32_t t, int& x0, int& x) {
    x = Plot_Pixel((static_cast<double>(t) - start_) * scale_) + Chart_Geometry::Value_Strip;
    Step step = Step::Next;
    if (first_) {
        first_ = false;
        // An Edge record gets an empty column (x0 = x) and only seeds previous_. Its x may lie
        // left of the field, which is why the next column's x0 is held to Value_Strip.
        step = t <= start_ ? Step::Edge : Step::First;
        if (step == Step::First) previous_ = Chart_Geometry::Value_Strip;
    }
    x0 = std::max(previous_, Chart_Geometry::Value_Strip);
    if (step == Step::Edge) x0 = x;
    previous_ = x;
    return step;
}

bool Positions_In_View(std::span<const float> positions, float low, float high, int& k0, int& k1) {
    const int n = static_cast<int>(positions.size());
    if (n < 2) return false;
    k0 = -1;
    for (int i = 0; i < n; ++i)
        if (positions[static_cast<std::size_t>(i)] >= low) {
            k0 = i;
            break;
        }
    if (k0 < 0) return false;
    // One step back takes in the pair that straddles low: positions 10, 20, 30, 40 with a view of
    // 15 .. 35 find k0 = 1, move it to 0, and end with k1 = 3.
    if (k0 > 0) --k0;
    k1 = n - 1;
    for (int i = 0; i < n; ++i)
        if (positions[static_cast<std::size_t>(i)] >= high) {
            k1 = i;
            break;
        }
    k1 = std::max(k1, k0);
    return k1 > k0;
}

// The axis refers to the positions without copying them, so their array must outlive it.
Field_Axis Field_Axis::For(const Chart_Geometry& g, std::span<const float> positions, float low, float high,
                           int k0, int k1) {
    double span = static_cast<double>(high) - low;
    if (!(span > 0)) span = 10.0;
    return {positions, k0, k1, low, high, g.Field_Height() / span};
}

int Field_Axis::Y_Of(const Chart_Geometry& g, double position) const {
    // Pixel rows grow downwards, so Low lands on the field's bottom row and High on row 0.
    return g.Field_Height() - Plot_Pixel((position - Low) * PixelsPerUnit);
}

// Needs k + 1 to be a valid index of both spans, which holds for the positions when k stays below
// the k1 of Positions_In_View.
plat::Color Fill_Pair(plat::Canvas& c, const Chart_Geometry& g, int x0, int x1, const Field_Axis& axis, int k,
                      std::span<const float> values, const Colour_Scale& scale) {
    plat::Color last = plat::colors::White;
    const double fk = axis.Positions[static_cast<std::size_t>(k)];
    const double fk1 = axis.Positions[static_cast<std::size_t>(k) + 1];
    const double tk = values[static_cast<std::size_t>(k)];
    const double tk1 = values[static_cast<std::size_t>(k) + 1];
    if (!std::isfinite(tk) || !std::isfinite(tk1)) return last;
    double f = fk, v = tk;
    // The lowest pair starts at axis.Low, whether that lies between the two positions or below
    // both. Positions 10 and 20 with values 100 and 200 start at 150 for Low = 15 and at 50 for
    // Low = 5.
    if (k == axis.K0) {
        const double divisor = fk1 != fk ? fk1 - fk : 1.0;
        f = axis.Low;
        v = tk + (tk1 - tk) / divisor * (axis.Low - fk);
    }
    // Each band's end is worked out from this fixed start, not from the band before, so the small
    // Band_Step_Past offsets do not add up.
    const double fs = f, vs = v, dv = tk1 - v, df = fk1 - f;
    const int top = 0, bottom = g.Field_Height();
    c.Brush.Style = plat::BrushStyle::Solid;
    for (int bands = 0; f < fk1 && bands < Most_Bands; ++bands) {
        const int i = scale.Index(v);
        const int colourIndex = std::clamp(i, 0, Palette_Colours - 1);
        // Outside the scale every band has the end colour: go straight to the scale's edge.
        const double lower = scale.Lo + (i > Palette_Colours - 1 ? Palette_Colours : i) / scale.Factor;
        const double upper = scale.Lo + (i < 0 ? 0 : i + 1) / scale.Factor;
        double end = fk1, next = tk1;
        // With Lo = 0 and Factor = 1, values 1.5 to 3.5 over positions 10 to 20 give bands ending
        // at 12.5 and 17.5, where the value passes 2 and 3; the third edge would fall at 22.5, so
        // that band stops at 20.
        if (dv > 0) {
            end = (upper - vs) * df / dv + fs;
            next = upper + Band_Step_Past;
        } else if (dv < 0) {
            end = (lower - vs) * df / dv + fs;
            next = lower - Band_Step_Past;
        }
        // Outside the scale and moving further away, no colour change can follow, so one band
        // takes the rest of the pair instead of many of the same colour.
        const bool outward = (i < 0 && dv < 0) || (i > Palette_Colours - 1 && dv > 0);
        if (dv == 0 || outward || !(end < fk1)) {
            end = fk1;
            next = tk1;
        }
        last = Palette_Colour(colourIndex);
        const int yStart = std::clamp(axis.Y_Of(g, f), top, bottom);
        const int yEnd = std::clamp(axis.Y_Of(g, end), top, bottom);
        // A band that rounds to no pixel rows, or a column without width, paints nothing, but last
        // has already taken its colour.
        if (x1 > x0 && yStart > yEnd) {
            c.Brush.Color = last;
            c.FillRect({x0, yEnd, x1, yStart});
        }
        // Rounding may put an end slightly before f; the position never moves back, and Most_Bands
        // bounds the loop in any case.
        f = std::max(end, f);
        v = next;
    }
    return last;
}

bool check_Contour_Cell(double ul, double ur, double lr, double ll, double level) {
    double lo = 1000, hi = -1000;
    for (double v : {ul, ur, lr, ll}) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return level >= lo && level <= hi;
}

void Draw_Legend_Bar(plat::Canvas& c, const std::string& title) {
    Draw_Legend_Bar(c, title, 10);
}

void Draw_Legend_Bar(plat::Canvas& c, const std::string& title, int titleX) {
    Set_Axis_Font(c);
    c.Brush.Color = plat::colors::Gray;
    c.FillRect({0, 0, c.Width(), c.Height()});
    for (int i = 0; i < Palette_Colours; ++i) {
        c.Brush.Color = Palette_Colour(i);
        // Boxes are 10 wide at a pitch of 8, so each overlaps the one before by 2, and the last
        // ends at 474, the frame's right edge.
        c.FillRect({40 + 8 * i, 5, 50 + 8 * i, 21});
    }
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({40, 5, 474, 21});
    c.Brush.Color = plat::colors::Gray;
    c.TextOut(titleX, 5, title);
    for (int i = 0; i <= 8; ++i) {
        c.MoveTo(40 + 54 * i, 21);
        c.LineTo(40 + 54 * i, 26);
    }
}

void Draw_Legend_Labels(plat::Canvas& c, double lo, double hi) {
    Draw_Legend_Labels(c, lo, hi, "%5.1f");
}

void Draw_Legend_Labels(plat::Canvas& c, double lo, double hi, const char* format) {
    Set_Axis_Font(c);
    c.Brush.Color = plat::colors::Gray;
    // Clearing starts below the ticks, which end at row 26, so labels can be redrawn for a new
    // range without redrawing the bar.
    c.FillRect({0, 27, c.Width(), c.Height()});
    const double step = (hi - lo) * 0.125;
    for (int i = 0; i <= 8; ++i) {
        const std::string label = Sprintf(format, lo + i * step);
        c.TextOut(40 + 54 * i - c.TextWidth(label) / 2, 27, label);
    }
}

void Draw_Rain_Column(plat::Canvas& c, int x0, int x1, std::uint8_t flag) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = (flag & 1) ? plat::colors::Blue : plat::colors::Gray;
    c.FillRect({x0, 0, x1, c.Height()});
}

void Draw_Elevation_Segment(plat::Canvas& c, const Chart_Geometry& g, int x0, int y0, int x1, int y1) {
    const int bottom = g.Field_Height();
    // Past this test at most one end lies below the field, so clip has an end inside to move
    // towards.
    if (y0 > bottom && y1 > bottom) return;
    // An end below the field moves along the line to its bottom edge.
    auto clip = [&](int& xa, int& ya, int xb, int yb) {
        if (ya <= bottom || ya == yb) return;
        // With the bottom at 200, the line (100, 260) to (160, 140) has its first end moved to x =
        // 160 - 60 * 60 / 120 = 130.
        xa = xb + static_cast<int>((static_cast<double>(xa) - xb) * (bottom - yb) / (ya - yb));
        ya = bottom;
    };
    clip(x0, y0, x1, y1);
    clip(x1, y1, x0, y0);
    x0 = std::max(x0, Chart_Geometry::Value_Strip);
    c.Pen = plat::Pen{};
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

}  // namespace viewer
