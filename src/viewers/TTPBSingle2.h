// The "Temperature Time Series (Boundary Layer)" window: the temperature at the altitude picked on its
// temperature profile viewer, over the viewer's visible time span.
#pragma once

#include "viewers/AltitudeSeriesRequest.h"

class TTPBSingle2 : public viewer::Temperature_Series_Form {
  public:
    TTPBSingle2();

    plat::PaintBox& TPBDrawSing2PB = Chart;
    plat::Image& TPBDrawSing2Hidden = Hidden;
    plat::Panel& TPBSelectAlt2 = Altitude_Panel;
    plat::Panel& TPBSelDate2 = Date_Panel;
    plat::Panel& TPBSelTime2 = Time_Panel;
    plat::Panel& TPBSelTemp2 = Value_Panel;
};

extern TTPBSingle2* TPBSingle2;
