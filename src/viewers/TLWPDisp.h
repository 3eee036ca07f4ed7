// The "LWP Data" window.
#pragma once

#include "platform/Form.h"

class TLWPDisp : public plat::Form {
  public:
    TLWPDisp();
};

extern TLWPDisp* LWPDisp;
