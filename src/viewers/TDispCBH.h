// The "Cloud Base Height Chart" window.
#pragma once

#include "platform/Form.h"

class TDispCBH : public plat::Form {
  public:
    TDispCBH();
};

extern TDispCBH* DispCBH;
