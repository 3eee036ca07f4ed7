// The scan grid of a sky map: the six angles a scanning measurement reports (elevation minimum,
// maximum, step, azimuth minimum, maximum, step, degrees), the cells they make (column by
// azimuth, row by elevation, cell = iAz x nEl + iEl), the order in which the instrument visits
// them, and the 45-colour scale the maps and the azimuth-time diagrams share. A grid comes from
// the instrument or a file, so it is checked before anything is sized or indexed by it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace maps {

// Every per-cell table holds this many cells.
inline constexpr int Max_Cells = 2500;
// The value of a cell that holds no sample.
inline constexpr float Empty_Cell = -100000.0f;
inline constexpr int Scale_Colours = 45;

struct Sky_Grid {
    float ElMin = 9, ElMax = 90, ElStep = 9, AzMin = 0, AzMax = 350, AzStep = 10;

    static Sky_Grid From(const float* six) { return {six[0], six[1], six[2], six[3], six[4], six[5]}; }
    std::array<float, 6> Values() const { return {ElMin, ElMax, ElStep, AzMin, AzMax, AzStep}; }
    // Rows and columns: trunc((max - min) / step + eps) + 1 (eps 0.001 for the scan order, 0.05
    // for drawing and look-up). Only for a grid Grid_Fault accepts.
    int Rows(double eps = 0.05) const;
    int Columns(double eps = 0.05) const;
    int Cells() const { return Rows() * Columns(); }
    // Whether the columns go all round, so that azimuths wrap from the last column to the first.
    bool Full_Circle() const { return static_cast<double>(Columns()) * AzStep >= 359.9; }
};

// Empty when the grid can be drawn; otherwise why not, in words for the user. Steps must be above
// 0.05 degrees, each maximum at least its minimum, elevations within -90 .. 180, azimuths within
// -360 .. 720, and the cells no more than the tables hold.
std::string Grid_Fault(const Sky_Grid& g);

// Whether two grids are the same within tolerance on each of the six angles, and give the same
// rows and columns.
bool Same_Grid(const Sky_Grid& a, const Sky_Grid& b, float tolerance);

struct Sky_Direction {
    float Elevation = 90, Azimuth = 0;
};

// The positions of a 2D scan in the instrument's order: azimuth column by column, the elevation
// sweeping up in the first column, down in the next and so on (it is not reset between columns),
// the zenith visited once. For an accepted grid only.
std::vector<Sky_Direction> Scan_Sequence(const Sky_Grid& g);

// The cell of a direction: beyond the zenith (el > 90.1) it folds to the opposite azimuth,
// azimuths wrap into 0 .. 360; the nearest grid row and column (a twentieth of a step toward the
// next one). -1 when the direction lies outside the grid.
int Cell_Index(const Sky_Grid& g, float el, float az);

// The colour of v on the 45-colour scale lo .. hi: 0 at or below lo, 44 at or above hi (tested
// second, so it wins for an inverted range), else trunc((v - lo) x 44.95 / (hi - lo)).
int Colour_Index(double v, double lo, double hi);

}  // namespace maps
