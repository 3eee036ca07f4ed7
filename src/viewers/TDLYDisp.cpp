/*
 * Captions and sizes the window; its colour scale starts as automatic.
 */
#include "viewers/TDLYDisp.h"

TDLYDisp* DLYDisp = nullptr;

TDLYDisp::TDLYDisp() {
    SetCaption("Atmospheric Attenuation");
    SetClientSize(667, 445);
}
