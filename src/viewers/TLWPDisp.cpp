/*
 * Gives the LWP data window its caption and starting client size.
 */
#include "viewers/TLWPDisp.h"

TLWPDisp* LWPDisp = nullptr;

TLWPDisp::TLWPDisp() {
    SetCaption("LWP Data");
    SetClientSize(665, 418);
}
