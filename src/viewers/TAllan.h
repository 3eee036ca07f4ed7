// The "Allan Deviation & Power Spectrum" window.
#pragma once

#include "platform/Form.h"

class TAllan : public plat::Form {
public:
    TAllan();
};

extern TAllan* Allan;
