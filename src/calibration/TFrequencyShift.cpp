#include "calibration/TFrequencyShift.h"

TFrequencyShift* FrequencyShift = nullptr;

TFrequencyShift::TFrequencyShift() {
    SetCaption("Freq. Shifts (O2 Line)");
    SetClientSize(190, 241);
}
