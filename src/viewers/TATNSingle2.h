// The "Attenuation Time Series" window.
#pragma once

#include "platform/Form.h"

class TATNSingle2 : public plat::Form {
  public:
    TATNSingle2();
};

extern TATNSingle2* ATNSingle2;
