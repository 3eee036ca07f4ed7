// The display thread of IRTWin ("Display_IRR_Samples_Thread"): for every averaged infrared
// sample it opens file periods, stages the record for IRT.TMP (and the cloud base height for
// CBH.TMP, waking CBHWin's display thread), keeps the history, accumulates CS.IRT and CS.CBH and
// draws the infrared chart of the "BTs" page.
//
// A sample that keeps the chart's scale and window costs one line segment per channel and a piece
// of the rain strip, drawn on the main thread. A sample that widens the value range or moves the
// window past its end has the whole chart rendered here, off screen, and copied on the main
// thread. Either way each sample makes one main-thread call, which also writes its value panels.
#pragma once

#include <array>
#include <cstdint>

#include "live/radiometric/IRTWindow.h"
#include "platform/Bitmap.h"
#include "products/common/LiveDisplayScheme.h"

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
    void Fetch_Geometry();
    bool geometryRead_ = false;

    // What the main thread does with the chart for a stored sample.
    enum class Chart_Step { None, Clear, Segment, Copy };

    void Store_Sample(std::uint8_t requests);
    // Widens the value range or moves the window for the stored sample and prepares the chart
    // step: the cleared chart for the first sample, a whole rendering when the scale or the window
    // changed, else the segment from the previous sample.
    Chart_Step Draw_Sample();
    // Renders the chart and its strip from the samples in the window into the off-screen
    // surfaces, with the value range fitted to them. False when fewer than two samples are in
    // the window (or the surfaces are missing): nothing is drawn then.
    bool Render_Chart();
    // A redraw request: rendered here, copied in one main-thread call.
    void Redraw_Chart();

    // ---- Main thread
    void Copy_Chart();
    void Draw_Segment();
    void Show_Values();
    // The span list enabled after a display restart, the sample panel coloured for the sample.
    void Show_Sample(std::uint8_t requests);

    // The rendered surfaces between Render_Chart and Copy_Chart.
    plat::BitmapPtr chart_, strip_;
    // The segment of the newest sample: x of both ends, y of both ends per channel, and the rain
    // flag of the sample before it.
    int segmentX0_ = 0, segmentX1_ = 0;
    std::array<int, irt::Max_Channels> segmentY0_{}, segmentY1_{};
    int segmentChannels_ = 1;
    bool segmentRain_ = false;
};
