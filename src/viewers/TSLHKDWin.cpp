/*
 * Gives the slave housekeeping window its caption and starting client size.
 */
#include "viewers/TSLHKDWin.h"

TSLHKDWin* SLHKDWin = nullptr;

TSLHKDWin::TSLHKDWin() {
    SetCaption("Housekeeping Data (Slave)");
    SetClientSize(706, 538);
}
