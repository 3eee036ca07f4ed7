// The internal azimuth positioner of a radiometer reached over the network: the state read
// (code 50), a move started (code 37) to a random whole degree or to the combined target, and the
// state polled until the positioner reports its position reached within 0.2 degrees of the target.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <random>

#include "tcp/TEtherCombine.h"

// The azimuth state of the last code-50 reply per slot: bit 0 the position is reached.
struct Tcp_Azimuth_State {
    std::array<std::atomic<std::uint8_t>, 2> Azimuth_Status_Bits{};
    std::array<std::atomic<float>, 2> Azimuth_Angle{};
};
extern Tcp_Azimuth_State TcpAzimuth;

class TAziEtherCombine : public TEtherCombine {
  public:
    static constexpr std::uint8_t Random_Move = 1, Go_To_Target = 2;
    // How near the target the positioner must report itself, degrees.
    static constexpr float Arrival_Tolerance = 0.2f;

    TAziEtherCombine(bool createSuspended, int slot);

    // Starts a sequence on the slot's thread, made on first use: mode 1 a move to a random whole
    // degree, 2 the move to the slot's Combined_Azimuth_Target. The slot's Azi_Move_Done is set
    // when the sequence ends.
    static void Start_Sequence(int slot, std::uint8_t mode) {
        Combine_Slots<TAziEtherCombine>::Start(slot, mode, 0.0f);
    }
    static TAziEtherCombine* Of(int slot) { return Combine_Slots<TAziEtherCombine>::Of(slot); }
    static void Request_Stop(int slot) { Combine_Slots<TAziEtherCombine>::Request_Stop(slot); }
    static void Join(int slot) { Combine_Slots<TAziEtherCombine>::Join(slot); }

    // One exchange of code 50 for the slot (waiting for it, or only posted); true when its reply
    // was taken whole. Also the sun scan's azimuth read-back.
    static bool Poll_State(int slot, bool wait);
    // Code 37: the move to the target started, waited for.
    static bool Send_Target(int slot, float target);
    // The state last received shows the position reached within the tolerance of the target.
    static bool Reached(int slot, float target, float tolerance = Arrival_Tolerance);

    // The target of the sequence running or last run (degrees).
    std::atomic<float> Target{0.0f};

  protected:
    bool Knows(std::uint8_t mode) const override { return mode == Random_Move || mode == Go_To_Target; }
    void Begin(std::uint8_t mode, float target) override;
    bool Poll(bool wait) override { return Poll_State(Slot, wait); }
    bool At_Rest() const override { return Reached(Slot, Target); }
    void Finish(bool arrived) override;

  private:
    void Show_Target();
    std::mt19937 random_{std::random_device{}()};
};
