// The "Absolute Calibration History" window.
#pragma once

#include "platform/Form.h"

class TAbsCalHis : public plat::Form {
  public:
    TAbsCalHis();
};

extern TAbsCalHis* AbsCalHis;
