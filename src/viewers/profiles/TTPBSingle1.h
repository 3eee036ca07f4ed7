// The "Temperature Profile (Boundary Layer)" window, and the program's one dew-point routine.
// The window shows the profile picked in the boundary-layer temperature viewer with the
// radiosonde and a second profile, the unit switch, and on request the dew points of the
// period's humidity file.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/profiles/SingleProfileFrame.h"

class TTPBSingle1 : public viewer::Temperature_Profile_Frame {
  public:
    TTPBSingle1();

    plat::PaintBox& TPBDrawSing1PB = Chart;
    plat::Image& TPBDrawSing1Hidden = Hidden;
    plat::Label Label5, Label1, Label2, Label3;
    plat::Panel TPBSelDate1, TPBSelTime1, TPBSelAlt1, TPBSelTemp1;
    plat::ComboBox ComboBox1;
    plat::Label Label4, Label7, Label6;
    plat::Button SinglePrintBut, Button1, Button2;

    // Dew point (K) at a height from a humidity value there and a temperature profile (level
    // count >= 1, heights ascending in m, temperatures in K; linear between levels, the end
    // values beyond). kind 0: absolute humidity in g/m^3, any other: relative humidity in %.
    // 100 when the temperature there lies outside 100 .. 340 K or the humidity is not positive.
    // Reads no member of the window, so the profile handlers and threads may call it.
    static float calc_DewPoint(std::int32_t kind, std::int32_t height, float humidity, std::int32_t n,
                               const std::int32_t* heights, const float* temperatures);

    void Activate_Graph() override;
    void Button1Click();
    void SinglePrintButClick();
    void TPBDrawSing1PBDblClick() { Axis_Dialog(); }

  protected:
    void Place_Column() override;
    void Readout(int x, int y) override;
    void Axis_Dialog() override;

  private:
    viewer::Plot_Map Map() const;
    void Fill_Levels(std::int32_t top);
    void Draw_Sonde();
};

extern plat::Lazy_Form<TTPBSingle1> TPBSingle1;
