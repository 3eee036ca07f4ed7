// What the sky-map windows draw besides the polar map itself (which the polar-map drawer of the
// live maps paints): the colour legend beside the map, the title over it, and the charts of
// azimuth and elevation scans, where the distance from the centre is the value and scale rings
// mark it.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "viewers/maps2d/PolarMap.h"
#include "viewers/skymaps/SkyScanFile.h"

namespace skymap {

// The legend image: grey, 45 colour boxes (the highest class on top, y 40 .. 490), the product
// name and unit at the top and ten value labels from hi down to lo.
struct Legend_Style {
    const char* Name;
    const char* Unit;
    const char* Format;
};
inline constexpr int Legend_Width = 65, Legend_Height = 550;
void Draw_Legend(plat::Canvas& c, double lo, double hi, const Legend_Style& s,
                 std::span<const plat::Color> palette);

// The yellow title at the top left of the map image, over a teal box.
void Draw_Map_Title(plat::Canvas& c, const std::string& title);

// The scale of the charts. LWP: no rings for ranges up to 1, coarser steps above 1000, a
// first-ring tolerance of 0.01 and the elevation curve below the horizontal diameter.
struct Chart_Style {
    bool Lwp = false;
};

// Whether a chart can be drawn with the range lo .. hi: both finite, within a million, and more
// apart than the smallest range the product's rings need (0.1; LWP 1).
bool Usable_Range(double lo, double hi, const Chart_Style& s);
// The ring step for a range (0 when no rings are drawn).
double Ring_Step(double range, const Chart_Style& s);
// The ring values from the first multiple of the step at or above lo up to below hi; at most 50.
std::vector<double> Ring_Values(double lo, double hi, const Chart_Style& s);
inline constexpr std::size_t Max_Rings = 50;

// The automatic chart range of a scan: azimuth scans 0.5 x min to 1.3 x max, elevation scans min
// to max; the top raised by spread (1, LWP 10) when the data span less. A minimum below 0 (an
// infrared scan) widens the range around the data by half and three tenths of their span, as the
// factors would narrow it there.
std::pair<double, double> Auto_Scan_Range(Display d, double min, double max, double spread);

// The chart of a scan map, over the disc (title, disc, axes, the mean circle of an azimuth scan,
// the rings and their labels, the curve in blue). Without a usable range only the frame.
void Draw_Scan_Chart(plat::Canvas& c, const maps::Polar_Geometry& g, const Built_Map& m, double lo, double hi,
                     const Chart_Style& s);

// The angle under the pointer of a chart (degrees): the azimuth as the azimuth chart draws it,
// the elevation as the elevation chart does (on the side its curve lies). False off the chart.
bool Chart_Angle(const maps::Polar_Geometry& g, Display d, const Chart_Style& s, int x, int y, double& angle,
                 double& fraction);

}  // namespace skymap
