/*
 * Holds the window's global pointer and sets its caption and size.
 */
#include "level2/TTransTBtoAD.h"

TTransTBtoAD* TransTBtoAD = nullptr;

TTransTBtoAD::TTransTBtoAD() {
    SetCaption("Brightness Temperature Data --> Atmospheric Data     (Level 1 --> Level 2)");
    SetClientSize(891, 667);
}
