// The "HKD Color Legend" window.
#pragma once

#include "platform/Form.h"

class THKDColor : public plat::Form {
  public:
    THKDColor();
};

extern THKDColor* HKDColor;
