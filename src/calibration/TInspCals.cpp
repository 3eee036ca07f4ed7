#include "calibration/TInspCals.h"

TInspCals* InspCals = nullptr;

TInspCals::TInspCals() {
    SetCaption("Inspect Calibration History");
    SetClientSize(691, 703);
}
