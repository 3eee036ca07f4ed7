// Samples that must survive trouble with the temporary files: a batch whose file cannot be opened
// or written waits and goes to the disk first with the next batch or with the completion of its
// period, and a new measurement sets aside the temporary files that still hold samples instead
// of deleting them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/RadiometricModels.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using namespace datafile_test;
using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Lets the process write files only up to a size while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::size_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

class Recovery : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        temp = testsupport::FreshDir("TEMP");
        data = testsupport::FreshDir("finished");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    void TearDown() override { Form1->AccessErrorPending = 0; }
    std::string Kept(const std::string& mask) {
        const auto found = plat::fs::FindFiles(temp, mask);
        return found.size() == 1 ? ReadFileBytes(temp + found[0].Name)
                                 : "<" + std::to_string(found.size()) + ">";
    }

    std::string temp, data;
    Files store;
};

TEST_F(Recovery, ABatchWhoseFileIsBusyWaitsAndGoesFirstWithTheNextBatch) {
    BrightnessModel brt(DataFileType::BRT, 14);
    brt.Store(store, 0, 3);
    const std::string path = temp + "BRT.TMP";
    {
        // Another opener holds the file longer than the writer waits for it.
        const int holder = store.safe_open("Test --> Holder", path, "rb");
        ASSERT_GE(holder, 0);
        brt.Store(store, 3, 30);
        store.safe_close(holder);
    }
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), brt.Expected(3)));
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 30);
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "Routine: Files --> Files::store_BRT_temporary"));

    brt.Store(store, 33, 2);
    // In the order taken, with the extremes over all of them.
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), brt.Expected(35)));
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 0);
}

TEST_F(Recovery, ABatchTheDiskRefusedIsWrittenBeforeItsPeriodIsCompleted) {
    MeteoModel met(3);
    met.Store(store, 0, 2);
    const std::string path = temp + "MET.TMP";
    const std::string before = ReadFileBytes(path);
    {
        FileSizeLimit limit(before.size() + 20);
        met.Store(store, 2, 5);
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(store.PendingBatches[TMP_MET].Count, 5);

    Form1->GenASCII = Form1->GenBUFR = Form1->GenNetCDF = 0;
    store.FinalNames[TMP_MET] = data + "24031512.MET";
    store.Rename_TMP_Files(TMP_MET);
    EXPECT_TRUE(SameBytes(ReadFileBytes(data + "24031512.MET"), met.Expected(7)));
    EXPECT_FALSE(plat::fs::FileExists(path));
    EXPECT_EQ(store.PendingBatches[TMP_MET].Count, 0);
}

TEST_F(Recovery, AWaitingBatchOfAnEarlierChannelSetStaysWithItsOwnFile) {
    BrightnessModel three(DataFileType::BRT, 3);
    three.Store(store, 0, 2);
    const std::string path = temp + "BRT.TMP";
    {
        FileSizeLimit limit(ReadFileBytes(path).size() + 10);
        three.Store(store, 2, 4);
    }
    ASSERT_EQ(store.PendingBatches[TMP_BRT].Count, 4);
    // The channel set changes: the waiting samples complete the three-channel file, which the
    // four-channel file then sets aside.
    BrightnessModel four(DataFileType::BRT, 4);
    four.Store(store, 0, 3);
    EXPECT_TRUE(SameBytes(Kept("BRT_KEPT_*.BRT"), three.Expected(6)));
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), four.Expected(3)));
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 0);
}

TEST_F(Recovery, WhenNeitherChannelSetCanBeWrittenOnlyTheNewerOneWaits) {
    BrightnessModel three(DataFileType::BRT, 3);
    three.Store(store, 0, 2);
    const std::string path = temp + "BRT.TMP";
    const std::string before = ReadFileBytes(path);
    BrightnessModel four(DataFileType::BRT, 4);
    {
        FileSizeLimit limit(before.size() + 10);
        three.Store(store, 2, 4);
        four.Store(store, 0, 3);
    }
    // Records of two channel sets never share a file.
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 3);
    four.Store(store, 3, 1);
    EXPECT_EQ(Kept("BRT_KEPT_*.BRT"), before);
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), four.Expected(4)));
}

TEST_F(Recovery, TheFirstBatchOfAFileWaitsWithFreshExtremes) {
    BrightnessModel spc(DataFileType::SPC, 100);
    {
        FileSizeLimit limit(100);
        spc.Store(store, 0, 4);
    }
    EXPECT_FALSE(plat::fs::FileExists(temp + "SPC.TMP"));
    spc.Store(store, 4, 3);
    EXPECT_TRUE(SameBytes(ReadFileBytes(temp + "SPC.TMP"), spc.Expected(7)));
    EXPECT_EQ(store.TMPStarted[TMP_SPC], 1);
}

TEST_F(Recovery, ANewMeasurementSetsAsideTheTemporaryFilesThatHoldSamples) {
    BrightnessModel brt(DataFileType::BRT, 14);
    brt.Store(store, 0, 5);
    const std::string withSamples = ReadFileBytes(temp + "BRT.TMP");
    // A batch of the slave's housekeeping still waits in memory.
    HousekeepingModel slave(DataFileType::SLHKD, 0x0306);
    {
        FileSizeLimit limit(10);
        slave.Store(store, 0, 2);
    }
    ASSERT_EQ(store.PendingBatches[TMP_SLHKD].Count, 2);
    plat::fs::DeleteFile(filetest::LogPath());  // the refused write was logged

    const std::string headerOnly = Bytes().i32(FileCode::MET).i32(0).u8(3).data + std::string(40 + 4, '\0');
    WriteFileBytes(temp + "MET.TMP", headerOnly);                // H = 53, no record
    WriteFileBytes(temp + "IRT.TMP", "");                        // empty
    WriteFileBytes(temp + "HKD.TMP", withSamples.substr(0, 6));  // ends inside the frame
    WriteFileBytes(temp + "RHP.TMP", std::string(13, '\x01'));   // staged profiles
    WriteFileBytes(temp + "LV0.TMP", Bytes().i32(4242).i32(1).data + std::string(92, 'x'));  // unknown code
    store.TMPStarted.fill(1);

    store.remove_all_temporaries();
    EXPECT_EQ(Kept("BRT_KEPT_*.BRT"), withSamples);
    EXPECT_TRUE(SameBytes(Kept("SLHKD_KEPT_*.SL.HKD"), slave.Expected(2)));
    EXPECT_EQ(Kept("RHP_KEPT_*.RHP"), std::string(13, '\x01'));
    EXPECT_EQ(Kept("LV0_KEPT_*.LV0").size(), 100u);
    for (int type = 0; type < TMP_TypeCount; ++type) {
        EXPECT_FALSE(plat::fs::FileExists(store.temporary_path(type))) << type;
        EXPECT_EQ(store.TMPStarted[type], 0) << type;
    }
    EXPECT_EQ(plat::fs::FindFiles(temp, "*").size(), 4u);
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

}  // namespace
