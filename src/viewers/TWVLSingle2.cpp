/*
 * Sets the caption and client size of the water vapour time series window.
 */
#include "viewers/TWVLSingle2.h"

TWVLSingle2* WVLSingle2 = nullptr;

TWVLSingle2::TWVLSingle2() {
    SetCaption("Water Vapour Line Time Series");
    SetClientSize(519, 303);
}
