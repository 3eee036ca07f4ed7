// The "Oxygen Line Chart" window.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/TFilter.h"

class TO2LDisp : public plat::Form {
  public:
    TO2LDisp();

    // Contour levels (kept in text order).
    plat::ComboBox AngCB{this};
    Filter_Settings Filter;
};

extern TO2LDisp* O2LDisp;
