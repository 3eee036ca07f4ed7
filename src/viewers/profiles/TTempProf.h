// The "Temperature Profiles (Full Troposphere)" window: the time-height viewer of TPC files (and
// of the composite CMP.TPC files), with the composite chart, the second profile, the radiosonde
// overlay and the radiosonde match switch of its single-profile window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/profiles/TimeHeightViewer.h"

class TTempProf : public Time_Height_Viewer {
  public:
    TTempProf();

    // Absolute humidity in kg/m^3 of air at kelvin with relative humidity rh (%), by the Magnus
    // formula over water or ice; 0 outside 100 .. 340 K or for a negative humidity. Touches no
    // window, so that export threads may call it.
    static float calc_Absolute_Humidity(float kelvin, float rh);

    plat::GroupBox GroupBox3;
    plat::Button Button4, BitBtn7;
    plat::Panel RSMatchMarker;
    plat::Button& Button5 = CloseBut;
    plat::Button& Button1 = ImportRSBut;

    // Joins the boundary-layer profiles of the partner TPB file with the profiles of the loaded
    // TPC file into NAME.CMP.TPC.
    void Button4Click();
    void BitBtn7Click();
    void FormDblClick();

  protected:
    viewer::Single_Profile_Frame* Profile_Form() const override;
    void Profile_Shown() override;
    viewer::Level_Series_Form* Altitude_Form() const override;
    std::vector<plat::Form*> Companion_Forms() const override;
};

extern plat::Lazy_Form<TTempProf> TempProf;
