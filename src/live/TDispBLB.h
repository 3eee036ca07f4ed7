// The display thread of BLBWin ("Display_BLB_Samples_Thread"): for every scan it opens file
// periods, stages the scan for BLB.TMP, accumulates CS.BLB and draws the newest scan of the
// frequency selected in BLFreqList.
#pragma once

#include <cstdint>

#include "live/BLBWindow.h"
#include "live/LiveDisplayScheme.h"

class TDispBLB : public live::Live_Display_Thread {
  public:
    TDispBLB();
    std::int32_t ChartWidth = 0, ChartHeight = 0;
    std::int32_t Channel = 0;  // index of the selected frequency's channel
    float Frequency = 0;       // GHz

  protected:
    void New_Sample() override;
    void Read_Geometry() override;
    void Redraw_Panel() override;
    void Relayout() override;

  private:
    void Store_Sample(std::uint8_t requests);
    void Draw_Scan();
};
