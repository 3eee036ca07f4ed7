// The azimuth-time (Hovmoeller) diagram of the live page (and of the stored-file windows): azimuth
// 0 to 360 degrees from x 25 to W - 10 (N W S E N), time upward from the oldest scan shown at the
// bottom, one strip per azimuth scan from the midpoint with its predecessor to the midpoint with
// its successor, one cell per azimuth position in the 45 colours of the limits; obstacle azimuth
// ranges blanked white, the colour bar at the right with seven labels, hour ticks at the left.
// Cells of a product the scan did not carry are grey and never count for the automatic scale; a
// position outside 0 .. 360 degrees, or a step wider than the circle, has no cell.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/Canvas.h"
#include "viewers/maps2d/HovmoellerHistory.h"

namespace hovm {

inline constexpr plat::Color Missing_Colour = plat::colors::MedGray;

struct Diagram_Settings {
    int Range_Hours = 3;     // 3, 6, 12 or 24
    bool Normalise = false;  // IWV and LWP times sin(elevation) of each scan
    bool Auto = true;
    double Lo = 0, Hi = 1;  // the limits when not automatic
    std::array<int, 3> Obst_Min{}, Obst_Max{};
    std::array<std::int32_t, 3> Obst_On{};
    bool operator==(const Diagram_Settings&) const = default;
};

struct Diagram_Drawn {
    double Lo = 0, Hi = 0;       // the limits drawn with
    std::int32_t Base_Time = 0;  // the time at the bottom
    bool Any = false;            // a scan was drawn
};

// The seconds a range button shows.
std::int32_t Range_Seconds(int hours);
// The step of the time ticks: the first of 5, 10, 15, 20, 30, 60, 120, 180 minutes that is at
// least 20 pixels' worth of the range.
int Time_Tick_Step(int range_hours, int height);
// The strip of scan i of the view: top and bottom pixel rows (bottom exclusive), one row at least.
void Strip_Rows(const Scan_View& v, std::size_t i, int height, std::int32_t range, int& top, int& bottom);

// The limits of an automatic scale over the view's values (normalised as drawn); -1000 .. 0 when
// no value is there.
void Automatic_Limits(const Scan_View& v, bool normalise, double& lo, double& hi);

Diagram_Drawn Draw_Diagram(plat::Canvas& c, int width, int height, const Scan_View& v,
                           const Diagram_Settings& s, std::span<const plat::Color> palette);

}  // namespace hovm
