#include "calibration/TDeltaOL.h"

TDeltaOL* DeltaOL = nullptr;

TDeltaOL::TDeltaOL() {
    SetCaption("Delta BTs for O2-Line");
    SetClientSize(181, 186);
}
