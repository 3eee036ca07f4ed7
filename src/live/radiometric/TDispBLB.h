// The display thread of BLBWin ("Display_BLB_Samples_Thread"): for every scan it opens file
// periods, stages the scan for BLB.TMP, accumulates CS.BLB and draws the newest scan of the
// frequency selected in BLFreqList.
#pragma once

#include <cstdint>

#include "live/radiometric/BLBWindow.h"
#include "products/common/LiveDisplayScheme.h"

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
    // Draws the newest scan of the selected channel, lists its points and shows its time, date,
    // number and rain flag; with showSample also colours the scan panel for the delivered scan.
    // False when there is nothing to draw (no scan in the open period, no room for the chart).
    bool Draw_Scan(bool showSample);
    // Main thread: the scan panel in the highlight colour after a stored scan, red after a
    // dropped one.
    void Show_Sample();
    void Show_Scan_Panels();
};
