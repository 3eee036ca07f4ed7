// The "Water Vapour Line Profile" window.
#pragma once

#include "platform/Form.h"

class TWVLSingle1 : public plat::Form {
  public:
    TWVLSingle1();
};

extern TWVLSingle1* WVLSingle1;
