// The "Absolute Humidity Profile" window.
#pragma once

#include "platform/Form.h"

class THPCSingle1 : public plat::Form {
  public:
    THPCSingle1();
};

extern THPCSingle1* HPCSingle1;
