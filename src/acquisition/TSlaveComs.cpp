#include "acquisition/TSlaveComs.h"

#include "link/Radiometer.h"

TSlaveComs::TSlaveComs(bool createSuspended) {
    SetName("Slave_Commands_Thread");
    if (!createSuspended) Start();
}

void TSlaveComs::WakeForTerminate() {
    RAD.hSlaveComs.Set();
}

void TSlaveComs::Execute() {
    while (!Terminated()) RAD.hSlaveComs.Wait();
}
