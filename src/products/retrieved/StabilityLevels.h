// The levels each stability index reads off the temperature profile, and the rule that keeps an
// index only where the profile reaches them.
//
// The profile interpolation holds a profile's top value above its top level. An index whose
// levels lie above the top would therefore be computed from the top temperature repeated (a
// boundary-layer profile of 2 km gives 850, 700 and 500 hPa the same temperature): such an index
// is stored as missing, like one that could not be computed at all.
//
// Each index is judged by the highest level it reads:
// - LI, SI, TTI, KI and KOI all read T500 (LI and SI lift their parcels to 500 hPa, TTI and KI
//   take T850 and T500, KI and KOI also 700 hPa), so all five need the profile to reach 500 hPa;
//   a profile reaching 700 but not 500 hPa gives none of them;
// - CAPE sums the buoyancy of 100 m layers up to 10,100 m over the instrument and continues 1 km
//   beyond with the profile's last gradient, so it needs the profile to reach 10,000 m, the top
//   of the tropospheric profiles (the last layer and the continuation are the computation's own).
#pragma once

#include <cstdint>

#include "products/retrieved/STAWindow.h"

namespace sta {

// The height over the instrument (m) of the highest level the index reads, for surface
// pressure psfc (hPa): the barometric rule of the profile interpolation for a pressure level.
double Highest_Level(Stability_Index index, float psfc);

// The indices with every one whose highest level lies above the profile's top set missing (NaN).
// A profile without levels reaches nothing.
Index_Values Within_Profile(Index_Values values, float psfc, std::int32_t levels,
                            const std::int32_t* heights);

}  // namespace sta
