// The "Brightness Temperature Chart" window.
#pragma once

#include "platform/Form.h"

class TBRTDisp : public plat::Form {
public:
    TBRTDisp();
};

extern TBRTDisp* BRTDisp;
