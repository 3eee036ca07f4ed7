// The "Temperature Profile (Full Troposphere)" window.
#pragma once

#include <string>

#include "platform/Form.h"

class TTPCSingle1 : public plat::Form {
  public:
    TTPCSingle1();

    // Writes the stability-index file of the period of a profile file just written (".HPC",
    // ".TPC" or ".CMP.TPC"); uses nothing of the window (see StabilityFile.h).
    void create_STA(const std::string& fileName);
};

extern TTPCSingle1* TPCSingle1;
