// The slave command thread and the exchange pattern of the pair-mode commands.
#include "acquisition/TSlaveComs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "link/InstrumentState.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

namespace {
using payload::Put_32;
using payload::Put_Angle;
using payload::Put_F32;
}  // namespace

// True does not prove delivery: a command posted over TCP or skipped on an unusable serial link
// also returns true. Only a failed serial exchange gives false. With ready null no reply is read.
bool Pair_Command(int slot, const std::vector<std::uint8_t>& payload, std::uint8_t tcpCode,
                  const char* routine, std::string& routineName, std::uint8_t* ready) {
    if (ETHCOM.Use_TCP[slot]) {
        const std::vector<std::uint8_t> parameters = tcp_exchange::Parameters_Of(payload);
        if (!ready) {
            tcp_exchange::Post(slot, tcpCode, parameters);
            return true;
        }
        // The readiness is awaited; a reply without its byte leaves the last one standing.
        tcp_exchange::Post_And_Wait(slot, tcpCode, parameters, [ready](const std::uint8_t* r, int length) {
            if (length < 1) return false;
            *ready = r[0];
            return true;
        });
        return true;
    }
    // A skipped command counts as no error, so callers show no message; *ready keeps its value,
    // and a caller polling for readiness simply asks again.
    if (!RAD.Connected || RAD.Com_Error_Countdown != 0) return true;
    bool ok;
    {
        // Sending and reading the reply share one lock, so that no other exchange on this slot can
        // come between them or overwrite the reply buffer.
        plat::Lock lock(RAD.csSerial[slot]);
        ok = RAD.Send_Frame(slot, payload.data(), static_cast<int>(payload.size()));
        if (ok && ready) {
            int length = 0;
            std::uint8_t* reply = RAD.Reply_Buffer[slot].get();
            // A readiness reply without its byte is a failed exchange.
            ok = RAD.Receive_Frame(slot, reply, length) && length >= 1;
            if (ok) *ready = reply[0];
        }
    }
    // The Show_Com_Error methods cut off two characters, so the "()" must be appended here.
    if (!ok) routineName = std::string(routine) + "()";
    return ok;
}

TSlaveComs::TSlaveComs(bool createSuspended) {
    SetName("SlaveSpecificThread");
    if (!createSuspended) Start();
}

void TSlaveComs::WakeForTerminate() {
    // Releases the unlimited wait in Execute, which then sees Terminated() and leaves without
    // running a command.
    RAD.hSlaveComs.Set();
}

// Slave_Command is not cleared after use, so it has to be written before each Set of the event;
// values other than 1 and 2 do nothing.
void TSlaveComs::Execute() {
    while (!Terminated()) {
        RAD.hSlaveComs.Wait();
        if (Terminated()) break;
        if (RAD.Slave_Command == 1) Move_Slave_Axis();
        if (RAD.Slave_Command == 2) Transfer_Slave_MDF_Settings();
    }
}

void TSlaveComs::Show_Com_Error() {
    std::string name = Routine_Name;
    if (name.size() >= 2) name.resize(name.size() - 2);
    RAD.Report_Comm_Error(name);
}

void TSlaveComs::Move_Slave_Axis() {
    std::vector<std::uint8_t> p{'V', '4'};
    Put_Angle(p, RAD.Target_Elevation, 50.0);
    Put_Angle(p, RAD.TargetAzimuth, 50.0);
    if (!Pair_Command(1, p, 84, "TSlaveComs::Move_Slave_Axis", Routine_Name))
        Synchronize([this] { Show_Com_Error(); });
}

// Builds the record field by field without separators. The two angle lists have variable length,
// so each is preceded by its count, and a changed order or size shifts everything behind it.
std::vector<std::uint8_t> TSlaveComs::Slave_MDF_Settings() {
    std::vector<std::uint8_t> p{'V', '6'};
    p.push_back(Current_Instrument_State().DetVoltsRecorded ? 1 : 0);
    p.push_back(RAD.File_Backup ? 1 : 0);
    // The count has to fit into one byte, and the same n bounds the loop: a count of 300 sends 255
    // and 255 angles, a negative one sends 0 and none.
    const int n = std::clamp(RAD.SkyTip_Angle_Count, 0, 255);
    p.push_back(static_cast<std::uint8_t>(n));
    for (int i = 0; i < n; ++i) Put_F32(p, RAD.SkyTip_Angles[i]);
    p.insert(p.end(), std::begin(RAD.Slave_Relay_Block), std::end(RAD.Slave_Relay_Block));
    p.push_back(RAD.Slave_Relay_B1);
    p.push_back(RAD.Slave_Relay_B2);
    // Only the low four option bits are passed on: 0x1A goes out as 0x0A.
    p.push_back(static_cast<std::uint8_t>(RAD.Meas_Options & 0x0F));
    // Limited to 40 angles here, again with the same number in the count byte and in the loop.
    const int m = std::clamp(RAD.Profile_Angle_Count, 0, 40);
    p.push_back(static_cast<std::uint8_t>(m));
    for (int i = 0; i < m; ++i) Put_F32(p, RAD.Profile_Angles[i]);
    Put_32(p, RAD.Slave_Relay_I1);
    p.push_back(RAD.Slave_Relay_B3);
    p.push_back(RAD.Slave_Relay_B4);
    p.push_back(static_cast<std::uint8_t>(RAD.Gain_Cal_Integration & 0xFF));
    Put_32(p, RAD.Slave_Relay_I2);
    p.push_back(RAD.Slave_Relay_B5);
    return p;
}

void TSlaveComs::Transfer_Slave_MDF_Settings() {
    if (!Pair_Command(1, Slave_MDF_Settings(), 85, "TSlaveComs::Transfer_Slave_MDF_Settings", Routine_Name))
        Synchronize([this] { Show_Com_Error(); });
}
