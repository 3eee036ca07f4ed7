/*
 * Sets just the caption and client size of the window.
 */
#include "link/TConnStatus.h"

TConnStatus* ConnStatus = nullptr;

TConnStatus::TConnStatus() {
    SetCaption("Connecting Status");
    SetClientSize(426, 404);
}
