// The live integrated water vapour object IWVWin (kg/m2): the product side of the scalar-product
// chart of the "Time Series" page and its 24-hour strip, with the IWV data file and CS.IWV. The
// level-2 thread hands each average over in RAD.IWV_Value and RAD.IWV_Angle with CurrentTime and
// CurrentRain, at the open gate hSyncDispIWV; TDispIWV stores it, hands it to the chart's display
// (IWVChart) and wakes TDispIWV24 for the strip. The satellite tracking table shares the object
// (its own thread, gate and buffers).
#pragma once

#include <cstdint>

#include "products/common/ZeroedArray.h"
#include "products/radiometric/TrackingTable.h"
#include "products/retrieved/ScalarChart.h"

class IWVWindow : public Scalar_Chart, public Satellite_Tracking {
  public:
    IWVWindow();
    ~IWVWindow() override;

    // The names that the level-2 thread and the main window use.
    plat::Event& hStartDispIWV = hStartDisp;
    plat::Event& hStartDispIWV24 = hStartDisp24;
    plat::Event& hSyncDispIWV = hSyncDisp;
    live::Zeroed_Array<float>& IWVRing = ValueRing;
    std::int32_t& TmpIndexIWV = TmpIndex;
};

extern IWVWindow IWVWin;

using TDispIWV = Scalar_Thread_Of<IWVWin, false>;
using TDispIWV24 = Scalar_Thread_Of<IWVWin, true>;
