// The "Application Size" window.
#pragma once

#include "platform/Form.h"

class TAppSize : public plat::Form {
public:
    TAppSize();
};

extern TAppSize* AppSize;
