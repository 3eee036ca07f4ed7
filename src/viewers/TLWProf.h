// The "Liquid Water Profiles" window.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/TFilter.h"
#include "viewers/TimeHeightViewer.h"

class TLWProf : public Time_Height_Viewer {
  public:
    TLWProf();

    // Contour levels (kept in text order).
    plat::ComboBox AngCB{this};
    // Colour scale of the legend: automatic (1) or between the two limits.
    std::int32_t AutoColorScale = 1;
    float ColorMin = 0, ColorMax = 0.2f;
    Filter_Settings Filter;
};

extern TLWProf* LWProf;
