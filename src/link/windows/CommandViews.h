// What the windows do for the radiometer commands' views and parameters: the diagnostics window, the absolute
// calibration window and the main window's read-outs.
#pragma once

void Register_Command_Views();
