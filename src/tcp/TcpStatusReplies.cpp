// The status replies over TCP: the group status (code 1) and the configuration (code 30) fill
// the same members of RAD as their serial twins and are shown by the same displays; the
// request of code 1 lights the transfer lamp, that of code 28 announces the restart.
#include <vector>

#include "acquisition/PayloadReader.h"
#include "acquisition/TUtility.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"

namespace {

// One group-status reply, read whole before anything is stored.
struct Group_Status {
    std::int32_t time = 0;
    std::uint8_t rain = 0;
    float rec1 = 0, rec2 = 0, target = 0, target2 = 0;
    std::uint8_t second = 0;
    float stab1 = 0, stab2 = 0;
    std::int32_t spare = 0;
    float air = 0, pressure = 0, humidity = 0, windSpeed = 0, windDirection = 0;
    std::int32_t flash = 0;
    float elevation = 0, elevation2 = 0, azimuth = 0;
    std::int32_t irCount = 0;
    float ir[2]{};
    std::int32_t gpsStatus = 0, gpsClock = 0, gpsValid = 0;
    float longitude = 0, latitude = 0;
};

bool Read_Group(PayloadReader& r, bool infrared, Group_Status& g) {
    g.time = r.I32();
    g.rain = r.U8();
    g.rec1 = r.U16() * 0.01f;
    g.rec2 = r.U16() * 0.01f;
    g.target = r.U16() * 0.01f;
    g.second = r.U8();
    if (g.second) g.target2 = r.U16() * 0.01f;
    g.stab1 = r.I16() * 0.001f;
    g.stab2 = r.I16() * 0.001f;
    g.spare = r.I32();
    g.air = r.U16() * 0.01f;
    g.pressure = r.U16() * 0.02f;
    g.humidity = r.U16() * 0.01f;
    g.windSpeed = r.U16() * 0.01f;
    g.windDirection = r.U16() * 0.01f;
    g.flash = r.I32();
    g.elevation = r.I16() * 0.01f;
    g.elevation2 = r.I16() * 0.01f;
    g.azimuth = r.I16() * 0.02f;
    if (infrared) {
        g.irCount = r.U8();
        // Two infrared channels at most: a larger count would read values that are not there.
        if (g.irCount > 2) r.Fail();
        if (g.irCount >= 1) g.ir[0] = r.I16() * 0.01f;
        if (g.irCount >= 2) g.ir[1] = r.I16() * 0.01f;
    }
    g.gpsStatus = r.U8();
    g.gpsClock = r.I32();
    g.gpsValid = r.I32();
    if (g.gpsValid) {
        g.longitude = r.F32();
        g.latitude = r.F32();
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
    Radiometer& d = RAD;
    d.Radiometer_Time[s] = g.time;
    d.Rain_Flag[s] = g.rain ? 1 : 0;
    d.Rec1_Temperature[s] = g.rec1;
    d.Rec2_Temperature[s] = g.rec2;
    d.Target_Temperature[s] = g.target;
    d.Second_Target[s] = g.second;
    if (g.second) d.Target2_Temperature[s] = g.target2;
    d.Rec1_Stability[s] = g.stab1;
    d.Rec2_Stability[s] = g.stab2;
    d.HKD_Status[s] = g.spare;
    d.Env_Temperature[s] = g.air;
    d.Pressure[s] = g.pressure;
    d.Rel_Humidity[s] = g.humidity;
    d.Wind_Speed[s] = g.windSpeed;
    d.Wind_Direction[s] = g.windDirection;
    d.Flash_Free[s] = g.flash;
    d.Elevation[s] = g.elevation;
    d.IRR_Elevation[s] = g.elevation2;
    d.Azimuth[s] = g.azimuth;
    d.GPS_Status[s] = g.gpsStatus;
    d.Time_Sync_Time[s] = g.gpsClock;
    d.GPS_Fix_Time[s] = g.gpsValid;
    if (g.gpsValid) {
        d.GPS_Longitude[s] = g.longitude;
        d.GPS_Latitude[s] = g.latitude;
    }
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
