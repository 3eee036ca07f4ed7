#include "files/TRAOBs.h"

#include <vector>

#include "export/PendingExports.h"
#include "export/RadiosondeExport.h"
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
        Export_Pending();
    }
}

void TRAOBs::Export_Pending() {
    RAOB_Request request;
    for (;;) {
        List_Waiting_Requests();
        if (Terminated() || !store_.take_RAOB_request(request)) return;
        pending_exports::RadiosondeQueued(request);  // one that came after the look at the others
        ++requests_;
        Write_Radiosonde_File(store_, request, [this] { return Terminated(); });
        // An export stopped by the program's end has written nothing: it stays listed, and its
        // copies stay for the next start.
        if (!Terminated()) pending_exports::RadiosondeDone(request);
    }
}

void TRAOBs::List_Waiting_Requests() {
    std::vector<RAOB_Request> waiting;
    {
        plat::Lock lock(store_.RAOBQueueLock);
        waiting.assign(store_.RAOBRequests.begin(), store_.RAOBRequests.end());
    }
    for (const RAOB_Request& r : waiting) pending_exports::RadiosondeQueued(r);
}

float TRAOBs::interpolate_Profile(std::int32_t h, std::int32_t n, const std::int32_t* alt, const float* val) {
    if (n <= 0) return 0;
    if (h <= alt[0]) return val[0];
    if (h >= alt[n - 1]) return val[n - 1];
    std::int32_t i = 0;
    while (i < n - 1 && h > alt[i]) ++i;
    if (i > 0) --i;
    // In double: the heights of a damaged file may lie more than 2^31 m apart.
    const double step = static_cast<double>(alt[i + 1]) - alt[i];
    if (step == 0) return val[i];
    return static_cast<float>(val[i] + (static_cast<double>(h) - alt[i]) * (val[i + 1] - val[i]) / step);
}
