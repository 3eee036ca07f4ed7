// The "Temperature Time Series (Boundary Layer)" window.
#pragma once

#include "platform/Form.h"

class TTPBSingle2 : public plat::Form {
  public:
    TTPBSingle2();
};

extern TTPBSingle2* TPBSingle2;
