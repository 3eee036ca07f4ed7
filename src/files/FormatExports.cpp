// The entry points of the format exports that the conversion workers call. The writers of the
// ASCII, netCDF and BUFR files and the split of brightness-temperature files are not built yet:
// each entry point says so in the file log, under its own routine text, and writes no file.
#include "files/Files.h"

namespace {

void Report_Not_Converted(Files& store, const std::string& fileName, const char* format,
                          const char* routine) {
    store.log_file_event(fileName, "", std::string(format) + ": not yet converted", routine);
}

}  // namespace

void Files::Transform_to_ASCII(const std::string& fileName, std::uint8_t currentSample) {
    Report_Not_Converted(*this, fileName,
                         currentSample ? "ASCII export of a current-sample file" : "ASCII export",
                         "Files --> Files::Transform_to_ASCII");
}

void Files::Transform_to_BUFR(const std::string& fileName, std::uint8_t) {
    Report_Not_Converted(*this, fileName, "BUFR export", "Files --> Files::Transform_to_BUFR");
}

void Files::Transform_to_netCDF(const std::string& fileName, std::uint8_t) {
    Report_Not_Converted(*this, fileName, "netCDF export", "Files --> Files::Transform_to_netCDF");
}

void Files::TransformBRT(const std::string& fileName) {
    Report_Not_Converted(*this, fileName, "Water-vapour-line and oxygen-line split",
                         "Files --> Files::TransformBRT");
}
