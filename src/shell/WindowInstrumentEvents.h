// The application's answer to what the instrument shows: the main window's status bars, the link
// settings dialog's scanning labels, and the live objects' product sides registered for the start
// and the end of a run. The main window installs it when it is made.
#pragma once

void Install_Window_Instrument_Events();
