// The "Brightness Temperature Chart" window.
#pragma once

#include "platform/Form.h"
#include "viewers/TFilter.h"

class TBRTDisp : public plat::Form {
  public:
    TBRTDisp();

    Filter_Settings Filter;
};

extern TBRTDisp* BRTDisp;
