// The "LW-Profile Time Series" window.
#pragma once

#include "platform/Form.h"

class TLPRSingle2 : public plat::Form {
  public:
    TLPRSingle2();
};

extern TLPRSingle2* LPRSingle2;
