// Names of their own for new files: the copy number goes before the first dot of the name, the
// part before it is cut to a limit where one is asked for, the search ends after a bounded number
// of copies, and a move into a folder never replaces what the folder holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "files/OwnNames.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

TEST(OwnNames, TheCopyNumberGoesBeforeTheFirstDotOfTheName) {
    const struct {
        const char* name;
        int copy;
        std::size_t limit;
        const char* expected;
    } cases[] = {
        {"A.BRT", 1, 0, "A.BRT"},
        {"A.BRT", 2, 0, "A_2.BRT"},
        {"DAY.CMP.TPC", 2, 0, "DAY_2.CMP.TPC"},
        {"A.BRT.PART", 3, 0, "A_3.BRT.PART"},
        {"NOEXT", 2, 0, "NOEXT_2"},
        {".notes.txt", 2, 0, ".notes_2.txt"},
        {".profile", 2, 0, ".profile_2"},
        {"LONGNAME.DAT", 2, 8, "LONGNA_2.DAT"},
        {"LONGNAME.DAT", 10, 8, "LONGN_10.DAT"},
        {"AB.DAT", 2, 8, "AB_2.DAT"},
        {"LONGNAME", 2, 8, "LONGNA_2"},
        {"LONGNAME.DAT", 2, 0, "LONGNAME_2.DAT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(own_names::Copy_Name(c.name, c.copy, c.limit), c.expected) << c.name << " " << c.copy;
}

TEST(OwnNames, TheFirstFreeCopyIsTakenAndTheSearchEnds) {
    const std::set<std::string> taken = {"A.BRT", "A_2.BRT", "LONGNAME.DAT", "LONGNA_2.DAT"};
    const auto isTaken = [&taken](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(own_names::Free_Name("B.BRT", isTaken), "B.BRT");
    EXPECT_EQ(own_names::Free_Name("A.BRT", isTaken), "A_3.BRT");
    EXPECT_EQ(own_names::Free_Name("LONGNAME.DAT", isTaken, 8), "LONGNA_3.DAT");

    // Everything taken: a failure after the last copy, not an endless search.
    int asked = 0;
    EXPECT_EQ(own_names::Free_Name("A.BRT",
                                   [&asked](const std::string&) {
                                       ++asked;
                                       return true;
                                   }),
              "");
    EXPECT_EQ(asked, own_names::Last_Copy);
}

// A naming of its own (a dated name with the copy number before the date) searches the same
// copies and ends at the same last one.
TEST(OwnNames, ANamingOfItsOwnTakesTheFirstFreeCopyAndTheSearchEnds) {
    const auto dated = [](int copy) {
        return (copy == 1 ? std::string("M") : "M_" + std::to_string(copy)) + "_D";
    };
    const std::set<std::string> taken = {"M_D", "M_2_D"};
    EXPECT_EQ(
        own_names::First_Free_Copy(dated, [&taken](const std::string& n) { return taken.count(n) > 0; }),
        "M_3_D");

    std::set<std::string> asked;
    EXPECT_EQ(own_names::First_Free_Copy(dated,
                                         [&asked](const std::string& n) {
                                             asked.insert(n);
                                             return true;
                                         }),
              "");
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(own_names::Last_Copy));
    EXPECT_EQ(asked.count("M_" + std::to_string(own_names::Last_Copy) + "_D"), 1u);
}

class OwnNamesInAFolder : public ::testing::Test {
  protected:
    void SetUp() override { folder = testsupport::FreshDir("ownnames"); }
    void TearDown() override { plat::fs::RemoveTree(folder); }
    std::string folder;
};

// A file and a folder of the name both hold it.
TEST_F(OwnNamesInAFolder, AMoveReplacesNothingTheFolderHolds) {
    testsupport::WriteFileBytes(folder + "X.CMP.TPC", "the user's file");
    ASSERT_TRUE(plat::fs::CreateDirectory(folder + "X_2.CMP.TPC"));
    EXPECT_EQ(own_names::Free_Name_In(folder, "X.CMP.TPC"), "X_3.CMP.TPC");
    EXPECT_EQ(own_names::Free_Name_In(folder, "Y.TPC"), "Y.TPC");

    const std::string from = testsupport::FreshDir("ownnames-from") + "NEW";
    testsupport::WriteFileBytes(from, "the new file");
    int error = 0;
    EXPECT_EQ(own_names::Move_To_Own_Name(from, folder, "X.CMP.TPC", &error), "X_3.CMP.TPC");
    EXPECT_EQ(testsupport::ReadFileBytes(folder + "X.CMP.TPC"), "the user's file");
    EXPECT_TRUE(plat::fs::DirectoryExists(folder + "X_2.CMP.TPC"));
    EXPECT_EQ(testsupport::ReadFileBytes(folder + "X_3.CMP.TPC"), "the new file");
    EXPECT_FALSE(plat::fs::FileExists(from));
    plat::fs::RemoveTree(testsupport::ProgramDir() + "ownnames-from");
}

TEST_F(OwnNamesInAFolder, AMoveTheFolderRefusesFailsWithItsErrorAndKeepsTheFile) {
    const std::string from = testsupport::FreshDir("ownnames-from") + "NEW";
    testsupport::WriteFileBytes(from, "the new file");
    int error = 0;
    {
        testsupport::Refused_Path readOnly(folder, plat::fault::Refusal::ReadOnly);
        EXPECT_EQ(own_names::Move_To_Own_Name(from, folder, "A.BRT", &error), "");
    }
    EXPECT_EQ(error, plat::err::AccessDenied);
    EXPECT_EQ(testsupport::ReadFileBytes(from), "the new file");
    EXPECT_TRUE(plat::fs::FindFiles(folder, "*").empty());
    plat::fs::RemoveTree(testsupport::ProgramDir() + "ownnames-from");
}

}  // namespace
