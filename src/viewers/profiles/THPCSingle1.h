// The "Absolute Humidity Profile" window: the humidity profile picked in the humidity viewer,
// as absolute or relative humidity by the viewer's mode, with its integrated water vapour, the
// radiosonde (matched to the retrieval on request) with its own IWV, a second profile and the
// matched-radiosonde copy (".HMOD").
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/profiles/SingleProfileFrame.h"

class THPCSingle1 : public viewer::Single_Profile_Frame {
  public:
    THPCSingle1();

    plat::PaintBox& HPCDrawSing1PB = Chart;
    plat::Image& HPCDrawSing1Hidden = Hidden;
    plat::Label Label5, Label1, Label2, Label3;
    plat::Panel HPCSelDate1, HPCSelTime1, HPCSelAlt1, HPCSelHum1;
    plat::ComboBox ComboBox1;
    plat::Label Label4, RSIWV, Label7, RetIWV, Label6;
    plat::Button Button1;

    void Activate_Graph() override;
    void HPCSelDate1DblClick();
    void HPCDrawSing1PBDblClick() { Axis_Dialog(); }
    float get_Value_at_Altitude(std::int32_t height) const;
    // Integrated water vapour (kg/m^2) of absolute humidity v (g/m^3) at heights h (m) from
    // bottom to top: trapezoids between the levels, the ends interpolated; 0 when the top level
    // is not above the bottom.
    static float calc_IWV(const std::int32_t* h, std::int32_t n, std::int32_t top, std::int32_t bottom,
                          const float* v);

    std::int32_t AutoScaleAH = 1, AutoScaleRH = 1;
    float ManualRHMin = 0.0f, ManualRHMax = 90.0f;
    float ManualAHMin = 0.0f, ManualAHMax = 12.0f;
    float AxisMin = 0, AxisMax = 0;
    float XScale = 1, YScale = 1;
    float RSMatched[viewer::Max_Sonde_Levels] = {};
    // The picked humidity profile, one value per level of the humidity viewer.
    float HPC_Profile[100] = {};
    // 1 once a radiosonde file was imported.
    int RS_Loaded = 0;

  protected:
    void Place_Column() override;
    void Readout(int x, int y) override;
    void Axis_Dialog() override;

  private:
    viewer::Plot_Map Map() const;
    void Draw_Sonde();
};

extern plat::Lazy_Form<THPCSingle1> HPCSingle1;
