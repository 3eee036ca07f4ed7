// The sky-map windows' loading: any bytes as a stored scan file (IWV, LWP or infrared), loaded
// through the window's Load with the scan pattern, normalisation and automatic scales the input
// picks, each map of it shown in turn and read out under the pointer. Every sample a shown map
// holds points in a direction, and every map lies within the file's records.
// Input: one byte (bits 0-1 the window: IWV, LWP, infrared; bits 2-3 the pattern: 2D, azimuth,
// elevation scans; bit 4 normalise, bit 5 automatic colour scale, bit 6 automatic scan range),
// then the file.
// Seeds: files of each pattern for each window, grown by the program's own writers.
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "ScanFileSamples.h"
#include "platform/Files.h"
#include "shell/TOKMess.h"
#include "viewers/hovmoeller/StoredScans.h"
#include "viewers/skymaps/TIRT3D.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/skymaps/TLWP3D.h"

namespace {

constexpr int kMapsShown = 4;

skymap::Sky_Map_Window& Window(int w) {
    if (w == 0) return *IWV3D;
    if (w == 1) return *LWP3D;
    return *IRT3D;
}

const char* Extension(int w) {
    return w == 0 ? "IWV" : w == 1 ? "LWP" : "IRT";
}

void Check(const skymap::Sky_Map_Window& m) {
    const std::size_t records = m.File.Records();
    for (const skymap::Map_Entry& e : m.Maps.Maps)
        if (e.First > records || e.Count > records - e.First) std::abort();
    for (std::size_t i = 0; i < m.Map.El.size(); ++i)
        if (!hovm::Is_Direction(m.Map.Az[i], m.Map.El[i])) std::abort();
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const int w = std::min(data[0] & 3, 2), pattern = (data[0] >> 2) & 3;
    skymap::Sky_Map_Window& m = Window(w);
    m.Type2D.SetChecked(pattern == 0);
    m.TypeAz.SetChecked(pattern == 1);
    m.TypeEl.SetChecked(pattern >= 2);
    m.Norm.SetChecked(data[0] & 0x10);
    m.AutoColorScaleCB.SetChecked(data[0] & 0x20);
    m.AutoAziScale.SetChecked(data[0] & 0x40);
    const std::string path = fuzz::Program_Dir() + "FUZZ." + Extension(w);
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data + 1), size - 1});
    m.Load(path);
    Check(m);
    for (int k = 0; k < kMapsShown && k + 1 < static_cast<int>(m.Maps.Maps.size()); ++k) {
        m.Next_Map();
        Check(m);
        for (const auto& [x, y] : {std::pair{275, 275}, std::pair{100, 275}, std::pair{275, 60}})
            m.Read_Out(x, y);
    }
    m.Previous_Map();
    if (OKMess) OKMess->Close();
    m.Close();
    plat::fs::DeleteFile(path);
}

void Write_Seeds() {
    using fuzz::Scan_Product;
    const struct {
        int Window;
        Scan_Product Product;
    } windows[] = {{0, Scan_Product::IWV}, {1, Scan_Product::LWP}, {2, Scan_Product::IRT}};
    const struct {
        const char* Name;
        int Pattern;
        std::vector<fuzz::Scan_Point> Points;
    } patterns[] = {
        {"2d", 0,
         [] {
             std::vector<fuzz::Scan_Point> p = fuzz::Two_D_Pass(10, 20, 30);
             const std::vector<fuzz::Scan_Point> second = fuzz::Two_D_Pass(10, 20, 30);
             p.insert(p.end(), second.begin(), second.end());
             return p;
         }()},
        {"azimuth", 1, fuzz::Azimuth_Scans(3, 30, 30)},
        {"elevation", 2, fuzz::Elevation_Scans(3, 120, 10, 10)},
    };
    for (const auto& w : windows)
        for (const auto& p : patterns)
            for (const std::uint8_t options : {0x70, 0x00}) {
                const std::string bytes = fuzz::Scan_File(w.Product, p.Points);
                const auto lead = static_cast<char>(w.Window | p.Pattern << 2 | options);
                fuzz::Seed(
                    std::string("skymap-") + Extension(w.Window) + "-" + p.Name + (options ? "-auto" : ""),
                    std::string(1, lead) + bytes);
            }
}

}  // namespace

const fuzz::Registration Registered{{"sky_maps", fuzz::Windows::Always, Write_Seeds, Run}};
