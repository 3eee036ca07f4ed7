#include "files/TRAOBs.h"

#include "files/Files.h"
#include "platform/Sync.h"

TRAOBs::TRAOBs(Files& store) : store_(store) {
    SetName("RAOB_File_Thread");
}

TRAOBs::~TRAOBs() {
    // The thread never calls into the main thread, so a plain wait suffices; it also runs during
    // static destruction, when the main thread's hand-over state may already be gone.
    Terminate();
    while (Started() && !Finished()) plat::Sleep(1);
}

void TRAOBs::WakeForTerminate() {
    store_.hRAOBEvent.Set();
}

void TRAOBs::Execute() {
    for (;;) {
        store_.hRAOBEvent.Wait(plat::Infinite);
        if (Terminated()) return;
        ++requests_;
        Export_Pending();
        store_.RAOBBusy.store(0);
    }
}

void TRAOBs::Export_Pending() {
    // The export file itself is written by the format conversion; until it is built, a request
    // is only taken and released.
}
