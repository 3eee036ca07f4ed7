// The slave-specific command thread: woken by hSlaveComs; its commands arrive with the
// acquisition subsystem, until then a wake-up does nothing.
#pragma once

#include "platform/Thread.h"

class TSlaveComs : public plat::Thread {
  public:
    explicit TSlaveComs(bool createSuspended);
    void WakeForTerminate() override;

  protected:
    void Execute() override;
};
