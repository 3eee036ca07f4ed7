// The "Temperature Profile (Full Troposphere)" window.
#pragma once

#include "platform/Form.h"

class TTPCSingle1 : public plat::Form {
  public:
    TTPCSingle1();
};

extern TTPCSingle1* TPCSingle1;
