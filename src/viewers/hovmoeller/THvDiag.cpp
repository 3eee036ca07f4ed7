#include "viewers/hovmoeller/THvDiag.h"

plat::Lazy_Form<THvDiag> HvDiag{"HvDiag"};

THvDiag::THvDiag() {
    SetCaption("Hovmoeller Cuts");
    SetClientSize(386, 318);
}
