// The "Diagnostics and Manual Control" window.
#pragma once

#include "platform/Form.h"

class TDiag : public plat::Form {
public:
    TDiag();
};

extern TDiag* Diag;
