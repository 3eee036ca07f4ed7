// The display of the infrared samples IRTChart: the window and value range of the infrared chart
// of the "BTs" page, its entries on the main thread, and the drawing of every sample IRTWin's
// display thread TDispIRT hands over, on that thread.
//
// A sample that keeps the chart's scale and window costs one line segment per channel and a piece
// of the rain strip, drawn on the main thread. A sample that widens the value range or moves the
// window past its end has the whole chart rendered on the display thread, off screen, and copied
// on the main thread. Either way each sample makes one main-thread call, which also writes its
// value panels.
#pragma once

#include <array>
#include <cstdint>

#include "link/InstrumentEvents.h"
#include "platform/Bitmap.h"
#include "products/radiometric/IRTWindow.h"

class IRT_Chart {
  public:
    // ---- View
    std::int32_t WinStart = 0, WinEnd = 1000;
    std::int32_t IRTMin = -50, IRTMax = 20;

    // ---- Main thread
    // Clears the chart and the rain strip and draws both axes; with the flag the value range
    // and the window go back to their start values first (the window as long as the span shown
    // in IRTMonCB), and the span list is set to 2000 s and disabled until the first sample after
    // the next display restart.
    void draw_chart(int flag);
    // While the start waits for its timer: draws the chart the start's reset will draw into a
    // picture of its own, so that the reset finds its texts laid out. Changes nothing shown.
    void warm_reset_chart() const;
    void draw_value_axis(std::int32_t min, std::int32_t max);
    void draw_time_axis(std::int32_t start, std::int32_t end);
    // The span chosen in IRTMonCB: the window ends a tenth of the span after the newest sample,
    // or starts at the oldest sample kept when that lies later; redrawn by the display thread.
    void options_changed();
    // The value and time under the pointer at x, y of IRTMonPB, in TBCursor and TBCursor2 beside
    // it (nothing before the start-up has finished or outside the plot area).
    void show_cursor_value(int x, int y);

    // ---- The display thread's steps, on that thread
    void Show_Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests);

    // Size of the chart and of its rain strip, copied from the controls on the main thread.
    std::int32_t ChartWidth = 0, ChartHeight = 0, StripWidth = 0, StripHeight = 0;

  private:
    // What the main thread does with the chart for a stored sample.
    enum class Chart_Step { None, Clear, Segment, Copy };

    void Fetch_Geometry(live::Live_Display_Thread& thread);
    // The stored sample (the chart step prepared here, then one main-thread call).
    void Show_New_Sample(live::Live_Display_Thread& thread, std::uint8_t requests);
    // Widens the value range or moves the window for the stored sample and prepares the chart
    // step: the cleared chart for the first sample, a whole rendering when the scale or the window
    // changed, else the segment from the previous sample.
    Chart_Step Draw_Sample();
    // Renders the chart and its strip from the samples in the window into the off-screen
    // surfaces, with the value range fitted to them. False when fewer than two samples are in
    // the window (or the surfaces are missing): nothing is drawn then.
    bool Render_Chart();
    // A redraw request: rendered here, copied in one main-thread call.
    void Redraw_Chart(live::Live_Display_Thread& thread);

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

extern IRT_Chart IRTChart;
