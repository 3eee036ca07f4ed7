/*
 * Gives the window its caption and its starting client size.
 */
#include "viewers/THvDiag.h"

THvDiag* HvDiag = nullptr;

THvDiag::THvDiag() {
    SetCaption("Hovmoeller Cuts");
    SetClientSize(386, 318);
}
