// The "Temperature Profiles (Boundary Layer)" window.
#pragma once

#include "platform/Form.h"

class TTempProfB : public plat::Form {
public:
    TTempProfB();
};

extern TTempProfB* TempProfB;
