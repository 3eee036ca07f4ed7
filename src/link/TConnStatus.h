// The "Connecting Status" window.
#pragma once

#include "platform/Form.h"

class TConnStatus : public plat::Form {
public:
    TConnStatus();
};

extern TConnStatus* ConnStatus;
