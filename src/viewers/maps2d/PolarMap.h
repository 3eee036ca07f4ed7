// The one polar sky-map drawer of the live 2D maps and the sky-map file windows: the map seen
// from the instrument, the zenith at the centre and the horizon on the circle of radius R,
// azimuth 0 at the top (N), 90 at the left (W), 180 at the bottom (S), 270 at the right (E).
// Elevation rings and azimuth spokes mark the cell boundaries of the scan grid; each cell is
// filled in its colour (the region between its two rings and two spokes, found per pixel, which
// is what a flood fill bounded by the grid lines would paint, without its seed on a grid line).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Canvas.h"
#include "viewers/maps2d/SkyGrid.h"

namespace maps {

struct Polar_Geometry {
    int Cx = 0, Cy = 0, R = 0;
    // The radius of elevation el: trunc((90 - el) x R / 90).
    int Radius_Of(double el) const;
    // The point at radius rho and azimuth az: screen angle az x pi/180 + pi/2 (single precision,
    // as the maps have always placed it), x = cx + trunc(rho cos), y = cy - trunc(rho sin).
    plat::Point At(double rho, double az) const;
    // The direction under a pixel: false outside the horizon circle.
    bool Direction_At(int x, int y, Sky_Direction& d) const;
};

namespace polar_colours {
constexpr plat::Color Background = plat::colors::Teal;
constexpr plat::Color Sky = plat::colors::Aqua;
constexpr plat::Color Obstructed = plat::colors::White;
}  // namespace polar_colours

// Which cell each pixel of the sky disc belongs to, for one geometry and grid (kept while
// neither changes, so that a redraw only looks colours up).
class Polar_Cells {
  public:
    // False (nothing prepared) for a grid Grid_Fault refuses or an empty geometry.
    bool Prepare(const Polar_Geometry& g, const Sky_Grid& grid);
    bool Matches(const Polar_Geometry& g, const Sky_Grid& grid) const;
    // Paints the cells in colours[cell]; a cell whose colour is colors::None keeps what is there.
    void Paint(plat::Canvas& c, std::span<const plat::Color> colours) const;
    int Cell_At(int x, int y) const;  // -1 outside the grid

  private:
    Polar_Geometry geometry_;
    Sky_Grid grid_;
    bool ready_ = false;
    std::vector<std::int16_t> cells_;  // (2R + 1)^2 pixels round the centre
};

// The frame of a map: background and a black border two pixels wide round width x height, the
// sky disc, the grid lines and the compass ticks and labels (N, S, E, W, 45, 135, 225, 315).
void Draw_Polar_Frame(plat::Canvas& c, int width, int height, const Polar_Geometry& g, const Sky_Grid& grid);
// The elevation rings (cell boundaries from min - step/2 while at most the maximum) and azimuth
// spokes (from min - step/2 to max + step/2) in black, drawn over the cells.
void Draw_Polar_Grid(plat::Canvas& c, const Polar_Geometry& g, const Sky_Grid& grid);
// The colours of a map's cells: empty cells show the sky, obstructed cells white, others their
// colour on the 45-colour scale lo .. hi of palette (45 entries).
std::vector<plat::Color> Cell_Colours(std::span<const float> values, std::span<const std::int32_t> obstructed,
                                      double lo, double hi, std::span<const plat::Color> palette);

}  // namespace maps
