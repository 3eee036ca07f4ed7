#include "viewers/THPCDisp.h"

THPCDisp* HPCDisp = nullptr;

THPCDisp::THPCDisp() {
    SetCaption("Absolute Humidity Profiles");
    SetClientSize(672, 490);
}
