#include "acquisition/TGetDataPackage.h"

#include "link/Radiometer.h"

TGetDataPackage::TGetDataPackage(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "MASTER_Data_Package_Thread" : "SLAVE_Data_Package_Thread");
    if (!createSuspended) Start();
}

void TGetDataPackage::WakeForTerminate() {
    RAD.hAcquirePackage[Slot].Set();
}

void TGetDataPackage::Execute() {
    while (!Terminated()) RAD.hAcquirePackage[Slot].Wait();
}
