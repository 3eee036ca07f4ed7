// The "Concatenate Data Files" window.
#pragma once

#include "platform/Form.h"

class TConcatFil : public plat::Form {
public:
    TConcatFil();
};

extern TConcatFil* ConcatFil;
