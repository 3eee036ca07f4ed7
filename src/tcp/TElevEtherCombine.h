// The elevation positioner of a radiometer reached over the network: a move to a target or a
// reference run, then the state polled (code 51) until both the stepper and the infrared
// radiometer's positioner rest.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "tcp/TEtherCombine.h"

// The elevation state of the last code-51 reply per slot: bit 0 the stepper moves, bit 1 the
// infrared radiometer's positioner moves; the stepper's angle goes to RAD's Elevation_Angle.
struct Tcp_Elevation_State {
    std::array<std::atomic<std::uint8_t>, 2> Position_Mask{};
    std::array<std::atomic<float>, 2> Elevation2_Angle{};
};
extern Tcp_Elevation_State TcpElevation;

class TElevEtherCombine : public TEtherCombine {
  public:
    static constexpr std::uint8_t Reference_Run = 1, Move_To_Target = 2;

    TElevEtherCombine(bool createSuspended, int slot);

    // Starts a sequence on the slot's thread, made on first use: mode 1 the reference run, 2 the
    // move to the target (degrees). A start while a sequence runs is carried out after it.
    static void Start_Sequence(int slot, std::uint8_t mode, float target) {
        Combine_Slots<TElevEtherCombine>::Start(slot, mode, target);
    }
    static TElevEtherCombine* Of(int slot) { return Combine_Slots<TElevEtherCombine>::Of(slot); }
    static void Request_Stop(int slot) { Combine_Slots<TElevEtherCombine>::Request_Stop(slot); }
    static void Join(int slot) { Combine_Slots<TElevEtherCombine>::Join(slot); }

    // One exchange of code 51 for the slot (waiting for it, or only posted); true when its
    // reply was taken whole. Also the sun scan's elevation read-back.
    static bool Poll_State(int slot, bool wait);
    // Code 52: the elevation target sent, waited for.
    static bool Send_Target(int slot, float target);
    // The state last received shows both axes at rest.
    static bool Resting(int slot);

  protected:
    bool Knows(std::uint8_t mode) const override { return mode == Reference_Run || mode == Move_To_Target; }
    void Begin(std::uint8_t mode, float target) override;
    bool Poll(bool wait) override { return Poll_State(Slot, wait); }
    bool At_Rest() const override { return Resting(Slot); }
    void Finish(bool arrived) override;
};
