// The "Temperature Time Series (Full Troposphere)" window.
#pragma once

#include "platform/Form.h"

class TTPCSingle2 : public plat::Form {
  public:
    TTPCSingle2();
};

extern TTPCSingle2* TPCSingle2;
