#include "viewers/charts/TVariation.h"

plat::Lazy_Form<TVariation> Variation{"Variation"};

TVariation::TVariation() {
    SetCaption("Offset and RMS");
    SetClientSize(743, 344);
}
