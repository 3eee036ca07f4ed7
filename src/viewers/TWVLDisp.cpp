/*
 * Gives the water vapour line chart its caption and starting client size.
 */
#include "viewers/TWVLDisp.h"

TWVLDisp* WVLDisp = nullptr;

TWVLDisp::TWVLDisp() {
    SetCaption("Water Vapour Line Chart");
    SetClientSize(672, 438);
}
