// The display threads of the live housekeeping objects: TDispHKD ("Display_HKD_Samples_Thread")
// stores every housekeeping sample of the master in HKD.TMP, its history and CS.HKD and shows it
// on the "Housekeeping" page; TDispLV0 ("Display_LV0_Samples_Thread") stores the raw level-0
// samples in LV0.TMP, without any display.
#pragma once

#include <cstdint>

#include "live/HKDWindow.h"
#include "live/LiveDisplayScheme.h"

class TDispHKD : public live::Live_Display_Thread {
  public:
    TDispHKD();

  protected:
    void New_Sample() override;
    void Redraw_Panel() override;  // request 0x01: redraw from the history
    void Relayout() override;

  private:
    // Synchronised into the main thread: the sample panel's colour (red for an implausible
    // sample), the charts' new sample and the status panels.
    void Show_Sample();
};

class TDispLV0 : public live::Live_Display_Thread {
  public:
    TDispLV0();

  protected:
    void New_Sample() override;
};
