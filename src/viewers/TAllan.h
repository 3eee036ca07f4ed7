// The "Allan Deviation & Power Spectrum" window.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TAllan : public plat::Form {
  public:
    TAllan();

    plat::ComboBox AllanFreqs{this};        // channel of the analysis
    plat::Button CloseBut{this, "&Close"};  // closes the window; a run goes on
    // The empty axes of the three plots. The plots arrive with the analysis charts; until then
    // the ranges are kept for them.
    void Draw_Time_Axis(float range) { TimeRange = range; }
    void Draw_ADEV_Axis(float upper, float lower) { ADEVRange[0] = upper, ADEVRange[1] = lower; }
    void Draw_Frequency_Axis(float lower) { FrequencyLow = lower; }
    void Draw_PSD_Axis(float upper, float lower) { PSDRange[0] = upper, PSDRange[1] = lower; }
    float TimeRange = 0, FrequencyLow = 0;
    float ADEVRange[2]{}, PSDRange[2]{};
};

extern TAllan* Allan;
