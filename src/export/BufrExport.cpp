// The BUFR export: one binary data file to one BUFR message NAME.EXT.BUF beside it.
// Not written yet: the entry point says so in the file log and writes no file.
#include "files/Files.h"

void Files::Transform_to_BUFR(const std::string& fileName, std::uint8_t) {
    log_file_event(fileName, "", "BUFR export: not yet converted", "Files --> Files::Transform_to_BUFR");
}
