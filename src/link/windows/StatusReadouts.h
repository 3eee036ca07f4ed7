// The main window's met and receiver read-outs of a radiometer, shown from RAD's values when the
// instrument asks (main thread), each text kept with the values it shows.
#pragma once

void Register_Status_Readouts();
