// The "IWV Data" window.
#pragma once

#include "platform/Form.h"

class TIWVDisp : public plat::Form {
  public:
    TIWVDisp();
};

extern TIWVDisp* IWVDisp;
