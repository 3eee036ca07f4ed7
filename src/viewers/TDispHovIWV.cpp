/*
 * Captions and sizes the window, then gives its three ObstRang panels grey as starting colour.
 */
#include "viewers/TDispHovIWV.h"

TDispHovIWV* DispHovIWV = nullptr;

TDispHovIWV::TDispHovIWV() {
    SetCaption("IWV Hovmoeller Diagram ");
    SetClientSize(422, 473);
    for (plat::Panel* p : {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF})
        p->SetColor(plat::colors::Gray);
}
