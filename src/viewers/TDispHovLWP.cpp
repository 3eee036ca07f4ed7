/*
 * Captions and sizes the window, then starts its three ObstRang panels in grey.
 */
#include "viewers/TDispHovLWP.h"

TDispHovLWP* DispHovLWP = nullptr;

TDispHovLWP::TDispHovLWP() {
    SetCaption("LWP Hovmoeller Diagram");
    SetClientSize(422, 473);
    for (plat::Panel* p : {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF})
        p->SetColor(plat::colors::Gray);
}
