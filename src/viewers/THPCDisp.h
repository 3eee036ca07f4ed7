// The "Absolute Humidity Profiles" window.
#pragma once

#include "platform/Form.h"

class THPCDisp : public plat::Form {
public:
    THPCDisp();
};

extern THPCDisp* HPCDisp;
