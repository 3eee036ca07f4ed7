// The "Oxygen Line Chart" window.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/TFilter.h"

class TO2LDisp : public plat::Form {
  public:
    TO2LDisp();

    // Contour levels (kept in text order).
    plat::ComboBox AngCB{this};
    Filter_Settings Filter;
    // 1 while the oxygen-line offsets window is open and its offsets are applied.
    std::int32_t Delta_Mode = 0;
};

extern TO2LDisp* O2LDisp;
