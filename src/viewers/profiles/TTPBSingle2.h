// The "Temperature Time Series (Boundary Layer)" window: the temperature at the altitude picked on its
// temperature profile viewer, over the viewer's visible time span.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/profiles/AltitudeSeriesRequest.h"

class TTPBSingle2 : public viewer::Boundary_Layer_Series_Names<viewer::Temperature_Series_Form> {
  public:
    TTPBSingle2();
};

extern plat::Lazy_Form<TTPBSingle2> TPBSingle2;
