/*
 * Captions and sizes the window; its filter settings start at zero.
 */
#include "viewers/TBTDisp.h"

TBTDisp* BTDisp = nullptr;

TBTDisp::TBTDisp() {
    SetCaption("Stability Indices Chart");
    SetClientSize(662, 384);
}
