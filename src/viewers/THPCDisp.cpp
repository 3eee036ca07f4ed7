/*
 * Captions and sizes the window, then fills two contour lists: AngCB with defaults, RHPCConts with
 * 10 to 90 % in tens.
 */
#include "viewers/THPCDisp.h"

#include "files/Configuration.h"
#include "shell/TextFormat.h"

THPCDisp* HPCDisp = nullptr;

THPCDisp::THPCDisp() {
    SetCaption("Absolute Humidity Profiles");
    SetClientSize(672, 490);
    Fill_Default_Contours(AngCB, Contour_Default::AbsoluteHumidity);
    for (int rh = 10; rh <= 90; rh += 10)
        Add_Contour_Item(RHPCConts, Sprintf(" %5.1f %%", static_cast<double>(rh)));
}
