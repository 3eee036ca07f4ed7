/*
 * Sets the caption and client size of the boundary-layer temperature profile window.
 */
#include "viewers/TTPBSingle1.h"

TTPBSingle1* TPBSingle1 = nullptr;

TTPBSingle1::TTPBSingle1() {
    SetCaption("Temperature Profile (Boundary Layer)");
    SetClientSize(536, 300);
}
