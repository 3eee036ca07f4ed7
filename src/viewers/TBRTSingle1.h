// The "Brightness Temperature Profile" window.
#pragma once

#include "platform/Form.h"

class TBRTSingle1 : public plat::Form {
  public:
    TBRTSingle1();
};

extern TBRTSingle1* BRTSingle1;
