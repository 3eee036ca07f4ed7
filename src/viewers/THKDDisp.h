// The "Housekeeping Data (HKD)" window.
#pragma once

#include "platform/Form.h"

class THKDDisp : public plat::Form {
  public:
    THKDDisp();
};

extern THKDDisp* HKDDisp;
