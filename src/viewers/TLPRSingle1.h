// The "Liquid Water Profile" window.
#pragma once

#include "platform/Form.h"

class TLPRSingle1 : public plat::Form {
  public:
    TLPRSingle1();
};

extern TLPRSingle1* LPRSingle1;
