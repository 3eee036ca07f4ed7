// Archiving: which names carry a date and where they are filed, the cut-off of each delay, and a
// run over a day of hourly files that are moved into their day folder and joined into one daily
// file in time order, whatever order they were written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/ArchiveNames.h"
#include "filemgmt/archive/TFileArchiving.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/DataFileJoin.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/BrtFileFixture.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::ProgramDir;

std::string Date_Text(const std::optional<Archive_Date>& d) {
    if (!d) return "-";
    return std::to_string(d->Year) + "-" + std::to_string(d->Month) + "-" + std::to_string(d->Day) + " " +
           std::to_string(d->Hour);
}

TEST(ArchiveNames, DataFilesCarryTheirDateAndHour) {
    const struct {
        const char* name;
        const char* date;
    } cases[] = {
        {"13021510.BRT", "2013-2-15 10"},
        {"130215_103000.BRT", "2013-2-15 10"},
        {"PRE13021523.HKD", "2013-2-15 23"},
        {"13021510.CMP.TPC", "2013-2-15 10"},
        {"130215.BRT", "-"},  // six characters before the "."
        {".13021510.BRT", "-"},
        {"13001510.BRT", "-"},  // month 0
        {"13131510.BRT", "-"},  // month 13
        {"13020010.BRT", "-"},  // day 0
        {"13023210.BRT", "-"},  // day 32
        {"13021525.BRT", "-"},  // hour 25
        {"ABCDEFGH.BRT", "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(Date_Text(Data_File_Date(c.name)), c.date) << c.name;
}

TEST(ArchiveNames, CurrentSampleFilesAreReadByTheirOwnForms) {
    const struct {
        const char* name;
        const char* date;
    } cases[] = {
        {"CS_130215_103000.HPC", "2013-2-15 10"},
        // The short form: once read with its hour and day as month and day, it was filed under
        // the wrong month, or never for a day above 12.
        {"CS1302101005.HPC", "2013-2-10 10"},
        {"CS1302251005.LWP", "2013-2-25 10"},
        {"CS13021510.LWP", "-"},  // ten characters: too short
        {"CS.LWP", "-"},          // the fixed name
    };
    for (const auto& c : cases) EXPECT_EQ(Date_Text(CS_File_Date(c.name)), c.date) << c.name;
}

TEST(ArchiveNames, FoldersAndCutOffs) {
    const Archive_Date d{2013, 2, 5, 10};
    EXPECT_EQ(Archive_Folder("/data/", d, false), "/data/Y2013/M02/");
    EXPECT_EQ(Archive_Folder("/data/", d, true), "/data/Y2013/M02/D05/");
    const std::int32_t now = TForm1::DateTime_to_Sec2001(13, 2, 15, 23, 59, 0);
    const std::int32_t midnight = TForm1::DateTime_to_Sec2001(13, 2, 15, 0, 0, 0);
    EXPECT_EQ(Archive_Cutoff(now, 0, false), now);
    EXPECT_EQ(Archive_Cutoff(now, 1, false), midnight);
    EXPECT_EQ(Archive_Cutoff(now, 2, false), now - 172800);
    EXPECT_EQ(Archive_Cutoff(now, 2, true), now);  // "Start Archiving" ignores the delay
    std::vector<std::string> names = {"13021512.brt", "13021502.BRT", "13021510.BRT", "13021501.BRT"};
    Sort_Archive_Names(names);
    EXPECT_EQ(names,
              (std::vector<std::string>{"13021501.BRT", "13021502.BRT", "13021510.BRT", "13021512.brt"}));
}

class ArchivingRun : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        TForm1& f = *Form1;
        saved = {f.DataDir,           f.ArchiveEnabled, f.ArchiveDaily, f.ArchiveDelay, f.AutoConcatEnabled,
                 f.ConcatDeleteHours, f.GenASCII,       f.GenNetCDF,    f.GenBUFR};
        savedArchiveCS = ContFileGeneration->ArchiveCSFilesActive;
        dataDir = testsupport::FreshDir("ARCHIVING");
        f.DataDir = dataDir;
        f.ArchiveEnabled = 1;
        f.ArchiveDaily = 1;
        f.ArchiveDelay = 1;
        f.AutoConcatEnabled = 1;
        f.ConcatDeleteHours = 1;
        f.GenASCII = f.GenNetCDF = f.GenBUFR = 0;
        ContFileGeneration->ArchiveCSFilesActive = 0;
    }
    void TearDown() override {
        Wait_For_File_Archiving();
        TForm1& f = *Form1;
        f.DataDir = saved.DataDir;
        f.ArchiveEnabled = saved.ArchiveEnabled;
        f.ArchiveDaily = saved.ArchiveDaily;
        f.ArchiveDelay = saved.ArchiveDelay;
        f.AutoConcatEnabled = saved.AutoConcat;
        f.ConcatDeleteHours = saved.DeleteHours;
        f.GenASCII = saved.ASCII;
        f.GenNetCDF = saved.NetCDF;
        f.GenBUFR = saved.BUFR;
        f.ArchiveNow = 0;
        ContFileGeneration->ArchiveCSFilesActive = savedArchiveCS;
        plat::fs::RemoveTree(dataDir);
    }
    // An hourly BRT file of 2013-02-15 with three samples in that hour, in the data directory.
    std::string Hourly(int hour) {
        std::vector<testsupport::Brt_Sample> samples;
        for (int m : {0, 20, 40})
            samples.push_back({TForm1::DateTime_to_Sec2001(13, 2, 15, hour, m, 0),
                               0,
                               {200.0f + static_cast<float>(hour), 30.0f + static_cast<float>(m)},
                               90.0f});
        const std::string name = Sprintf("130215%02d.BRT", hour);
        const std::string written = testsupport::Write_Brt_File(name, {22.24f, 31.4f}, samples);
        EXPECT_TRUE(plat::fs::MoveFile(written, dataDir + name, true));
        return dataDir + name;
    }
    void Run() {
        Form1->ArchiveNow = 1;
        HiddenVT9K->Start_Archiving();
        Wait_For_File_Archiving();
    }
    struct Saved {
        std::string DataDir;
        std::int32_t ArchiveEnabled, ArchiveDaily, ArchiveDelay, AutoConcat, DeleteHours, ASCII, NetCDF, BUFR;
    } saved{};
    std::int32_t savedArchiveCS = 0;
    std::string dataDir;
};

TEST_F(ArchivingRun, ADayOfHoursBecomesOneDailyFileInTimeOrder) {
    // Written out of order, as a directory may list them; each hour kept aside to join by hand.
    const std::string reference = testsupport::FreshDir("ARCHIVING-REFERENCE");
    for (int hour : {5, 0, 23, 12, 1, 7, 19, 3}) {
        const std::string hourly = Hourly(hour);
        ASSERT_TRUE(plat::fs::CopyFile(hourly, reference + Sprintf("%02d", hour), false));
    }
    // A file without a date stays; so does a current-sample file (not archived in this run).
    testsupport::WriteFileBytes(dataDir + "NOTES.TXT", "x");
    Run();

    const std::string day = dataDir + "Y2013/M02/D15/";
    const std::string daily = day + "130215.BRT";
    ASSERT_TRUE(plat::fs::FileExists(daily));
    // The hourly files were joined and deleted; nothing is left in the data directory but the
    // undated file.
    EXPECT_EQ(testsupport::FilesWith(day, ".BRT"), std::vector<std::string>{daily});
    EXPECT_TRUE(testsupport::FilesWith(dataDir, ".BRT").empty());
    EXPECT_TRUE(plat::fs::FileExists(dataDir + "NOTES.TXT"));

    // The daily file as the hours joined in time order give it.
    const std::string expected = reference + "DAILY.BRT";
    ASSERT_TRUE(plat::fs::CopyFile(reference + "00", expected, false));
    for (int hour : {1, 3, 5, 7, 12, 19, 23}) {
        std::string reason;
        ASSERT_TRUE(Join_Data_Files(FileStore, reference + Sprintf("%02d", hour), expected, reason))
            << reason;
    }
    EXPECT_EQ(testsupport::ReadFileBytes(daily), testsupport::ReadFileBytes(expected));
    plat::fs::RemoveTree(reference);
}

TEST_F(ArchivingRun, TheDelayKeepsTodaysHoursAndTheMonthlyLevelSharesOneFolder) {
    Form1->ArchiveDaily = 0;
    Form1->AutoConcatEnabled = 0;
    Hourly(10);
    testsupport::WriteFileBytes(dataDir + "13021600.HKD", "today");
    testsupport::WriteFileBytes(dataDir + "13021423.HKD", "the day before");
    // 2013-02-16 12:00 UTC; by the clock, the delay "after midnight" keeps today's files.
    plat::Clock::HoldAt(1361016000);
    HiddenVT9K->Start_Archiving();
    Wait_For_File_Archiving();
    plat::Clock::ReleaseHold();
    EXPECT_TRUE(plat::fs::FileExists(dataDir + "Y2013/M02/13021510.BRT"));
    EXPECT_TRUE(plat::fs::FileExists(dataDir + "Y2013/M02/13021423.HKD"));
    EXPECT_TRUE(plat::fs::FileExists(dataDir + "13021600.HKD"));
    EXPECT_EQ(Form1->ArchiveNow, 0);
}

TEST_F(ArchivingRun, SwitchedOffMovesNothingAndEndsTheRun) {
    Form1->ArchiveEnabled = 0;
    const std::string hourly = Hourly(4);
    Run();
    EXPECT_TRUE(plat::fs::FileExists(hourly));
    EXPECT_EQ(Form1->ArchiveNow, 0);
    EXPECT_FALSE(File_Archiving_Active());
}

}  // namespace
