// The "Atmospheric Attenuation" window.
#pragma once

#include "platform/Form.h"

class TDLYDisp : public plat::Form {
public:
    TDLYDisp();
};

extern TDLYDisp* DLYDisp;
