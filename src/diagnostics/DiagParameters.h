// The diagnostics window's controls that the radiometer commands send (the customer code, the
// frequency shifts, the configuration boxes), copied into RAD when a command runs.
#pragma once

// Copies the slot's controls into RAD.Diag_Params[slot]; with no window, marks them absent.
void Fill_Diag_Parameters(int slot);
