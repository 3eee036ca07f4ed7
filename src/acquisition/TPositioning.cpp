#include "acquisition/TPositioning.h"

#include "link/Radiometer.h"

TPositioning::TPositioning(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "MASTER_Positioning_Thread" : "SLAVE_Positioning_Thread");
    if (!createSuspended) Start();
}

void TPositioning::WakeForTerminate() {
    RAD.hPositioning[Slot].Set();
}

void TPositioning::Execute() {
    while (!Terminated()) RAD.hPositioning[Slot].Wait();
}
