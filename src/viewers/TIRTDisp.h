// The "IRT Chart" window.
#pragma once

#include "platform/Form.h"

class TIRTDisp : public plat::Form {
  public:
    TIRTDisp();
};

extern TIRTDisp* IRTDisp;
