#include "products/retrieved/StabilityLevels.h"

#include <array>
#include <cmath>
#include <limits>

namespace sta {

namespace {

// The highest level of each index: a pressure (hPa), or for CAPE a height (m) with pressure 0.
struct Level {
    float Pressure;
    std::int32_t Height;
};
constexpr std::array<Level, Index_Count> Highest{{
    {500.0f, 0},    // LI: T500 against the surface parcel lifted to 500 hPa
    {500.0f, 0},    // KOI: pseudo-potential temperatures at 850, 700 and 500 hPa
    {500.0f, 0},    // TTI: T850 + Td850 - 2 T500
    {500.0f, 0},    // KI: T850 - T500 + Td850 - (T700 - Td700)
    {500.0f, 0},    // SI: T500 against the 850 hPa parcel lifted to 500 hPa
    {0.0f, 10000},  // CAPE: the 100 m layers up to the top of the tropospheric profiles
}};

constexpr double Barometric_Scale = 18400.0;

}  // namespace

double Highest_Level(Stability_Index index, float psfc) {
    const Level& l = Highest[static_cast<std::size_t>(index)];
    if (l.Pressure <= 0) return l.Height;
    if (!(psfc > 0)) return std::numeric_limits<double>::infinity();  // no height: never reached
    // As the interpolation places the level: a float height.
    return static_cast<float>(Barometric_Scale * std::log10(static_cast<double>(psfc) / l.Pressure));
}

Index_Values Within_Profile(Index_Values values, float psfc, std::int32_t levels,
                            const std::int32_t* heights) {
    const double top = levels > 0 && heights ? static_cast<double>(heights[levels - 1])
                                             : -std::numeric_limits<double>::infinity();
    for (int i = 0; i < Index_Count; ++i)
        if (!(top >= Highest_Level(static_cast<Stability_Index>(i), psfc)))
            values[static_cast<std::size_t>(i)] = std::numeric_limits<float>::quiet_NaN();
    return values;
}

}  // namespace sta
