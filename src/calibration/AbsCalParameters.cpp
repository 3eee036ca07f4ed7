/*
 * Takes a snapshot of the window's controls for the start command; without a window only Present
 * changes and the other fields keep their earlier values, so a reader has to test Present first.
 */
#include "calibration/AbsCalParameters.h"

#include "calibration/TAbsCal.h"
#include "link/Radiometer.h"

void Fill_AbsCal_Parameters(int) {
    AbsCal_Parameters& set = RAD.AbsCal_Params;
    set.Present = AbsCal != nullptr;
    if (!AbsCal) return;
    set.Quadrant = AbsCal->AbsCal_Quadrant;
    set.Integration_Time = AbsCal->AbsCal_Integration_Time;
    set.Use_Rec1 = AbsCal->AbsCal_Use_Rec1;
    set.Use_Rec2 = AbsCal->AbsCal_Use_Rec2;
    set.Auto_Temperature = AbsCal->AutoTemp.Checked();
    set.Ambient_Target_Text = AbsCal->AmbTempTarget.Text();
    set.Auto_Pressure = AbsCal->AutoPress.Checked();
    set.Pressure_Text = AbsCal->PressureValue.Text();
}
