/*
 * Sets the window's caption and client size; the global pointer starts null.
 */
#include "viewers/TBLBDisplay.h"

TBLBDisplay* BLBDisplay = nullptr;

TBLBDisplay::TBLBDisplay() {
    SetCaption("Boundary Layer Scan Brightness Temperatures");
    SetClientSize(676, 430);
}
