// The "Boundary Layer Scan Brightness Temperatures" window.
#pragma once

#include "platform/Form.h"

class TBLBDisplay : public plat::Form {
  public:
    TBLBDisplay();
};

extern TBLBDisplay* BLBDisplay;
