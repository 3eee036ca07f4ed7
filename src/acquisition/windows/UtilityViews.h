// What the windows do for the utility thread's views of the instrument: the batch transfer, the calibration,
// the clock, the sky objects and the tracking.
#pragma once

void Register_Utility_Views();
