// Brightness-temperature files of the spectral chart viewers' tests, written through the
// program's own writer (tests/support/BrtFileFixture.h).
#pragma once

#include <string>
#include <vector>

#include "support/BrtFileFixture.h"
#include "support/ProgramWindows.h"

namespace spectral_test {

constexpr Sample_Time T0 = 757382400;  // 2025-01-01 00:00:00

using Sample = testsupport::Brt_Sample;

inline std::string Write_File(const std::string& name, const std::vector<float>& freq,
                              const std::vector<Sample>& samples, DataFileType type = DataFileType::BRT) {
    return testsupport::Write_Brt_File(name, freq, samples, type);
}

}  // namespace spectral_test
