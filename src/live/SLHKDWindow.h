// The live slave housekeeping store SlaveHKDWin and its display thread; the samples and their
// files arrive with the live displays, until then the thread only waits.
#pragma once

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

class TDispSLHKD;

class SLHKDWindow : public Housekeeping_Sample {
  public:
    plat::Event hStartDispHKD{false, false};
    TDispSLHKD* DispThread = nullptr;
};

extern SLHKDWindow SlaveHKDWin;

class TDispSLHKD : public plat::Thread {
  public:
    explicit TDispSLHKD(bool createSuspended);
    void WakeForTerminate() override;

  protected:
    void Execute() override;
};
