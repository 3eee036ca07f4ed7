// The "Stability Indices Chart" window.
#pragma once

#include "platform/Form.h"

class TBTDisp : public plat::Form {
public:
    TBTDisp();
};

extern TBTDisp* BTDisp;
