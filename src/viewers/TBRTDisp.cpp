#include "viewers/TBRTDisp.h"

TBRTDisp* BRTDisp = nullptr;

TBRTDisp::TBRTDisp() {
    SetCaption("Brightness Temperature Chart");
    SetClientSize(672, 445);
}
