#include "viewers/skymaps/TIRT3D.h"

plat::Lazy_Form<TIRT3D> IRT3D{"IRT3D"};

// The infrared window keeps nothing in the configuration file.
TIRT3D::TIRT3D() : Sky_Map_Window(skymap::IRT_Product) {}
