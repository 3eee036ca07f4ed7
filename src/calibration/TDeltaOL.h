// The "Delta BTs for O2-Line" window.
#pragma once

#include "platform/Form.h"

class TDeltaOL : public plat::Form {
  public:
    TDeltaOL();
};

extern TDeltaOL* DeltaOL;
