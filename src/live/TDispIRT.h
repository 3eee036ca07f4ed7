// The display thread of IRTWin ("Display_IRR_Samples_Thread"): for every averaged infrared
// sample it opens file periods, stages the record for IRT.TMP (and the cloud base height for
// CBH.TMP, waking CBHWin's display thread), keeps the history, accumulates CS.IRT and CS.CBH and
// redraws the infrared chart of the "BTs" page.
#pragma once

#include <cstdint>

#include "live/IRTWindow.h"
#include "live/LiveDisplayScheme.h"

class TDispIRT : public live::Live_Display_Thread {
  public:
    TDispIRT();
    // Size of the chart and of its rain strip, copied from the controls on the main thread.
    std::int32_t ChartWidth = 0, ChartHeight = 0, StripWidth = 0, StripHeight = 0;

  protected:
    void New_Sample() override;
    void Read_Geometry() override;
    void Redraw_Panel() override;
    void Relayout() override;

  private:
    void Store_Sample(std::uint8_t requests);
    // Synchronised into the main thread: the span combo enabled after a display restart, its
    // default span chosen at the first sample when none is.
    void Show_Sample(std::uint8_t requests);
    // Widens the value range and moves the window for the stored sample, then redraws.
    void Draw_Sample();
    // Renders the chart and the strip from the history on this thread and copies them into the
    // hidden images on the main thread.
    void Redraw_Chart();
};
