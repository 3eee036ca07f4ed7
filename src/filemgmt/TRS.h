// The "Radiosonde File Format" window.
#pragma once

#include "platform/Form.h"

class TRS : public plat::Form {
public:
    TRS();
};

extern TRS* RS;
