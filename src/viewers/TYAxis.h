// The "YAxis" window.
#pragma once

#include "platform/Form.h"

class TYAxis : public plat::Form {
  public:
    TYAxis();
};

extern TYAxis* YAxis;
