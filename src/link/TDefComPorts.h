// The "Define Serial / TCP-IP Interfaces" window.
#pragma once

#include "platform/Form.h"

class TDefComPorts : public plat::Form {
public:
    TDefComPorts();
};

extern TDefComPorts* DefComPorts;
