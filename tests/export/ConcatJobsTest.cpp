// The concatenation jobs of the file job hub: the daily name of an hourly file, the slots
// and the list of names in work, and the workers that make and grow the daily files.
#include <gtest/gtest.h>

#include <functional>

#include "base/ProgramSettings.h"
#include "export/THiddenVT9K.h"
#include "files/ConcatFixtures.h"
#include "files/Files.h"
#include "files/windows/TConcatFil.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using concattest::DataFile;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

bool Eventually(const std::function<bool()>& condition, int timeoutMs = 10000) {
    return plat::Application::Instance().ProcessUntil(condition, timeoutMs);
}

TEST(DailyName, TheHourPartInFrontOfTheExtensionIsRemoved) {
    struct Case {
        const char* hourly;
        bool made;
        const char* daily;
    };
    const Case cases[] = {
        {"/data/13021510.BRT", true, "/data/130215.BRT"},
        {"/data/MA_130215_103000.MET", true, "/data/MA_130215.MET"},
        {"/data/CS_130215_103000.CMP.TPC", true, "/data/CS_130215.CMP.TPC"},
        {"/data.2013/13021510.BRT", true, "/data.2013/130215.BRT"},  // a '.' of the directory is no extension
        {"13021510.hkd", true, "130215.hkd"},
        {"/data/130215.BRT", false, "/data/130215.BRT"},  // a daily file itself
        {"/data/1302.BRT", false, "/data/1302.BRT"},
        {"/data/MA_1302151030.MET", false, "/data/MA_1302151030.MET"},        // no time separator
        {"/data/MA_130215-103000.MET", false, "/data/MA_130215-103000.MET"},  // wrong time separator
        {"/data/MA_X_130215_103000.MET", false,
         "/data/MA_X_130215_103000.MET"},             // judged behind the first '_'
        {"/data/13021510", false, "/data/13021510"},  // no extension
    };
    for (const Case& c : cases) {
        std::string daily = "unchanged";
        EXPECT_EQ(THiddenVT9K::Get_Concat_File_Name(c.hourly, daily), c.made) << c.hourly;
        EXPECT_EQ(daily, c.daily) << c.hourly;
    }
}

class ConcatJobs : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testsupport::FreshDir("concatjobs");
        Current_Settings().DeleteHourFiles = false;
        Current_Settings().ConcatDeleteHours = 0;
    }
    void TearDown() override {
        for (int h : held) FileStore.safe_close(h);
        Eventually([this] { return hub.Queue_Empty(); });
        Current_Settings().DeleteHourFiles = false;
        Current_Settings().ConcatDeleteHours = 0;
    }
    std::string Put(const std::string& name, const std::string& bytes) {
        WriteFileBytes(dir + name, bytes);
        return dir + name;
    }
    std::uint8_t Queue(const std::string& file, std::uint8_t kind = JOB_MULTI_CONCAT) {
        std::uint8_t flags = 0xFF;
        hub.Queue_File_Job(file, kind, flags);
        return flags;
    }
    // Holds a file open, as another opener does: the job on it waits.
    void Hold(const std::string& file) { held.push_back(FileStore.safe_open("test", file, "rb")); }
    void Release_All() {
        for (int h : held) FileStore.safe_close(h);
        held.clear();
    }
    bool Busy() {
        bool active = false;
        hub.Jobs_Active(active);
        return active;
    }
    bool Finished() {
        return Eventually([this] { return hub.Queue_Empty() && !Busy(); });
    }

    const concattest::Layout met = concattest::Meteo(1);
    THiddenVT9K hub;
    std::string dir;
    std::vector<int> held;
};

TEST_F(ConcatJobs, JobsOfOneDailyFileRunOneAfterTheOther) {
    const std::string daily = Put("130215.MET", DataFile(met, 1, 5, {1000}));
    const std::string first = Put("13021500.MET", DataFile(met, 1, 5, {2000}));
    const std::string second = Put("13021501.MET", DataFile(met, 1, 5, {3000}));
    Hold(daily);
    EXPECT_EQ(Queue(first), 0);
    EXPECT_TRUE(Busy());
    EXPECT_EQ(Queue(second), 2);  // the same daily file is in work
    Release_All();
    ASSERT_TRUE(Finished());
    EXPECT_EQ(Queue(second), 0);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(ReadFileBytes(daily), DataFile(met, 1, 5, {1000, 2000, 3000}));
    // The hourly files stay unless they are to be deleted.
    EXPECT_TRUE(plat::fs::FileExists(first));
    EXPECT_TRUE(plat::fs::FileExists(second));
}

TEST_F(ConcatJobs, TheSameFileInOtherLettersIsInWorkAlready) {
    const std::string daily = Put("130216.MET", DataFile(met, 1, 5, {1000}));
    const std::string hourly = Put("13021600.MET", DataFile(met, 1, 5, {2000}));
    Hold(daily);
    EXPECT_EQ(Queue(hourly), 0);
    std::string lower = hourly;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Queue(lower), 2);
    Release_All();
    ASSERT_TRUE(Finished());
}

TEST_F(ConcatJobs, AJobWaitsForAFreeSlot) {
    auto name = [&](int day, const char* hour) {
        return dir + "1302" + (day < 10 ? "0" : "") + std::to_string(day) + hour + ".MET";
    };
    auto hourly = [&](int day) { return name(day, "00"); };
    auto daily = [&](int day) { return name(day, ""); };
    for (int day = 1; day <= THiddenVT9K::ConcatSlots + 1; ++day) {
        WriteFileBytes(daily(day), DataFile(met, 1, 5, {1000}));
        WriteFileBytes(hourly(day), DataFile(met, 1, 5, {2000}));
    }
    for (int day = 1; day <= THiddenVT9K::ConcatSlots; ++day) {
        Hold(daily(day));
        EXPECT_EQ(Queue(hourly(day)), 0) << day;
    }
    EXPECT_EQ(Queue(hourly(THiddenVT9K::ConcatSlots + 1)), 1);
    Release_All();
    ASSERT_TRUE(Finished());
    EXPECT_EQ(Queue(hourly(THiddenVT9K::ConcatSlots + 1)), 0);
    ASSERT_TRUE(Finished());
    for (int day = 1; day <= THiddenVT9K::ConcatSlots + 1; ++day)
        EXPECT_EQ(ReadFileBytes(daily(day)), DataFile(met, 1, 5, {1000, 2000})) << day;
}

TEST_F(ConcatJobs, TheFirstHourBecomesTheDailyFileAndTheNextIsAppended) {
    const std::string first = Put("MA_130217_000000.MET", DataFile(met, 1, 5, {1000}));
    const std::string second = Put("MA_130217_010000.MET", DataFile(met, 0.5f, 4, {2000}));
    EXPECT_EQ(Queue(first), 0);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(ReadFileBytes(dir + "MA_130217.MET"), DataFile(met, 1, 5, {1000}));
    EXPECT_EQ(Queue(second), 0);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(ReadFileBytes(dir + "MA_130217.MET"), DataFile(met, 0.5f, 5, {1000, 2000}));
    EXPECT_FALSE(plat::fs::FileExists(dir + "MA_130217.MET.TMP"));
}

TEST_F(ConcatJobs, HourlyFilesAreDeletedOnlyAfterASuccessfulJoinAndWhenTheirSettingSaysSo) {
    struct Case {
        const char* what;
        std::uint8_t kind;
        bool dialogBox, mainSetting, joinable, deleted;
    };
    const Case cases[] = {
        {"dialog box on", JOB_MULTI_CONCAT, true, false, true, true},
        {"dialog box off", JOB_MULTI_CONCAT, false, true, true, false},
        {"archive setting on", JOB_ARCHIVE_CONCAT, false, true, true, true},
        {"archive setting off", JOB_ARCHIVE_CONCAT, true, false, true, false},
        {"refused join", JOB_MULTI_CONCAT, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dailyBytes = DataFile(met, 1, 5, {1000});
        const std::string daily = Put("130218.MET", dailyBytes);
        const concattest::Layout other = concattest::Meteo(3);
        const std::string hourlyBytes =
            c.joinable ? DataFile(met, 1, 5, {2000}) : DataFile(other, 1, 5, {2000});
        const std::string hourly = Put("13021800.MET", hourlyBytes);
        Current_Settings().DeleteHourFiles = c.dialogBox;
        Current_Settings().ConcatDeleteHours = c.mainSetting ? 1 : 0;
        EXPECT_EQ(Queue(hourly, c.kind), 0);
        ASSERT_TRUE(Finished());
        EXPECT_EQ(!plat::fs::FileExists(hourly), c.deleted);
        if (!c.joinable) {
            EXPECT_EQ(ReadFileBytes(daily), dailyBytes);
            EXPECT_EQ(ReadFileBytes(hourly), hourlyBytes);
        }
    }
}

TEST_F(ConcatJobs, ADamagedFirstHourDoesNotBecomeTheDailyFile) {
    const std::string whole = DataFile(met, 1, 5, {1000, 1010});
    const std::string hourly = Put("13021900.MET", whole.substr(0, whole.size() - 2));
    Current_Settings().DeleteHourFiles = true;
    EXPECT_EQ(Queue(hourly), 0);
    ASSERT_TRUE(Finished());
    EXPECT_FALSE(plat::fs::FileExists(dir + "130219.MET"));
    EXPECT_TRUE(plat::fs::FileExists(hourly));
}

TEST_F(ConcatJobs, ANameWithoutDailyFormMakesAJobThatChangesNothing) {
    const std::string bytes = DataFile(met, 1, 5, {1000});
    const std::string daily = Put("130220.MET", bytes);
    Current_Settings().DeleteHourFiles = true;
    EXPECT_EQ(Queue(daily), 0);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(ReadFileBytes(daily), bytes);
    EXPECT_EQ(plat::fs::FindFiles(dir, "*").size(), 1u);
}

}  // namespace
