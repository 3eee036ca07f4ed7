// The "Definition of Measurement and Calibration Parameters" window.
#pragma once

#include "platform/Form.h"

class TMeasDef : public plat::Form {
public:
    TMeasDef();
};

extern TMeasDef* MeasDef;
