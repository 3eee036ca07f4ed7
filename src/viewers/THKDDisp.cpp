/*
 * Gives the window its caption and its starting client size.
 */
#include "viewers/THKDDisp.h"

THKDDisp* HKDDisp = nullptr;

THKDDisp::THKDDisp() {
    SetCaption("Housekeeping Data (HKD)");
    SetClientSize(662, 477);
}
