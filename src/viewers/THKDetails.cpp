/*
 * Captions and sizes the window; mask 0x36 preselects bits 1, 2, 4 and 5.
 */
#include "viewers/THKDetails.h"

THKDetails* HKDetails = nullptr;

THKDetails::THKDetails() {
    SetCaption("Monitored Housekeeping Data");
    SetClientSize(242, 198);
}
