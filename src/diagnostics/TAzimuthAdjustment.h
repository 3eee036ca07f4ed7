// The "Azimuth Adjustment" window.
#pragma once

#include "platform/Form.h"

class TAzimuthAdjustment : public plat::Form {
public:
    TAzimuthAdjustment();
};

extern TAzimuthAdjustment* AzimuthAdjustment;
