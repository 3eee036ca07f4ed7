#include "acquisition/windows/AcquisitionViews.h"

#include "shell/WindowInstrumentEvents.h"

void Register_Acquisition_Views() {}
