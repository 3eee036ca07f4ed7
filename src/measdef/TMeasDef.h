// The "Definition of Measurement and Calibration Parameters" window: for now the controls that
// the connection writes.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TMeasDef : public plat::Form {
  public:
    TMeasDef();

    plat::Label ElevStepResLb{this};
    plat::Label SKDELStepResLb{this};
    plat::CheckBox FileBackup{this, "File Backup"};
    plat::CheckBox DetVoltCB{this, "Detector Voltages"};
    plat::CheckBox SPCCB{this, "Spectrum"};
    plat::CheckBox SPCRetCB{this, "Spectrum Retrieval"};
};

extern TMeasDef* MeasDef;
