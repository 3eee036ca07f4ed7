// The "Temperature Profile (Boundary Layer)" window, and the program's one dew-point routine.
#pragma once

#include <cstdint>

#include "platform/Form.h"

class TTPBSingle1 : public plat::Form {
  public:
    TTPBSingle1();

    // Dew point (K) at a height from a humidity value there and a temperature profile (level
    // count >= 1, heights ascending in m, temperatures in K; linear between levels, the end
    // values beyond). kind 0: absolute humidity in g/m^3, any other: relative humidity in %.
    // 100 when the temperature there lies outside 100 .. 340 K or the humidity is not positive.
    // Reads no member of the window, so the profile handlers and threads may call it.
    static float calc_DewPoint(std::int32_t kind, std::int32_t height, float humidity, std::int32_t n,
                               const std::int32_t* heights, const float* temperatures);
};

extern TTPBSingle1* TPBSingle1;
