// The "Edit CFG Settings Before Launch" window.
#pragma once

#include "platform/Form.h"

class TEditCFG : public plat::Form {
public:
    TEditCFG();
};

extern TEditCFG* EditCFG;
