// The "Time Series" window.
#pragma once

#include "platform/Form.h"

class TTimeSeries : public plat::Form {
  public:
    TTimeSeries();
};

extern TTimeSeries* TimeSeries;
