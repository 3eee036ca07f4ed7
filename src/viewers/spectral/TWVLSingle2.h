// The "Water Vapour Line Time Series" window: the brightness temperature at the frequency picked
// in the water-vapour-line viewer over the viewer's time window.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/spectral/LineSeriesForm.h"

class TWVLSingle2 : public viewer::Line_Series_Form {
  public:
    TWVLSingle2();

  protected:
    const Spectral_Chart_Viewer* Viewer() const override;
};

extern plat::Lazy_Form<TWVLSingle2> WVLSingle2;
