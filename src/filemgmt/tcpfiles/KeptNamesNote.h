// What the end of a transfer, serial or TCP, says of the files that took names of their own.
#pragma once

#include <string>
#include <vector>

#include "tcp/TransferPaths.h"

namespace transfer_paths {

// The line an end message gives the files kept under names of their own: the one file with its
// new name, or how many there were; empty when there was none.
std::string Kept_Names_Note(const std::vector<Kept_Name>& kept);

}  // namespace transfer_paths
