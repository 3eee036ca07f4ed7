// The "Brightness Temperature Data --> Atmospheric Data     (Level 1 --> Level 2)" window.
#pragma once

#include "platform/Form.h"

class TTransTBtoAD : public plat::Form {
public:
    TTransTBtoAD();
};

extern TTransTBtoAD* TransTBtoAD;
