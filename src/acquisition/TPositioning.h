// The position watcher of a radiometer slot: woken after an axis movement was commanded, it
// polls the positions of all axes about every 100 ms while any axis moves, shows them, reads the
// final position of every axis that stops, warns when an axis exceeds its time-out, and signals
// the end of the watch with hPositioningDone.
#pragma once

#include <cstdint>

#include "platform/Thread.h"

class TPositioning : public plat::Thread {
  public:
    TPositioning(bool createSuspended, int slot);
    void WakeForTerminate() override;

    void get_all_angles();
    void get_selected_angles(std::uint8_t axes);

    void Show_Watch_Start();
    void Show_Angles();
    void Show_Axis_Timeout();
    void Enable_Diag_Buttons();
    void Show_Watch_End();
    void Show_Angles_Error();

    std::uint8_t Axis_Stopped = 0;
    std::uint8_t Timeout_Axis = 0;
    std::uint8_t Prev_Moving = 0;
    std::uint8_t Error_Routine = 0;
    std::uint8_t Stopped_Axis = 0;
    std::int32_t ms;
    const std::int32_t& Slot = ms;  // the slot, as the start-up code names it
    // The pause between two polls (tests shorten it).
    std::uint32_t Poll_Pause_Ms = 100;
    // The clock of the time-outs (seconds since 2001; tests may replace it).
    std::int32_t (*Seconds)() = nullptr;

  protected:
    void Execute() override;

  private:
    void Watch();
};
