// The ASCII export: one binary data file to a commented text file NAME.EXT.ASC beside it.
// Not written yet: the entry point says so in the file log and writes no file.
#include "files/Files.h"

void Files::Transform_to_ASCII(const std::string& fileName, std::uint8_t currentSample) {
    log_file_event(fileName, "",
                   currentSample ? "ASCII export of a current-sample file: not yet converted"
                                 : "ASCII export: not yet converted",
                   "Files --> Files::Transform_to_ASCII");
}
