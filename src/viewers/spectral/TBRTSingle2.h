// The "Brightness Temperature Time Series" window: the brightness temperature at the frequency
// picked in the brightness-temperature viewer, blended linearly between the two channels around
// it, over the viewer's time window; it zooms over the points it read.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/spectral/LineSeriesForm.h"

class TBRTSingle2 : public viewer::Line_Series_Form {
  public:
    TBRTSingle2();

  protected:
    const Spectral_Chart_Viewer* Viewer() const override;
};

extern plat::Lazy_Form<TBRTSingle2> BRTSingle2;
