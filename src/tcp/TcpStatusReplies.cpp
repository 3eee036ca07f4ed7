// The status replies over TCP: the group status (code 1) and the configuration (code 30) fill
// the same members of RAD as their serial twins and are shown by the same displays; the
// request of code 1 lights the transfer lamp, that of code 28 announces the restart. Over a
// direct connection the body of each reply, as far as it parses, is kept for the relay server.
#include <vector>

#include "acquisition/PayloadReader.h"
#include "acquisition/TUtility.h"
#include "link/Radiometer.h"
#include "link/StatusGroup.h"
#include "link/TRadConnect.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"
#include "tcp/RelayPaths.h"
#include "tcp/TEthernetClient.h"

namespace {

// One group-status reply, read whole before anything is stored: the time, the rain flag, the
// status group shared with the configuration record, the infrared temperatures when an infrared
// radiometer is fitted, and the GPS state.
struct Group_Status {
    std::int32_t time = 0;
    std::uint8_t rain = 0;
    Status_Group group;
    std::int32_t irCount = 0;
    float ir[2]{};
    Gps_State gps;
};

bool Read_Group(PayloadReader& r, bool infrared, Group_Status& g) {
    g.time = r.I32();
    g.rain = r.U8();
    Read_Status_Group(r, g.group);
    if (infrared) {
        g.irCount = r.U8();
        // Two infrared channels at most: a larger count would read values that are not there.
        if (g.irCount > 2) r.Fail();
        if (g.irCount >= 1) g.ir[0] = r.I16() * 0.01f;
        if (g.irCount >= 2) g.ir[1] = r.I16() * 0.01f;
    }
    Read_Gps_State(r, g.gps);
    return r.Ok();
}

// This host's drives as a relayed configuration reply ends: their count, then each text with
// its terminating zero, preceded by its length with the zero.
void Append_Host_Drives(std::vector<std::uint8_t>& body) {
    auto put32 = [&body](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const std::vector<Relay_Root> roots = Relay_Roots();
    put32(static_cast<std::uint32_t>(roots.size()));
    for (const Relay_Root& root : roots) {
        put32(static_cast<std::uint32_t>(root.Drive.size() + 1));
        body.insert(body.end(), root.Drive.begin(), root.Drive.end());
        body.push_back(0);
    }
}

}  // namespace

void TEthernetClient::Mark_Group_Request() {
    TUtility* utility = RAD.Utility[static_cast<std::size_t>(Slot)];
    if (utility) Synchronize([utility] { utility->Group_Started(); });
}

bool TEthernetClient::Parse_Group_Status(PayloadReader& r) {
    const std::size_t s = static_cast<std::size_t>(Slot);
    Group_Status g;
    if (!Read_Group(r, RAD.IRR_Status[s] > 0, g)) return false;
    Keep_For_Relay(1, r.Position());
    RAD.Radiometer_Time[s] = g.time;
    RAD.Rain_Flag[s] = g.rain ? 1 : 0;
    Store_Status_Group(Slot, g.group);
    Store_Gps_State(Slot, g.gps);
    TUtility* utility = RAD.Utility[s];
    if (!utility) return true;
    Synchronize([utility, g] {
        utility->GroupMask = 0x03;  // receivers and sensors are always in the reply
        utility->IRCount = g.irCount;
        utility->IRTemperature[0] = g.ir[0];
        utility->IRTemperature[1] = g.ir[1];
        utility->Show_Group();
    });
    return true;
}

bool TEthernetClient::Parse_Configuration() {
    // The connection thread parses the body with the serial reader once the exchange is done.
    const int start = ETHCOM.Direct_Connection ? 1 : 2;
    if (Reply_Length <= start) return false;
    // The relay keeps the record as far as it parses, followed by the drives it serves; one
    // that does not parse is not kept.
    if (ETHCOM.Direct_Connection) {
        const int parsed = TRadConnect::Tcp_Configuration_Length(Reply_Buffer.data() + 1, Reply_Length - 1);
        if (parsed >= 0) {
            std::vector<std::uint8_t> body(Reply_Buffer.begin() + 1, Reply_Buffer.begin() + 1 + parsed);
            Append_Host_Drives(body);
            ETHCOM.Keep_Reply(30, body.data(), static_cast<int>(body.size()));
        }
    }
    ETHCOM.Set_Reply_Body(
        Slot, 30,
        std::vector<std::uint8_t>(Reply_Buffer.begin() + start, Reply_Buffer.begin() + Reply_Length));
    return true;
}

void TEthernetClient::Show_Reboot_Notice() {
    Synchronize([] {
        if (!Form1) return;
        const char* text =
            RAD.Slave_Connected
                ? "Master Radiometer PC is rebooted and connection terminated.|Wait a minute until "
                  "reconnecting...|Rebooting Radiometer"
                : "Radiometer PC is rebooted and connection terminated.|Wait a minute until "
                  "reconnecting...|Rebooting Radiometer";
        if (OKMess) OKMess->PMess(text);
        Form1->CutConnection.Execute();
    });
    ETHCOM.TCP_Connected[static_cast<std::size_t>(Slot)] = 0;
}
