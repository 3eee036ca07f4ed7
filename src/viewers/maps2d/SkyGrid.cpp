/*
 * Turns the six angles of a scan grid into row and column counts, a visiting order, cell numbers
 * and colours. Grid_Fault is the gate: Scan_Sequence, Cursor_Cell and Same_Grid run it themselves,
 * while Cell_Index divides by the steps at once and relies on its caller having checked. Both
 * look-ups number cells column by column, so neighbours in elevation are adjacent in a table.
 */
#include "viewers/maps2d/SkyGrid.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"

namespace maps {

namespace {

// The small eps keeps a quotient that rounding left just under a whole number from losing a row: 9
// to 90 by 9 gives 9 + 1 = 10.
int Count(float lo, float hi, float step, double eps) {
    return static_cast<int>(std::trunc((static_cast<double>(hi) - lo) / step + eps)) + 1;
}

bool Within(float v, float lo, float hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

}  // namespace

int Sky_Grid::Rows(double eps) const {
    return Count(ElMin, ElMax, ElStep, eps);
}
int Sky_Grid::Columns(double eps) const {
    return Count(AzMin, AzMax, AzStep, eps);
}

std::string Grid_Fault(const Sky_Grid& g) {
    if (!Within(g.ElMin, -90, 180) || !Within(g.ElMax, -90, 180) || !Within(g.AzMin, -360, 720) ||
        !Within(g.AzMax, -360, 720))
        return "angles outside the sky";
    // Written as a negated comparison so that a NaN step fails too.
    if (!(g.ElStep > 0.05f && g.AzStep > 0.05f) || !std::isfinite(g.ElStep) || !std::isfinite(g.AzStep))
        return Sprintf("step %.1f° / %.1f° too small", static_cast<double>(g.ElStep),
                       static_cast<double>(g.AzStep));
    if (g.ElMax < g.ElMin || g.AzMax < g.AzMin) return "maximum below minimum";
    // With the angles bounded and the steps above 0.05 this product stays under 117 million, which
    // fits even a 32-bit long.
    const long cells = static_cast<long>(g.Rows()) * g.Columns();
    if (cells > Max_Cells || static_cast<long>(g.Rows(0.001)) * g.Columns(0.001) > Max_Cells)
        return Sprintf("%ld cells, more than %d", cells, Max_Cells);
    return {};
}

bool Same_Grid(const Sky_Grid& a, const Sky_Grid& b, float tolerance) {
    const std::array<float, 6> x = a.Values(), y = b.Values();
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!(std::fabs(x[i] - y[i]) < tolerance)) return false;
    return Grid_Fault(a).empty() && Grid_Fault(b).empty() && a.Rows() == b.Rows() &&
           a.Columns() == b.Columns();
}

std::vector<Sky_Direction> Scan_Sequence(const Sky_Grid& g) {
    std::vector<Sky_Direction> out;
    if (!Grid_Fault(g).empty()) return out;
    const int nEl = g.Rows(0.001), nAz = g.Columns(0.001);
    out.reserve(static_cast<std::size_t>(nEl * nAz));
    bool zenithLeft = true;
    // Elevations 0 to 90 by 45 and azimuths 0 and 90 give (0,0), (45,0), (90,0), (45,90), (0,90):
    // the second zenith is dropped, but el still passes through it.
    float el = g.ElMin, az = g.AzMin, d = 1.0f;
    for (int a = 0; a < nAz; ++a) {
        for (int j = 0; j < nEl; ++j) {
            const bool zenith = std::fabs(el - 90.0f) < 0.001f;
            if (!zenith || zenithLeft) out.push_back({el, az});
            if (zenith) zenithLeft = false;
            if (j + 1 < nEl) el += d * g.ElStep;
        }
        d = -d;
        az += g.AzStep;
    }
    return out;
}

int Cell_Index(const Sky_Grid& g, float el, float az) {
    if (!std::isfinite(el) || !std::isfinite(az)) return -1;
    // Elevation 100 at azimuth 30 becomes elevation 80 at azimuth 210.
    if (el > 90.1f) {
        el = 180.0f - el;
        az += 180.0f;
    }
    if (az >= 360.0f) az -= 360.0f;
    if (az < 0.0f) az += 360.0f;
    const int nEl = g.Rows(), nAz = g.Columns();
    const double iEl = std::floor((static_cast<double>(el) - g.ElMin) / g.ElStep + 0.05);
    double iAz = std::floor((static_cast<double>(az) - g.AzMin) / g.AzStep + 0.05);
    // A full circle's last half column before its first azimuth belongs to the first column.
    if (g.Full_Circle() && iAz >= nAz) iAz -= nAz;
    // Tested while still double, so a quotient too large for int does not reach the casts.
    if (iEl < 0 || iEl >= nEl || iAz < 0 || iAz >= nAz) return -1;
    return static_cast<int>(iAz) * nEl + static_cast<int>(iEl);
}

int Cursor_Cell(const Sky_Grid& g, float el, float az) {
    if (!Grid_Fault(g).empty() || !std::isfinite(el) || !std::isfinite(az)) return -1;
    // The test for less than minus half a step is needed because trunc rounds toward zero: with
    // step 10 from 0, azimuth -8 gives -0.3, which would become column 0.
    const int iAz = g.AzMin < 0.1f && az >= 360.0f - g.AzStep / 2 ? 0
                    : az - g.AzMin < -g.AzStep / 2
                        ? -1
                        : static_cast<int>(std::trunc((az - g.AzMin + g.AzStep / 2) / g.AzStep + 0.001f));
    const int iEl = el - g.ElMin < -g.ElStep / 2
                        ? -1
                        : static_cast<int>(std::trunc((el - g.ElMin + g.ElStep / 2) / g.ElStep + 0.001f));
    const int nEl = g.Rows(), nAz = g.Columns();
    if (iAz < 0 || iAz >= nAz || iEl < 0 || iEl >= nEl) return -1;
    return iAz * nEl + iEl;
}

bool Is_Empty_Cell(float v) {
    return !std::isfinite(v) || std::fabs(v - Empty_Cell) < 0.1f;
}

int Colour_Index(double v, double lo, double hi) {
    int index = 0;
    if (v > lo && hi != lo) {
        // The factor just under 45 keeps values below hi within 44; halfway gives trunc(22.475) =
        // 22.
        const double i = std::trunc((v - lo) * 44.95 / (hi - lo));
        index = std::isfinite(i) ? static_cast<int>(std::clamp(i, 0.0, 44.0)) : 0;
    }
    if (v >= hi) index = Scale_Colours - 1;
    return index;
}

}  // namespace maps
