// The "IWV Hovmoeller Diagram" window.
#pragma once

#include "platform/Form.h"

class TDispHovIWV : public plat::Form {
public:
    TDispHovIWV();
};

extern TDispHovIWV* DispHovIWV;
