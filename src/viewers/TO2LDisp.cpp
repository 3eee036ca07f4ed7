#include "viewers/TO2LDisp.h"

#include "calibration/TDeltaOL.h"

TO2LDisp* O2LDisp = nullptr;

TO2LDisp::TO2LDisp() {
    SetCaption("Oxygen Line Chart");
    SetClientSize(670, 434);
    // A double click opens the offsets window, whose offsets apply while it stays open.
    OnDblClick = [this] {
        Delta_Mode = 1;
        if (DeltaOL) DeltaOL->Show();
    };
}
