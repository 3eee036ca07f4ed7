// The "Temperature Profiles (Boundary Layer)" window: the time-height viewer of TPB files, with
// the second profile and the radiosonde overlay.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/profiles/TimeHeightViewer.h"

class TTempProfB : public Boundary_Layer_Named_Viewer {
  public:
    TTempProfB();

    // The window's own names of the family's controls.
    plat::Button& Button4 = CloseBut;
    plat::Button& Button1 = ImportRSBut;

  protected:
    viewer::Single_Profile_Frame* Profile_Form() const override;
    viewer::Level_Series_Form* Altitude_Form() const override;
};

extern plat::Lazy_Form<TTempProfB> TempProfB;
