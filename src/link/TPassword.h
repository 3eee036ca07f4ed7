// The "Enter Password" window.
#pragma once

#include "platform/Form.h"

class TPassword : public plat::Form {
public:
    TPassword();
};

extern TPassword* Password;
