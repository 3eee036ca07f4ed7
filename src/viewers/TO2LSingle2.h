// The "Oxygen Line Time Series" window.
#pragma once

#include "platform/Form.h"

class TO2LSingle2 : public plat::Form {
  public:
    TO2LSingle2();
};

extern TO2LSingle2* O2LSingle2;
