/*
 * Sets the caption and client size of the offset and RMS window.
 */
#include "viewers/TVariation.h"

TVariation* Variation = nullptr;

TVariation::TVariation() {
    SetCaption("Offset and RMS");
    SetClientSize(743, 344);
}
