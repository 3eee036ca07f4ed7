// A per-slot acquisition thread, woken by its event in RAD; its work arrives with the
// acquisition subsystem, until then a wake-up does nothing.
#pragma once

#include "platform/Thread.h"

class TPositioning : public plat::Thread {
  public:
    TPositioning(bool createSuspended, int slot);
    void WakeForTerminate() override;
    int Slot;

  protected:
    void Execute() override;
};
