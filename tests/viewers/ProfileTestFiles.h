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
#include "viewers/ProfileViewerFixtures.h"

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
    Profile_Table t{.Altitudes = altitudes, .Retrieval_Method = 2};
    for (const Profile& p : profiles) {
        t.Times.push_back(p.time);
        t.Flags.push_back(p.flag);
        t.Values.push_back(p.values);
    }
    const std::string path = testsupport::ProgramDir() + name;
    EXPECT_TRUE(Store_Profiles(FileStore, tmpType, t, path));
    if (tmpType == TMP_HPC && !profiles.empty() && !profiles[0].rh.empty()) {
        for (const Profile& p : profiles) FileStore.stage_relative_humidity(p.time, p.flag, p.rh);
        FileStore.append_relative_humidity(path);
    }
    return path;
}

}  // namespace profile_test
