#include "viewers/TTPBSingle2.h"

TTPBSingle2* TPBSingle2 = nullptr;

TTPBSingle2::TTPBSingle2() {
    SetCaption("Temperature Time Series (Boundary Layer)");
    SetClientSize(515, 300);
}
