// The "Surface Sensor Data" window.
#pragma once

#include "platform/Form.h"

class TSENSDisp : public plat::Form {
  public:
    TSENSDisp();
};

extern TSENSDisp* SENSDisp;
