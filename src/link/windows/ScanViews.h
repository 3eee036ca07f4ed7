// What the windows do for the port scan's and the connection's views of the instrument: the link settings
// dialog, the connection status window and the main window's connection controls.
#pragma once

void Register_Scan_Views();
