#include "viewers/TO2LDisp.h"

TO2LDisp* O2LDisp = nullptr;

TO2LDisp::TO2LDisp() {
    SetCaption("Oxygen Line Chart");
    SetClientSize(670, 434);
}
