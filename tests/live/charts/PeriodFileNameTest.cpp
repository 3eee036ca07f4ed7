// The name a file period takes in the data directory: dated by the package that opened the
// period, and never the name of a file an earlier measurement or replay left there (a clock set
// back, a measurement started again within the same second, the same hour replayed twice). A
// period whose every name is held writes no file and says so.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "files/Files.h"
#include "files/OwnNames.h"
#include "link/Radiometer.h"
#include "products/common/LiveSampleFields.h"
#include "products/radiometric/METWindows.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

// 2025-01-31 08:00:00 and 08:00:07 in seconds since 2001.
constexpr std::int32_t Opened = 760003200;
constexpr std::int32_t First_Sample = Opened + 7;

class PeriodFileName : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        savedDataDir_ = Form1->DataDir;
        Form1->DataDir = testsupport::FreshDir("period-names");
        Form1->AutoViewerActive = 0;
        RAD.Period_Start_Time = Opened;
    }
    void TearDown() override {
        RAD.Period_Start_Time = 0;
        Form1->AutoViewerActive = 0;
        Form1->DataDir = savedDataDir_;
    }
    static void Leave(const std::string& stem, const std::string& extension = ".BRT") {
        testsupport::WriteFileBytes(Form1->DataDir + stem + extension, "earlier");
    }
    // The name of a copy dated by the first sample, as stored files carry it.
    static std::string Copy(int copy) {
        return copy == 1 ? "MEAS_250131_080007" : "MEAS_" + std::to_string(copy) + "_250131_080007";
    }
    std::string savedDataDir_;
};

TEST_F(PeriodFileName, TakesTheFirstNameNoEarlierFileHolds) {
    const struct {
        const char* What;
        std::vector<std::string> Earlier;
        bool Replay;
        std::string Expected;
    } cases[] = {
        {"a fresh directory", {}, false, "MEAS_250131_080000"},
        {"the opening package's name taken", {"MEAS_250131_080000"}, false, "MEAS_250131_080007"},
        {"both dated names taken",
         {"MEAS_250131_080000", "MEAS_250131_080007"},
         false,
         "MEAS_2_250131_080007"},
        {"a copy taken too",
         {"MEAS_250131_080000", "MEAS_250131_080007", "MEAS_2_250131_080007"},
         false,
         "MEAS_3_250131_080007"},
        {"a replayed hour, the first time", {}, true, "MEAS"},
        {"a replayed hour the target holds", {"MEAS"}, true, "MEAS_250131_080000"},
        {"a replayed hour held twice", {"MEAS", "MEAS_250131_080000"}, true, "MEAS_2_250131_080000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Form1->DataDir = testsupport::FreshDir("period-names");
        for (const std::string& stem : c.Earlier) Leave(stem);
        Form1->AutoViewerActive = c.Replay ? 1 : 0;
        EXPECT_EQ(Period_File_Name("MEAS", First_Sample, ".BRT"), c.Expected);
        // Another product's file of that name is no reason to move: each product asks for its own.
        EXPECT_EQ(Period_File_Name("MEAS", First_Sample, ".MET"),
                  c.Replay ? std::string("MEAS") : std::string("MEAS_250131_080000"));
    }
}

// The copy number stands before the date, at every copy the search reaches.
TEST_F(PeriodFileName, ACopyNumberGoesBeforeTheDate) {
    const struct {
        int Held;  // names the directory holds before the free one, the period's own first
        bool Replay;
        std::string Expected;
    } cases[] = {
        {1, false, "MEAS_250131_080007"},      {2, false, "MEAS_2_250131_080007"},
        {99, false, "MEAS_99_250131_080007"},  {100, false, "MEAS_100_250131_080007"},
        {100, true, "MEAS_100_250131_080000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        Form1->AutoViewerActive = c.Replay ? 1 : 0;
        int asked = 0;
        EXPECT_EQ(
            Period_File_Name("MEAS", First_Sample, [&](const std::string&) { return asked++ < c.Held; }),
            c.Expected);
    }
}

// A directory holding a hundred copies: the next free one, never one of those.
TEST_F(PeriodFileName, ADirectoryHoldingAHundredCopiesGivesTheNextOne) {
    Leave("MEAS_250131_080000");
    for (int copy = 1; copy <= 100; ++copy) Leave(Copy(copy));
    EXPECT_EQ(Period_File_Name("MEAS", First_Sample, ".BRT"), Copy(101));
}

TEST_F(PeriodFileName, EveryCopyTakenGivesNoNameAfterAskingEachOnce) {
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "a replay" : "a measurement");
        Form1->AutoViewerActive = replay ? 1 : 0;
        std::multiset<std::string> asked;
        EXPECT_EQ(Period_File_Name("MEAS", First_Sample,
                                   [&asked](const std::string& name) {
                                       asked.insert(name);
                                       return true;
                                   }),
                  "");
        // The period's own name and every copy, none twice.
        EXPECT_EQ(asked.size(), static_cast<std::size_t>(own_names::Last_Copy) + 1);
        EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
    }
}

// The MET writer of a period whose every name earlier files hold: the failure is logged under the
// period's name, no file of the directory is replaced or added, and the chart takes the samples.
class HeldPeriodNames : public PeriodFileName {
  protected:
    void SetUp() override {
        PeriodFileName::SetUp();
        Form1->DataDir = testsupport::FreshDir("period-names-held");
        Leave("MEAS_250131_080000", ".MET");
        for (int copy = 1; copy <= own_names::Last_Copy; ++copy) Leave(Copy(copy), ".MET");
        savedBase_ = METWin.File_Base;
        savedCS_ = METWin.CSEnabled;
        METWin.File_Base = "MEAS";
        METWin.CSEnabled = 0;
    }
    void TearDown() override {
        METWin.Close_File_Period();
        METWin.File_Base = savedBase_;
        METWin.CSEnabled = savedCS_;
        METWin.Ring.Last = -1;
        METWin.Ring24.Last = -1;
        FileStore.FinalNames[TMP_MET] = No_Final_Name;
        plat::fs::RemoveTree(Form1->DataDir);
        PeriodFileName::TearDown();
    }
    static std::size_t Entries_Naming(const std::string& path) {
        const std::string log =
            testsupport::ReadFileBytes(testsupport::ProgramDir() + "FileAccessErrors.LOG");
        const std::string line = "File: " + path + "\r\n";
        std::size_t n = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
    std::string savedBase_;
    std::int32_t savedCS_ = 0;
};

TEST_F(HeldPeriodNames, TheWriterNamesTheFailureAndWritesIntoNoFile) {
    const std::string periodName = Form1->DataDir + "MEAS_250131_080000.MET";
    const std::size_t logged = Entries_Naming(periodName);
    const std::int32_t last = METWin.Ring.Last.load();
    for (int k = 0; k < 3; ++k) {
        METWin.SampleTime = First_Sample + k;
        METWin.SampleRain = 0;
        METWin.SampleValue = {1013.0f, 20.0f, 50.0f, 0.0f, 0.0f};
        METWin.Store_Sample(0);
    }
    EXPECT_EQ(METWin.Ring.Last.load(), last + 3);
    EXPECT_EQ(METWin.METFileName, "");
    EXPECT_EQ(FileStore.FinalNames[TMP_MET], No_Final_Name);
    METWin.Close_File_Period();

    EXPECT_EQ(Entries_Naming(periodName), logged + 1);
    const std::string log = testsupport::ReadFileBytes(testsupport::ProgramDir() + "FileAccessErrors.LOG");
    EXPECT_NE(log.find("File: " + periodName +
                       "\r\nCreateFile Error Message (Code=183): Cannot create a file "
                       "when that file already exists."),
              std::string::npos);
    const std::vector<std::string> held = testsupport::FilesWith(Form1->DataDir, ".MET");
    EXPECT_EQ(held.size(), static_cast<std::size_t>(own_names::Last_Copy) + 1);
    std::size_t changed = 0;
    for (const std::string& path : held) changed += testsupport::ReadFileBytes(path) != "earlier";
    EXPECT_EQ(changed, 0u);
    EXPECT_FALSE(plat::fs::FileExists(FileStore.temporary_path(TMP_MET)));
}

}  // namespace
