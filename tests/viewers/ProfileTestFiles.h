// Profile chart files (HPC with its relative-humidity block, TPC, TPB, LPR) written through the
// program's own writers, for the viewer tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace profile_test {

struct Profile {
    Sample_Time time;
    std::uint8_t flag;
    std::vector<float> values;  // one per level
    std::vector<float> rh;      // relative humidity (HPC only); none: no block
};

// Writes the profiles with the writer of tmpType, adds the relative-humidity block when the
// profiles carry one, and moves the file to the program directory under name.
inline std::string Write_Profile_File(const std::string& name, int tmpType,
                                      const std::vector<std::int32_t>& altitudes,
                                      const std::vector<Profile>& profiles) {
    const std::string temp = FileStore.temporary_path(tmpType);
    plat::fs::DeleteFile(temp);
    const int n = static_cast<int>(profiles.size());
    const int k = static_cast<int>(altitudes.size());
    std::vector<Sample_Time> times;
    std::vector<std::uint8_t> flags;
    std::vector<float> values(static_cast<std::size_t>(k) * n);
    for (int i = 0; i < n; ++i) {
        times.push_back(profiles[i].time);
        flags.push_back(profiles[i].flag);
        for (int j = 0; j < k; ++j) values[static_cast<std::size_t>(j) * n + i] = profiles[i].values[j];
    }
    const Profile_Samples s{.Level_Count = k,
                            .Altitudes = altitudes,
                            .Time_Reference = 1,
                            .Retrieval_Method = 2,
                            .Sample_Times = times,
                            .Rain_Flags = flags,
                            .Values = values,
                            .Row_Length = n};
    std::int32_t last = n - 1;
    switch (tmpType) {
        case TMP_HPC:
            FileStore.store_HPC_temporary(&last, s);
            break;
        case TMP_TPC:
            FileStore.store_TPC_temporary(&last, s);
            break;
        case TMP_TPB:
            FileStore.store_TPB_temporary(&last, s);
            break;
        default:
            FileStore.store_LPR_temporary(&last, s);
            break;
    }
    const std::string path = testsupport::ProgramDir() + name;
    plat::fs::DeleteFile(path);
    EXPECT_TRUE(plat::fs::MoveFile(temp, path, true));
    if (tmpType == TMP_HPC && !profiles.empty() && !profiles[0].rh.empty()) {
        for (const Profile& p : profiles) FileStore.stage_relative_humidity(p.time, p.flag, p.rh);
        FileStore.append_relative_humidity(path);
    }
    return path;
}

}  // namespace profile_test
