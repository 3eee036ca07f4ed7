// The level-2 processing thread of a slot, woken by hStartLevel2; the processing arrives with the
// level-2 subsystem, until then a wake-up only opens the cycle gate again.
#pragma once

#include <cstdint>

#include "platform/Thread.h"
#include "retrieval/Level2Retrievals.h"

// Holds the slot's own retrieval set and evaluators (Level2_Retrievals).
class TLevel2Process : public plat::Thread, public Level2_Retrievals {
  public:
    TLevel2Process(bool createSuspended, int slot);
    void WakeForTerminate() override;
    int Slot;
    std::uint8_t LWPOffsetOn = 1;  // the LWP offset correction is on

  protected:
    void Execute() override;
};
