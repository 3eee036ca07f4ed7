// The "Continuous File Generation of Current Samples" window.
#pragma once

#include "platform/Form.h"

class TContFileGeneration : public plat::Form {
public:
    TContFileGeneration();
};

extern TContFileGeneration* ContFileGeneration;
