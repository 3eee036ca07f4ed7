// The "Azimuth Adjustment" window: for now the azimuth read-out that the connection writes.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TAzimuthAdjustment : public plat::Form {
  public:
    TAzimuthAdjustment();

    plat::Label Azi{this};
};

extern TAzimuthAdjustment* AzimuthAdjustment;
