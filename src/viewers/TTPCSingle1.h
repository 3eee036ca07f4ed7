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

    // Adds the dew-point curve, fills the thermodynamic diagram and the stability indices of the
    // profile just shown; the viewer's pick calls it right after showing the window.
    void draw_DewPoint_and_SkewT();

    // 1 once a radiosonde file was imported.
    int RS_Loaded = 0;
};

extern TTPCSingle1* TPCSingle1;
