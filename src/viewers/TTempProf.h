// The "Temperature Profiles (Full Troposphere)" window.
#pragma once

#include "platform/Form.h"

class TTempProf : public plat::Form {
public:
    TTempProf();
};

extern TTempProf* TempProf;
