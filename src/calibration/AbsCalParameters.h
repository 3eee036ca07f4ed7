// The absolute calibration window's settings and controls that the start command sends, copied
// into RAD when it runs.
#pragma once

// Copies them into RAD.AbsCal_Params; with no window, marks them absent.
void Fill_AbsCal_Parameters(int slot);
