// The display of the liquid water path LWPWin: the chart of the "Time Series" page and its 24-hour
// strip (g/m2, whole-number limits with a margin of 20 and no floor at zero), and the read-out of
// the level-2 thread's LWP offset.
#pragma once

#include "live/charts/ScalarChartDisplay.h"

class LWP_Chart : public Scalar_Display {
  public:
    LWP_Chart();
};

extern LWP_Chart LWPChart;
