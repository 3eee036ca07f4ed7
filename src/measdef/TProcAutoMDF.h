// The "Automatic MDF/MBF Processing" window.
#pragma once

#include "platform/Form.h"

class TProcAutoMDF : public plat::Form {
public:
    TProcAutoMDF();
};

extern TProcAutoMDF* ProcAutoMDF;
