// The cloud base from an infrared sky temperature and a temperature profile: the height at which
// the profile reaches the infrared temperature, below the first inversion when the cloud is
// warmer than the air beneath that inversion. The whole metres of an interpolated height tell
// where it was found: even below an inversion, odd from the ground up; the fraction is 0.001.
#pragma once

#include <cstdint>

// The chart object's rule (the file viewers) and the level-2 rule of a running measurement
// differ in two places: the level-2 rule computes a cloud exactly as cold as the coldest level,
// and it does not cap interpolated heights at 10,000 m.
enum class Cloud_Base_Variant { Chart, Level2 };

// Height in m; 10,000 when there is no cloud base (infrared temperature below -80.5 °C, or a cloud
// colder than the profile). irt in °C; T[n] in K and H[n] in m, from the lowest level up. The value
// is not finite after an arithmetic fault: the callers report that themselves.
// The level altitudes come as whole metres (profile files) or as floats (the infrared object's
// copy of the live profile).
float Cloud_Base_From_Profile(float irt, const float* T, const std::int32_t* H, std::int32_t n,
                              Cloud_Base_Variant variant);
float Cloud_Base_From_Profile(float irt, const float* T, const float* H, std::int32_t n,
                              Cloud_Base_Variant variant);
