/*
 * Gives the window its caption and its starting client size.
 */
#include "viewers/THKDColor.h"

THKDColor* HKDColor = nullptr;

THKDColor::THKDColor() {
    SetCaption("HKD Color Legend");
    SetClientSize(685, 514);
}
