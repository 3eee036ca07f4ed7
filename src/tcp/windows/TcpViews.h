// What the windows do for the TCP client's views of the instrument: the diagnostics window's
// positioner state, the access dialogs, the main window's network controls and the remote file
// window.
#pragma once

void Register_Tcp_Views();
