#include "viewers/TAllan.h"

TAllan* Allan = nullptr;

TAllan::TAllan() {
    SetCaption("Allan Deviation & Power Spectrum");
    SetClientSize(931, 525);
}
