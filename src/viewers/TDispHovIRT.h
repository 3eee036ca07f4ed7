// The "IRT Hovmoeller Diagram" window.
#pragma once

#include "platform/Form.h"

class TDispHovIRT : public plat::Form {
public:
    TDispHovIRT();
};

extern TDispHovIRT* DispHovIRT;
