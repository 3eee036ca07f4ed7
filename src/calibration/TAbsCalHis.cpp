#include "calibration/TAbsCalHis.h"

TAbsCalHis* AbsCalHis = nullptr;

TAbsCalHis::TAbsCalHis() {
    SetCaption("Absolute Calibration History");
    SetClientSize(395, 304);
}
