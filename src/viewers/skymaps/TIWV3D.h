// The "Normalized IWV Map" window.
#pragma once

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/skymaps/SkyMapWindow.h"

class TIWV3D : public skymap::Sky_Map_Window {
  public:
    TIWV3D();

    // The map image under its name, which the quicklook export reaches.
    plat::Image& IWV3DHidden = MapHidden;
};

extern plat::Lazy_Form<TIWV3D> IWV3D;
