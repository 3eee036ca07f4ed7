// The conversion jobs of the file job hub: which exports a job of each kind runs, the names
// in work and the slots that refuse a second job, a file held elsewhere, and the jobs that the end
// of a file period asks for.
#include <gtest/gtest.h>

#include <memory>

#include "export/ConversionJobsFixture.h"

namespace {

using namespace conversion_jobs;

TEST(DataFileName, OnlyTheDataFileExtensionsInCapitalsCount) {
    const std::pair<const char*, bool> cases[] = {
        {"/data/X.HKD", true},  {"/data/X.RAOB", true},    {"/data/X.OLC", true}, {"/data/x.hkd", false},
        {"/data/X.ASC", false}, {"/data/X.BRT.NC", false}, {"/data/BRT", false},  {"", false},
    };
    for (const auto& [path, data] : cases) EXPECT_EQ(THiddenVT9K::Is_Data_File(path), data) << path;
}

class ConversionJobs : public Conversion_Jobs_Fixture {
  protected:
    void SetUp() override {
        // The program's temporary directory and hub, as its start makes them.
        plat::fs::ForceDirectories(Temp_Directory());
        programHub_ = std::make_unique<THiddenVT9K>();
        HiddenVT9K = programHub_.get();
        Conversion_Jobs_Fixture::SetUp();
    }
    void TearDown() override {
        Conversion_Jobs_Fixture::TearDown();
        programHub_.reset();  // the hub's end lets go of the program's pointer
    }
    std::unique_ptr<THiddenVT9K> programHub_;
};

TEST_F(ConversionJobs, EachKindRunsItsExportsInOrder) {
    struct Case {
        const char* file;
        std::uint8_t kind;
        std::int32_t ascii, bufr;
        std::vector<std::string> exports;
    };
    const Case cases[] = {
        {"25013108.BRT", JOB_ASCII_BUFR, 1, 1, {ASCII, BUFR}},
        {"25013109.BRT", JOB_ASCII_BUFR, 0, 1, {BUFR}},
        {"25013110.BRT", JOB_ASCII_BUFR, 0, 0, {}},
        {"25013111.MET", JOB_ASCII, 0, 0, {ASCII}},
        {"cs_250131_080030.IWV", JOB_ASCII, 0, 0, {CurrentASCII}},
        {"XCS_250131.IWV", JOB_ASCII, 0, 0, {ASCII}},
        {"25013112.HKD", JOB_BUFR, 1, 0, {BUFR}},
        {"25013113.BRT", JOB_SPLIT_BRT, 1, 1, {Split}},
        {"25013114.BRT", JOB_NETCDF, 1, 1, {NetCDF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Current_Settings().GenASCII = c.ascii;
        Current_Settings().GenBUFR = c.bufr;
        const std::string file = Put(c.file);
        EXPECT_EQ(Queue(file, c.kind), 0);
        ASSERT_TRUE(Idle(hub));
        EXPECT_EQ(Logged_For(file), c.exports);
    }
}

TEST_F(ConversionJobs, AFileInWorkIsRefusedUntilItsJobHasEnded) {
    const std::string file = Put("25013108.BRT");
    const std::string other = Put("25013109.BRT");
    Hold(file);
    EXPECT_EQ(Queue(file, JOB_ASCII), 0);
    EXPECT_TRUE(Busy(hub));
    EXPECT_EQ(Queue(file, JOB_ASCII), 2);
    std::string lower = file;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Queue(lower, JOB_BUFR), 2);
    // One netCDF job at a time, while other conversions go on.
    Hold(other);
    EXPECT_EQ(Queue(other, JOB_NETCDF), 0);
    EXPECT_EQ(Queue(Put("25013110.BRT"), JOB_NETCDF), 2);
    EXPECT_EQ(Queue(Put("25013111.BRT"), JOB_ASCII), 0);
    Release_All();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(Logged_For(file), std::vector<std::string>{ASCII});
    EXPECT_EQ(Logged_For(other), std::vector<std::string>{NetCDF});
    EXPECT_EQ(Queue(file, JOB_BUFR), 0);
    EXPECT_EQ(Queue(Put("25013110.BRT"), JOB_NETCDF), 0);
}

TEST_F(ConversionJobs, EverySlotOfBothKindsTakesAJobAtOnceAndTheNextOfAKindIsRefused) {
    // All 32 slots busy need 48 names in work: the list of names must not run out of room first.
    const auto hourly = [this](int day) { return Put("2501" + std::to_string(10 + day) + "00.MET"); };
    for (int slot = 0; slot < THiddenVT9K::ConvertSlots; ++slot) {
        const std::string file = Put("CONV" + std::to_string(slot) + ".BRT");
        Hold(file);
        EXPECT_EQ(Queue(file, JOB_ASCII), 0) << slot;
    }
    for (int day = 0; day < THiddenVT9K::ConcatSlots; ++day) {
        Hold(Put("2501" + std::to_string(10 + day) + ".MET"));  // the daily file, held
        EXPECT_EQ(Queue(hourly(day), JOB_MULTI_CONCAT), 0) << day;
    }
    const std::string lateConversion = Put("LATE.BRT");
    const std::string lateConcat = hourly(THiddenVT9K::ConcatSlots);
    EXPECT_EQ(Queue(lateConversion, JOB_ASCII), 1);
    EXPECT_EQ(Queue(lateConcat, JOB_MULTI_CONCAT), 1);
    EXPECT_EQ(Queue(Put("CONV0.BRT"), JOB_ASCII), 3);  // no slot, and in work already
    Release_All();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(Queue(lateConversion, JOB_ASCII), 0);
    EXPECT_EQ(Queue(lateConcat, JOB_MULTI_CONCAT), 0);
}

TEST_F(ConversionJobs, AFileHeldElsewhereTooLongIsGivenUpAndItsSlotFreed) {
    hub.FileInUseLimitMs = 300;
    const std::string file = Put("25013108.BRT");
    const std::string daily = Put("250131.BRT");
    const std::string hourly = Put("25013109.BRT");
    Hold(file);
    EXPECT_EQ(Queue(file, JOB_ASCII), 0);
    ASSERT_TRUE(Idle(hub));
    const std::vector<std::string> logged = Logged_For(file);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(filetest::Contains(logged[0], GivenUp)) << logged[0];
    // The same for a daily file held elsewhere: the hourly file is not joined, and stays.
    Release_All();
    Hold(daily);
    EXPECT_EQ(Queue(hourly, JOB_MULTI_CONCAT), 0);
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(testsupport::ReadFileBytes(daily), "data");
    EXPECT_TRUE(plat::fs::FileExists(hourly));
    EXPECT_TRUE(filetest::Contains(Logged_For(daily).at(0), GivenUp));
}

TEST_F(ConversionJobs, TheEndOfAFilePeriodOffersOneJobPerAskedFormat) {
    struct Case {
        std::int32_t ascii, bufr, netcdf;
        std::vector<std::string> exports;
    };
    const Case cases[] = {
        {1, 1, 1, {ASCII, BUFR, NetCDF}},
        {0, 1, 0, {BUFR}},
        {0, 0, 1, {NetCDF}},
        {0, 0, 0, {}},
    };
    int hour = 10;
    for (const Case& c : cases) {
        Current_Settings().GenASCII = c.ascii;
        Current_Settings().GenBUFR = c.bufr;
        Current_Settings().GenNetCDF = c.netcdf;
        const std::string final = dir + "250131" + std::to_string(hour++) + ".MET";
        SCOPED_TRACE(final);
        WriteFileBytes(FileStore.temporary_path(TMP_MET), "data");
        FileStore.TMPStarted[TMP_MET] = 1;
        FileStore.FinalNames[TMP_MET] = final;
        FileStore.Rename_TMP_Files(TMP_MET);
        ASSERT_TRUE(plat::fs::FileExists(final));
        ASSERT_TRUE(Idle(*HiddenVT9K));
        // The netCDF job waits while the automatic job works on the same file, then follows it.
        EXPECT_EQ(Logged_For(final), c.exports);
    }
    FileStore.FinalNames[TMP_MET] = "#";
}

}  // namespace
