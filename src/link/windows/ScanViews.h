// What the windows do for the port scan's and the connection's views of the instrument: the link settings
// dialog, the connection status window and the main window's connection controls.
#pragma once

void Register_Scan_Views();

// The parts registered by Register_Scan_Views, one for each file of handlers.
void Register_Scan_Display_Views();
void Register_Connection_Views();
void Register_Host_Azimuth_Views();
