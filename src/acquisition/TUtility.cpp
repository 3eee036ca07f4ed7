#include "acquisition/TUtility.h"

#include "link/Radiometer.h"

TUtility::TUtility(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "MASTER_Utility_Thread" : "SLAVE_Utility_Thread");
    if (!createSuspended) Start();
}

void TUtility::WakeForTerminate() {
    RAD.hUtility[Slot].Set();
}

void TUtility::Execute() {
    const int ms = Slot;
    while (!Terminated()) {
        RAD.hUtility[ms].Wait();
        if (Terminated()) break;
        std::uint8_t code;
        {
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
            if (RAD.UtilityReadCount[ms] == RAD.UtilityWriteCount[ms]) continue;
            code = RAD.UtilityRing[ms][RAD.UtilityReadCount[ms] % 100];
        }
        if (Code_Handler) Code_Handler(code);
        // The code counts as waiting until it has run, so that posting it again meanwhile is
        // suppressed; the end-of-queue test and the idle flag go together under the ring's lock.
        std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
        ++RAD.UtilityReadCount[ms];
        if (RAD.UtilityReadCount[ms] != RAD.UtilityWriteCount[ms]) {
            RAD.hUtility[ms].Set();
        } else {
            RAD.UtilityIdle[ms] = 1;
            RAD.hUtilityQueueEmpty[ms].Set();
        }
    }
}
