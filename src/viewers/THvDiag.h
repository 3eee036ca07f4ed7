// The "Hovmoeller Cuts" window.
#pragma once

#include "platform/Form.h"

class THvDiag : public plat::Form {
  public:
    THvDiag();
};

extern THvDiag* HvDiag;
