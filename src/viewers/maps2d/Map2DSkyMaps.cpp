// The live sky maps of Map2DWin: the cells of the newest 2D scan (the zenith row, the scanned
// cells, empty cells filled from their neighbours), the automatic colour limits, the obstacle
// mask and the variation read-out, drawn by the polar-map drawer into each map's hidden image.
#include <cmath>
#include <span>

#include "base/TextFormat.h"
#include "live/charts/HiddenPageDrawing.h"
#include "shell/TForm1.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/maps2d/PolarMap.h"

namespace {

constexpr float Obstacle_Tolerance = 0.1f;  // degrees, on each of the six grid angles

bool Empty(float v) {
    return maps::Is_Empty_Cell(v);
}

}  // namespace

bool Map2D::obstacle_grid_matches() const {
    return maps::Same_Grid(maps::Sky_Grid::From(Obst_Grid.data()), maps::Sky_Grid::From(Scan_Grid.data()),
                           Obstacle_Tolerance);
}

bool Map2D::obstructed(int cell) const {
    return Obst_Enabled && cell >= 0 && cell < maps::Max_Cells &&
           Obst_Cells[static_cast<std::size_t>(cell)] != 0 && obstacle_grid_matches();
}

void Map2D::build_map_cells(int n) {
    const std::size_t m = static_cast<std::size_t>(n - 1);
    std::array<float, maps::Max_Cells>& cells = Map_Cells[m];
    cells.fill(maps::Empty_Cell);
    const maps::Sky_Grid g = maps::Sky_Grid::From(Scan_Grid.data());
    const std::vector<float>& values = Scan_Values[m];
    const bool normalise = n != 3 && Scale[m].Normalise;
    const int nEl = g.Rows(), nAz = g.Columns();
    bool zenithDone = false, any = false;
    float lo = 0, hi = 0;
    for (std::size_t k = 0; k < Scan_Positions.size() && k < values.size(); ++k) {
        const maps::Sky_Direction d = Scan_Positions[k];
        float v = values[k];
        if (normalise) v *= static_cast<float>(std::sin(0.0174533 * d.Elevation));
        if (!std::isfinite(v)) continue;
        const int cell = maps::Cell_Index(g, d.Elevation, d.Azimuth);
        if (cell < 0) continue;
        if (std::fabs(d.Elevation - 90.0f) < 0.05f) {
            // The zenith is scanned once and belongs to every column of its row.
            if (zenithDone) continue;
            zenithDone = true;
            for (int iAz = 0; iAz < nAz; ++iAz) cells[static_cast<std::size_t>(iAz * nEl + cell % nEl)] = v;
        } else {
            cells[static_cast<std::size_t>(cell)] = v;
        }
        if (obstructed(cell)) continue;
        // The extremes start at the first value, so that maps below 0 (infrared) get their own.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    // Empty cells take the mean of their filled, unobstructed neighbours.
    maps::Fill_Empty_Cells(g, std::span<float>(cells), [this](int cell) { return obstructed(cell); });
    if (!any) {
        Variation[m].clear();
        return;
    }
    Map_Min[m] = lo;
    Map_Max[m] = hi;
    // The automatic limits: IWV and LWP from 0 at least, 0.1 above the largest value.
    if (Scale[m].Auto) {
        Scale[m].Lo = n != 3 ? std::max(0.0f, lo) : lo;
        Scale[m].Hi = hi + 0.1;
    }
    const double range = static_cast<double>(hi) - lo;
    // The per-cent variation means something only for a quantity counted from 0 (not in °C).
    Variation[m] =
        n == 3
            ? Sprintf("%4.1f", range)
            : Sprintf("%4.1f (%5.1f", range, 200.0 * range / (static_cast<double>(hi) + lo + 0.001)) + "%)";
}

void Map2D::draw_map(int n) {
    if (n < 1 || n > 3) return;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    Map_Min[m] = 100000.0f;
    Map_Max[m] = -100000.0f;
    if (!Scan_Ready || !Map_Has_Sample[m] || Scan_Positions.empty()) return;
    build_map_cells(n);
    if (!Form1) return;
    show_map_limits(n);
    if (!hidden_pages::Maps_Shown()) {
        hidden_pages::Maps_Missed();
        return;
    }
    paint_map(n);
}

void Map2D::paint_map(int n) {
    if (!Form1 || n < 1 || n > 3) return;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    if (!Scan_Ready || !Map_Has_Sample[m] || Scan_Positions.empty()) return;
    plat::Image* const images[] = {&Form1->IWV2DHidden, &Form1->LWP2DHidden, &Form1->IRT2DHidden};
    plat::PaintBox* const boxes[] = {&Form1->IWV2DPB, &Form1->LWP2DPB, &Form1->IRT2DPB};
    const plat::BitmapPtr picture = images[m]->Picture();
    if (!picture || picture->Image().Empty() || Radius <= 0) return;
    plat::Canvas& c = picture->Canvas();
    if (!c.TryLock()) return;
    const maps::Polar_Geometry geometry{CentreX, CentreY, Radius};
    const maps::Sky_Grid grid = maps::Sky_Grid::From(Scan_Grid.data());
    if (!pixel_cells_.Matches(geometry, grid)) pixel_cells_.Prepare(geometry, grid);
    maps::Draw_Polar_Frame(c, picture->Image().Width(), picture->Image().Height(), geometry, grid);
    std::array<std::int32_t, maps::Max_Cells> masked{};
    for (int i = 0; i < grid.Cells(); ++i) masked[static_cast<std::size_t>(i)] = obstructed(i) ? 1 : 0;
    const std::span<const float> values(Map_Cells[m].data(), static_cast<std::size_t>(grid.Cells()));
    pixel_cells_.Paint(
        c, maps::Cell_Colours(values, masked, Scale[m].Lo, Scale[m].Hi,
                              std::span<const plat::Color>(Form1->ColorPalette.data(), maps::Scale_Colours)));
    maps::Draw_Polar_Grid(c, geometry, grid);
    c.Unlock();
    boxes[m]->Invalidate();
}

bool Map2D::cursor_value_2D(int n, int x, int y, Cursor_Text& out) const {
    maps::Sky_Direction d;
    if (n < 1 || n > 3 || !maps::Polar_Geometry{CentreX, CentreY, Radius}.Direction_At(x, y, d)) return false;
    out.Elevation = Sprintf(" %5.1f °", static_cast<double>(d.Elevation));
    out.Azimuth = Sprintf(" %5.1f °", static_cast<double>(d.Azimuth));
    out.Value.clear();
    const std::size_t m = static_cast<std::size_t>(n - 1);
    if (!Scan_Ready || !Map_Has_Sample[m] || Scan_Positions.empty()) return true;
    const int cell = maps::Cursor_Cell(maps::Sky_Grid::From(Scan_Grid.data()), d.Elevation, d.Azimuth);
    out.Value = "NAN";
    if (cell < 0) return true;
    const float v = Map_Cells[m][static_cast<std::size_t>(cell)];
    // The same mask test as the drawing: a pattern of another grid masks nothing.
    if (Empty(v) || obstructed(cell)) return true;
    const char* const formats[] = {"%7.3f kg/m2", "%6.1f g/m2", "%5.1f°C"};
    out.Value = Sprintf(formats[m], static_cast<double>(v));
    return true;
}
