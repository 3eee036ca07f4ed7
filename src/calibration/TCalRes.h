// The "Calibration Results" window.
#pragma once

#include "platform/Form.h"

class TCalRes : public plat::Form {
public:
    TCalRes();
};

extern TCalRes* CalRes;
