#include "acquisition/windows/UtilityViews.h"

#include "shell/WindowInstrumentEvents.h"

void Register_Utility_Views() {}
