#include "level2/TLevel2Process.h"

#include "link/Radiometer.h"

TLevel2Process::TLevel2Process(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "MASTER_Level2_Thread" : "SLAVE_Level2_Thread");
    if (!createSuspended) Start();
}

void TLevel2Process::WakeForTerminate() {
    RAD.hStartLevel2[Slot].Set();
}

void TLevel2Process::Execute() {
    while (!Terminated()) {
        RAD.hStartLevel2[Slot].Wait();
        // New retrieval names of the running measurement: the first level-2 thread to see them
        // reloads.
        if (RAD.RetrievalReloadRequest.exchange(0)) Load_Retrievals();
        RAD.hSyncLevel2[Slot].Set();
    }
}
