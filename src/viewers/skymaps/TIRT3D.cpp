#include "viewers/skymaps/TIRT3D.h"

plat::Lazy_Form<TIRT3D> IRT3D{"IRT3D"};

TIRT3D::TIRT3D() {
    SetCaption("IRT Map");
    SetClientSize(742, 680);
}
