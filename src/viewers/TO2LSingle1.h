// The "Oxygen Line Profile" window.
#pragma once

#include "platform/Form.h"

class TO2LSingle1 : public plat::Form {
  public:
    TO2LSingle1();
};

extern TO2LSingle1* O2LSingle1;
