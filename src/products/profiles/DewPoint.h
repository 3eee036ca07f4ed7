// The dew point of a humidity value at a height of a temperature profile: shared by the humidity
// profile's stability samples, the temperature monitors and the profile viewers.
#pragma once

#include <cstdint>

namespace dew_point {

// What a dew point that cannot be computed is given as (K).
constexpr float Invalid = 100.0f;

// Dew point (K) at a height from a humidity value there and a temperature profile (level count
// >= 1, heights ascending in m, temperatures in K; linear between levels, the end values beyond).
// kind 0: absolute humidity in g/m^3, any other: relative humidity in %. Invalid when the
// temperature there lies outside 100 .. 340 K or the humidity is not positive; a result that is
// no number is reported and Invalid too.
float At_Height(std::int32_t kind, std::int32_t height, float humidity, std::int32_t n,
                const std::int32_t* heights, const float* temperatures);

}  // namespace dew_point
