// The "Normalized LWP Map" window.
#pragma once

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/skymaps/SkyMapWindow.h"

class TLWP3D : public skymap::Sky_Map_Window {
  public:
    TLWP3D();

    // The map image under its name, which the quicklook export reaches.
    plat::Image& LWP3DHidden = MapHidden;
};

extern plat::Lazy_Form<TLWP3D> LWP3D;
