// Tracking data of the utility worker (code 30): when a satellite-tracking definition asks for
// them, the GPS navigation data of the "Tracking" folder are loaded (at most once per hour of
// sample time), the satellites inside the definition's tracking window are computed for the
// current sample, shown on the main window and sent to the radiometer ("L7"). Without usable
// navigation data the tracking definition is ended on the radiometer ("O5").
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "acquisition/TUtility.h"
#include "base/Notices.h"
#include "base/ProgramSettings.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/InstrumentEvents.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/DirectoryEntries.h"
#include "platform/Sync.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

namespace {

// Sample time between two loads of the navigation data.
constexpr std::int64_t kReloadSeconds = 3600;
// Satellite numbers the tracking knows.
constexpr int kSatelliteNumbers = 100;
// Entries of the program's text table.
constexpr int kNoRINEXText = 346, kInvalidRINEXText = 347;

std::string Tracking_Dir() {
    return Current_Settings().ProgramDir + "Tracking/";
}

using payload::Put_Angle;

}  // namespace

// The first navigation file in listing order whose name ends in a two-digit year 00 to 69 and
// "N" (for example "BRUX0010.24N"); its name without the folder, "" when there is none.
std::string TUtility::Find_Navigation_File() {
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(Tracking_Dir(), "*.??N")) {
        const std::string& n = e.Name;
        if (n.empty() || n[0] == '.' || e.IsDirectory || n.size() < 3) continue;
        const char tens = n[n.size() - 3], units = n[n.size() - 2];
        if (tens >= '0' && tens <= '6' && units >= '0' && units <= '9') return n;
    }
    return {};
}

std::string TUtility::Navigation_File_Path(const std::string& name) {
    return Tracking_Dir() + name;
}

void TUtility::Get_Tracking_Data() {
    const std::int32_t t = RAD.Sample_Time[ms];
    if (static_cast<std::int64_t>(t) - RAD.Nav_Load_Time >= kReloadSeconds && !Load_Navigation_Data(t))
        return;
    Calculate_Satellite_Positions(t);
    if (RAD.GPS_Sat_Count == 0) return;  // no satellite inside the tracking window
    Synchronize([this] { Show_Tracked_Satellites(); });
    // The list in its order (ascending azimuth): numbers, elevations, azimuths.
    const int c = std::clamp(RAD.GPS_Sat_Count, 0, Radiometer::MaxSatellites);
    std::vector<std::uint8_t> p = Payload("L7");
    p.push_back(static_cast<std::uint8_t>(c));
    for (int i = 0; i < c; ++i) p.push_back(static_cast<std::uint8_t>(RAD.GPS_Sat_Number[i] & 0xFF));
    for (int i = 0; i < c; ++i) Put_Angle(p, RAD.GPS_Sat_Elevation[i], 50.0);
    for (int i = 0; i < c; ++i) Put_Angle(p, RAD.GPS_Sat_Azimuth[i], 50.0);
    if (ETHCOM.Use_TCP[ms]) {
        tcp_exchange::Post_And_Wait(ms, 83, tcp_exchange::Parameters_Of(p), {});
        return;
    }
    // Sent once, unchecked: the radiometer asks again when it lacks the list.
    plat::Lock lock(RAD.csSerial[ms]);
    RAD.Send_Frame(ms, p.data(), static_cast<int>(p.size()));
}

bool TUtility::Load_Navigation_Data(std::int32_t time) {
    if (RAD.Nav_Load_Time == 0) RAD.Nav_Record_Count = 0;
    const std::string name = Find_Navigation_File();
    Synchronize([this] { Clear_Navigation_File(); });
    if (name.empty()) {
        Synchronize([this] { No_RINEX_File_Message(); });
        Terminate_MDF();
        return false;
    }
    NavFileName = name.substr(0, 100);
    Synchronize([this] { Show_Navigation_File(); });
    FileStore.read_RINEX(Navigation_File_Path(name), time);
    if (RAD.Nav_Record_Count == 0) {
        Synchronize([this] { Invalid_RINEX_Message(); });
        Terminate_MDF();
        return false;
    }
    RAD.Nav_Load_Time = time;
    return true;
}

void TUtility::Calculate_Satellite_Positions(std::int32_t time) {
    RAD.GPS_Sat_Count = 0;
    const std::span<const Navigation_Record> table = FileStore.Navigation_Table;
    const int records = std::clamp(RAD.Nav_Record_Count, 0, static_cast<int>(table.size()));
    bool known[kSatelliteNumbers] = {};
    for (int r = 0; r < records; ++r) {
        const std::int32_t s = table[static_cast<std::size_t>(r)].Nav_PRN;
        if (s >= 0 && s < kSatelliteNumbers) known[s] = true;
    }
    std::vector<int> candidates;
    if (RAD.Track_All_Satellites) {
        for (int s = 0; s < kSatelliteNumbers; ++s)
            if (known[s]) candidates.push_back(s);
    } else {
        const std::int32_t s = RAD.Track_Satellite_No;
        if (s < 0 || s >= kSatelliteNumbers || !known[s]) return;
        candidates.push_back(s);
    }
    int count = 0;
    for (int s : candidates) {
        // The record of the satellite nearest in time; the first of equally near ones.
        int best = -1;
        std::int64_t bound = 2000000000;
        for (int r = 0; r < records; ++r) {
            const Navigation_Record& record = table[static_cast<std::size_t>(r)];
            if (record.Nav_PRN != s) continue;
            const std::int64_t d = std::llabs(static_cast<std::int64_t>(time) - record.Epoch());
            if (d < bound) {
                bound = d;
                best = r;
            }
        }
        if (best < 0) continue;
        float elevation = 0, azimuth = 0;
        FileStore.Satellite_Position(best, elevation, azimuth, time);
        if (!(elevation >= RAD.Track_Min_Elevation && azimuth >= RAD.Track_Azimuth_Min &&
              azimuth <= RAD.Track_Azimuth_Max))
            continue;
        // The list holds 40 satellites; further ones are left out.
        if (count == Radiometer::MaxSatellites) break;
        RAD.GPS_Sat_Number[count] = s;
        RAD.GPS_Sat_Elevation[count] = elevation;
        RAD.GPS_Sat_Azimuth[count] = azimuth;
        ++count;
    }
    // Ascending azimuth; each later entry with a smaller azimuth is swapped in at once.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (RAD.GPS_Sat_Azimuth[j] < RAD.GPS_Sat_Azimuth[i]) {
                std::swap(RAD.GPS_Sat_Azimuth[i], RAD.GPS_Sat_Azimuth[j]);
                std::swap(RAD.GPS_Sat_Elevation[i], RAD.GPS_Sat_Elevation[j]);
                std::swap(RAD.GPS_Sat_Number[i], RAD.GPS_Sat_Number[j]);
            }
    RAD.GPS_Sat_Count = count;
}

void TUtility::Terminate_MDF() {
    Exchange({"Terminate_MDF", 82, Tcp::Waits}, Payload("O5"));
}

// The navigation file's name on the main window: blank while a file is looked for, then the
// name of the file found (the window reads NavFileName while this thread waits).
void TUtility::Clear_Navigation_File() {
    Events().Show(Instrument_View::Navigation_File, ms, {" ", {}, 0});
}

void TUtility::Show_Navigation_File() {
    Events().Show(Instrument_View::Navigation_File, ms, {NavFileName, {}, 0});
}

void TUtility::No_RINEX_File_Message() {
    Tell(Notice_Kind::Notice, Program_Text(kNoRINEXText));
}

void TUtility::Invalid_RINEX_Message() {
    Tell(Notice_Kind::Notice, Program_Text(kInvalidRINEXText));
}

// The satellites of RAD's list on the main window, with the activity panel set to tracking.
void TUtility::Show_Tracked_Satellites() {
    Events().Show(Instrument_View::Tracked_Satellites, ms);
}
