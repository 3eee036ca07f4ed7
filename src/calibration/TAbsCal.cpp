#include "calibration/TAbsCal.h"

TAbsCal* AbsCal = nullptr;

TAbsCal::TAbsCal() {
    SetCaption("Absolute Calibration");
    SetClientSize(652, 539);
    AutoTemp.SetBounds(16, 16, 100, 20);
    AutoTemp.SetChecked(true);
    AmbTempTarget.SetBounds(120, 16, 100, 20);
    AutoPress.SetBounds(16, 44, 100, 20);
    UsePValue.SetBounds(120, 44, 100, 20);
    AutoPress.SetChecked(true);
    PressureValue.SetBounds(230, 44, 100, 20);
    ACLNTemp.SetBounds(16, 80, 100, 20);
    ACAmbTemp.SetBounds(120, 80, 100, 20);
    ACElAng.SetBounds(230, 80, 100, 20);
    MSBut.SetBounds(560, 500, 75, 25);
    MSBut.Hide();
    Build_Procedure_Controls();
}

void TAbsCal::Switch_To(int slot) {
    AbsCal_Slot = slot;
}
