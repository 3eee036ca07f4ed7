// The live integrated water vapour object IWVWin (kg/m2, shown also as wet delay in mm): the
// scalar-product chart of the "Time Series" page and its 24-hour strip, with the IWV data file and
// CS.IWV. The level-2 thread hands each average over in RAD.IWV_Value and RAD.IWV_Angle with
// CurrentTime and CurrentRain, at the open gate hSyncDispIWV; TDispIWV stores and draws it and
// wakes TDispIWV24 for the strip. The satellite tracking table shares the object (its own thread,
// gate and buffers).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "live/charts/ScalarChart.h"
#include "live/radiometric/TrackingTable.h"
#include "products/common/ZeroedArray.h"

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

    // 1 = the chart's axis and read-out, and the IWV file viewer, show the wet delay.
    std::int32_t ViewerWetDelay = 0;

    // Flips between IWV and wet delay (keep 0), sets the captions and redraws the value axis.
    void toggle_wet_delay(std::int32_t keep);
    // The captions that name the display mode (IWV or wet delay).
    void Show_Mode_Captions() override;

    float Display_Factor() const override { return ViewerWetDelay ? 6.5f : 1.0f; }
    std::string Value_Title() const override;
    void Cursor_Text(float value, std::string& text) const override;
};

extern IWVWindow IWVWin;

using TDispIWV = Scalar_Thread_Of<IWVWin, false>;
using TDispIWV24 = Scalar_Thread_Of<IWVWin, true>;
