// The display thread of BLBWin ("Display_BLB_Samples_Thread"): for every scan it opens file
// periods, stages the scan for BLB.TMP, accumulates CS.BLB and hands the scan to its display,
// which draws the newest scan of the frequency selected in BLFreqList.
#pragma once

#include <cstdint>

#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BLBWindow.h"

class TDispBLB : public live::Live_Display_Thread {
  public:
    TDispBLB();

  protected:
    void New_Sample() override;
    void Read_Geometry() override;
    void Redraw_Panel() override;
    void Relayout() override;

  private:
    void Store_Sample(std::uint8_t requests);
};
