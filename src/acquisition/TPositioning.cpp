// The position watcher thread and its displays.
#include "acquisition/TPositioning.h"

#include <array>

#include "acquisition/PayloadReader.h"
#include "base/Notices.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

namespace {

// One bit per axis, as used in Moving_Axes, Prev_Moving and the axes argument of
// get_selected_angles.
constexpr std::uint8_t kInternal = 0x01, kInfrared = 0x02, kAzimuth = 0x04, kExternal = 0x10;
// Wire order of the positions and the order of the time-out and stop tests.
constexpr std::uint8_t kWireOrder[4] = {kInternal, kExternal, kInfrared, kAzimuth};
constexpr std::uint8_t kTestOrder[4] = {kInternal, kInfrared, kAzimuth, kExternal};
// Text of the time-out message of axes 1 to 4.
constexpr int kTimeoutText[5] = {0, 329, 330, 331, 332};
// A TCP reply of the positions that does not come within this time leaves the positions alone.
constexpr std::uint32_t kTcpAnglesWaitMs = 5000;
// The least number of polls before a watch may end because nothing moves, about one second at the
// normal pause. An axis that is slow to report its movement is thus not missed.
constexpr int kPolls = 10;

// Limits in seconds, counted from the start of the watch for every axis. The test is "greater
// than", so an internal elevation still moving at 15 s passes and one at 16 s is timed out.
int Timeout_Of(std::uint8_t bit) {
    switch (bit) {
        case kInternal:
        case kInfrared:
            return 15;
        case kAzimuth:
            return 30;
        default:
            return 60;
    }
}
int Axis_Number(std::uint8_t bit) {
    switch (bit) {
        case kInternal:
            return 1;
        case kInfrared:
            return 2;
        case kAzimuth:
            return 3;
        default:
            return 4;
    }
}
// Gives a reference into RAD, so that the parser can store through it and the display can read
// through it.
std::int16_t& Position(int ms, std::uint8_t bit) {
    switch (bit) {
        case kInternal:
            return RAD.Int_Elev_Position[static_cast<std::size_t>(ms)];
        case kInfrared:
            return RAD.IRR_Elev_Position[static_cast<std::size_t>(ms)];
        case kAzimuth:
            return RAD.Azimuth_Position[static_cast<std::size_t>(ms)];
        default:
            return RAD.Ext_Elev_Position[static_cast<std::size_t>(ms)];
    }
}
// Azimuth counts are 0.02° and the others 0.01°: a raw 9000 is 180.00° of azimuth but 90.00° of
// elevation. In steps of 0.01° a full circle would not fit into a signed 16-bit value.
std::string Position_Text(int ms, std::uint8_t bit) {
    const std::int16_t raw = Position(ms, bit);
    if (bit == kAzimuth) return Sprintf("%-.2f°", raw * 0.02f);
    if (bit == kInfrared) return Sprintf("%-.1f°", raw * 0.01f);
    return Sprintf("%-.2f°", raw * 0.01f);
}
// Parses the positions of the axes flagged, in wire order.
bool Parse_Positions(PayloadReader& r, int ms, std::uint8_t axes) {
    // Only flagged axes take up bytes in the reply, so both the order and the flags must match it:
    // with 0x12 the external elevation comes first, then the infrared one.
    for (std::uint8_t bit : kWireOrder)
        if (axes & bit) r.Into(Position(ms, bit), r.I16());
    return r.Ok();
}

}  // namespace

TPositioning::TPositioning(bool createSuspended, int slot) : ms(slot) {
    SetName(slot == 0 ? "DispPositionMasterThread" : "DispPositionSlaveThread");
    if (!createSuspended) Start();
}

void TPositioning::WakeForTerminate() {
    // Execute waits on this event without limit; setting it lets the thread run on to its test of
    // Terminated().
    RAD.hPositioning[ms].Set();
}

void TPositioning::Execute() {
    while (!Terminated()) {
        RAD.hPositioning[ms].Wait();
        if (Terminated()) break;
        Watch();
    }
}

// One watch from wake-up to hPositioningDone. Each round compares the movement flags of the
// previous poll with the new ones: set in both means still moving, set only before means just
// stopped.
void TPositioning::Watch() {
    auto now = [this] { return Seconds ? Seconds() : Get_UTC_Seconds(); };
    Synchronize([this] { Show_Watch_Start(); });
    int counter = kPolls;
    bool done = false;
    Axis_Stopped = 0;
    const std::int32_t start = now();
    // Read once before the loop, so that the first round has flags of this movement to compare
    // with and not those left from the last watch.
    get_all_angles();
    while (!done && !Terminated()) {
        Prev_Moving = RAD.Moving_Axes[ms];
        get_all_angles();
        Synchronize([this] { Show_Angles(); });
        plat::Sleep(Poll_Pause_Ms);
        --counter;
        const std::int32_t elapsed = now() - start;
        const std::uint8_t moving = RAD.Moving_Axes[ms];
        for (std::uint8_t bit : kTestOrder) {
            // Finding one overdue axis does not leave the loop, so several axes can be reported in
            // the same round, and axes that stopped in it are still handled below.
            if ((Prev_Moving & bit) && (moving & bit) && elapsed > Timeout_Of(bit)) {
                Timeout_Axis = static_cast<std::uint8_t>(Axis_Number(bit));
                Synchronize([this] { Show_Axis_Timeout(); });
                done = true;
            }
        }
        for (std::uint8_t bit : kTestOrder) {
            if ((Prev_Moving & bit) && !(moving & bit)) {
                // The poll reports positions only for the axes it flags, so an axis that has just
                // stopped is missing from it; without this extra read its last position shown
                // would be one taken on the way.
                get_selected_angles(bit);
                Stopped_Axis = bit;
                // Tells Show_Angles to show this one axis as stopped; it clears the flag again and
                // takes the axis out of Prev_Moving.
                Axis_Stopped = 1;
                Synchronize([this] { Show_Angles(); });
            }
        }
        // The counter starts at 10 and drops by one per round, so a watch without movement ends in
        // the tenth round at the earliest.
        if (RAD.Moving_Axes[ms] == 0 && counter <= 0) {
            done = true;
            Synchronize([this] { Enable_Diag_Buttons(); });
        }
    }
    Synchronize([this] {
        Show_Angles();
        Show_Watch_End();
    });
    // Set on each way out of the loop, also after a time-out or when the thread is to end, and
    // only after the last display.
    RAD.hPositioningDone[ms].Set();
}

// The reply starts with a byte of movement flags, followed by a 16-bit position for each flagged
// axis. The flags are taken over only once all positions were parsed, so a short reply leaves the
// old flags standing.
void TPositioning::get_all_angles() {
    if (ETHCOM.Use_TCP[ms]) {
        const int slot = ms;
        tcp_exchange::Post_And_Wait(
            ms, 39, {},
            [slot](const std::uint8_t* reply, int length) {
                PayloadReader r(reply, length);
                const std::uint8_t axes = r.U8();
                if (!r.Ok() || !Parse_Positions(r, slot, axes)) return false;
                RAD.Moving_Axes[slot] = axes;
                return true;
            },
            kTcpAnglesWaitMs);
        return;
    }
    // With the serial link down or in its error countdown the read is skipped without a message,
    // and flags and positions keep their last values.
    if (!RAD.Connected || RAD.Com_Error_Countdown != 0) return;
    bool ok;
    {
        // Held until the reply is parsed, because the reply buffer belongs to the slot and another
        // exchange on it would overwrite the data. The error display comes after the release, so
        // the main thread is not awaited with the link locked.
        plat::Lock lock(RAD.csSerial[ms]);
        const std::uint8_t command[2] = {'G', '2'};
        int length = 0;
        std::uint8_t* reply = RAD.Reply_Buffer[ms].get();
        ok = RAD.Send_Frame(ms, command, 2) && RAD.Receive_Frame(ms, reply, length);
        if (ok) {
            PayloadReader r(reply, length);
            const std::uint8_t axes = r.U8();
            ok = r.Ok() && Parse_Positions(r, ms, axes);
            if (ok) RAD.Moving_Axes[ms] = axes;
        }
    }
    if (!ok) {
        Error_Routine = 1;
        Synchronize([this] { Show_Angles_Error(); });
    }
}

// Unlike get_all_angles, the reply has no flag byte: the positions are read by the axes asked for,
// and Moving_Axes stays untouched.
void TPositioning::get_selected_angles(std::uint8_t axes) {
    if (ETHCOM.Use_TCP[ms]) {
        const int slot = ms;
        // The parameter list of the request is empty; the axes are handed over here and must be
        // stored before the command is posted.
        ETHCOM.TCP_Axes_Request[ms] = axes;
        tcp_exchange::Post_And_Wait(
            ms, 40, {},
            [slot, axes](const std::uint8_t* reply, int length) {
                PayloadReader r(reply, length);
                return Parse_Positions(r, slot, axes);
            },
            kTcpAnglesWaitMs);
        return;
    }
    if (!RAD.Connected || RAD.Com_Error_Countdown != 0) return;
    bool ok;
    {
        plat::Lock lock(RAD.csSerial[ms]);
        const std::uint8_t command[3] = {'G', '3', axes};
        int length = 0;
        std::uint8_t* reply = RAD.Reply_Buffer[ms].get();
        ok = RAD.Send_Frame(ms, command, 3) && RAD.Receive_Frame(ms, reply, length);
        if (ok) {
            PayloadReader r(reply, length);
            ok = Parse_Positions(r, ms, axes);
        }
    }
    if (!ok) {
        // Selects the routine name in Show_Angles_Error: 1 for get_all_angles, any other value for
        // this routine.
        Error_Routine = 2;
        Synchronize([this] { Show_Angles_Error(); });
    }
}

// ---- Displays (main thread)

void TPositioning::Show_Watch_Start() {
    Events().Show(Instrument_View::Position_Watch_Started, ms);
}

namespace {
// An axis position for every read-out of the axis: index slot * 4 + the axis number less one
// (0 the internal elevation, 1 the infrared, 2 the azimuth, 3 the external elevation); Text the
// position, Bits 1 while the axis moves, 2 when the slot's elevation is the external one.
void Show_Axis(int ms, std::uint8_t bit, bool moving) {
    const std::string text = Position_Text(ms, bit);
    const bool external = RAD.External_Elevation[static_cast<std::size_t>(ms)] != 0;
    // For slot 1 and the azimuth the index is 1 * 4 + 3 - 1 = 6.
    Events().Show(Instrument_View::Axis_Position, ms * 4 + Axis_Number(bit) - 1,
                  {text, {}, (moving ? 1 : 0) | (external ? 2 : 0)});
}

void Enable_Elevation_Buttons(int ms) {
    Events().Control_State(Instrument_Control::Elevation_Buttons, ms, true);
}
void Enable_Azimuth_Buttons(int ms) {
    Events().Control_State(Instrument_Control::Azimuth_Buttons, ms, true);
}
}  // namespace

void TPositioning::Show_Angles() {
    if (Axis_Stopped) {
        Axis_Stopped = 0;
        const std::uint8_t bit = Stopped_Axis;
        Prev_Moving &= static_cast<std::uint8_t>(~bit);
        Show_Axis(ms, bit, false);
        // Internal and infrared elevation share their buttons, which are enabled once neither
        // moves. If both stop in one poll, Prev_Moving is 0x03: the internal axis leaves 0x02 and
        // enables nothing, then the infrared one leaves 0 and enables them.
        if ((bit == kInternal && !(Prev_Moving & kInfrared)) ||
            (bit == kInfrared && !(Prev_Moving & kInternal)))
            Enable_Elevation_Buttons(ms);
        if (bit == kAzimuth) Enable_Azimuth_Buttons(ms);
        return;
    }
    for (std::uint8_t bit : kWireOrder)
        if (RAD.Moving_Axes[ms] & bit) Show_Axis(ms, bit, true);
}

void TPositioning::Show_Axis_Timeout() {
    // Entry 0 of the text table is a filler, so only axes 1 to 4 have a message.
    if (Timeout_Axis >= 1 && Timeout_Axis <= 4)
        Tell(Notice_Kind::Notice, Program_Text(kTimeoutText[Timeout_Axis]));
    const std::uint8_t moving = RAD.Moving_Axes[ms];
    if ((Timeout_Axis == 1 && !(moving & kInfrared)) || (Timeout_Axis == 2 && !(moving & kInternal)))
        Enable_Elevation_Buttons(ms);
    if (Timeout_Axis == 3) Enable_Azimuth_Buttons(ms);
}

void TPositioning::Enable_Diag_Buttons() {
    Enable_Elevation_Buttons(ms);
    Enable_Azimuth_Buttons(ms);
}

void TPositioning::Show_Watch_End() {
    Events().Show(Instrument_View::Position_Watch_Ended, ms);
}

void TPositioning::Show_Angles_Error() {
    RAD.Report_Comm_Error(Error_Routine == 1 ? "get_all_angles" : "get_selected_angles");
}
