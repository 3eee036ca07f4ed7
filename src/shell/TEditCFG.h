// The "Edit CFG Settings Before Launch" window: for now the scan switch that the start-up reads.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TEditCFG : public plat::Form {
  public:
    TEditCFG();

    plat::CheckBox ScanForCOM{this, "Scan for COM ports"};
};

extern TEditCFG* EditCFG;
