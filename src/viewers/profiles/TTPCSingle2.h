// The "Temperature Time Series (Full Troposphere)" window: the temperature at the altitude picked on its
// temperature profile viewer, over the viewer's visible time span.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/profiles/AltitudeSeriesRequest.h"

class TTPCSingle2 : public viewer::Temperature_Series_Form {
  public:
    TTPCSingle2();

    plat::PaintBox& TPCDrawSing2PB = Chart;
    plat::Image& TPCDrawSing2Hidden = Hidden;
    plat::Panel& TPCSelectAlt2 = Altitude_Panel;
    plat::Panel& TPCSelDate2 = Date_Panel;
    plat::Panel& TPCSelTime2 = Time_Panel;
    plat::Panel& TPCSelTemp2 = Value_Panel;
    // Two empty labels at the window's edges.
    plat::Label Label5{this, ""}, Label6{this, ""};
};

extern plat::Lazy_Form<TTPCSingle2> TPCSingle2;
