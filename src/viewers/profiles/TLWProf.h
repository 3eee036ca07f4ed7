// The "Liquid Water Profiles" window: the time-height viewer of LPR files.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/profiles/TimeHeightViewer.h"

class TLWProf : public Boundary_Layer_Named_Viewer {
  public:
    TLWProf();

    // The window's own names of the family's controls.
    plat::Button& Button1 = CloseBut;

  protected:
    viewer::Single_Profile_Frame* Profile_Form() const override;
    viewer::Level_Series_Form* Altitude_Form() const override;
};

extern plat::Lazy_Form<TLWProf> LWProf;
