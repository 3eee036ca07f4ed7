// The "Absolute Humidity Profile" window.
#pragma once

#include "platform/Form.h"

class THPCSingle1 : public plat::Form {
  public:
    THPCSingle1();

    // The picked humidity profile, one value per level of the humidity viewer.
    float HPC_Profile[100] = {};
    // 1 once a radiosonde file was imported.
    int RS_Loaded = 0;
};

extern THPCSingle1* HPCSingle1;
