// The "Temperature Profile (Boundary Layer)" window.
#pragma once

#include "platform/Form.h"

class TTPBSingle1 : public plat::Form {
  public:
    TTPBSingle1();
};

extern TTPBSingle1* TPBSingle1;
