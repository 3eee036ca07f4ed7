// The "IRT Map" window.
#pragma once

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/skymaps/SkyMapWindow.h"

class TIRT3D : public skymap::Sky_Map_Window {
  public:
    TIRT3D();

    // The map image under its name, which the quicklook export reaches.
    plat::Image& IWV3DHidden = MapHidden;
};

extern plat::Lazy_Form<TIRT3D> IRT3D;
