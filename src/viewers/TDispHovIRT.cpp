#include "viewers/TDispHovIRT.h"

TDispHovIRT* DispHovIRT = nullptr;

TDispHovIRT::TDispHovIRT() {
    SetCaption("IRT Hovmoeller Diagram ");
    SetClientSize(422, 473);
}
