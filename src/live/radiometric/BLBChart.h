// The display of the boundary-layer scans BLBChart: the ranges of the scan chart of the "BTs"
// page, its entries on the main thread, and the drawing of every scan BLBWin's display thread
// TDispBLB hands over, on that thread.
#pragma once

#include <cstdint>

#include "link/InstrumentEvents.h"

class BLB_Chart {
  public:
    // ---- View
    std::int32_t ElevMin = 0, ElevMax = 90;
    std::int32_t BTMin = 280, BTMax = 295;

    // ---- Main thread
    void draw_chart(int flag);
    // While the start waits for its timer: draws the chart the start's reset will draw into a
    // picture of its own, so that the reset finds its texts laid out. Changes nothing shown.
    void warm_reset_chart() const;
    // Another frequency chosen in BLFreqList: the newest scan is redrawn for it.
    void frequency_changed();
    // The brightness temperature and elevation under the pointer at x, y of BLBMonPB, in TBCursor
    // and TBCursor2 beside it (nothing before the start-up has finished or outside the plot area).
    void show_cursor_value(int x, int y);

    // ---- The display thread's steps, on that thread
    void Show_Step(Sample_Step step, live::Live_Display_Thread& thread);

    // The chart's size and the selected frequency, copied from the controls on the main thread,
    // and the index of the selected frequency's channel.
    std::int32_t ChartWidth = 0, ChartHeight = 0;
    std::int32_t Channel = 0;
    float Frequency = 0;  // GHz

  private:
    void Read_Geometry(live::Live_Display_Thread& thread);
    // Draws the newest scan of the selected channel, lists its points and shows its time, date,
    // number and rain flag; with showSample also colours the scan panel for the delivered scan.
    // False when there is nothing to draw (no scan in the open period, no room for the chart).
    bool Draw_Scan(live::Live_Display_Thread& thread, bool showSample);
    // Main thread: the scan panel in the highlight colour after a stored scan, red after a
    // dropped one.
    void Show_Sample();
    void Show_Scan_Panels();
};

extern BLB_Chart BLBChart;
