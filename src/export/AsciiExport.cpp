// The ASCII export: one binary data file to a commented text file NAME.EXT.ASC beside it.
//
// The text file opens with a title line naming the type, then header lines (a value, three
// blanks and a "#" comment), a column header and the record lines, values separated by " , ".
// Lines end in CR LF and the text is 8-bit (code page 1252): it is written byte for byte. The
// type is recognised by the file code alone; the layouts of the single types are in
// AsciiChannelLayouts.cpp and AsciiProductLayouts.cpp.
//
// The export is written under a temporary name and takes its own name only when it is complete,
// so a reader never finds a half file. A data file whose length does not match its header is not
// converted; the reason goes into the file access log.
#include <cctype>
#include <cstdint>
#include <string>

#include "base/ProductSettings.h"
#include "export/AsciiLayouts.h"
#include "export/AsciiOutput.h"
#include "export/ExportFile.h"
#include "files/Files.h"
#include "platform/Text1252.h"

namespace {

const std::string Routine = "Files --> Files::Transform_to_ASCII";

// File codes of the calibration files that only the ASCII export reads.
constexpr std::int32_t Calibration_History_Code = 39583209;
constexpr std::int32_t Calibration_History_Code_2 = 39583210;
constexpr std::int32_t Sky_Dip_Average_Code = 12345;

// What a current-sample file shows between its title and its sample count.
enum class Station_Lines {
    None,         // no station lines at all
    No_Average,   // station name and altitude only
    Single,       // "1" samples averaged
    LWP_Average,  // the shifting-average length in use for the product
    IWV_Average,
    IRT_Average,
    MET_Average,
    ATN_Average,
    TPC_Average,
    TPB_Average,
    HPC_Average,
};

struct Ascii_Type {
    std::int32_t Code;
    const char* Title;
    ascii::Layout Layout;
    Station_Lines Station;
    // The file has a sample count and records of its header's size (false: the calibration
    // files, whose layouts read everything behind the file code).
    bool Counted = true;
};

constexpr Ascii_Type Types[] = {
    {FileCode::BLB_V1, "# BLB File\r\n", ascii::Scan_Layout, Station_Lines::Single},
    {FileCode::BLB, "# BLB File\r\n", ascii::Scan_Layout, Station_Lines::Single},
    {FileCode::LWP_V1, "# LWP File\r\n", ascii::Column_Layout, Station_Lines::LWP_Average},
    {FileCode::LWP, "# LWP File\r\n", ascii::Column_Layout, Station_Lines::LWP_Average},
    {FileCode::IWV_V1, "# IWV File\r\n", ascii::Column_Layout, Station_Lines::IWV_Average},
    {FileCode::IWV, "# IWV File\r\n", ascii::Column_Layout, Station_Lines::IWV_Average},
    {FileCode::IRT_V1, "# IRT File\r\n", ascii::Infrared_Layout, Station_Lines::IRT_Average},
    {FileCode::IRT, "# IRT File\r\n", ascii::Infrared_Layout, Station_Lines::IRT_Average},
    {FileCode::CBH, "# CBH (Cloud Base Height) File\r\n", ascii::Cloud_Base_Layout,
     Station_Lines::IRT_Average},
    {FileCode::WVL, "# WVL File\r\n", ascii::Spectral_Line_Layout, Station_Lines::Single},
    {FileCode::OLC, "# OLC File\r\n", ascii::Spectral_Line_Layout, Station_Lines::Single},
    {FileCode::HKD, "# HKD File\r\n", ascii::Housekeeping_Layout, Station_Lines::Single},
    {FileCode::MET_V1, "# MET File\r\n", ascii::Meteo_Layout, Station_Lines::MET_Average},
    {FileCode::MET, "# MET File\r\n", ascii::Meteo_Layout, Station_Lines::MET_Average},
    {FileCode::ATN, "# ATN File\r\n", ascii::Attenuation_Layout, Station_Lines::ATN_Average},
    {FileCode::ATS, "# ATN File\r\n", ascii::Attenuation_Layout, Station_Lines::ATN_Average},
    {FileCode::BRT, "# BRT File\r\n", ascii::Brightness_Layout, Station_Lines::ATN_Average},
    {FileCode::SPC, "# BRT File\r\n", ascii::Brightness_Layout, Station_Lines::ATN_Average},
    {FileCode::STA, "# Stability Indices File\r\n", ascii::Stability_Layout, Station_Lines::Single},
    {FileCode::TRK, "# TRK File\r\n", ascii::Tracking_Layout, Station_Lines::ATN_Average},
    {FileCode::TPC, "# TPC File\r\n", ascii::Profile_Layout, Station_Lines::TPC_Average},
    {FileCode::TPB, "# TPB File\r\n", ascii::Profile_Layout, Station_Lines::TPB_Average},
    {FileCode::LPR, "# LPR File (Liquid Water Profiles)\r\n", ascii::Profile_Layout,
     Station_Lines::TPB_Average},
    {FileCode::HPC, "# HPC File\r\n", ascii::Profile_Layout, Station_Lines::HPC_Average},
    {FileCode::HPC_RH, "# HPC File\r\n", ascii::Profile_Layout, Station_Lines::HPC_Average},
    {FileCode::LV0_V1, "# LV0 File\r\n", ascii::Level0_Layout, Station_Lines::No_Average},
    {FileCode::LV0, "# LV0 File\r\n", ascii::Level0_Layout, Station_Lines::No_Average},
    {Calibration_History_Code, "# Absolute Calibration History (HIS) File\r\n", ascii::History_Layout,
     Station_Lines::None, false},
    {Calibration_History_Code_2, "# Absolute Calibration History (HIS) File\r\n", ascii::History_Layout,
     Station_Lines::None, false},
    {Sky_Dip_Average_Code, "# Skydip AVG File\r\n", ascii::Sky_Dip_Layout, Station_Lines::None, false},
};

const Ascii_Type* Type_Of(std::int32_t code) {
    for (const Ascii_Type& t : Types)
        if (t.Code == code) return &t;
    return nullptr;
}

// Radiosonde-style export files ("NAME.RAOB") are exports themselves. The extension is what
// follows the first point of the file part of the name.
bool Is_Radiosonde_Export(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::size_t point = fileName.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (point == std::string::npos) return false;
    std::string extension = fileName.substr(point + 1);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == "RAOB";
}

// The samples averaged into one stored value, as the live product in use has them.
int Averaged_Samples(Station_Lines lines) {
    switch (lines) {
        case Station_Lines::LWP_Average:
            return Live_Products().LWP_MeanLength();
        case Station_Lines::IWV_Average:
            return Live_Products().IWV_MeanLength();
        case Station_Lines::IRT_Average:
            return Live_Products().IRT_CS_Shift_Length();
        case Station_Lines::MET_Average:
            return Live_Products().MET_AvgWindow();
        case Station_Lines::ATN_Average:
            return Live_Products().ATN_MeanLength();
        case Station_Lines::TPC_Average:
            return Live_Products().TPC_CSAveraging();
        case Station_Lines::TPB_Average:
            return Live_Products().TPB_CSAveraging();
        case Station_Lines::HPC_Average:
            return Live_Products().HPC_CSAveraging();
        default:
            return 1;
    }
}

void Write_Station_Lines(ascii::Output& out, Station_Lines lines) {
    if (lines == Station_Lines::None) return;
    // The station name is the program's own (UTF-8) text; the file is in the 8-bit code page.
    out.Printf("%s   # Station Name\r\n", plat::Utf8ToCp1252(Live_Products().Station_Name()).c_str());
    out.Printf("%d   # Station Altitude [m]\r\n", Live_Products().Station_Altitude());
    if (lines != Station_Lines::No_Average)
        out.Printf("%d   # Averaged Samples\r\n", Averaged_Samples(lines));
}

void Report_Not_Converted(Files& store, const std::string& fileName, bool currentSample,
                          const std::string& why) {
    store.log_file_event(
        fileName, "",
        std::string(currentSample ? "ASCII export of a current-sample file" : "ASCII export") +
            ": not converted, " + why,
        Routine);
}

}  // namespace

Export_Outcome Files::Transform_to_ASCII(const std::string& fileName, std::uint8_t currentSample) {
    if (Is_Radiosonde_Export(fileName)) return Export_Outcome::Passed_Over;
    if (!safe_exists(Routine, fileName)) return Export_Outcome::Refused;
    export_input::Input input(*this, Routine, fileName);
    const auto refuse = [&] {
        if (!input.Failure().empty())
            Report_Not_Converted(*this, fileName, currentSample != 0, input.Failure());
        return Export_Outcome::Refused;
    };
    if (!input.Open()) return refuse();
    const Ascii_Type* type = Type_Of(input.Code());
    if (!type) {
        input.Fail("its file code is not that of a data file");
        return refuse();
    }
    if (type->Counted && !input.Read_Frame(Kind_For_Code(type->Code)->Layout)) return refuse();

    const std::string exportName = export_file::Export_Name(fileName, "ASC");
    const int handle = safe_open(Routine, export_file::Partial_Name(exportName), "w+b");
    if (handle < 0) return Export_Outcome::Refused;
    bool complete = false;
    {
        ascii::Output out(*this, Routine, handle);
        out.Text(type->Title);
        if (currentSample) Write_Station_Lines(out, type->Station);
        if (type->Counted) out.Printf("%d   # Number of Samples\r\n", static_cast<int>(input.Count()));
        complete = type->Layout(input, out);
        complete = out.Flush() && complete;
    }
    safe_close(handle);
    if (complete)
        return export_file::Publish(*this, exportName, Routine) ? Export_Outcome::Written
                                                                : Export_Outcome::Refused;
    export_file::Discard(*this, exportName, Routine);
    return refuse();
}
