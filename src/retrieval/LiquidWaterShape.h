// The liquid-water profile of a cloud: a fixed shape of the content over the height above the
// cloud base, scaled and stretched to a measured liquid-water path. The level-2 thread makes it
// for every infrared interval, the file transformation for every stored sample.
#pragma once

#include <cstdint>

// Levels of a liquid-water profile (those of a retrieved profile).
constexpr int Liquid_Profile_Levels = 100;

// Liquid-water content on the height grid: the cloud's fixed shape scaled to the content lwm
// (g/m3), stretched so that its integral is the liquid water path lwp (g/m2), from the cloud
// base up; 0 below and above the cloud, and everywhere when the shape cannot be stretched.
// content holds Liquid_Profile_Levels values; levels beyond them are not used.
void Liquid_Water_Profile(float lwm, float lwp, float cloudBase, int levels, const std::int32_t* heights,
                          float* content);
