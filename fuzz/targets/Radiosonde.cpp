// The radiosonde import: any text read through the "Radiosonde File Format" window for one of
// the three profile viewers, with the column numbers the input gives, and the imported ascent
// drawn, matched to the retrieval, in the single-profile windows. Every imported level lies in
// the band of heights an atmosphere has.
// Input: the target viewer, then the height, temperature and humidity columns (one byte each),
// then the text.
// Seeds: ascents in the layouts the window takes (headers, decimal commas, mixed line ends,
// more columns than taken), in the columns the viewers' imports name.
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "filemgmt/radiosonde/TRS.h"
#include "files/AltitudeBounds.h"
#include "platform/Files.h"
#include "shell/TOKMess.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"

namespace {

std::string Path() {
    return fuzz::Program_Dir() + "SONDE.TXT";
}

std::string Prefix(int target, int alt, int temp, int hum) {
    return fuzz::Packer()
        .u8(static_cast<std::uint8_t>(target))
        .u8(static_cast<std::uint8_t>(alt))
        .u8(static_cast<std::uint8_t>(temp))
        .u8(static_cast<std::uint8_t>(hum))
        .data;
}

void Write_Seeds() {
    std::string ascent = "Ascent 2025-01-31 06:00\r\nP[hPa] H[m] T[C] RH[%]\r\n\r\n";
    for (int k = 0; k < 40; ++k)
        ascent += std::to_string(1013 - 20 * k) + " " + std::to_string(120 + 250 * k) + " " +
                  std::to_string(15.5 - 1.6 * k) + " " + std::to_string(80 - k) + (k % 3 ? "\r\n" : "\n");
    fuzz::Seed("sonde-tropospheric", Prefix(1, 2, 3, 4) + ascent);
    fuzz::Seed("sonde-boundary-layer", Prefix(2, 2, 3, 4) + ascent);
    fuzz::Seed("sonde-humidity", Prefix(3, 2, 3, 4) + ascent);
    fuzz::Seed("sonde-commas", Prefix(3, 1, 2, 3) + "H T RH\n0,5 10,25 50\r-12 9,5 55\r\n99999 -80 1\n");
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return;
    RS->TargetViewer = 1 + data[0] % 3;
    RS->AltEdit.SetText(std::to_string(data[1]));
    RS->TempEdit.SetText(std::to_string(data[2]));
    RS->HumEdit.SetText(std::to_string(data[3]));
    fuzz::Write_File(Path(), {reinterpret_cast<const char*>(data + 4), size - 4});
    const bool imported = RS->Import_File(Path());
    if (OKMess) OKMess->Close();
    plat::fs::DeleteFile(Path());
    if (!imported) return;
    const RS_Profile& p = *(RS->TargetViewer == 1   ? RS->TPCProfile
                            : RS->TargetViewer == 2 ? RS->TPBProfile
                                                    : RS->HPCProfile);
    const std::int32_t levels = RS->TargetViewer == 1   ? TempProf->RSLevelCount
                                : RS->TargetViewer == 2 ? TempProfB->RSLevelCount
                                                        : HPCDisp->RSLevelCount;
    for (std::int32_t i = 0; i < levels; ++i)
        if (!altitude::Plausible(p.Height[i])) std::abort();
    // Drawn as the windows draw it, matched to the retrieval's profile.
    switch (RS->TargetViewer) {
        case 1:
            TempProf->RSMatchMode = 1;
            TPCSingle1->Activate_Graph();
            break;
        case 2:
            TPBSingle1->Activate_Graph();
            break;
        default:
            HPCDisp->RSMatch = 1;
            HPCSingle1->Activate_Graph();
            break;
    }
}

}  // namespace

const fuzz::Registration Registered{{"radiosonde", fuzz::Windows::Always, Write_Seeds, Run}};
