// The "Temperature Time Series (Boundary Layer)" window: the temperature at the altitude picked on its
// temperature profile viewer, over the viewer's visible time span.
#pragma once

#include "viewers/LevelSeriesForm.h"

class TTPBSingle2 : public viewer::Level_Series_Form {
  public:
    TTPBSingle2();

    plat::PaintBox& TPBDrawSing2PB = Chart;
    plat::Image& TPBDrawSing2Hidden = Hidden;
    plat::Panel& TPBSelectAlt2 = Altitude_Panel;
    plat::Panel& TPBSelDate2 = Date_Panel;
    plat::Panel& TPBSelTime2 = Time_Panel;
    plat::Panel& TPBSelTemp2 = Value_Panel;
    // The temperatures (K) at the bottom and the top of the plot area.
    float& ScaleMin = ValMin;
    float& ScaleMax = ValMax;

  protected:
    bool Prepare(viewer::Level_Series_Request& request) override;
    std::string Value_Text(double v) const override;
    Label_Text Axis_Labels(double top) const override;
};

extern TTPBSingle2* TPBSingle2;
