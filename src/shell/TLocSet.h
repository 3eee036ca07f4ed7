// The "Local Settings" window.
#pragma once

#include "platform/Form.h"

class TLocSet : public plat::Form {
public:
    TLocSet();
};

extern TLocSet* LocSet;
