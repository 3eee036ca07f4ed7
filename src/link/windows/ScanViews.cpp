#include "link/windows/ScanViews.h"

#include "shell/WindowInstrumentEvents.h"

void Register_Scan_Views() {}
