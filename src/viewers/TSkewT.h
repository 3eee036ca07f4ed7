// The "Thermodynamic Diagrams" window.
#pragma once

#include "platform/Form.h"

class TSkewT : public plat::Form {
public:
    TSkewT();
};

extern TSkewT* SkewT;
