// The elevation positioner of a radiometer reached over the network: a move (or a reference
// run) takes several exchanges in a row, the command and then the state polled until the axis
// has arrived, so each slot has a thread of its own that runs these sequences and leaves the
// diagnostics window free. A sequence ends when both axes report rest or when its time-out has
// passed; an axis that never reports its arrival costs a message, not a thread polling for ever.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Sync.h"
#include "platform/Thread.h"

// The elevation state of the last code-51 reply per slot: bit 0 the stepper moves, bit 1 the
// infrared radiometer's positioner moves; the stepper's angle goes to RAD's Elevation_Angle.
struct Tcp_Elevation_State {
    std::array<std::atomic<std::uint8_t>, 2> Position_Mask{};
    std::array<std::atomic<float>, 2> Elevation2_Angle{};
};
extern Tcp_Elevation_State TcpElevation;

class TElevEtherCombine : public plat::Thread {
  public:
    static constexpr std::uint8_t Reference_Run = 1, Move_To_Target = 2;
    // How long a sequence polls for the arrival at most (milliseconds of the link's clock).
    static constexpr int Default_Poll_Limit_Ms = 120000;

    TElevEtherCombine(bool createSuspended, int slot);
    ~TElevEtherCombine() override;
    void WakeForTerminate() override;

    // Starts a sequence on the slot's thread, made on first use: mode 1 the reference run, 2 the
    // move to the target (degrees). A start while a sequence runs is carried out after it.
    static void Start_Sequence(int slot, std::uint8_t mode, float target);
    // The slot's thread, or null when none was made.
    static TElevEtherCombine* Of(int slot);
    // Ends the slot's thread: asked before the link stops, joined after it (so that a wait of
    // the sequence on the link is released by the link's end).
    static void Request_Stop(int slot);
    static void Join(int slot);

    const std::int32_t Slot;
    std::string Status_Text;
    // The time-out of the arrival poll, for the sequences of both slots.
    static std::atomic<int> Poll_Limit_Ms;
    // Signalled while no sequence runs; the result of the last one: the axes reported rest.
    plat::Event hSequenceIdle{true, true};
    std::atomic<bool> Arrived{false};

  protected:
    void Execute() override;

  private:
    bool Run_Sequence(std::uint8_t first);
    bool Poll_State(bool wait);
    void Show_Result(bool arrived);

    plat::Event hElevCombine{false, false};
    std::atomic<std::uint8_t> mode_{0};
    std::atomic<float> target_{0};
};
