// The exports: any bytes as a data file converted to ASCII, BUFR or netCDF as the conversion
// window and the export threads convert them, and any bytes as a set of profile files (TPC, HPC,
// MET and LPR) made into one radiosonde-style file, stopped between rows when the input asks.
// Every input checks what a user finds afterwards: no partial file ("~") left anywhere, no output
// larger than the input can justify, and no "nan" or "inf" in a text export.
// Input: one byte (bits 0-1: ASCII, BUFR, netCDF or the radiosonde set; bit 2: a current-sample
// file), then
// - for a data file: one byte that picks the type named by the file's extension, then the file;
// - for the radiosonde set: one byte (0: never stop, else the rows after which the program asks
//   the export to stop, times 16), the lengths of the TPC, HPC and MET files (two bytes each),
//   then those files and, in the bytes left, the LPR file (none when nothing is left).
// Seeds: files of every type written by the program's writers, and radiosonde sets made of them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DataFileSamples.h"
#include "FuzzTarget.h"
#include "export/ExportFile.h"
#include "export/RadiosondeExport.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

using DT = DataFileType;

enum Export_Kind { Ascii, Bufr, NetCDF, Radiosonde };

// A text or table line of any export holds at most this many bytes for each input byte, and a
// header at most this many bytes beside them.
constexpr std::size_t kBytesPerInputByte = 256;
constexpr std::size_t kHeaderBytes = 1 << 20;
// A sounding is at least one temperature record (time, rain flag and one level: 9 bytes) and at
// most a header and a row every 20 m up to 100 km, each of at most eight floats as "%7.1f" prints
// the largest of them.
constexpr std::size_t kSoundingInputBytes = 9;
constexpr std::size_t kSoundingOutputBytes = 2000 + 5000 * 8 * 50;

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string f = fuzz::Program_Dir() + "EXPORT/";
        plat::fs::ForceDirectories(f);
        return f;
    }();
    return folder;
}

void Fail(const char* why, const std::string& file) {
    std::fprintf(stderr, "exports: %s: %s\n", why, file.c_str());
    std::abort();
}

bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "nan" or "inf" standing as a value (as printf writes them), not inside a word of a text.
bool Has_Non_Number(const std::string& text) {
    for (const char* word : {"nan", "inf"})
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const bool before = at > 0 && Letter(text[at - 1]);
            const bool after =
                at + 3 < text.size() && Letter(text[at + 3]) && text.compare(at, 8, "infinity") != 0;
            if (!before && !after) return true;
        }
    return false;
}

// What the export left: no partial file, nothing larger than limit, no text value that is not a
// number. Empties the folder for the next input.
void Check_And_Clear(std::size_t limit) {
    for (const plat::FoundFile& found : plat::fs::FindFiles(Folder(), "*")) {
        const std::string& name = found.Name;
        if (found.IsDirectory) continue;
        const std::string path = Folder() + name;
        if (!name.empty() && name.back() == '~') Fail("a partial file was left", path);
        const std::string bytes = fuzz::Read_File(path);
        if (bytes.size() > limit) Fail("an output larger than its input can justify", path);
        const bool text = name.ends_with(".ASC") || name.ends_with(".RAOB");
        if (text && Has_Non_Number(bytes)) Fail("a value that is not a number in a text export", path);
        plat::fs::DeleteFile(path);
    }
}

DT Type_Of(std::uint8_t byte) {
    return static_cast<DT>(byte % static_cast<int>(DT::Count));
}

void Run_Data_File(Export_Kind kind, bool currentSample, const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const std::string path = Folder() + "FUZZ." + Data_File_Kind(Type_Of(data[0])).Name;
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data + 1), size - 1});
    switch (kind) {
        case Ascii:
            FileStore.Transform_to_ASCII(path, currentSample ? 1 : 0);
            break;
        case Bufr:
            FileStore.Transform_to_BUFR(path, 0);
            break;
        default:
            FileStore.Transform_to_netCDF(path, 0);
            break;
    }
    Check_And_Clear(size * kBytesPerInputByte + kHeaderBytes);
}

std::size_t Length_At(const std::uint8_t* p) {
    return p[0] | (static_cast<std::size_t>(p[1]) << 8);
}

constexpr std::size_t kSetHeader = 7;
constexpr const char* kSetParts[] = {".TPC", ".HPC", ".MET", ".LPR"};

void Run_Radiosonde(const std::uint8_t* data, std::size_t size) {
    if (size < kSetHeader) return;
    const std::size_t stopAfter = static_cast<std::size_t>(data[0]) * 16;
    std::size_t at = kSetHeader;
    const std::string base = Folder() + "SET";
    for (int part = 0; part < 4; ++part) {
        const std::size_t left = size - at;
        const std::size_t length = part < 3 ? std::min(Length_At(data + 1 + 2 * part), left) : left;
        if (part < 3 || length > 0)
            fuzz::Write_File(base + kSetParts[part], {reinterpret_cast<const char*>(data + at), length});
        at += length;
    }
    std::size_t asked = 0;
    const auto stopping = [&] { return stopAfter != 0 && ++asked > stopAfter; };
    Write_Radiosonde_File(FileStore, {RAOB_FROM_LEVEL2, 0, base + ".HPC", ""}, stopping);
    // The inputs stay; only the export is checked.
    for (const char* part : kSetParts) plat::fs::DeleteFile(base + part);
    Check_And_Clear((size / kSoundingInputBytes + 1) * kSoundingOutputBytes);
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const auto kind = static_cast<Export_Kind>(data[0] & 3);
    if (kind == Radiosonde)
        Run_Radiosonde(data + 1, size - 1);
    else
        Run_Data_File(kind, data[0] & 4, data + 1, size - 1);
}

// ---- Seeds

std::string Length_Bytes(std::size_t n) {
    return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)};
}

void Write_Seeds() {
    std::string tpc, hpc, met, lpr;
    fuzz::Write_Data_File_Samples([&](DT type, const std::string& bytes) {
        const std::string name = Data_File_Kind(type).Name;
        const char typeByte = static_cast<char>(type);
        fuzz::Seed("export-ascii-" + name, std::string(1, Ascii) + typeByte + bytes);
        fuzz::Seed("export-ascii-current-" + name, std::string(1, Ascii | 4) + typeByte + bytes);
        fuzz::Seed("export-bufr-" + name, std::string(1, Bufr) + typeByte + bytes);
        fuzz::Seed("export-netcdf-" + name, std::string(1, NetCDF) + typeByte + bytes);
        if (type == DT::TPC) tpc = bytes;
        if (type == DT::HPC) hpc = bytes;
        if (type == DT::MET) met = bytes;
        if (type == DT::LPR) lpr = bytes;
    });
    for (const bool liquid : {false, true})
        for (const char stop : {0, 1}) {
            const std::string set = std::string(1, Radiosonde) + stop + Length_Bytes(tpc.size()) +
                                    Length_Bytes(hpc.size()) + Length_Bytes(met.size()) + tpc + hpc + met +
                                    (liquid ? lpr : std::string());
            fuzz::Seed(std::string("export-raob") + (liquid ? "-liquid" : "") + (stop ? "-stopped" : ""),
                       set);
        }
}

}  // namespace

const fuzz::Registration Registered{{"exports", fuzz::Windows::Always, Write_Seeds, Run}};
