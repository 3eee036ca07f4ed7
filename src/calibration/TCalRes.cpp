#include "calibration/TCalRes.h"

TCalRes* CalRes = nullptr;

TCalRes::TCalRes() {
    SetCaption("Calibration Results");
    SetClientSize(586, 638);
}
