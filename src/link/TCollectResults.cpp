/*
 * Waits until the three connections have reported, then runs the follow-up steps once and in order
 * on its own thread. Most commands have two routes: for a slot on TCP they post a command number
 * to ETHCOM and return 1 at once, otherwise they go through Exchange, which holds the slot's
 * serial lock for the request and any reply. Window updates and error reports are passed on
 * through Synchronize.
 */
#include "link/TCollectResults.h"

#include <cstring>

#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "products/radiometric/BRTWindow.h"
#include "tcp/EthernetCom.h"

TCollectResults::TCollectResults(bool createSuspended) {
    SetName("CollectConnectionResultsThread");
    if (!createSuspended) Start();
}

// All three events are set because Execute waits for them in turn; setting one would leave it
// stuck at the next.
void TCollectResults::WakeForTerminate() {
    for (auto& e : RAD.hConnectDone) e.Set();
}

void TCollectResults::Execute() {
    // The order in which the connections finish does not matter, but each event must be set, so
    // the port scan sets those of a missing slave or azimuth drive itself.
    for (int i = 0; i < 3; ++i) RAD.hConnectDone[i].Wait();
    if (Terminated()) return;
    const bool master = RAD.Slot_Connected[0] != 0;
    const bool slave = RAD.Slave_Connected != 0;

    // The channels of both radiometers in one ordered list without duplicates.
    int count = 0;
    // The count runs on through up to four calls and stops at 100. Two radiometers with 7 + 7
    // channels each give 28 entries before duplicates are removed.
    auto append = [&count](int n, const float* f) {
        for (int i = 0; i < n && count < 100; ++i) RAD.BRT_Frequencies[count++] = f[i];
    };
    for (int s = 0; s < 2; ++s) {
        if ((s == 0 && !master) || (s == 1 && !slave)) continue;
        append(RAD.Rec1_Channels[s], RAD.Rec1_Frequencies[s]);
        append(RAD.Rec2_Channels[s], RAD.Rec2_Frequencies[s]);
    }
    if (master) {
        RAD.BRT_Channel_Count = count;
        BRTWindow::sort_unique_frequencies(RAD.BRT_Frequencies, RAD.Channel_Order, &RAD.BRT_Channel_Count);
    }

    // The external azimuth drive serves the slot that has no positioner of its own.
    RAD.Azimuth_Drive_Slot = -1;
    if (RAD.Azimuth_Drive_Found) {
        // Type 0 becomes 2 here, so the slave's test below, which needs type 1 in slot 0, cannot
        // pass as well: the drive goes to one slot at most.
        if (master && RAD.Azimuth_Positioner_Type[0] == 0) {
            RAD.Azimuth_Positioner_Type[0] = 2;
            RAD.Azimuth_Drive_Slot = 0;
        }
        if (slave && RAD.Azimuth_Positioner_Type[0] == 1 && RAD.Azimuth_Positioner_Type[1] == 0) {
            RAD.Azimuth_Positioner_Type[1] = 2;
            RAD.Azimuth_Drive_Slot = 1;
        }
        if (RAD.Azimuth_Drive_Slot >= 0) {
            Send_External_Azimuth(RAD.Azimuth_Drive_Slot);
            RAD.HostAzimuthRequest = 5;
            RAD.hHostAzimuth.Set();
            // Both requests use the same field, so writing 7 at once could overwrite 5 before it
            // is taken; the pause leaves time for that.
            plat::Sleep(50);
            RAD.HostAzimuthRequest = 7;
            RAD.hHostAzimuth.Set();
        }
    }

    if (master) {
        if (RAD.GPS_Status[0] == 0) Send_UTC_Time(0);
        plat::Sleep(50);
        if (slave) {
            // The second argument is the role, the third tells whether a slave is present: the
            // master gets (0, 1), the slave (1, 0), and a master alone (0, 0).
            Send_Operation_Mode(0, 0, 1);
            Send_Operation_Mode(1, 1, 0);
            if (RAD.GPS_Status[1] == 0) Send_UTC_Time(1);
            Clear_Recovery(1);
        } else {
            Send_Operation_Mode(0, 0, 0);
        }
    }
    plat::Sleep(100);
    if (master) Query_Measurement_Status();
    Synchronize([] { Events().Show(Instrument_View::Connection_Results, 0); });
    // Cleared last, because the port scan starts a new collector only while this is 0.
    RAD.CollectStarted = 0;
    // The thread ends by returning: asking itself to terminate would set the connection-done
    // events (its wake-up for a shut-down), and the next connection's collector would then go
    // ahead before its radiometers were connected.
}

// The lambda keeps the pointer, not a copy. That is enough because the payload is built before
// this call returns, so the caller's array is still alive.
int TCollectResults::Exchange(int slot, const std::uint8_t* payload, int length, bool reply,
                              const char* name) {
    return Exchange(
        slot, [payload, length] { return std::vector<std::uint8_t>(payload, payload + length); }, reply,
        name);
}

int TCollectResults::Exchange(int slot, const std::function<std::vector<std::uint8_t>()>& build, bool reply,
                              const char* name) {
    bool ok;
    {
        // The lock covers building, sending and receiving, so no other holder of it can come
        // between a command and its reply. It is released before the error report below, so that
        // main-thread code needing the same line is not blocked by it.
        plat::Lock lock(RAD.csSerial[slot]);
        const std::vector<std::uint8_t> payload = build();
        ok = RAD.Send_Frame(slot, payload.data(), static_cast<int>(payload.size()));
        if (ok && reply) {
            int got = 0;
            // The status reply needs the mode byte, and the master's also the four bytes after it.
            ok = RAD.Receive_Frame(slot, RAD.Reply_Buffer[slot].get(), got) && got >= (slot == 0 ? 5 : 1);
        }
    }
    if (ok) return 1;
    RoutineName = name;
    Synchronize([this] { RAD.Report_Comm_Error(RoutineName); });
    return 0;
}

// Over TCP a 1 means that the query was posted, not answered. On the serial line it returns 0
// without an error report while disconnected or while the error window counts down.
int TCollectResults::get_Measurement_Status(int slot) {
    if (ETHCOM.Use_TCP[slot]) {
        ETHCOM.Post_Command(33, slot);
        return 1;
    }
    if (!RAD.Connected || RAD.Com_Error_Countdown != 0) return 0;
    const std::uint8_t payload[2] = {'V', '3'};
    if (!Exchange(slot, payload, 2, true, "TCollectResults::get_Measurement_Status")) return 0;
    const std::uint8_t* r = RAD.Reply_Buffer[slot].get();
    RAD.Operation_Mode[slot] = r[0];
    // Copied bytewise, since r + 1 need not be aligned for a wider type.
    if (slot == 0) std::memcpy(&RAD.Measurement_Info, r + 1, 4);
    return 1;
}

int TCollectResults::Send_UTC_Time(int slot) {
    if (ETHCOM.Use_TCP[slot]) {
        ETHCOM.Post_Command(24, slot);
        return 1;
    }
    // The clock is read once the line is taken.
    return Exchange(
        slot,
        [] {
            const auto p = RAD.Time_Setting_Payload();
            return std::vector<std::uint8_t>(p.begin(), p.end());
        },
        false, "Send_UTC_Time");
}

int TCollectResults::Clear_Recovery(int slot) {
    if (ETHCOM.Use_TCP[slot]) {
        ETHCOM.Post_Command(97, slot);
        return 1;
    }
    const std::uint8_t payload[2] = {'E', '7'};
    return Exchange(slot, payload, 2, false, "Clear_Recovery");
}

// Has no TCP route; the TCP scan switches the azimuth drive off.
int TCollectResults::Send_External_Azimuth(int slot) {
    const std::uint8_t payload[2] = {'E', '4'};
    return Exchange(slot, payload, 2, false, "Send_External_Azimuth");
}

int TCollectResults::Send_Operation_Mode(int slot, int role, int has_slave) {
    if (ETHCOM.Use_TCP[slot]) {
        // Post_Command carries only the number and the slot, so both parameters must be in RAD
        // before it is called.
        RAD.TCP_Param_1 = static_cast<std::uint8_t>(role);
        RAD.TCP_Param_2 = static_cast<std::uint8_t>(has_slave);
        ETHCOM.Post_Command(32, slot);
        return 1;
    }
    const std::uint8_t payload[4] = {'T', '5', static_cast<std::uint8_t>(role),
                                     static_cast<std::uint8_t>(has_slave)};
    return Exchange(slot, payload, 4, false, "Send_Operation_Mode");
}

// The results are not tested: a failed query leaves that slot's last mode in place, and the
// display is refreshed either way.
void TCollectResults::Query_Measurement_Status() {
    get_Measurement_Status(0);
    if (RAD.Slave_Connected) get_Measurement_Status(1);
    Synchronize([] { Events().Show(Instrument_View::Operation_Mode, 0); });
}
