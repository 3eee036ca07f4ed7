// The utility worker of a radiometer slot: takes the one-byte codes that windows and timers post
// into the slot's utility ring, one per wake-up, and runs the commands of each code.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Thread.h"

class TUtility : public plat::Thread {
  public:
    TUtility(bool createSuspended, int slot);
    void WakeForTerminate() override;

    int Slot;
    // Runs one code; the commands of the codes arrive with the acquisition subsystem, until then
    // a code runs nothing. Tests replace it to watch the ring.
    std::function<void(std::uint8_t code)> Code_Handler;

  protected:
    void Execute() override;
};
