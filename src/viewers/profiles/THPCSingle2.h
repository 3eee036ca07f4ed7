// The "Absolute Humidity Time Series" window: absolute or relative humidity at the altitude
// picked on the humidity profile viewer, over the viewer's visible time span.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/profiles/LevelSeriesForm.h"

class THPCSingle2 : public viewer::Level_Series_Form {
  public:
    THPCSingle2();

    plat::PaintBox& HPCDrawSing2PB = Chart;
    plat::Image& HPCDrawSing2Hidden = Hidden;
    plat::Panel& HPCSelectAlt2 = Altitude_Panel;
    plat::Panel& HPCSelDate2 = Date_Panel;
    plat::Panel& HPCSelTime2 = Time_Panel;
    plat::Panel& HPCSelHum2 = Value_Panel;

  protected:
    bool Prepare(viewer::Level_Series_Request& request) override;
    std::string Value_Text(double v) const override;
    Label_Text Axis_Labels(double top) const override;
};

extern plat::Lazy_Form<THPCSingle2> HPCSingle2;
