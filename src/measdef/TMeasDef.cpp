#include "measdef/TMeasDef.h"

TMeasDef* MeasDef = nullptr;

TMeasDef::TMeasDef() {
    SetCaption("Definition of Measurement and Calibration Parameters");
    SetClientSize(692, 594);
}
