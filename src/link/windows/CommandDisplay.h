// What the diagnostics, absolute calibration and link windows show of the radiometer commands'
// replies, and the communication error window a failed command opens.
#pragma once

void Register_Command_Display();
