// Clock, GPS and group-status commands of the utility worker: the radiometer's clock read and
// set, the group status of the monitor panels, the GPS clock's satellite list and the detector
// parameters of the level-0 files.
#include <algorithm>
#include <vector>

#include "acquisition/PayloadReader.h"
#include "acquisition/SampleMoment.h"
#include "acquisition/TUtility.h"
#include "files/Files.h"
#include "link/InstrumentEvents.h"
#include "link/LinkClock.h"
#include "link/Radiometer.h"
#include "link/StatusGroup.h"
#include "platform/Clock.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

namespace {

// The raw detector tables hold master and slave channels together.
constexpr int kMaxDetectorChannels = 100;

using acquisition::Moment;
using acquisition::Split;

}  // namespace

bool TUtility::Get_Radiometer_Time() {
    const int slot = ms;
    return Exchange({"Get_Radiometer_Time", 79, Tcp::Waits}, Payload("A3"),
                    [slot](const std::uint8_t* r, int length) {
                        PayloadReader p(r, length);
                        const std::int32_t t = p.I32();
                        if (!p.Ok()) return false;
                        RAD.Radiometer_Time[static_cast<std::size_t>(slot)] = t;
                        return true;
                    }) == Outcome::Done;
}

void TUtility::Synchronize_Host_Clock() {
    if (ETHCOM.Use_TCP[ms]) {
        ETHCOM.Post_Command(31, ms);
        return;
    }
    if (!RAD.Connected || !Get_Radiometer_Time()) return;
    const Moment m = Split(RAD.Radiometer_Time[static_cast<std::size_t>(ms)]);
    Set_Host_Clock(m.year, m.month, m.day, m.hour, m.minute, m.second);
}

void TUtility::Send_UTC_Time() {
    if (ETHCOM.Use_TCP[ms]) {
        ETHCOM.Post_Command(24, ms);
        return;
    }
    // The clock is sent even while the reconnect countdown runs.
    if (!RAD.Connected) return;
    bool ok;
    {
        plat::Lock lock(RAD.csSerial[ms]);
        const auto p = RAD.Time_Setting_Payload();
        ok = RAD.Send_Frame(ms, p.data(), static_cast<int>(p.size()));
    }
    if (!ok) Fail("TUtility::Send_UTC_Time");
}

void TUtility::Group() {
    if (ETHCOM.Use_TCP[ms]) {
        ETHCOM.Post_Command(1, ms);
        return;
    }
    if (!Serial_Usable()) return;
    Synchronize([this] { Group_Started(); });
    const std::size_t s = static_cast<std::size_t>(ms);
    const Outcome o =
        Exchange({"TUtility::Group", 1, Tcp::Posts}, Payload("M2"),
                 [this, s](const std::uint8_t* r, int length) { return Read_Group(r, length, s); });
    if (o == Outcome::Done) Synchronize([this] { Show_Group(); });
}

// The serial group status: the time, a mask that selects the receiver and meteorological
// sections and carries the rain and azimuth-drive bits, the angles, the infrared temperatures
// when an infrared radiometer is fitted, and the GPS state. A reply that ends early keeps what
// came whole before its end; the rain and drive bits count once both sections are in.
bool TUtility::Read_Group(const std::uint8_t* reply, int length, std::size_t s) {
    PayloadReader p(reply, length);
    p.Into(RAD.Radiometer_Time[s], p.I32());
    const std::uint8_t mask = p.U8();
    p.Into(GroupMask, mask);
    Status_Group group;
    Read_Status_Sections(p, group, mask);
    if (p.Ok()) {
        RAD.Rain_Flag[s] = (mask & 0x04) ? 1 : 0;
        RAD.Azi_Drive_Timeout[s] = (mask & 0x08) ? 1 : 0;
    }
    Read_Status_Angles(p, group);
    Store_Status_Group(static_cast<int>(s), group);
    if (RAD.IRR_Fitted[s] > 0) {
        const std::uint8_t count = p.U8();
        p.Into(IRCount, count);
        if (count <= 2)
            for (int i = 0; i < count; ++i) p.Into(IRTemperature[i], p.I16() * 0.01f);
    }
    Gps_State gps;
    Read_Gps_State(p, gps);
    Store_Gps_State(static_cast<int>(s), gps);
    return p.Ok();
}

// The slot's transfer indicator lit while the group status is read; the window also hands the
// temperature unit of its selection to RAD at this moment.
void TUtility::Group_Started() {
    Events().Show(Instrument_View::Group_Started, ms);
}

// The group status on the monitor panels (the window reads RAD's fields and this thread's group
// members while the thread, or the TCP client that stored them, waits).
void TUtility::Show_Group() {
    Events().Show(Instrument_View::Group, ms);
}

void TUtility::get_GPS_satellite_positions() {
    const Outcome o = Exchange({"get_GPS_satellite_positions", 80, Tcp::Waits}, Payload("CA"),
                               [](const std::uint8_t* r, int length) {
                                   PayloadReader p(r, length);
                                   const int n = p.U8();
                                   // A list longer than the satellite table is refused whole.
                                   if (n > Radiometer::MaxSatellites) return false;
                                   std::int32_t numbers[Radiometer::MaxSatellites];
                                   float elevation[Radiometer::MaxSatellites],
                                       azimuth[Radiometer::MaxSatellites];
                                   for (int i = 0; i < n; ++i) numbers[i] = p.I8();
                                   for (int i = 0; i < n; ++i) elevation[i] = p.I16() * 0.02f;
                                   for (int i = 0; i < n; ++i) azimuth[i] = p.I16() * 0.02f;
                                   const std::uint8_t valid = p.U8();
                                   if (!p.Ok()) return false;
                                   RAD.GPS_Sat_Count = n;
                                   std::copy(numbers, numbers + n, RAD.GPS_Sat_Number);
                                   std::copy(elevation, elevation + n, RAD.GPS_Sat_Elevation);
                                   std::copy(azimuth, azimuth + n, RAD.GPS_Sat_Azimuth);
                                   RAD.GPS_Sat_Valid = valid;
                                   return true;
                               });
    if (o != Outcome::Done) return;
    Synchronize([this] { Show_GPS_Satellites(); });
    // Asked for by the diagnostics panel: the positions computed from a navigation file too.
    const std::string name = RAD.GPS_Vectors_Requested ? Find_Navigation_File() : std::string();
    if (!name.empty()) {
        Get_Radiometer_Time();
        const std::int32_t time = RAD.Radiometer_Time[static_cast<std::size_t>(ms)];
        FileStore.read_RINEX(Navigation_File_Path(name), time);
        if (RAD.Nav_Record_Count != 0) {
            RAD.Track_All_Satellites = 1;
            RAD.Track_Min_Elevation = 0.0f;
            RAD.Track_Azimuth_Min = 0.0f;
            RAD.Track_Azimuth_Max = 359.99f;
            Calculate_Satellite_Positions(time);
            Synchronize([this] { Show_RINEX_Satellites(); });
        }
    }
    Synchronize([this] { Show_Satellite_Window(); });
}

// The satellite lists in the text window (it reads RAD's list while this thread waits).
void TUtility::Show_GPS_Satellites() {
    Events().Show(Instrument_View::GPS_Satellites, ms);
}

void TUtility::Show_RINEX_Satellites() {
    Events().Show(Instrument_View::RINEX_Satellites, ms);
}

void TUtility::Show_Satellite_Window() {
    Events().Show(Instrument_View::Satellite_Window, ms);
}

void TUtility::Get_Alpha_DelT() {
    // Raw values of the master's channels, then the slave's, each receiver 1 before receiver 2.
    float alpha[kMaxDetectorChannels], deltaT[kMaxDetectorChannels];
    int count = 0;
    auto read = [&](int slot) {
        const int r = RAD.Rec1_Channels[static_cast<std::size_t>(slot)] +
                      RAD.Rec2_Channels[static_cast<std::size_t>(slot)];
        if (r < 0 || count + r > kMaxDetectorChannels) return false;
        auto parse = [&](const std::uint8_t* reply, int length) {
            PayloadReader p(reply, length);
            for (int j = 0; j < r; ++j) alpha[count + j] = p.U16() * 0.001f;
            for (int j = 0; j < r; ++j) deltaT[count + j] = p.U16() * 0.01f;
            return p.Ok();
        };
        bool ok;
        if (ETHCOM.Use_TCP[static_cast<std::size_t>(slot)]) {
            // The radiometer PC answers with the bytes of "V1" after the echoed code. The reader
            // goes with the request, so that a data package exchanged before the client fell
            // idle does not count as this reply's failure.
            ok = tcp_exchange::Post_And_Wait(slot, 102, {}, parse);
        } else {
            if (!Serial_Usable()) return false;
            plat::Lock lock(RAD.csSerial[slot]);
            const std::uint8_t command[2] = {'V', '1'};
            int length = 0;
            std::uint8_t* reply = RAD.Reply_Buffer[static_cast<std::size_t>(slot)].get();
            ok = RAD.Send_Frame(slot, command, 2) && RAD.Receive_Frame(slot, reply, length) &&
                 parse(reply, length);
        }
        if (!ok) {
            Fail("TUtility::Get_Alpha_DelT");
            return false;
        }
        count += r;
        return true;
    };
    if (!read(0)) return;
    if (RAD.Slave_Connected && !read(1)) return;
    const int channels = std::clamp(RAD.BRT_Channel_Count, 0, kMaxDetectorChannels);
    for (int i = 0; i < channels; ++i) {
        const int k = RAD.Channel_Order[i];
        if (k < 0 || k >= count) continue;
        RAD.Alpha[i] = alpha[k];
        RAD.DeltaT[i] = deltaT[k];
    }
}
