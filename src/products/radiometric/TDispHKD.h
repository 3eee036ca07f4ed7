// The display threads of the live housekeeping objects: TDispHKD ("Display_HKD_Samples_Thread")
// stores every housekeeping sample of the master in HKD.TMP, its history and CS.HKD and hands it to
// its display (live/radiometric/HKDChart.h), which renders the full redraws of the charts off
// screen on this thread and reaches the main thread once per sample, for the copies, the new
// segments and bands and the panels together (the program runs for months; a call per chart would
// wake the main thread four times a sample); TDispLV0 ("Display_LV0_Samples_Thread") stores the raw level-0
// samples in LV0.TMP, without any display.
#pragma once

#include <cstdint>

#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/HKDWindow.h"

class TDispHKD : public live::Live_Display_Thread {
  public:
    TDispHKD();

  protected:
    void New_Sample() override;
    void Redraw_Panel() override;  // request 0x01: redraw from the history
    void Relayout() override;
};

class TDispLV0 : public live::Live_Display_Thread {
  public:
    TDispLV0();

  protected:
    void New_Sample() override;
};
