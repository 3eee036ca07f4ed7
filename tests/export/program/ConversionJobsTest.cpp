// The conversion jobs of the hidden job window: which exports a job of each kind runs, the names
// in work and the slots that refuse a second job, the jobs that wait for a free slot in the list
// of refused jobs, a file held elsewhere, the close of the main window while jobs run, and the
// jobs that the end of a file period asks for. The job files are no data files, so each export
// leaves its refusal in the file log, which tells what ran, on which file and in which order.
#include <gtest/gtest.h>

#include <functional>

#include "export/THiddenVT9K.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "live/charts/CurrentSampleFile.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::WriteFileBytes;

// The ASCII export refuses the stand-in files, which hold no data file's code, with this entry.
constexpr const char* ASCII = "ASCII export: not converted, its file code is not that of a data file";
constexpr const char* CurrentASCII =
    "ASCII export of a current-sample file: not converted, its file code is not that of a data file";
// The fixtures hold the four octets "data", which carry no data-file code.
constexpr const char* BUFR = "BUFR export: not converted, it carries no data-file code (1635017060)";
constexpr const char* NetCDF = "netCDF export: not converted, its file code has no netCDF layout";
constexpr const char* Split =
    "Water-vapour-line and oxygen-line split: not split, its file code is not one of the layout's";
constexpr const char* GivenUp = "the job on this file was given up";

bool Eventually(const std::function<bool()>& condition, int timeoutMs = 10000) {
    return plat::Application::Instance().ProcessUntil(condition, timeoutMs);
}

// The messages of the log's entries on the file, oldest first.
std::vector<std::string> Logged_For(const std::string& file) {
    std::vector<std::string> messages;
    const std::string head = "File: " + file + "\r\n";
    for (const std::string& entry : filetest::LogEntries()) {
        const std::size_t at = entry.find("\r\n" + head);
        if (at == std::string::npos) continue;
        const std::size_t start = at + 2 + head.size();
        messages.push_back(entry.substr(start, entry.find("\r\n", start) - start));
    }
    return messages;
}

TEST(DataFileName, OnlyTheDataFileExtensionsInCapitalsCount) {
    const std::pair<const char*, bool> cases[] = {
        {"/data/X.HKD", true},  {"/data/X.RAOB", true},    {"/data/X.OLC", true}, {"/data/x.hkd", false},
        {"/data/X.ASC", false}, {"/data/X.BRT.NC", false}, {"/data/BRT", false},  {"", false},
    };
    for (const auto& [path, data] : cases) EXPECT_EQ(THiddenVT9K::Is_Data_File(path), data) << path;
}

class ConversionJobs : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        dir = testsupport::FreshDir("conversionjobs");
        plat::fs::DeleteFile(filetest::LogPath());
        saved = {Form1->GenASCII, Form1->GenBUFR, Form1->GenNetCDF};
    }
    void TearDown() override {
        Release_All();
        EXPECT_TRUE(Idle(hub));
        EXPECT_TRUE(Idle(*HiddenVT9K));
        Form1->GenASCII = saved[0];
        Form1->GenBUFR = saved[1];
        Form1->GenNetCDF = saved[2];
    }
    std::string Put(const std::string& name) {
        WriteFileBytes(dir + name, "data");
        return dir + name;
    }
    static std::uint8_t Queue(THiddenVT9K& on, const std::string& file, std::uint8_t kind) {
        std::uint8_t flags = 0xFF;
        on.Queue_File_Job(file, kind, flags);
        return flags;
    }
    std::uint8_t Queue(const std::string& file, std::uint8_t kind) { return Queue(hub, file, kind); }
    // Holds a file open, as another opener does: a job on it waits.
    void Hold(const std::string& file) { held.push_back(FileStore.safe_open("test", file, "rb")); }
    void Release_All() {
        for (int h : held) FileStore.safe_close(h);
        held.clear();
    }
    static bool Busy(THiddenVT9K& on) {
        bool active = false;
        on.Jobs_Active(active);
        return active;
    }
    // Every job finished, its names gone and no refused job left waiting. The refused list is
    // looked at first: a job leaves it only into a slot, never the other way.
    static bool Idle(THiddenVT9K& on) {
        return Eventually([&on] { return on.Refused_Jobs_Waiting() == 0 && !Busy(on) && on.Queue_Empty(); });
    }

    THiddenVT9K hub;
    std::string dir;
    std::vector<int> held;
    std::array<std::int32_t, 3> saved{};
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
        Form1->GenASCII = c.ascii;
        Form1->GenBUFR = c.bufr;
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

TEST_F(ConversionJobs, ARefusedCurrentSampleJobWaitsAndRunsWhenASlotIsFree) {
    // Every conversion slot of the program's hub is busy with a file held elsewhere.
    for (int slot = 0; slot < THiddenVT9K::ConvertSlots; ++slot) {
        const std::string file = Put("BUSY" + std::to_string(slot) + ".BRT");
        Hold(file);
        EXPECT_EQ(Queue(*HiddenVT9K, file, JOB_ASCII), 0) << slot;
    }
    const std::int32_t ascii = ContFileGeneration->GenASCII, bufr = ContFileGeneration->GenBUFR,
                       netcdf = ContFileGeneration->GenNetCDF;
    ContFileGeneration->GenASCII = 1;
    ContFileGeneration->GenBUFR = 1;
    ContFileGeneration->GenNetCDF = 0;
    const std::string sample = Put("CS_250131_080030.IWV");
    cs_file::Queue_Conversions(sample, true);  // returns at once
    EXPECT_EQ(cs_file::Pending_Conversions(), 2u);
    Release_All();
    ASSERT_TRUE(Idle(*HiddenVT9K));
    EXPECT_EQ(Logged_For(sample), (std::vector<std::string>{CurrentASCII, BUFR}));
    ContFileGeneration->GenASCII = ascii;
    ContFileGeneration->GenBUFR = bufr;
    ContFileGeneration->GenNetCDF = netcdf;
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

TEST_F(ConversionJobs, TheMainWindowStaysOpenWhileJobsRunAndAsksOnceTheyHaveEnded) {
    const std::string file = Put("25013108.BRT");
    Hold(file);
    EXPECT_EQ(Queue(*HiddenVT9K, file, JOB_NETCDF), 0);
    OKMess->Label1.SetCaption("");
    bool canClose = true;
    Form1->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(mainwindow::Notice_Text(),
              "Conversion/Concat threads are still running.|Please wait to exit until jobs are "
              "finished.|Background Threads Active");
    EXPECT_FALSE(YesNoDialog->Visible());
    OKMess->Close();
    Release_All();
    ASSERT_TRUE(Idle(*HiddenVT9K));
    const auto answer = mainwindow::When_Modal(*YesNoDialog, [] { YesNoDialog->Yes.Click(); });
    Form1->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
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
        Form1->GenASCII = c.ascii;
        Form1->GenBUFR = c.bufr;
        Form1->GenNetCDF = c.netcdf;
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
