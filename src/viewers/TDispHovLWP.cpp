#include "viewers/TDispHovLWP.h"

TDispHovLWP* DispHovLWP = nullptr;

TDispHovLWP::TDispHovLWP() {
    SetCaption("LWP Hovmoeller Diagram");
    SetClientSize(422, 473);
}
