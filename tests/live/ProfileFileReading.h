// What the profile handler tests share: reading a finished profile file (TPC, composite TPC, TPB
// or LPR) back through the program's own reader, which accepts only a file exactly as long as
// its header says (H = 28 + 4k for k levels, R = 5 + 4k).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Files.h"

namespace livetest {

struct Profile_File {
    Product_File_Info Info;
    std::vector<std::int32_t> Times;
    std::vector<std::uint8_t> Flags;
    std::vector<std::vector<float>> Values;
};

// Reads the whole file of the kind (VFT_TPC, VFT_TPB or VFT_LPR); a refusal, or a header or
// record size that does not follow from the level count, fails the calling test.
Profile_File Read_Profile_File(const std::string& path, int kind);

}  // namespace livetest
