// The "Temperature Profiles (Full Troposphere)" window.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/TFilter.h"
#include "viewers/TimeHeightViewer.h"

class TTempProf : public Time_Height_Viewer {
  public:
    TTempProf();

    // Absolute humidity in kg/m^3 of air at kelvin with relative humidity rh (%), by the Magnus
    // formula over water or ice; 0 outside 100 .. 340 K or for a negative humidity. Touches no
    // window, so that export threads may call it.
    static float calc_Absolute_Humidity(float kelvin, float rh);

    // Contour levels (kept in text order).
    plat::ComboBox AngCB{this};
    // Colour scale of the legend: automatic (1) or between the two limits.
    std::int32_t AutoColorScale = 1;
    float ColorMin = 0, ColorMax = 300;
    Filter_Settings Filter;
};

extern TTempProf* TempProf;
