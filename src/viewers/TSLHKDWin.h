// The "Housekeeping Data (Slave)" window.
#pragma once

#include "platform/Form.h"

class TSLHKDWin : public plat::Form {
  public:
    TSLHKDWin();
};

extern TSLHKDWin* SLHKDWin;
