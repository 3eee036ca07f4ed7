#include "viewers/TSkewT.h"

TSkewT* SkewT = nullptr;

TSkewT::TSkewT() {
    SetCaption("Thermodynamic Diagrams");
    SetClientSize(711, 536);
}
