// The display of the integrated water vapour IWVWin: the chart of the "Time Series" page and its
// 24-hour strip, in kg/m2 or, switched, as wet delay in mm.
#pragma once

#include <cstdint>
#include <string>

#include "live/charts/ScalarChartDisplay.h"

class IWV_Chart : public Scalar_Display {
  public:
    IWV_Chart();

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

extern IWV_Chart IWVChart;
