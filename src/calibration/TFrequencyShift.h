// The "Freq. Shifts (O2 Line)" window.
#pragma once

#include "platform/Form.h"

class TFrequencyShift : public plat::Form {
  public:
    TFrequencyShift();
};

extern TFrequencyShift* FrequencyShift;
