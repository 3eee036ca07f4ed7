// The "Water Vapour Line Chart" window.
#pragma once

#include "platform/Form.h"

class TWVLDisp : public plat::Form {
public:
    TWVLDisp();
};

extern TWVLDisp* WVLDisp;
