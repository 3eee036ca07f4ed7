// The stored-file Hovmoeller windows' loading: any bytes as a stored IWV, LWP or infrared file,
// loaded through the window's own Load and cut into azimuth scans, the diagram drawn over each
// time range the input picks, stepped through the file, read out under the pointer and cut at a
// point into the cut window. Every scan lies within the circle, within a row, and the scans
// within the store.
// Input: one byte (bits 0-1 the window: IWV, LWP, infrared; bits 2-3 the range: 3, 6, 12, 24
// hours; bit 4 normalise; bit 5 automatic colour scale; bit 6 an azimuth-scan cut, else a time
// series), then the file.
// Seeds: azimuth scans back and forth at two steps for each window, grown by the program's own
// writers.
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "ScanFileSamples.h"
#include "platform/Files.h"
#include "shell/TOKMess.h"
#include "viewers/hovmoeller/StoredScans.h"
#include "viewers/hovmoeller/TDispHovIRT.h"
#include "viewers/hovmoeller/TDispHovIWV.h"
#include "viewers/hovmoeller/TDispHovLWP.h"
#include "viewers/hovmoeller/THvDiag.h"

namespace {

hovm::Stored_Hovmoeller_Form& Window(int w) {
    if (w == 0) return *DispHovIWV;
    if (w == 1) return *DispHovLWP;
    return *DispHovIRT;
}

const char* Extension(int w) {
    return w == 0 ? "IWV" : w == 1 ? "LWP" : "IRT";
}

void Check(const hovm::Stored_Scans& s) {
    const hovm::Scan_View& v = s.View;
    if (v.Scans.size() > static_cast<std::size_t>(hovm::Max_Stored_Scans) ||
        v.Offsets.size() != v.Scans.size())
        std::abort();
    for (std::size_t i = 0; i < v.Scans.size(); ++i) {
        const hovm::Scan_Info& scan = v.Scans[i];
        if (!hovm::Is_Direction(scan.AzMin, scan.Elevation) ||
            !hovm::Is_Direction(scan.AzMax, scan.Elevation) || !(scan.AzStep > 0 && scan.AzStep <= 360) ||
            scan.Positions < 1 || scan.Positions > hovm::Max_Positions ||
            v.Offsets[i] + static_cast<std::size_t>(scan.Positions) > v.Values.size())
            std::abort();
    }
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const int w = std::min(data[0] & 3, 2);
    hovm::Stored_View& v = Window(w).View;
    v.Norm.SetChecked(data[0] & 0x10);
    v.HvAutoColorScale.SetChecked(data[0] & 0x20);
    const std::string path = fuzz::Program_Dir() + "FUZZ." + Extension(w);
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data + 1), size - 1});
    Window(w).ShowForm();
    v.Load(path);
    Check(v.Store());
    const int hours[] = {3, 6, 12, 24};
    v.Set_Range(hours[(data[0] >> 2) & 3]);
    v.Step(-1);
    v.Step(1);
    const int W = v.DiagPB.Width(), H = v.DiagPB.Height();
    for (const auto& [x, y] : {std::pair{W / 2, H / 2}, std::pair{30, H - 25}, std::pair{W - 15, 5}})
        v.Readout_At(x, y);
    (data[0] & 0x40 ? v.AzScanBut : v.TimeSeriesBut).Click();
    v.Cut_At(W / 2, H / 2);
    if (THvDiag* d = HvDiag.existing()) d->Close();
    if (OKMess) OKMess->Close();
    Window(w).Close();
    plat::fs::DeleteFile(path);
}

void Write_Seeds() {
    using fuzz::Scan_Product;
    const Scan_Product products[] = {Scan_Product::IWV, Scan_Product::LWP, Scan_Product::IRT};
    for (int w = 0; w < 3; ++w)
        for (const float step : {10.0f, 30.0f})
            for (const std::uint8_t options : {0x30, 0x44}) {
                const std::string bytes = fuzz::Scan_File(products[w], fuzz::Azimuth_Scans(12, 30, step));
                fuzz::Seed(std::string("hovmoeller-") + Extension(w) + "-" +
                               std::to_string(static_cast<int>(step)) +
                               (options & 0x40 ? "-scan-cut" : "-series-cut"),
                           std::string(1, static_cast<char>(w | options)) + bytes);
            }
}

}  // namespace

const fuzz::Registration Registered{{"hovmoeller", fuzz::Windows::Always, Write_Seeds, Run}};
