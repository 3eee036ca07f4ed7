// The "Oxygen Line Chart" window.
#pragma once

#include "platform/Form.h"

class TO2LDisp : public plat::Form {
public:
    TO2LDisp();
};

extern TO2LDisp* O2LDisp;
