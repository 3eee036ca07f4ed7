/*
 * Titles and sizes the window; its pointer starts null, so callers test it.
 */
#include "viewers/TBLBSingle2.h"

TBLBSingle2* BLBSingle2 = nullptr;

TBLBSingle2::TBLBSingle2() {
    SetCaption("Boundary Layer Scan Time Series");
    SetClientSize(515, 294);
}
