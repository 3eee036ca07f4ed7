/*
 * Gives the window its caption and its starting client size.
 */
#include "viewers/TIRTDisp.h"

TIRTDisp* IRTDisp = nullptr;

TIRTDisp::TIRTDisp() {
    SetCaption("IRT Chart");
    SetClientSize(667, 388);
}
