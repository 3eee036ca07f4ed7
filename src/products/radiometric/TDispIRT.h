// The display thread of IRTWin ("Display_IRR_Samples_Thread"): for every averaged infrared
// sample it opens file periods, stages the record for IRT.TMP (and the cloud base height for
// CBH.TMP, waking CBHWin's display thread), keeps the history, accumulates CS.IRT and CS.CBH and
// hands the sample to its display, which draws the infrared chart of the "BTs" page.
#pragma once

#include <cstdint>

#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/IRTWindow.h"

class TDispIRT : public live::Live_Display_Thread {
  public:
    TDispIRT();
    // The requests of the first geometry step of a thread: the display reads the sizes once per
    // thread and again at each re-layout.
    static constexpr std::uint8_t First_Geometry = 0x01;

  protected:
    void New_Sample() override;
    void Read_Geometry() override;
    void Redraw_Panel() override;
    void Relayout() override;

  private:
    void Store_Sample(std::uint8_t requests);
    bool geometryRead_ = false;
};
