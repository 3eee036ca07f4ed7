// The "Temperature Profiles (Boundary Layer)" window: the time-height viewer of TPB files, with
// the second profile and the radiosonde overlay.
#pragma once

#include <vector>

#include "viewers/TimeHeightViewer.h"

class TTempProfB : public Time_Height_Viewer {
  public:
    TTempProfB();

    // The window's own names of the family's controls.
    plat::PaintBox& PBTempB = PBTemp1;
    plat::Image& HiddenTempB = HiddenTemp1;
    plat::PaintBox& LegendB = Legend;
    plat::Image& HiddenLegendB = HiddenLegend;
    plat::PaintBox& TPBDispRFPB = TPCDispRFPB;
    plat::Image& TPBDispRFHidden = TPCDispRFHidden;
    plat::Button& TempBLoadBut = TempLoadBut;
    plat::OpenDialog& OpenTPBFile = OpenTPCFile;
    plat::Action& TPB_Display = TPC_Display;
    plat::ComboBox& TPBAltList = TPCAltList;
    plat::Panel& TempBAlt = TempAlt;
    plat::Button& TempBZBackBut = TempZBackBut;
    plat::Button& TempBSelBut = TempSelBut;
    plat::Button& ButTPBDispTS = ButTPCDispTS;
    plat::Button& TempBFilter = TempFilter;
    plat::Button& Button4 = CloseBut;
    plat::Button& Button1 = ImportRSBut;

  protected:
    plat::Form* Profile_Form() const override;
    plat::Form* Altitude_Form() const override;
    std::vector<plat::Form*> Companion_Forms() const override;
};

extern TTempProfB* TempProfB;
