// The "Absolute Calibration" window.
#pragma once

#include "platform/Form.h"

class TAbsCal : public plat::Form {
public:
    TAbsCal();
};

extern TAbsCal* AbsCal;
