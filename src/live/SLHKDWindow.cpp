#include "live/SLHKDWindow.h"

SLHKDWindow SlaveHKDWin;

TDispSLHKD::TDispSLHKD(bool createSuspended) {
    SetName("Display_SLHKD_Samples_Thread");
    if (!createSuspended) Start();
}

void TDispSLHKD::WakeForTerminate() {
    SlaveHKDWin.hStartDispHKD.Set();
}

void TDispSLHKD::Execute() {
    while (!Terminated()) SlaveHKDWin.hStartDispHKD.Wait();
}
