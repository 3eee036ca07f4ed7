// The netCDF export: one binary data file to a classic-format netCDF file NAME.EXT.NC beside it.
// Not written yet: the entry point says so in the file log and writes no file.
#include "files/Files.h"

void Files::Transform_to_netCDF(const std::string& fileName, std::uint8_t) {
    log_file_event(fileName, "", "netCDF export: not yet converted", "Files --> Files::Transform_to_netCDF");
}
