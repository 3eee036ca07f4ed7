#include "viewers/TDispCBH.h"

TDispCBH* DispCBH = nullptr;

TDispCBH::TDispCBH() {
    SetCaption("Cloud Base Height Chart");
    SetClientSize(667, 351);
}
