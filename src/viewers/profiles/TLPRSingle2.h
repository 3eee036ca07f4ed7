// The "LW-Profile Time Series" window: liquid water density at the altitude picked on the liquid
// water profile viewer, over the viewer's visible time span.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/profiles/AltitudeSeriesRequest.h"

class TLPRSingle2 : public viewer::Boundary_Layer_Series_Names<viewer::Altitude_Series_Form> {
  public:
    TLPRSingle2();

  protected:
    std::string Value_Text(double v) const override;
    Label_Text Axis_Labels(double top) const override;
};

extern plat::Lazy_Form<TLPRSingle2> LPRSingle2;
