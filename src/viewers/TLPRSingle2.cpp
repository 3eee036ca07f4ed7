/*
 * Sets caption and client size of the liquid water time series window.
 */
#include "viewers/TLPRSingle2.h"

TLPRSingle2* LPRSingle2 = nullptr;

TLPRSingle2::TLPRSingle2() {
    SetCaption("LW-Profile Time Series");
    SetClientSize(515, 293);
}
