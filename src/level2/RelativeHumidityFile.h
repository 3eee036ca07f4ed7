// The relative-humidity block of a humidity profile file (HPC) made from a temperature profile
// file (CMP.TPC or TPC) of the same measurement: level by level and sample by sample, from the
// absolute humidity and the temperature interpolated to the humidity levels. The block grows with
// the file in memory; the HPC file is replaced only by its complete version with the block.
#pragma once

#include <string>

namespace relative_humidity {

// False (the HPC file unchanged) when either file cannot be read or the temperature file holds no
// profiles.
bool Add_Block(const std::string& hpc, const std::string& temperatures);

}  // namespace relative_humidity
