// The "Water Vapour Line Time Series" window.
#pragma once

#include "platform/Form.h"

class TWVLSingle2 : public plat::Form {
  public:
    TWVLSingle2();
};

extern TWVLSingle2* WVLSingle2;
