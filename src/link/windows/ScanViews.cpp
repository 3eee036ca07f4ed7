/*
 * Registers the three groups of window handlers in one call.
 */
#include "link/windows/ScanViews.h"

void Register_Scan_Views() {
    Register_Scan_Display_Views();
    Register_Connection_Views();
    Register_Host_Azimuth_Views();
}
