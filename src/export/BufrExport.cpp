// The BUFR export: one binary data file to one BUFR message NAME.EXT.BUF beside it. The header
// is read and checked against the file's length before anything is written; the message is
// written under the export's temporary name and takes its own name only when complete, so a
// damaged data file, a message too long for its length field or a failed read or write leaves
// the file log's entry and no file (an older export of the same name stays as it was).
#include <cctype>

#include "base/Notices.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "export/BufrLayouts.h"
#include "export/ExportFile.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Text1252.h"

namespace bufr {

namespace {

struct Layout_Entry {
    std::int32_t Code;
    Layout_Reader Read;
};

constexpr Layout_Entry Layouts[] = {
    {FileCode::IRT_V1, Read_Infrared_Layout}, {FileCode::IRT, Read_Infrared_Layout},
    {FileCode::CBH, Read_Cloud_Base_Layout},  {FileCode::IWV_V1, Read_Column_Layout},
    {FileCode::IWV, Read_Column_Layout},      {FileCode::LWP_V1, Read_Column_Layout},
    {FileCode::LWP, Read_Column_Layout},      {FileCode::MET_V1, Read_Meteo_Layout},
    {FileCode::MET, Read_Meteo_Layout},       {FileCode::STA, Read_Stability_Layout},
    {FileCode::TPC, Read_Profile_Layout},     {FileCode::TPB, Read_Profile_Layout},
    {FileCode::LPR, Read_Profile_Layout},     {FileCode::HPC, Read_Profile_Layout},
    {FileCode::HPC_RH, Read_Profile_Layout},  {FileCode::BRT, Read_Spectrum_Layout},
    {FileCode::SPC, Read_Spectrum_Layout},    {FileCode::ATN, Read_Spectrum_Layout},
    {FileCode::ATS, Read_Spectrum_Layout},
};

}  // namespace

Layout_Reader Layout_For(std::int32_t code) {
    for (const Layout_Entry& e : Layouts)
        if (e.Code == code) return e.Read;
    return nullptr;
}

}  // namespace bufr

namespace {

constexpr const char* Routine = "Files --> Files::Transform_to_BUFR";
constexpr int Stored_Message = 531;  // "BUFR file successfully stored to disk!| |Save BUFR File"

// The text behind the first full stop of the name's last part ("CMP.TPC" of "X.CMP.TPC").
std::string Extension_Of(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::size_t dot = fileName.find('.', slash == std::string::npos ? 0 : slash + 1);
    return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

bool Is_RAOB_Name(const std::string& fileName) {
    std::string extension = Extension_Of(fileName);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == "RAOB";
}

enum class Reading { Ready, Passed_Over, Refused };

// Reads the header and lays out the message; Refused with the reason for a file that is not
// what its header says, Passed_Over for a data file of a type without a BUFR layout.
Reading Read_Data_File(Files& store, const std::string& fileName, bufr::Source& source, bufr::Layout& layout,
                       std::string& refusal) {
    const int handle = store.safe_open(Routine, fileName, "rb");
    if (handle < 0) return Reading::Refused;  // the file layer logged why; refusal stays empty
    FieldReader header(store, Routine, handle);
    source.Code = header.i32();
    source.Samples = header.count();
    const bufr::Layout_Reader read = bufr::Layout_For(source.Code);
    bufr::File_Frame frame;
    Reading result = Reading::Refused;
    if (header.length() < 4)
        refusal = "it is too short to be a data file";
    else if (!read && Kind_For_Code(source.Code))
        result = Reading::Passed_Over;
    else if (!read)
        refusal = Sprintf("it carries no data-file code (%d)", source.Code);
    else if (header.ok() && !read(header, source, frame, layout, refusal))
        ;  // refusal says why
    else if (!header.ok())
        refusal = header.status() == DataFileStatus::LengthMismatch ? "its header gives a negative count"
                                                                    : "it ends inside its header";
    else if (const std::int64_t expected = frame.Header_Size +
                                           frame.Record_Sets * source.Samples * frame.Record_Size +
                                           frame.Extra_Octets;
             expected != header.length())
        refusal = Sprintf("it is %lld octets long, not the %lld its header gives for %lld samples",
                          static_cast<long long>(header.length()), static_cast<long long>(expected),
                          static_cast<long long>(source.Samples));
    else
        result = Reading::Ready;
    store.safe_close(handle);
    return result;
}

bufr::Stamp Conversion_Stamp(const std::string& station) {
    const plat::DateTimeParts now = plat::Clock::UtcNow();
    return {plat::Utf8ToCp1252(station), now.Year, now.Month, now.Day, now.Hour, now.Minute};
}

std::string Failure_Text(bufr::Outcome outcome, const bufr::Source& source, const bufr::Layout& layout) {
    switch (outcome) {
        case bufr::Outcome::Too_Long:
            return Sprintf("its message would be %lld octets long, more than the %lld a message can hold",
                           static_cast<long long>(bufr::Size_Of(source.Samples, layout).Total),
                           static_cast<long long>(bufr::Max_Message_Octets));
        case bufr::Outcome::Not_Describable:
            return "its samples need more descriptors than a replication can repeat";
        case bufr::Outcome::Read_Failed:
            return "its records could not be read to the end";
        case bufr::Outcome::Write_Failed:
            return "the message could not be written";
        case bufr::Outcome::Written:
            break;
    }
    return {};
}

}  // namespace

Export_Outcome Files::Transform_to_BUFR(const std::string& fileName, std::uint8_t showMessage) {
    // The conversion time of section 1: the moment of the call, not that of the data.
    const bufr::Stamp stamp = Conversion_Stamp(NetCDFTexts[0]);
    if (Is_RAOB_Name(fileName)) return Export_Outcome::Passed_Over;
    if (!safe_exists(Routine, fileName)) return Export_Outcome::Refused;
    bufr::Source source;
    bufr::Layout layout;
    std::string refusal;
    const Reading reading = Read_Data_File(*this, fileName, source, layout, refusal);
    if (reading == Reading::Passed_Over) return Export_Outcome::Passed_Over;
    const std::string exportName = export_file::Export_Name(fileName, "BUF");
    if (reading == Reading::Ready) {
        const bufr::Outcome outcome = bufr::Write_Message(
            *this, Routine, fileName, export_file::Partial_Name(exportName), source, layout, stamp);
        if (outcome == bufr::Outcome::Written) {
            if (!export_file::Publish(*this, exportName, Routine)) return Export_Outcome::Refused;
            if (showMessage) Tell(Program_Text(Stored_Message));
            return Export_Outcome::Written;
        }
        refusal = Failure_Text(outcome, source, layout);
        export_file::Discard(*this, exportName, Routine);
    }
    if (!refusal.empty()) log_file_event(fileName, "", "BUFR export: not converted, " + refusal, Routine);
    return Export_Outcome::Refused;
}
