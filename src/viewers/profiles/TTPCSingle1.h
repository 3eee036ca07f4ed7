// The "Temperature Profile (Full Troposphere)" window: the profile picked in the tropospheric
// temperature viewer (or handed over by the oxygen-line viewer through that viewer's members)
// with the radiosonde and a second profile, the dew points from the period's humidity file, the
// thermodynamic diagram and stability indices of the pick, the temperature unit switch and the
// matched-radiosonde copy (".TMOD").
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/profiles/SingleProfileFrame.h"

class TTPCSingle1 : public viewer::Temperature_Profile_Frame {
  public:
    TTPCSingle1();

    plat::PaintBox& TPCDrawSing1PB = Chart;
    plat::Image& TPCDrawSing1Hidden = Hidden;
    plat::Label Label5, Label1, Label2, Label3;
    plat::Panel TPCSelDate1, TPCSelTime1, TPCSelAlt1, TPCSelTemp1;
    plat::ComboBox ComboBox1;
    plat::Label Label4, Label7, Label6, Label8;
    plat::Button SinglePrintBut;
    plat::Button Button2, Button1, Button4, Button3;
    plat::Button Button5;

    // Writes the stability-index file of the period of a profile file just written (".HPC",
    // ".TPC" or ".CMP.TPC"); uses nothing of the window (see StabilityFile.h).
    void create_STA(const std::string& fileName);

    // Adds the dew-point curve, fills the thermodynamic diagram and the stability indices of the
    // profile just shown; the viewer's pick calls it right after showing the window.
    void draw_DewPoint_and_SkewT();

    void Activate_Graph() override;
    void RescaleTempAxisExecute() { Activate_Graph(); }
    void SinglePrintButClick();
    void TPCSelDate1DblClick();
    void TPCDrawSing1PBDblClick() { Axis_Dialog(); }
    // The diagram buttons: the type, then the diagram of the profiles kept by the last pick.
    void Show_Diagram(std::int32_t type);
    float get_Value_at_Altitude(std::int32_t height) const;

    float RSMatched[viewer::Max_Sonde_Levels] = {};
    // 1 once a radiosonde file was imported.
    int RS_Loaded = 0;

  protected:
    void Place_Column() override;
    void Readout(int x, int y) override;
    void Axis_Dialog() override;

  private:
    viewer::Plot_Map Map() const;
    void Fill_Levels();
    void Draw_Sonde(bool match);
};

extern plat::Lazy_Form<TTPCSingle1> TPCSingle1;
