/*
 * Gives the window its caption and its starting client size.
 */
#include "viewers/THPCSingle2.h"

THPCSingle2* HPCSingle2 = nullptr;

THPCSingle2::THPCSingle2() {
    SetCaption("Absolute Humidity Time Series");
    SetClientSize(515, 293);
}
