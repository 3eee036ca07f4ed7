// The "Stability Indices Chart" window.
#pragma once

#include "platform/Form.h"
#include "viewers/TFilter.h"

class TBTDisp : public plat::Form {
  public:
    TBTDisp();

    Filter_Settings Filter;
};

extern TBTDisp* BTDisp;
