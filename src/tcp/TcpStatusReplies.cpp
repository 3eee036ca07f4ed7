// The status replies over TCP: the group status (code 1) and the configuration (code 30) fill
// the same members of RAD as their serial twins and are shown by the same displays; the
// request of code 1 lights the transfer lamp, that of code 28 announces the restart. Over a
// direct connection the body of each reply, as far as it parses, is kept for the relay server,
// the configuration followed by this host's drive list; a relayed configuration brings the host
// client's drive list, which the file manager then browses.
#include <cstring>
#include <string>
#include <vector>

#include "acquisition/PayloadReader.h"
#include "acquisition/TUtility.h"
#include "base/Notices.h"
#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "link/StatusGroup.h"
#include "link/TRadConnect.h"
#include "platform/Text1252.h"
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
// its terminating zero, preceded by its length with the zero. names receives the drives.
void Append_Host_Drives(std::vector<std::uint8_t>& body, std::vector<std::string>& names) {
    const std::vector<Relay_Root> roots = Relay_Roots();
    payload::Put_32(body, static_cast<std::int32_t>(roots.size()));
    for (const Relay_Root& root : roots) {
        payload::Put_32(body, static_cast<std::int32_t>(root.Drive.size() + 1));
        payload::Put_Text(body, root.Drive);
        names.push_back(root.Drive);
    }
}

// A drive list in that form: ten drives at most, each text within its announced length.
bool Read_Drive_List(PayloadReader& r, std::vector<std::string>& names) {
    constexpr int kMaxDrives = 10, kMaxText = 216;
    const std::int32_t count = r.I32();
    if (!r.Ok() || count < 0 || count > kMaxDrives) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t n = r.I32();
        if (!r.Ok() || n < 1 || n > kMaxText || n > r.Remaining()) return false;
        std::string text(static_cast<std::size_t>(n), '\0');
        r.Raw(text.data(), n);
        text.resize(std::strlen(text.c_str()));
        names.push_back(text);
    }
    return r.Ok();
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
    const bool direct = ETHCOM.Direct_Connection != 0;
    // A relayed reply carries the relay's cache flag first.
    const int start = direct ? 1 : 2;
    if (Reply_Length <= start) return false;
    const std::uint8_t* body = Reply_Buffer.data() + start;
    const int length = Reply_Length - start;
    std::vector<std::string> radDrives;
    const int parsed = TRadConnect::Tcp_Configuration_Length(body, length, &radDrives);
    if (parsed < 0) return false;
    std::vector<std::string> hostDrives;
    if (direct) {
        // The relay keeps the record as far as it parses, followed by the drives it serves.
        std::vector<std::uint8_t> kept(body, body + parsed);
        Append_Host_Drives(kept, hostDrives);
        ETHCOM.Keep_Reply(30, kept.data(), static_cast<int>(kept.size()));
    } else {
        // From a relay: the host client's drives follow the record.
        PayloadReader r(body, length, parsed);
        if (!Read_Drive_List(r, hostDrives)) return false;
    }
    Rad_Drive_Name = std::move(radDrives);
    Host_Drive_Name = std::move(hostDrives);
    // The file manager browses the radiometer PC's drives over a direct connection, the host
    // client's through its relay.
    Drive_Name = direct ? Rad_Drive_Name : Host_Drive_Name;
    // The connection thread parses the body with the serial reader once the exchange is done.
    ETHCOM.Set_Reply_Body(Slot, 30, std::vector<std::uint8_t>(body, body + length));
    Show_Drive_List();
    return true;
}

void TEthernetClient::Show_Drive_List() {
    // The names one after another, each ended by a NUL (a drive name holds none), their count in
    // the bits.
    std::string shown;
    for (const std::string& d : Drive_Name) shown += plat::Cp1252ToUtf8(d) + '\0';
    const auto count = static_cast<std::int32_t>(Drive_Name.size());
    Synchronize([s = Slot, shown, count] {
        Events().Show(Instrument_View::Tcp_Remote_Drives, s, {shown, {}, count});
    });
}

void TEthernetClient::Set_Connection_Role(bool direct) {
    Synchronize([direct] { Events().Show(Instrument_View::Tcp_Link_Role, 0, {{}, {}, direct ? 1 : 0}); });
}

void TEthernetClient::Show_Reboot_Notice() {
    Synchronize([s = Slot] {
        // "(Master) Radiometer PC is rebooted and connection terminated.|Wait a minute until ..."
        Tell(Notice_Kind::Notice, Program_Text(RAD.Slave_Connected ? 491 : 490));
        Events().Request(Window_Request::Cut_Connection, s, {});
    });
    ETHCOM.TCP_Connected[static_cast<std::size_t>(Slot)] = 0;
}
