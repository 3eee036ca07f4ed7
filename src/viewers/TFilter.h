// The "Data Filter Functions" window.
#pragma once

#include "platform/Form.h"

class TFilter : public plat::Form {
public:
    TFilter();
};

extern TFilter* Filter;
