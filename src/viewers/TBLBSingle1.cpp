/*
 * Titles and sizes the window; its pointer starts null, so callers test it.
 */
#include "viewers/TBLBSingle1.h"

TBLBSingle1* BLBSingle1 = nullptr;

TBLBSingle1::TBLBSingle1() {
    SetCaption("Boundary Layer Scan BT Profile");
    SetClientSize(517, 297);
}
