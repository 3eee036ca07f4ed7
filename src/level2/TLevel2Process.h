// The level-2 processing thread of a slot, woken by hStartLevel2; the processing arrives with the
// level-2 subsystem, until then a wake-up only opens the cycle gate again.
#pragma once

#include "platform/Thread.h"

class TLevel2Process : public plat::Thread {
  public:
    TLevel2Process(bool createSuspended, int slot);
    void WakeForTerminate() override;
    int Slot;

  protected:
    void Execute() override;
};
