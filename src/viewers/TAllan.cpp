/*
 * Titles and sizes the window and wires its one button to close it.
 */
#include "viewers/TAllan.h"

TAllan* Allan = nullptr;

TAllan::TAllan() {
    SetCaption("Allan Deviation & Power Spectrum");
    SetClientSize(931, 525);
    CloseBut.SetBounds(851, 493, 70, 24);
    CloseBut.SetCancel(true);
    CloseBut.OnClick = [this] { Close(); };
}
