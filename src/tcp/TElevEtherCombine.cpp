/*
 * Drives the elevation axes of a network-attached radiometer, by a move to an angle or by a
 * reference run. Both start with one command and a pause, after which code-51 replies refresh the
 * movement mask and the angles. That state is split between TcpElevation and RAD, and the resting
 * test needs only the mask.
 */
#include "tcp/TElevEtherCombine.h"

#include <vector>

#include "acquisition/PayloadReader.h"
#include "base/TextFormat.h"
#include "link/InstrumentEvents.h"
#include "link/LinkClock.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

Tcp_Elevation_State TcpElevation;

namespace {
constexpr std::uint8_t kElevationState = 51, kElevationTarget = 52, kElevationReference = 53;

// The state on the diagnostics window: the angles (the stepper's, the infrared stepper's) and
// whether each axis moves (the reply's mask; bit 8 a stepper, bit 9 an infrared stepper fitted).
void Show_Elevation_Status(int s) {
    const std::size_t i = static_cast<std::size_t>(s);
    // The reply's mask fills the low eight bits, so the fitted flags cannot collide with it: mask
    // 1 with only the stepper fitted gives 0x101.
    const std::int32_t bits = TcpElevation.Position_Mask[i] | (RAD.Stepper_Status[i] > 0 ? 0x100 : 0) |
                              (RAD.IRR_Stepper_Status[i] > 0 ? 0x200 : 0);
    const float angles[2] = {RAD.Elevation_Angle[i], TcpElevation.Elevation2_Angle[i].load()};
    Events().Show(Instrument_View::Tcp_Elevation_State, s, {{}, angles, bits});
}

// The reader of a code-51 reply: the mask and both angles, all or nothing.
bool Read_Elevation_State(int s, const std::uint8_t* body, int length) {
    PayloadReader r(body, length);
    const std::uint8_t mask = r.U8();
    // The order of the two declarators is the order of the angles in the body; swapping them would
    // swap the axes.
    const float elevation = r.F32(), elevation2 = r.F32();
    if (!r.Ok()) return false;
    TcpElevation.Position_Mask[static_cast<std::size_t>(s)] = mask;
    TcpElevation.Elevation2_Angle[static_cast<std::size_t>(s)] = elevation2;
    RAD.Elevation_Angle[static_cast<std::size_t>(s)] = elevation;
    plat::MainThread::Post([s] { Show_Elevation_Status(s); });
    return true;
}
}  // namespace

TElevEtherCombine::TElevEtherCombine(bool createSuspended, int slot)
    : TEtherCombine(slot,
                    slot == 0 ? "Master_TCP_IP_Elev_Combine_Thread" : "Slave_TCP_IP_Elev_Combine_Thread") {
    if (!createSuspended) Start();
}

bool TElevEtherCombine::Poll_State(int slot, bool wait) {
    auto reader = [slot](const std::uint8_t* body, int length) {
        return Read_Elevation_State(slot, body, length);
    };
    if (!wait) return tcp_exchange::Post(slot, kElevationState, {}, reader);
    return tcp_exchange::Post_And_Wait(slot, kElevationState, {}, reader);
}

bool TElevEtherCombine::Send_Target(int slot, float target) {
    // Unlike the azimuth move, this command carries its target as a parameter.
    std::vector<std::uint8_t> parameters;
    payload::Put_F32(parameters, target);
    return tcp_exchange::Post_And_Wait(slot, kElevationTarget, parameters, {});
}

bool TElevEtherCombine::Resting(int slot) {
    // Both low bits must be clear: mask 2 still counts as moving, mask 4 as resting. Higher bits
    // are ignored.
    return (TcpElevation.Position_Mask[static_cast<std::size_t>(slot & 1)] & 3) == 0;
}

void TElevEtherCombine::Begin(std::uint8_t mode, float target) {
    // The elevation sequences do not wait for an idle client before their first post.
    if (mode == Reference_Run)
        tcp_exchange::Post_And_Wait(Slot, kElevationReference, {}, {});
    else
        Send_Target(Slot, target);
    // A state read straight after the command could still show the axes at rest, which Resting
    // would take for the end of the move.
    RAD.Link_Clock.load()->Pause(Poll_Pause_Ms);
    // A stop requested by now saves a further exchange.
    if (!Terminated()) Poll(true);
}

void TElevEtherCombine::Finish(bool arrived) {
    const int s = Slot;
    // Empty on arrival, which also clears the text of an earlier time-out and keeps the status bar
    // untouched below; the buttons are switched either way.
    Status_Text = arrived ? std::string() : Time_Out_Text("elevation");
    Synchronize([s, text = Status_Text] {
        Events().Control_State(Instrument_Control::Elevation_Buttons, s, true);
        if (!text.empty()) Events().Status_Text(Status_Bar::Master, 0, text, 0);
    });
}
