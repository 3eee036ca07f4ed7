// The netCDF export: one binary data file to a classic-format netCDF file NAME.EXT.NC beside it.
// The file code alone says which layout converts a file. The file is written under a temporary
// name and published only when complete; a damaged input or a failing library call is logged
// against the data file and leaves no netCDF file.
#include <algorithm>
#include <cctype>
#include <iterator>

#include "base/Notices.h"
#include "base/TextTable.h"
#include "export/ExportInput.h"
#include "export/NetCDFDataset.h"
#include "export/NetCDFLayouts.h"
#include "files/Files.h"

namespace {

using namespace netcdf_export;

// One file code: the type whose header layout the file has, the layout that converts it and the
// confirmation text of the main window's
// table ("xxx.BRT.NC successfully stored to disk!| |Save netCDF File" and the like).
struct Code_Entry {
    std::int32_t Code;
    DataFileType Type;
    Layout Convert;
    int Confirmation_Text;
};

constexpr Code_Entry Code_Table[] = {
    {FileCode::LV0_V1, DataFileType::LV0, Level0_Layout, 514},
    {FileCode::LV0, DataFileType::LV0, Level0_Layout, 514},
    {FileCode::STA, DataFileType::STA, Stability_Layout, 515},
    {FileCode::HKD, DataFileType::HKD, Housekeeping_Layout, 516},
    {FileCode::MET_V1, DataFileType::MET, Meteo_Layout, 517},
    {FileCode::MET, DataFileType::MET, Meteo_Layout, 517},
    {FileCode::BLB_V1, DataFileType::BLB, Scan_Layout, 518},
    {FileCode::BLB, DataFileType::BLB, Scan_Layout, 518},
    {FileCode::TPC, DataFileType::TPC, Profile_Layout, 519},
    {FileCode::TPB, DataFileType::TPB, Profile_Layout, 520},
    {FileCode::HPC, DataFileType::HPC, Profile_Layout, 521},
    {FileCode::HPC_RH, DataFileType::HPC, Profile_Layout, 521},
    {FileCode::LPR, DataFileType::LPR, Profile_Layout, 522},
    {FileCode::ATN, DataFileType::ATN, Attenuation_Layout, 523},
    {FileCode::ATS, DataFileType::ATS, Attenuation_Layout, 523},
    {FileCode::BRT, DataFileType::BRT, Brightness_Layout, 524},
    {FileCode::SPC, DataFileType::SPC, Brightness_Layout, 524},
    {FileCode::IWV_V1, DataFileType::IWV, Column_Product_Layout, 525},
    {FileCode::IWV, DataFileType::IWV, Column_Product_Layout, 525},
    {FileCode::LWP_V1, DataFileType::LWP, Column_Product_Layout, 526},
    {FileCode::LWP, DataFileType::LWP, Column_Product_Layout, 526},
    {FileCode::IRT_V1, DataFileType::IRT, Infrared_Layout, 527},
    {FileCode::IRT, DataFileType::IRT, Infrared_Layout, 527},
    {FileCode::CBH, DataFileType::CBH, Cloud_Base_Layout, 528},
    {FileCode::WVL, DataFileType::WVL, Spectral_Line_Layout, 529},
    {FileCode::OLC, DataFileType::OLC, Spectral_Line_Layout, 530},
};

const Code_Entry* Entry_For(std::int32_t code) {
    const auto at = std::find_if(std::begin(Code_Table), std::end(Code_Table),
                                 [code](const Code_Entry& e) { return e.Code == code; });
    return at == std::end(Code_Table) ? nullptr : at;
}

// The extension of a path: the text behind the first point of its file part.
std::string Extension_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t point = path.find('.', slash == std::string::npos ? 0 : slash + 1);
    std::string extension = point == std::string::npos ? "" : path.substr(point + 1);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace

Export_Outcome Files::Transform_to_netCDF(const std::string& fileName, std::uint8_t showMessage) {
    // Radiosonde-style text files are exports themselves.
    if (Extension_Of(fileName) == "RAOB") return Export_Outcome::Passed_Over;
    if (!safe_exists(Routine, fileName)) return Export_Outcome::Refused;
    const std::int32_t code = export_input::Read_File_Code(*this, Routine, fileName);
    const Code_Entry* entry = Entry_For(code);
    // A data file of a type without a netCDF layout (the tracking files) has no netCDF export.
    if (!entry && Kind_For_Code(code)) return Export_Outcome::Passed_Over;
    if (!entry) {
        log_file_event(fileName, "",
                       code == -1 ? "netCDF export: not converted, its file code cannot be read"
                                  : "netCDF export: not converted, its file code has no netCDF layout",
                       Routine);
        return Export_Outcome::Refused;
    }
    if (!entry->Convert(*this, fileName, entry->Type, code)) return Export_Outcome::Refused;
    if (showMessage) Tell(Program_Text(entry->Confirmation_Text));
    return Export_Outcome::Written;
}
