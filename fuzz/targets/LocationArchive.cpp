// The location archive ("LOCATION.ARC"): any bytes, listed by the azimuth adjustment window,
// each of the first entries made the station position, and a new location added. The added
// location must then be listed last, where the counted entries end: one that lands after stray
// bytes stops the run.
// Seeds: archives the window's own add wrote.
#include <cstdlib>

#include "FuzzTarget.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "link/Radiometer.h"
#include "platform/Files.h"

namespace {

void Add(const char* name, float latitude, float longitude) {
    TAzimuthAdjustment& w = *AzimuthAdjustment;
    RAD.GPS_Latitude[0] = latitude;
    RAD.GPS_Longitude[0] = longitude;
    w.Show_Location();
    w.Location.SetText(name);
    w.AddToArchiveButClick();
}

std::string Archive_Path() {
    return fuzz::Program_Dir() + LocationArchiveFile;
}

void Write_Seeds() {
    AzimuthAdjustment->Selected_MS = 0;
    plat::fs::DeleteFile(Archive_Path());
    Add("Hilltop", 47.5f, -8.25f);
    fuzz::Seed("archive-one", fuzz::Read_File(Archive_Path()));
    Add("Coast \xC3\xA4", 10.0f, 20.0f);
    Add("Valley", -30.5f, 150.0f);
    fuzz::Seed("archive-three", fuzz::Read_File(Archive_Path()));
}

void Run(const std::uint8_t* data, std::size_t size) {
    TAzimuthAdjustment& w = *AzimuthAdjustment;
    w.Selected_MS = 0;
    for (const plat::FoundFile& f : plat::fs::FindFiles(fuzz::Program_Dir(), "LOCATION.ARC*"))
        plat::fs::DeleteFile(fuzz::Program_Dir() + f.Name);
    fuzz::Write_File(Archive_Path(), {reinterpret_cast<const char*>(data), size});
    w.LoadLocationArchive();
    for (int i = 0; i < w.LocArchive.ItemCount() && i < 3; ++i) {
        w.LocArchive.SetItemIndex(i);
        w.LocArchiveDblClick();
    }
    Add("Fuzzed Place", 1.5f, -2.5f);
    w.LoadLocationArchive();
    const int n = w.LocArchive.ItemCount();
    if (n == 0 || w.LocArchive.Item(n - 1) != "Fuzzed Place") std::abort();
}

}  // namespace

const fuzz::Registration Registered{{"location_archive", fuzz::Windows::Always, Write_Seeds, Run}};
