/*
 * Captions and sizes the window, then gives its three ObstRang panels grey as starting colour.
 */
#include "viewers/TDispHovIRT.h"

TDispHovIRT* DispHovIRT = nullptr;

TDispHovIRT::TDispHovIRT() {
    SetCaption("IRT Hovmoeller Diagram ");
    SetClientSize(422, 473);
    for (plat::Panel* p : {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF})
        p->SetColor(plat::colors::Gray);
}
