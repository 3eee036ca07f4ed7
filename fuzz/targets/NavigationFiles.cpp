// The GPS navigation files (RINEX navigation messages in "Tracking"): any text read into the
// navigation table at a time the input gives, merged into what an earlier file left, then every
// satellite's elevation and azimuth at the station. The table never holds more records than
// it has room for, and each satellite once.
// Input: four bytes of the time (seconds since 2001), then the file.
// Seeds: files of one and of several records, with and without the leap seconds, in the layout
// the tests' navigation-file writer uses.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "FuzzTarget.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "support/NavigationFileFixture.h"

namespace {

constexpr std::int32_t kTime = 760000000;

std::string Path() {
    return fuzz::Program_Dir() + "FUZZ.25N";
}

std::string Time_Prefix(std::int32_t t) {
    return fuzz::Packer().i32(t).data;
}

void Write_Seeds() {
    const double directions[][2] = {{45, 120}, {10, 300}, {80, 10}, {0.5, 181}};
    std::string several = navtest::Header(18);
    for (int k = 0; k < 4; ++k)
        several += navtest::Record(
            navtest::Seen_At(k + 3, 50.5, 7.25, directions[k][0], directions[k][1], kTime, 18),
            k == 1 ? "G04" : "");
    fuzz::Seed("navigation-several", Time_Prefix(kTime) + several);
    fuzz::Seed("navigation-one", Time_Prefix(kTime + 3600) + navtest::Header() +
                                     navtest::Record(navtest::Seen_At(12, 0, 0, 30, 90, kTime)));
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return;
    std::int32_t time = 0;
    std::memcpy(&time, data, 4);
    fuzz::Write_File(Path(), {reinterpret_cast<const char*>(data + 4), size - 4});
    RAD.GPS_Latitude[0] = 50.5f;
    RAD.GPS_Longitude[0] = 7.25f;
    // A table an earlier file left: every second run starts from it.
    if (time & 1) RAD.Nav_Record_Count = 0;
    FileStore.read_RINEX(Path(), time);
    const int count = RAD.Nav_Record_Count;
    if (count < 0 || count > static_cast<int>(FileStore.Navigation_Table.size())) std::abort();
    std::set<std::int32_t> satellites;
    for (int j = 0; j < count; ++j) {
        if (!satellites.insert(FileStore.Navigation_Table[static_cast<std::size_t>(j)].Nav_PRN).second)
            std::abort();
        float elevation = 0, azimuth = 0;
        FileStore.Satellite_Position(j, elevation, azimuth, time);
    }
    plat::fs::DeleteFile(Path());
    plat::fs::DeleteFile(fuzz::Program_Dir() + "FileAccessErrors.LOG");
}

}  // namespace

const fuzz::Registration Registered{{"navigation_files", fuzz::Windows::None, Write_Seeds, Run}};
