/*
 * Hooks the command display, the status read-outs and the parameter fillers of the diagnostics and
 * absolute calibration windows into the instrument events through one call.
 */
#include "link/windows/CommandViews.h"

#include "calibration/AbsCalParameters.h"
#include "diagnostics/DiagParameters.h"
#include "link/windows/CommandDisplay.h"
#include "link/windows/StatusReadouts.h"
#include "shell/WindowInstrumentEvents.h"

void Register_Command_Views() {
    Register_Command_Display();
    Register_Status_Readouts();
    Register_Parameters(Parameter_Set::Diagnostics, Fill_Diag_Parameters);
    Register_Parameters(Parameter_Set::Abs_Cal, Fill_AbsCal_Parameters);
}
