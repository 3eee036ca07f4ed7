/*
 * Sets the caption and client size of the oxygen line time series window.
 */
#include "viewers/TO2LSingle2.h"

TO2LSingle2* O2LSingle2 = nullptr;

TO2LSingle2::TO2LSingle2() {
    SetCaption("Oxygen Line Time Series");
    SetClientSize(515, 300);
}
