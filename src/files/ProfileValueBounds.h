// Values a profile level has: temperatures in kelvin, absolute humidities and liquid water in
// g/m3, relative humidities in per cent all lie far inside +-10000. A value beyond that is damage,
// not weather (a changed byte makes a temperature 1e25 K), and would overflow the ranges and
// scales the viewers draw it on: the profile readers give it as missing, NaN, the files' own
// missing value, which every viewer and product already leaves out.
#pragma once

#include <cmath>

namespace profile_value {

constexpr float Largest = 10000.0f;

// v within the band, else missing (a value that is not a number stays one).
inline float Bounded(float v) {
    return v >= -Largest && v <= Largest ? v : NAN;
}

// Whether a header's extremes are a range of such values (a file without a value keeps the
// writer's starting extremes, which are none).
inline bool Range_Of_Values(float lowest, float highest) {
    return lowest >= -Largest && highest <= Largest && lowest <= highest;
}

}  // namespace profile_value
