/*
 * Captions and sizes the window; the picked profile starts all zero.
 */
#include "viewers/THPCSingle1.h"

THPCSingle1* HPCSingle1 = nullptr;

THPCSingle1::THPCSingle1() {
    SetCaption("Absolute Humidity Profile");
    SetClientSize(555, 299);
}
