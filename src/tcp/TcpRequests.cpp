// The requests of the TCP codes: the code, the user access value (least significant byte
// first) and the code's parameters, taken from the fields the command methods filled before
// they posted it or from the serial twin's parameters the poster handed over. A code that
// should carry parameters and was given none sends nothing.
#include <algorithm>
#include <cstring>

#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"

namespace {

using payload::Bytes;
using payload::Put_16;
using payload::Put_32;
using payload::Put_F32;
using payload::Put_U8;

// Codes sent with the header alone.
constexpr std::uint8_t kHeaderOnly[] = {
    1,  20, 22, 28, 30, 31, 33, 36, 38, 39,  41,  42,  47,  49,  50,  51,  53,  55,  56,  57, 58, 59,
    61, 62, 63, 64, 65, 69, 70, 71, 72, 73,  74,  75,  76,  77,  78,  79,  80,  82,  86,  87, 88, 89,
    90, 91, 92, 94, 95, 96, 97, 98, 99, 100, 101, 102, 104, 107, 111, 113, 114, 115, 117, 118};

bool Header_Only(std::uint8_t code) {
    return std::find(std::begin(kHeaderOnly), std::end(kHeaderOnly), code) != std::end(kHeaderOnly);
}

void Put_Address(Bytes& b, std::uint32_t address) {
    for (int i = 0; i < 4; ++i) Put_U8(b, static_cast<int>(address >> (8 * i)));
}

// The parameters of a code; false when the code sends nothing.
bool Parameters(std::uint8_t code, int slot, Bytes& b) {
    const std::size_t s = static_cast<std::size_t>(slot);
    EthernetCom& e = ETHCOM;
    switch (code) {
        case 21:
            Put_U8(b, e.User_Check_Option);
            Put_32(b, e.Previous_User_Code);
            return true;
        case 24:
            Put_32(b, Get_UTC_Seconds());
            return true;
        case 25:
            Put_32(b, e.Admin_Code);
            Put_32(b, e.Previous_Admin_Code);
            return true;
        case 27:
            Put_Address(b, e.New_Radiometer_IP[s]);
            Put_Address(b, e.Radiometer_Gateway[s]);
            Put_U8(b, e.New_Radiometer_Port[s] & 0xFF);
            Put_U8(b, e.New_Radiometer_Port[s] >> 8);
            return true;
        case 32:
            Put_U8(b, RAD.TCP_Param_1);
            Put_U8(b, RAD.TCP_Param_2);
            return true;
        case 34:
            Put_U8(b, e.Tcp_Heater[s]);
            return true;
        case 35:
            Put_32(b, e.Tcp_ND_Receiver[s]);
            Put_32(b, e.Tcp_ND_State[s]);
            return true;
        case 37:
            Put_F32(b, e.Tcp_Azimuth_Target[s]);
            return true;
        case 40:
            Put_U8(b, e.TCP_Axes_Request[s]);
            return true;
        case 43:
            Put_U8(b, e.Tcp_Azimuth_Enable);
            return true;
        case 44: {
            const std::size_t n = strnlen(e.Tcp_Customer_Code, sizeof e.Tcp_Customer_Code - 1);
            b.insert(b.end(), e.Tcp_Customer_Code, e.Tcp_Customer_Code + n);
            Put_U8(b, 0);
            return true;
        }
        case 45:
            for (std::int16_t v : e.Tcp_Freq_Shifts) Put_16(b, v);
            return true;
        case 54:
            Put_U8(b, e.Tcp_IRR_Coupling[s]);
            return true;
        case 66:
            Put_32(b, e.TCP_Param1);
            Put_32(b, e.TCP_Param2);
            return true;
        case 67:
            Put_32(b, e.TCP_Param1);
            return true;
        case 103:
            Put_32(b, RAD.Batch_Repetitions);
            return true;
        case 105:
        case 106: {
            const Bytes p = e.Request_Payload(slot, code);
            if (p.empty()) return false;  // nothing was prepared: nothing is sent
            b.insert(b.end(), p.begin(), p.end());
            return true;
        }
        case 112:
            Put_U8(b, e.Tcp_HK_Sensor);
            Put_U8(b, e.Tcp_HK_Param);
            return true;
        case 116:
            Put_U8(b, slot == 0 && RAD.A4_Request ? 1 : 0);
            return true;
        default: {
            // The serial twin's parameters, as the poster handed them over with the code.
            const Bytes p = e.Request_Payload(slot, code);
            if (p.empty()) return Header_Only(code);
            b.insert(b.end(), p.begin(), p.end());
            return true;
        }
    }
}

}  // namespace

int TEthernetClient::Build_Request(std::uint8_t code) {
    if (code == 9) return Send_File();
    if (code == 13) return Append_File();
    Bytes b;
    Put_U8(b, code);
    Put_32(b, ETHCOM.User_Code);
    if (File_Code(code) ? !Put_File_Parameters(code, b) : !Parameters(code, Slot, b)) return 0;
    if (code == 1) Mark_Group_Request();
    if (code == 28) Show_Reboot_Notice();
    // The radiometer's confirmation of the termination is cleared as it is sent.
    if (code == 59) RAD.Termination_Code = 0;
    if (b.size() > static_cast<std::size_t>(Buffer_Size)) return 0;
    std::copy(b.begin(), b.end(), Request_Buffer.begin());
    return static_cast<int>(b.size());
}
