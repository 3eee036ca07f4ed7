// The scan grid of a sky map: the six angles a scanning measurement reports (elevation minimum,
// maximum, step, azimuth minimum, maximum, step, degrees), the cells they make (column by
// azimuth, row by elevation, cell = iAz x nEl + iEl), the order in which the instrument visits
// them, and the 45-colour scale the maps and the azimuth-time diagrams share. A grid comes from
// the instrument or a file, so it is checked before anything is sized or indexed by it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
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

// The cell under the pointer: the grid angle nearest to the direction, half a step either side
// (the last half column before north belongs to the first column of a grid that starts at north).
// -1 outside the grid.
int Cursor_Cell(const Sky_Grid& g, float el, float az);

// Fills the empty cells of a grid's cell values (Max_Cells long) with the mean of their filled
// neighbours, column by column and row by row (a cell filled so is a neighbour of the cells after
// it). Neighbours are the cells one row and one column either side, found by Cell_Index (folding
// over the zenith, wrapping round 360); the row below only above the lowest row. A cell for which
// skip(cell) holds (an obstructed cell) is neither filled nor taken as a neighbour.
template <class Skip>
void Fill_Empty_Cells(const Sky_Grid& g, std::span<float> cells, Skip skip);
bool Is_Empty_Cell(float v);

// The colour of v on the 45-colour scale lo .. hi: 0 at or below lo, 44 at or above hi (tested
// second, so it wins for an inverted range), else trunc((v - lo) x 44.95 / (hi - lo)).
int Colour_Index(double v, double lo, double hi);

template <class Skip>
void Fill_Empty_Cells(const Sky_Grid& g, std::span<float> cells, Skip skip) {
    const int nEl = g.Rows(), nAz = g.Columns();
    if (static_cast<std::size_t>(nEl) * static_cast<std::size_t>(nAz) > cells.size()) return;
    for (int iAz = 0; iAz < nAz; ++iAz) {
        const float az = g.AzMin + static_cast<float>(iAz) * g.AzStep;
        for (int iEl = 0; iEl < nEl; ++iEl) {
            const float el = g.ElMin + static_cast<float>(iEl) * g.ElStep;
            const int at = iAz * nEl + iEl;
            float& cell = cells[static_cast<std::size_t>(at)];
            if (!Is_Empty_Cell(cell) || skip(at)) continue;
            const float s = g.ElStep, a = g.AzStep;
            const bool below = iEl > 0;
            const int around[] = {below ? Cell_Index(g, el - s, az) : -1,
                                  below ? Cell_Index(g, el - s, az - a) : -1,
                                  below ? Cell_Index(g, el - s, az + a) : -1,
                                  Cell_Index(g, el, az - a),
                                  Cell_Index(g, el, az + a),
                                  Cell_Index(g, el + s, az),
                                  Cell_Index(g, el + s, az - a),
                                  Cell_Index(g, el + s, az + a)};
            double sum = 0;
            int count = 0;
            for (int nb : around) {
                if (nb < 0 || Is_Empty_Cell(cells[static_cast<std::size_t>(nb)]) || skip(nb)) continue;
                sum += cells[static_cast<std::size_t>(nb)];
                ++count;
            }
            if (count > 0) cell = static_cast<float>(sum / count);
        }
    }
}

}  // namespace maps
