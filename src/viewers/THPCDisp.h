// The "Absolute Humidity Profiles" window.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/TFilter.h"

class THPCDisp : public plat::Form {
  public:
    THPCDisp();

    // Contour levels of absolute and relative humidity (kept in text order).
    plat::ComboBox AngCB{this};
    plat::ComboBox RHPCConts{this};
    // One colour-scale flag for both humidity displays, and a pair of limits for each.
    std::int32_t AutoColorScale = 1;
    float AHColorMin = 0, AHColorMax = 10;
    float RHColorMin = 0, RHColorMax = 100;
    Filter_Settings AHFilter, RHFilter;
};

extern THPCDisp* HPCDisp;
