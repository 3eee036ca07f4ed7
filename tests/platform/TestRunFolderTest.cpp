// A test run keeps what it makes in its own temporary folder, which goes when the run ends: also
// what a death test's new run of this program makes, although that run ends inside its test and
// never removes a folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

int Folders_Made_By_Runs(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_directory() && entry.path().filename().string().rfind("orlenta-test-", 0) == 0) ++count;
    return count;
}

TEST(TestRunFolder, ADeathTestsRunMakesItsFolderInsideThisRunsFolder) {
    const std::filesystem::path run =
        std::filesystem::path(testsupport::ProgramDir()).parent_path().parent_path();
    const int before = Folders_Made_By_Runs(run);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new run of the program, from its entry
    EXPECT_EXIT(std::_Exit(0), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Folders_Made_By_Runs(run), before + 1);
}

}  // namespace
