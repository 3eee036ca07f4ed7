#include "link/windows/CommandViews.h"

#include "shell/WindowInstrumentEvents.h"

void Register_Command_Views() {}
