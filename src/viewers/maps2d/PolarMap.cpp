/*
 * Converts between sky directions and pixels of a polar map, and draws the map in layers.
 * Polar_Cells works out once which grid cell each pixel of the disc shows, so that a repaint with
 * new values needs only a colour per cell. Cell_Colours makes that list from values, mask and
 * limits, and Paint sends it to the canvas through Cell_Rows. The layers must go on in order:
 * Draw_Polar_Frame wipes the whole picture, the cells cover its grid lines, and Draw_Polar_Grid
 * puts the lines back on top.
 */
#include "viewers/maps2d/PolarMap.h"

#include <algorithm>
#include <cmath>

namespace maps {

namespace {

constexpr float Pi_F = 3.1415927f;
constexpr float Azimuth_Offset = 1.5707964f;  // screen angle of azimuth 0

// Feeds the canvas one row of colours at a time. It refers to the cell table and the colours
// without copying them, so both must outlive it, and the single row buffer is overwritten by the
// next call of Row.
class Cell_Rows final : public plat::RowSource {
  public:
    Cell_Rows(const std::vector<std::int16_t>& cells, int side, std::span<const plat::Color> colours)
        : cells_(cells), side_(side), colours_(colours), row_(static_cast<std::size_t>(side)) {}
    const plat::Color* Row(int y) override {
        const std::int16_t* in = cells_.data() + static_cast<std::ptrdiff_t>(y) * side_;
        for (int x = 0; x < side_; ++x) {
            const int cell = in[x];
            // Pixels without a cell (-1) and cells beyond the end of the colour list become None,
            // so a list shorter than the grid is not read past its end.
            row_[static_cast<std::size_t>(x)] = cell >= 0 && static_cast<std::size_t>(cell) < colours_.size()
                                                    ? colours_[static_cast<std::size_t>(cell)]
                                                    : plat::colors::None;
        }
        return row_.data();
    }

  private:
    const std::vector<std::int16_t>& cells_;
    int side_;
    std::span<const plat::Color> colours_;
    std::vector<plat::Color> row_;
};

}  // namespace

// Truncation moves a ring inward by less than a pixel: R 200 and elevation 33 give 126.67, hence
// 126. An elevation below 0 gives a radius beyond R, which callers have to limit.
int Polar_Geometry::Radius_Of(double el) const {
    return static_cast<int>(std::trunc((90.0 - el) * R / 90.0));
}

plat::Point Polar_Geometry::At(double rho, double az) const {
    // The quarter turn puts azimuth 0 at the top: azimuth 90 becomes a screen angle of 180
    // degrees, left of the centre. The y term is subtracted because pixel rows count downward.
    const float theta = static_cast<float>(az) * Pi_F / 180.0f + Azimuth_Offset;
    return {Cx + static_cast<int>(std::trunc(rho * std::cos(theta))),
            Cy - static_cast<int>(std::trunc(rho * std::sin(theta)))};
}

// The reverse of At: with the centre at (100, 100) and R 90, pixel (40, 100) is 60 pixels to the
// left, which gives elevation 30 and azimuth 90. Pixels at distance R or more are refused, and d
// is then left unchanged.
bool Polar_Geometry::Direction_At(int x, int y, Sky_Direction& d) const {
    const double dx = x - Cx, dy = Cy - y, r = std::hypot(dx, dy);
    if (R <= 0 || !(r < R)) return false;
    d.Elevation = static_cast<float>((1.0 - r / R) * 90.0);
    // At the centre the azimuth is undefined and set to 0. Elsewhere the angle less 90 lies
    // between -270 and 90, and the next line lifts negative ones: a pixel straight to the right
    // gives -90, hence 270.
    double az = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx) * 180.0 / 3.14159265358979 - 90.0;
    if (az < 0) az += 360.0;
    // A tiny negative angle plus 360 can round to 360 itself, which belongs to azimuth 0.
    if (az >= 360.0) az -= 360.0;
    d.Azimuth = static_cast<float>(az);
    return true;
}

bool Polar_Cells::Prepare(const Polar_Geometry& g, const Sky_Grid& grid) {
    // Cleared first, so that after a refusal Paint draws nothing, Cell_At gives -1 and Matches
    // stays false.
    ready_ = false;
    geometry_ = g;
    grid_ = grid;
    cells_.clear();
    if (g.R <= 0 || !Grid_Fault(grid).empty()) return false;
    const int side = 2 * g.R + 1, nEl = grid.Rows(), nAz = grid.Columns();
    const bool wraps = grid.Full_Circle();
    cells_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), -1);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            Sky_Direction d;
            if (!g.Direction_At(g.Cx - g.R + x, g.Cy - g.R + y, d)) continue;
            // The nearest grid row and column: a cell reaches half a step either side of its angle.
            const double iEl = std::floor((d.Elevation - grid.ElMin) / grid.ElStep + 0.5);
            double rel = d.Azimuth - grid.AzMin;
            // Brings the angle into the range from half a step below the first column to 360
            // degrees above that. With AzMin 0 and step 10, azimuth 357 becomes -3 and falls into
            // column 0, not past the last column.
            rel -= 360.0 * std::floor((rel + grid.AzStep / 2.0) / 360.0);
            double iAz = std::floor(rel / grid.AzStep + 0.5);
            // On a full circle a column past the last one starts again at the first; on a partial
            // scan such a pixel stays without a cell.
            if (wraps && iAz >= nAz) iAz -= nAz;
            if (iEl < 0 || iEl >= nEl || iAz < 0 || iAz >= nAz) continue;
            // The elevation index runs fastest, the same order as the map values: with 10 rows,
            // column 3 and row 2 give cell 32.
            cells_[static_cast<std::size_t>(y * side + x)] = static_cast<std::int16_t>(iAz * nEl + iEl);
        }
    ready_ = true;
    return true;
}

// Compares exactly. The centre counts although the table is relative to it, because Paint and
// Cell_At place the table by the stored geometry.
bool Polar_Cells::Matches(const Polar_Geometry& g, const Sky_Grid& grid) const {
    return ready_ && g.Cx == geometry_.Cx && g.Cy == geometry_.Cy && g.R == geometry_.R &&
           grid.Values() == grid_.Values();
}

int Polar_Cells::Cell_At(int x, int y) const {
    if (!ready_) return -1;
    // Shifts canvas coordinates to the corner of the table: with Cx 100 and R 90, x 10 is table
    // column 0.
    const int side = 2 * geometry_.R + 1, px = x - geometry_.Cx + geometry_.R,
              py = y - geometry_.Cy + geometry_.R;
    if (px < 0 || py < 0 || px >= side || py >= side) return -1;
    return cells_[static_cast<std::size_t>(py * side + px)];
}

void Polar_Cells::Paint(plat::Canvas& c, std::span<const plat::Color> colours) const {
    if (!ready_) return;
    const int side = 2 * geometry_.R + 1;
    Cell_Rows rows(cells_, side, colours);
    c.PutRows(geometry_.Cx - geometry_.R, geometry_.Cy - geometry_.R, side, side, rows);
}

void Draw_Polar_Grid(plat::Canvas& c, const Polar_Geometry& g, const Sky_Grid& grid) {
    if (g.R <= 0 || !Grid_Fault(grid).empty()) return;
    c.Pen.Color = plat::colors::Black;
    c.Pen.Style = plat::PenStyle::Solid;
    // Without a fill, the rings leave the cells beneath them visible. The pen width is not set
    // here and stays as the caller left it.
    c.Brush.Style = plat::BrushStyle::Clear;
    c.Ellipse(g.Cx - g.R, g.Cy - g.R, g.Cx + g.R + 1, g.Cy + g.R + 1);
    const int nEl = grid.Rows(), nAz = grid.Columns();
    int outer = std::min(g.R, g.Radius_Of(grid.ElMin - grid.ElStep / 2.0)), inner = outer;
    // Ring i is the lower edge of row i. With ElMin 10, step 10, ElMax 90 and R 90 the rings lie
    // at elevations 5, 15 and so on to 85, radii 85 down to 5; the next edge, 95, ends the loop.
    // The last radius remains in inner, so the spokes stop at that ring and leave the zenith cell
    // undivided.
    for (int i = 0; i <= nEl; ++i) {
        const double e = grid.ElMin + (i - 0.5) * grid.ElStep;
        if (e > grid.ElMax || e >= 90.0) break;
        const int r = g.Radius_Of(e);
        inner = std::min(r, g.R);
        if (r <= g.R) c.Ellipse(g.Cx - r, g.Cy - r, g.Cx + r + 1, g.Cy + r + 1);
    }
    // On a full circle the last column's far edge is the first column's near edge; a partial scan
    // of 3 columns needs 4 spokes.
    const int spokes = grid.Full_Circle() ? nAz : nAz + 1;
    for (int i = 0; i < spokes; ++i) {
        const double a = grid.AzMin + (i - 0.5) * grid.AzStep;
        const plat::Point p0 = g.At(inner, a), p1 = g.At(outer, a);
        c.MoveTo(p0.X, p0.Y);
        c.LineTo(p1.X, p1.Y);
    }
    c.Brush.Style = plat::BrushStyle::Solid;
}

void Draw_Polar_Frame(plat::Canvas& c, int width, int height, const Polar_Geometry& g, const Sky_Grid& grid) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = polar_colours::Background;
    c.FillRect({0, 0, width, height});
    c.Pen.Color = plat::colors::Black;
    c.Pen.Width = 1;
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({0, 0, width, height});
    c.FrameRect({1, 1, width - 1, height - 1});
    if (g.R <= 0) return;
    c.Brush.Color = polar_colours::Sky;
    c.Ellipse(g.Cx - g.R, g.Cy - g.R, g.Cx + g.R + 1, g.Cy + g.R + 1);
    // Cells painted later cover these lines wherever they have a colour, which is why paint_map
    // draws the grid a second time.
    Draw_Polar_Grid(c, g, grid);
    // Compass ticks of 8 pixels outward from the horizon, with their labels.
    c.Pen.Color = plat::colors::White;
    c.Brush.Style = plat::BrushStyle::Clear;
    c.Font.Name = "Arial";
    c.Font.Height = -11;
    c.Font.Color = plat::colors::White;
    // The horizontal and vertical distance of the diagonal ticks from the centre, 0.707 being the
    // sine of 45 degrees: R 100 gives 70 at the horizon and 76 at the outer end.
    const int R = g.R, cx = g.Cx, cy = g.Cy, d = static_cast<int>(0.707 * R),
              d8 = static_cast<int>(0.707 * (R + 8));
    struct Tick {
        int x0, y0, x1, y1, tx, ty;
        const char* text;
    };
    // Azimuth runs anticlockwise on the picture, so 45 stands at the upper left, between N and W,
    // and 225 at the lower right.
    const Tick ticks[] = {
        {cx, cy - R, cx, cy - R - 8, cx - 2, cy - R - 20, "N"},
        {cx, cy + R, cx, cy + R + 8, cx - 2, cy + R + 6, "S"},
        {cx + R, cy, cx + R + 8, cy, cx + R + 9, cy - 6, "E"},
        {cx - R, cy, cx - R - 8, cy, cx - R - 18, cy - 6, "W"},
        {cx + d, cy + d, cx + d8, cy + d8, cx + d8, cy + d8, "225"},
        {cx - d, cy + d, cx - d8, cy + d8, cx - d8 - 18, cy + d8, "135"},
        {cx - d, cy - d, cx - d8, cy - d8, cx - d8 - 20, cy - d8 - 8, "45"},
        {cx + d, cy - d, cx + d8, cy - d8, cx + d8 + 2, cy - d8 - 8, "315"},
    };
    for (const Tick& t : ticks) {
        c.MoveTo(t.x0, t.y0);
        c.LineTo(t.x1, t.y1);
        c.TextOut(t.tx, t.ty, t.text);
    }
    c.Brush.Style = plat::BrushStyle::Solid;
}

// The mask is tested first, so an obstructed cell is white even when it is empty. Cells beyond the
// end of the mask count as unobstructed, and cells with no finite value stay None and let the sky
// show through.
std::vector<plat::Color> Cell_Colours(std::span<const float> values, std::span<const std::int32_t> obstructed,
                                      double lo, double hi, std::span<const plat::Color> palette) {
    std::vector<plat::Color> out(values.size(), plat::colors::None);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < obstructed.size() && obstructed[i]) {
            out[i] = polar_colours::Obstructed;
        } else if (std::isfinite(values[i]) && values[i] != Empty_Cell) {
            // The cast turns a negative index into a huge one, so the single test below catches
            // both ends and gives black.
            const std::size_t k = static_cast<std::size_t>(Colour_Index(values[i], lo, hi));
            out[i] = k < palette.size() ? palette[k] : plat::colors::Black;
        }
    }
    return out;
}

}  // namespace maps
