// The "Brightness Temperature Time Series" window.
#pragma once

#include "platform/Form.h"

class TBRTSingle2 : public plat::Form {
  public:
    TBRTSingle2();
};

extern TBRTSingle2* BRTSingle2;
