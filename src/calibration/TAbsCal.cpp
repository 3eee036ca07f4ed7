#include "calibration/TAbsCal.h"

TAbsCal* AbsCal = nullptr;

TAbsCal::TAbsCal() {
    SetCaption("Absolute Calibration");
    SetClientSize(492, 465);
}
