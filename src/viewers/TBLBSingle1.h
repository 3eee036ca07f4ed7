// The "Boundary Layer Scan BT Profile" window.
#pragma once

#include "platform/Form.h"

class TBLBSingle1 : public plat::Form {
  public:
    TBLBSingle1();
};

extern TBLBSingle1* BLBSingle1;
