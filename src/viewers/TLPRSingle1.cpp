/*
 * Sets the caption and client size of the liquid water profile window.
 */
#include "viewers/TLPRSingle1.h"

TLPRSingle1* LPRSingle1 = nullptr;

TLPRSingle1::TLPRSingle1() {
    SetCaption("Liquid Water Profile");
    SetClientSize(536, 296);
}
