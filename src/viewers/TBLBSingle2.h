// The "Boundary Layer Scan Time Series" window.
#pragma once

#include "platform/Form.h"

class TBLBSingle2 : public plat::Form {
  public:
    TBLBSingle2();
};

extern TBLBSingle2* BLBSingle2;
