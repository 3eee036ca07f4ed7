// The "Liquid Water Profiles" window.
#pragma once

#include "platform/Form.h"

class TLWProf : public plat::Form {
public:
    TLWProf();
};

extern TLWProf* LWProf;
