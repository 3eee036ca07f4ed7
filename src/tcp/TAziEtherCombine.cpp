/*
 * Moves a network-attached azimuth positioner for either of two slots and judges its arrival from
 * the replies. Each code-50 reply passes through one reader into TcpAzimuth, from which both the
 * display and the arrival test take their values. A sequence reads the state, fixes a target and
 * sends the move; its end is shown and flagged whether or not the target was reached.
 */
#include "tcp/TAziEtherCombine.h"

#include <cmath>

#include "acquisition/PayloadReader.h"
#include "base/TextFormat.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "tcp/TcpExchange.h"

Tcp_Azimuth_State TcpAzimuth;

namespace {
constexpr std::uint8_t kAzimuthState = 50, kAzimuthMove = 37;

// The state on the diagnostics window and the azimuth adjustment window: the angle and the six
// status bits.
void Show_Azimuth_State(int s) {
    const std::size_t i = static_cast<std::size_t>(s);
    const std::uint8_t bits = TcpAzimuth.Azimuth_Status_Bits[i];
    const std::string angle = Sprintf("   %-.2f°", static_cast<double>(TcpAzimuth.Azimuth_Angle[i].load()));
    Events().Show(Instrument_View::Tcp_Azimuth_State, s, {angle, {}, bits});
}

// The reader of a code-50 reply: the status bits and the angle, all or nothing.
bool Read_Azimuth_State(int s, const std::uint8_t* body, int length) {
    PayloadReader r(body, length);
    const std::uint8_t bits = r.U8();
    const float angle = r.F32();
    // Nothing is stored before this check, so a short body or a NaN angle leaves the last good
    // state in place.
    if (!r.Ok() || !std::isfinite(angle)) return false;
    const std::size_t i = static_cast<std::size_t>(s);
    TcpAzimuth.Azimuth_Status_Bits[i] = bits;
    TcpAzimuth.Azimuth_Angle[i] = angle;
    RAD.Local_Azimuth_Status[i] = bits;
    // Only the slot is captured: the main thread shows whatever state is newest when it gets
    // there.
    plat::MainThread::Post([s] { Show_Azimuth_State(s); });
    return true;
}
}  // namespace

TAziEtherCombine::TAziEtherCombine(bool createSuspended, int slot)
    : TEtherCombine(slot,
                    slot == 0 ? "Master_TCP_IP_Azi_Combine_Thread" : "Slave_TCP_IP_Azi_Combine_Thread") {
    if (!createSuspended) Start();
}

bool TAziEtherCombine::Poll_State(int slot, bool wait) {
    auto reader = [slot](const std::uint8_t* body, int length) {
        return Read_Azimuth_State(slot, body, length);
    };
    if (!wait) return tcp_exchange::Post(slot, kAzimuthState, {}, reader);
    return tcp_exchange::Post_And_Wait(slot, kAzimuthState, {}, reader);
}

bool TAziEtherCombine::Send_Target(int slot, float target) {
    if (slot != 0 && slot != 1) return false;
    // The exchange gets no parameters, so the target must stand here before the move is posted.
    ETHCOM.Tcp_Azimuth_Target[static_cast<std::size_t>(slot)] = target;
    return tcp_exchange::Post_And_Wait(slot, kAzimuthMove, {}, {});
}

bool TAziEtherCombine::Reached(int slot, float target, float tolerance) {
    const std::size_t i = static_cast<std::size_t>(slot & 1);
    // Bit 0 alone is not enough. With target 120 and tolerance 0.2, a reported 120.15 counts and
    // 120.3 does not; the extra 1e-4 absorbs float rounding at the limit.
    return (TcpAzimuth.Azimuth_Status_Bits[i] & 1) != 0 &&
           std::fabs(target - TcpAzimuth.Azimuth_Angle[i].load()) <= tolerance + 1e-4f;
}

void TAziEtherCombine::Begin(std::uint8_t mode, float) {
    // Posted once the client is idle (the wait of the exchange): the state before the move.
    Poll(true);
    const std::size_t i = static_cast<std::size_t>(Slot);
    // The remainder keeps the draw within 0 to 359: 725 gives 5, 9999 gives 279.
    if (mode == Random_Move)
        Target = static_cast<float>(std::uniform_int_distribution<int>(0, 9999)(random_) % 360);
    else
        Target = ETHCOM.Combined_Azimuth_Target[i].load();
    Send_Target(Slot, Target);
    if (mode == Random_Move) Show_Target();
}

void TAziEtherCombine::Show_Target() {
    Status_Text = Sprintf("   %-.1f°", static_cast<double>(Target.load()));
    const int s = Slot;
    Synchronize([s, text = Status_Text] {
        Events().Show(Instrument_View::Tcp_Azimuth_Target, s, {text, {}, 0});
    });
}

void TAziEtherCombine::Finish(bool arrived) {
    const int s = Slot;
    const std::string message = arrived ? std::string() : Time_Out_Text("azimuth");
    Synchronize([s, message] {
        Events().Show(Instrument_View::Tcp_Azimuth_Ended, s);
        if (!message.empty()) Events().Status_Text(Status_Bar::Master, 0, message, 0);
    });
    // Set last, and after a time-out too: it tells that the sequence ended, not that the target
    // was reached.
    ETHCOM.Azi_Move_Done[static_cast<std::size_t>(s)] = 1;
}
