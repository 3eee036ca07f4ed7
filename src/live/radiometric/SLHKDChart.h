// The display of the slave's housekeeping samples: the window SLHKDWin, made at the slave's first
// sample, and its charts, drawn by the slave's display thread through the housekeeping drawing the
// master's page uses.
#pragma once

#include <cstdint>

#include "link/InstrumentEvents.h"

// The step of a sample TDispSLHKD hands over, on that thread.
void Show_Slave_HKD_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
