// The reply dispatcher and the replies of the roles and passwords: a reply that echoes its code
// goes to the code's handler (the first one over a direct connection makes this PC the host
// client), 255 refuses the user access value, 254 names the host client that holds the
// radiometer. Every handler reads with a bounded reader: a reply shorter than its fields or
// with counts beyond their tables is refused as a whole.
#include <string>
#include <vector>

#include "acquisition/PayloadReader.h"
#include "acquisition/TGetDataPackage.h"
#include "acquisition/TUtility.h"
#include "base/MessageTexts.h"
#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/InstrumentEvents.h"
#include "link/InstrumentState.h"
#include "link/LinkClock.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"

namespace mt = message_text;

namespace {
constexpr std::uint8_t kRefused = 255, kOccupied = 254;
constexpr std::uint8_t kConfiguration = 30;
constexpr std::uint8_t kNewUserSecret = 21, kNewAdminSecret = 25;
constexpr std::uint8_t kStartMeasurement = 75, kEndMeasurement = 78;
const char* const kThisPC = "This PC";

// The role, shown on the main window: "This PC" for the host client, else the host's address
// (the bits 1 for the host client).
void Show_Role(int slot, const std::string& text) {
    const bool host = text == kThisPC;
    Events().Show(Instrument_View::Tcp_Role, slot, {text, {}, host ? 1 : 0});
    ETHCOM.Client_Role = host ? 0 : 1;
}

void Show_Message_Panel(const std::string& text) {
    Events().Status_Text(Status_Bar::Master, 0, text, 0);
}
}  // namespace

void TEthernetClient::Handle_Reply(std::uint8_t code) {
    const std::uint8_t first = Reply_Buffer[0];
    ETHCOM.Last_Reply_Code[Slot] = first;
    if (first == kRefused) {
        // A relay refuses a part it cannot serve (a second start of a file it is sending to this
        // address, a transfer beyond the address's share, one it has given up): the transfer ends
        // with its reason. The password is not in question: a wrong one is refused on every
        // request, the status requests included.
        if (!ETHCOM.Direct_Connection && File_Code(code)) {
            Exchange_Why = "File transfer refused by host client!";
            return;
        }
        // A refused change of a secret leaves this PC with the secret the radiometer holds.
        if (code == kNewUserSecret) {
            ETHCOM.User_Code = ETHCOM.Previous_User_Code;
            Synchronize([] { FileStore.Save_Configuration(); });
        }
        if (code == kNewAdminSecret) ETHCOM.Admin_Code = ETHCOM.Previous_Admin_Code;
        Access_Refused();
        return;
    }
    if (first == kOccupied) {
        Become_Secondary_Client();
        return;
    }
    if (first != code) return;  // not an answer to this request
    if (ETHCOM.Direct_Connection && !Host_Shown) Take_Host_Role();
    // File replies carry no cache flag, from the radiometer PC and from a relay server alike.
    if (File_Code(code)) {
        if (!Handle_File_Reply(code)) Reply_Refused(code, "Reply incomplete!");
        return;
    }
    // A relayed reply carries the relay's cache flag first: nothing when the cache is empty.
    int start = 1;
    if (!ETHCOM.Direct_Connection) {
        if (Reply_Length < 2 || Reply_Buffer[1] == 0) return;
        start = 2;
    }
    // A poster that handed over its own reader (the one its serial twin runs) gets the body;
    // the reader checks it against its fields and tables and refuses a short one whole.
    const int taken = ETHCOM.Take_Reply(Slot, code, Reply_Buffer.data() + start, Reply_Length - start);
    if (taken == 0) Reply_Refused(code, "Reply incomplete!");
    if (taken >= 0) return;
    PayloadReader r(Reply_Buffer.data(), Reply_Length, start);
    bool ok = true;
    switch (code) {
        case 1:
            ok = Parse_Group_Status(r);
            break;
        case 20:
            Show_Password_Correct();
            break;
        case 22:
            Show_Access_Check();
            break;
        case 27:
            Show_Server_IP_Result();
            break;
        case 30:
            ok = Parse_Configuration();
            break;
        case 31:
            ok = Set_Host_Clock_From_Radiometer(r);
            break;
        case 33:
            ok = Parse_Measurement_State(r);
            break;
        case 79:
            ok = Parse_Radiometer_Time(r);
            break;
        case kStartMeasurement:
        case kEndMeasurement:
            Measurement_Command_Taken(code);
            break;
        case 116:
            get_complete_data_package();
            break;
        default:
            break;
    }
    if (!ok) Reply_Refused(code, "Reply incomplete!");
}

void TEthernetClient::Reply_Refused(std::uint8_t code, const char* why) {
    ETHCOM.Last_Reply_Code[Slot] = -1;
    Reply_Was_Refused = true;
    Status_Text = Sprintf("Command=%d: %s", code, why);
    Show_Status();
}

// ---- Roles

void TEthernetClient::Take_Host_Role() {
    ETHCOM.Secondary_Client = 0;
    Host_Shown = 1;
    Synchronize([s = Slot] {
        Show_Message_Panel(" ");
        Show_Role(s, kThisPC);
    });
    Set_Connection_Role(true);
}

void TEthernetClient::Become_Secondary_Client() {
    PayloadReader r(Reply_Buffer.data(), Reply_Length, 1);
    std::uint32_t address = 0;
    r.Raw(&address, 4);
    if (!r.Ok()) {
        Reply_Refused(kOccupied, "Reply incomplete!");
        return;
    }
    ETHCOM.Host_Client_IP = address;
    const std::string text = IP_To_Text(address);
    Status_Text = Sprintf(Program_Text(mt::Tcp_Occupied).c_str(), text.c_str());
    Show_Message();
    const std::string info =
        Sprintf("Connection to radiometer is occupied. You are connected to host client: %s", text.c_str());
    Synchronize([s = Slot, text, info] {
        Show_Role(s, text);
        Show_Message_Panel(info);
        Events().Show(Instrument_View::Secondary_Client, s);
    });
    ETHCOM.Secondary_Client = 1;
    Host_Shown = 0;
    Set_Connection_Role(false);
    ETHCOM.Append_Command(kConfiguration, Slot);
}

void TEthernetClient::Access_Refused() {
    const bool wasSecondary = ETHCOM.Secondary_Client != 0;
    ETHCOM.Secondary_Client = 0;
    ETHCOM.Use_TCP[static_cast<std::size_t>(Slot)] = 0;
    ETHCOM.Last_Reply_Code[Slot] = -1;
    // A secondary client that is refused is the host client again: its notice of the host goes,
    // and the role the view shows is this PC's (the bits 1 for that case).
    Synchronize([s = Slot, wasSecondary] {
        Events().Show(Instrument_View::Access_Refused, s, {kThisPC, {}, wasSecondary ? 1 : 0});
        if (wasSecondary) ETHCOM.Client_Role = 0;
    });
}

void TEthernetClient::After_Lock_Out() {
    ETHCOM.Secondary_Client = 0;
    Host_Shown = 1;
    Set_Connection_Role(true);
    Synchronize([s = Slot] {
        Events().Show(Instrument_View::Locked_Out, s);
        Show_Message_Panel(" ");
        Show_Role(s, kThisPC);
        Events().Request(Window_Request::Start_Connection, s, {});
    });
}

// ---- Passwords and the server address

void TEthernetClient::Show_Access_Check() {
    PayloadReader r(Reply_Buffer.data(), Reply_Length, 1);
    const bool check = r.U8() != 0;
    const std::int32_t admin = r.I32();
    if (!r.Ok()) {
        Reply_Refused(22, "Reply incomplete!");
        return;
    }
    ETHCOM.Admin_Code = admin;
    // The secret itself stays in ETHCOM, where the view reads it while this thread waits: bit 0
    // the user check, bit 1 an administrator secret set.
    Synchronize([s = Slot, check, admin] {
        Events().Show(Instrument_View::Access_Check, s, {{}, {}, (check ? 1 : 0) | (admin != 0 ? 2 : 0)});
    });
}

void TEthernetClient::Show_Password_Correct() {
    Synchronize([s = Slot] { Events().Show(Instrument_View::Password_Accepted, s); });
}

void TEthernetClient::Show_Server_IP_Result() {
    PayloadReader r(Reply_Buffer.data(), Reply_Length, 1);
    const std::int32_t result = r.I32();
    if (!r.Ok()) {
        Reply_Refused(27, "Reply incomplete!");
        return;
    }
    Status_Text =
        result > 32 ? Program_Text(mt::Tcp_Server_Ips_Set) : Program_Text(mt::Tcp_Server_Ips_Failed);
    Show_Message();
}

// ---- Time and measurement state

// The radiometer PC took the start or the end of a measurement (the request itself or its
// repeat after a failed exchange): as on the serial link, the data packages may be asked from
// now on, and the main window reports the end.
void TEthernetClient::Measurement_Command_Taken(std::uint8_t code) {
    const int slot = Slot;
    if (code == kStartMeasurement) {
        RAD.hMeasStarted[slot].Set();
        return;
    }
    // Queued: the report only shows, and the client need not wait for the main thread.
    Queue([slot] { Events().Request(Window_Request::Measurement_End_Confirmed, slot, {}); });
}

bool TEthernetClient::Parse_Radiometer_Time(PayloadReader& r) {
    const std::int32_t t = r.I32();
    if (!r.Ok()) return false;
    RAD.Radiometer_Time[static_cast<std::size_t>(Slot)] = t;
    return true;
}

bool TEthernetClient::Set_Host_Clock_From_Radiometer(PayloadReader& r) {
    if (!Parse_Radiometer_Time(r)) return false;
    // The host clock follows the radiometer only where the settings ask for it.
    const std::int32_t t = RAD.Radiometer_Time[static_cast<std::size_t>(Slot)];
    Synchronize([t] {
        if (!Current_Instrument_State().SyncToRadClock) return;
        int year, month, day, hour, minute, second;
        Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
        Set_Host_Clock(year, month, day, hour, minute, second);
    });
    return true;
}

bool TEthernetClient::Parse_Measurement_State(PayloadReader& r) {
    int parsed = 0;
    if (!TUtility::Parse_Measurement_Status_Reply(Slot, Reply_Buffer.data() + r.Position(),
                                                  Reply_Length - r.Position(), &parsed))
        return false;
    Keep_For_Relay(33, r.Position() + parsed);
    return true;
}

void TEthernetClient::Keep_For_Relay(std::uint8_t code, int end) {
    if (!ETHCOM.Direct_Connection) return;  // a relayed reply is the host's copy already
    // An end outside the reply is refused for the cache, never copied past what arrived.
    const bool inside = end >= 1 && end <= Reply_Length;
    ETHCOM.Keep_Reply(code, Reply_Buffer.data() + 1, inside ? end - 1 : -1);
}

void TEthernetClient::get_complete_data_package() {
    TGetDataPackage* package = RAD.GetDataPackage[static_cast<std::size_t>(Slot)];
    if (package) package->Handle_Tcp_Package(Reply_Buffer.data() + 1, Reply_Length - 1);
}
