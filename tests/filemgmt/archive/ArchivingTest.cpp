// Archiving: which names carry a date and where they are filed, the cut-off of each delay, a
// run over a day of hourly files that are moved into their day folder and joined into one daily
// file in time order, whatever order they were written in, and a break that ends a run between
// files with every file whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/ArchiveNames.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/archive/TFileArchiving.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/DataFileJoin.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "shell/TAttention.h"
#include "shell/TForm1.h"
#include "support/BrtFileFixture.h"
#include "support/LinkTestSupport.h"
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
        TDefDatDir::Allow_Data_Directory_Choice(true);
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
    // An hourly BRT file of 2013-02-<day> with three samples in that hour, in the data directory.
    std::string Hourly(int hour, int day = 15) {
        std::vector<testsupport::Brt_Sample> samples;
        for (int m : {0, 20, 40})
            samples.push_back({TForm1::DateTime_to_Sec2001(13, 2, day, hour, m, 0),
                               0,
                               {200.0f + static_cast<float>(hour), 30.0f + static_cast<float>(m)},
                               90.0f});
        const std::string name = Sprintf("1302%02d%02d.BRT", day, hour);
        const std::string written = testsupport::Write_Brt_File(name, {22.24f, 31.4f}, samples);
        EXPECT_TRUE(plat::fs::MoveFile(written, dataDir + name, true));
        return dataDir + name;
    }
    // The daily file of 2013-02-15 stands in work, so the hub refuses every join into it; the
    // name to take out of work again.
    std::string Hold_Daily_File() {
        std::string held = dataDir + "Y2013/M02/D15/130215.BRT";
        for (char& c : held) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        plat::Lock lock(HiddenVT9K->JobLock);
        HiddenVT9K->JobQueue.push_back(held);
        return held;
    }
    void Run() {
        Form1->ArchiveNow = 1;
        HiddenVT9K->Start_Archiving();
        Wait_For_File_Archiving();
    }
    // The hours, each kept aside in reference, joined in time order as the daily file should be.
    std::string Joined_Hours(const std::string& reference, std::vector<int> hours) {
        std::sort(hours.begin(), hours.end());
        const std::string expected = reference + "DAILY.BRT";
        EXPECT_TRUE(plat::fs::CopyFile(reference + Sprintf("%02d", hours[0]), expected, false));
        for (std::size_t k = 1; k < hours.size(); ++k) {
            std::string reason;
            EXPECT_TRUE(Join_Data_Files(FileStore, reference + Sprintf("%02d", hours[k]), expected, reason))
                << reason;
        }
        return testsupport::ReadFileBytes(expected);
    }
    // Hourly files of these hours in the data directory, each kept aside in reference too.
    void Hours_With_Reference(const std::string& reference, const std::vector<int>& hours) {
        for (int hour : hours) {
            const std::string hourly = Hourly(hour);
            ASSERT_TRUE(plat::fs::CopyFile(hourly, reference + Sprintf("%02d", hour), false));
        }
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
    const std::vector<int> hours = {5, 0, 23, 12, 1, 7, 19, 3};
    ASSERT_NO_FATAL_FAILURE(Hours_With_Reference(reference, hours));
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
    EXPECT_EQ(testsupport::ReadFileBytes(daily), Joined_Hours(reference, hours));
    plat::fs::RemoveTree(reference);
}

TEST_F(ArchivingRun, ABreakEndsTheRunBetweenFilesLeavingEveryFileWhole) {
    const std::string reference = testsupport::FreshDir("ARCHIVING-REFERENCE");
    const std::vector<int> hours = {2, 0, 1};
    ASSERT_NO_FATAL_FAILURE(Hours_With_Reference(reference, hours));
    const std::string day = dataDir + "Y2013/M02/D15/";
    // The run waits on its first file for a job slot until the break.
    const std::string held = Hold_Daily_File();
    Form1->ArchiveNow = 1;
    HiddenVT9K->Start_Archiving();
    // The first hour in time order is moved, and its join waits.
    ASSERT_TRUE(linktest::PumpUntil([&] { return plat::fs::FileExists(day + "13021500.BRT"); }));
    Attention->BreakBut.Click();
    ASSERT_TRUE(linktest::PumpUntil([] { return !File_Archiving_Active(); }));
    HiddenVT9K->Remove_From_Queue(held);

    // Nothing half done: every hour is back in the data directory, byte for byte, and no daily
    // file was begun.
    for (int hour : hours)
        EXPECT_EQ(testsupport::ReadFileBytes(dataDir + Sprintf("130215%02d.BRT", hour)),
                  testsupport::ReadFileBytes(reference + Sprintf("%02d", hour)))
            << hour;
    EXPECT_TRUE(testsupport::FilesWith(day, ".BRT").empty());
    EXPECT_FALSE(Attention->BreakBut.Visible());

    // The next run archives them all, each hour joined once.
    Run();
    EXPECT_TRUE(testsupport::FilesWith(dataDir, ".BRT").empty());
    EXPECT_EQ(testsupport::ReadFileBytes(day + "130215.BRT"), Joined_Hours(reference, hours));
    plat::fs::RemoveTree(reference);
}

// A run's end gives back the archiving's own controls only: the data directory stays fixed while
// a measurement (or a replay) runs, and once the measurement has ended during a run it waits for
// the run's end as well.
TEST_F(ArchivingRun, TheDataDirectoryStaysFixedWhileAMeasurementRunsAndWhileARunGoes) {
    TDefDatDir& d = *DefDatDir;
    auto directory_open = [&d] { return d.DirectoryListBox1.Enabled() && d.DriveComboBox1.Enabled(); };
    TDefDatDir::Allow_Data_Directory_Choice(false);  // a measurement is launched
    Hourly(3);
    Run();
    EXPECT_TRUE(d.StartArchBut.Enabled());
    EXPECT_FALSE(directory_open());

    // A run that waits for a join of its first file, as in the break test.
    Hourly(4);
    const std::string held = Hold_Daily_File();
    Form1->ArchiveNow = 1;
    HiddenVT9K->Start_Archiving();
    ASSERT_TRUE(
        linktest::PumpUntil([&] { return plat::fs::FileExists(dataDir + "Y2013/M02/D15/13021504.BRT"); }));
    TDefDatDir::Allow_Data_Directory_Choice(true);  // the measurement ends
    EXPECT_FALSE(directory_open());
    HiddenVT9K->Remove_From_Queue(held);
    ASSERT_TRUE(linktest::PumpUntil([] { return !File_Archiving_Active(); }));
    EXPECT_TRUE(directory_open());
}

// A break while the daily files wait for their conversions leaves the exports not made listed
// as pending, as the program's end does, and says which: the next start makes them.
TEST_F(ArchivingRun, ABreakBeforeTheDailyConversionsLeavesThemPendingForTheNextStart) {
    Form1->GenASCII = 1;
    const int days[] = {15, 16, 17};
    for (int day : days) Hourly(10, day);
    // Every conversion slot in use: the first daily conversion waits for one.
    struct Busy_Slots {
        Busy_Slots() { Set(true); }
        ~Busy_Slots() { Release(); }
        void Release() {
            if (held) Set(false);
            held = false;
        }
        static void Set(bool busy) {
            plat::Lock lock(HiddenVT9K->JobLock);
            HiddenVT9K->ConvertBusy.fill(busy);
        }
        bool held = true;
    } slots;
    Form1->ArchiveNow = 1;
    HiddenVT9K->Start_Archiving();
    ASSERT_TRUE(linktest::PumpUntil(
        [] { return Attention->FirstLine.Caption() == "Converting Data Files (ASCII/BUFR):"; }));
    Attention->BreakBut.Click();
    ASSERT_TRUE(linktest::PumpUntil([] { return !File_Archiving_Active(); }));
    slots.Release();

    const std::vector<pending_exports::Export> listed = pending_exports::Listed();
    std::vector<std::string> dailies;
    for (int day : days) {
        const std::string daily = dataDir + Sprintf("Y2013/M02/D%02d/1302%02d.BRT", day, day);
        ASSERT_TRUE(plat::fs::FileExists(daily));
        EXPECT_NE(std::find(listed.begin(), listed.end(), pending_exports::Export{"ASCII+BUFR", daily, ""}),
                  listed.end())
            << daily;
        dailies.push_back(daily);
    }
    // The log names each.
    const std::string log = testsupport::ReadFileBytes(Form1->ProgramDir + "FileAccessErrors.LOG");
    for (const std::string& daily : dailies) EXPECT_NE(log.find(daily), std::string::npos) << daily;
    Form1->AccessErrorPending = 0;

    pending_exports::Resume();
    ASSERT_TRUE(linktest::PumpUntil([] { return !HiddenVT9K->Jobs_Waiting_Or_Active(); }));
    for (const std::string& daily : dailies) EXPECT_TRUE(plat::fs::FileExists(daily + ".ASC")) << daily;
    EXPECT_TRUE(pending_exports::Listed().empty());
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

// A radiometer alone has status-bar prefixes of its own: the run's progress names no master.
TEST_F(ArchivingRun, TheStatusBarKeepsThePrefixOfTheRadiometersInForce) {
    TForm1& f = *Form1;
    const auto prefixes = f.StatusBarPrefix;
    f.StatusBarPrefix[0] = f.TextTable[256];
    Hourly(3);
    Run();
    EXPECT_EQ(f.StatusBar1.PanelText(0), f.TextTable[256]);
    f.StatusBarPrefix = prefixes;
}
