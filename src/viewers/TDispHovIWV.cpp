#include "viewers/TDispHovIWV.h"

TDispHovIWV* DispHovIWV = nullptr;

TDispHovIWV::TDispHovIWV() {
    SetCaption("IWV Hovmoeller Diagram ");
    SetClientSize(422, 473);
}
