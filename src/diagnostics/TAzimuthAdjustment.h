// The "Azimuth Adjustment" window: for now the azimuth read-out that the connection writes.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TAzimuthAdjustment : public plat::Form {
  public:
    TAzimuthAdjustment();

    plat::Label Elev{this};
    plat::Label Azi{this};
    plat::ComboBox Rec{this};  // channel used for the sun and star scans
};

extern TAzimuthAdjustment* AzimuthAdjustment;
