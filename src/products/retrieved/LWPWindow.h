// The live liquid water path object LWPWin (g/m2): the product side of the scalar-product chart of
// the "Time Series" page and its 24-hour strip, with the LWP data file and CS.LWP. The level-2
// thread hands each average over in RAD.LWP_Value and RAD.LWP_Angle with CurrentTime and
// CurrentRain, at the open gate hSyncDispLWP; TDispLWP stores it, hands it to the chart's display
// (LWPChart) and wakes TDispLWP24 for the strip. Its limits are whole g/m2.
#pragma once

#include <cstdint>

#include "products/common/ZeroedArray.h"
#include "products/retrieved/ScalarChart.h"

class LWPWindow : public Scalar_Chart {
  public:
    LWPWindow();
    ~LWPWindow() override;

    // The names that the level-2 thread and the main window use.
    plat::Event& hStartDispLWP = hStartDisp;
    plat::Event& hStartDispLWP24 = hStartDisp24;
    plat::Event& hSyncDispLWP = hSyncDisp;
    live::Zeroed_Array<float>& LWPRing = ValueRing;
    std::int32_t& TmpIndexLWP = TmpIndex;
};

extern LWPWindow LWPWin;

using TDispLWP = Scalar_Thread_Of<LWPWin, false>;
using TDispLWP24 = Scalar_Thread_Of<LWPWin, true>;
