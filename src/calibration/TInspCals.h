// The "Inspect Calibration History" window.
#pragma once

#include "platform/Form.h"

class TInspCals : public plat::Form {
  public:
    TInspCals();
};

extern TInspCals* InspCals;
