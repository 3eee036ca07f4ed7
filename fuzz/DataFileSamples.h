// Data files of every type with three samples each, written by the program's own writers, for
// the seeds of the targets that read data files.
#pragma once

#include <functional>
#include <string>

#include "files/Files.h"

namespace fuzz {

// Called once per file with its type and its bytes.
using Sample_File_Taker = std::function<void(DataFileType type, const std::string& bytes)>;
void Write_Data_File_Samples(const Sample_File_Taker& take);

}  // namespace fuzz
