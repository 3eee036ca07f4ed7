// The "Time Series" window.
#pragma once

#include "platform/Form.h"
#include "platform/LazyForm.h"

class TTimeSeries : public plat::Form {
  public:
    TTimeSeries();
};

extern plat::Lazy_Form<TTimeSeries> TimeSeries;
