// The "LWP Hovmoeller Diagram" window.
#pragma once

#include "platform/Form.h"

class TDispHovLWP : public plat::Form {
public:
    TDispHovLWP();
};

extern TDispHovLWP* DispHovLWP;
