// The "Atmospheric Attenuation" window.
#pragma once

#include <cstdint>

#include "platform/Form.h"

class TDLYDisp : public plat::Form {
  public:
    TDLYDisp();

    float ColorMin = 0, ColorMax = 100;
    // Colour scale of the legend: automatic (1) or between the two limits.
    std::int32_t AutoColorScale = 1;
};

extern TDLYDisp* DLYDisp;
