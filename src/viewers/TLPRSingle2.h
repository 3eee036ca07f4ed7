// The "LW-Profile Time Series" window: liquid water density at the altitude picked on the liquid
// water profile viewer, over the viewer's visible time span.
#pragma once

#include "viewers/AltitudeSeriesRequest.h"

class TLPRSingle2 : public viewer::Altitude_Series_Form {
  public:
    TLPRSingle2();

    plat::PaintBox& TPBDrawSing2PB = Chart;
    plat::Image& TPBDrawSing2Hidden = Hidden;
    plat::Panel& TPBSelectAlt2 = Altitude_Panel;
    plat::Panel& TPBSelDate2 = Date_Panel;
    plat::Panel& TPBSelTime2 = Time_Panel;
    plat::Panel& TPBSelTemp2 = Value_Panel;

  protected:
    std::string Value_Text(double v) const override;
    Label_Text Axis_Labels(double top) const override;
};

extern TLPRSingle2* LPRSingle2;
