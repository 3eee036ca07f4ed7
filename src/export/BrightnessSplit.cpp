// The split of brightness-temperature files into water-vapour-line (WVL) and oxygen-line (OLC)
// data files. Not written yet: the entry point says so in the file log and writes no file.
#include "files/Files.h"

void Files::TransformBRT(const std::string& fileName) {
    log_file_event(fileName, "", "Water-vapour-line and oxygen-line split: not yet converted",
                   "Files --> Files::TransformBRT");
}
