// The "Absolute Humidity Time Series" window.
#pragma once

#include "platform/Form.h"

class THPCSingle2 : public plat::Form {
  public:
    THPCSingle2();
};

extern THPCSingle2* HPCSingle2;
