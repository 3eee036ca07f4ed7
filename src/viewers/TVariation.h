// The "Offset and RMS" window.
#pragma once

#include "platform/Form.h"

class TVariation : public plat::Form {
  public:
    TVariation();
};

extern TVariation* Variation;
