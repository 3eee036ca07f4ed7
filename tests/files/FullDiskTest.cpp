// A full disk while measuring and at the end of the program: batches the disk refused wait in
// memory within their bounds and reach the disk, in the order taken, once space returns; log
// entries that could not be appended wait likewise; the full disk is named with the directory the
// samples wait for; what goes beyond the bounds is counted and named; and what never reached the
// disk is reported at the end. The disk is made full by the file layer's own refusal, so that
// the tests run for any user.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/ProgramSettings.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/RadiometricModels.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using namespace datafile_test;
using plat::fault::Refusal;
using testsupport::ReadFileBytes;
using testsupport::Refused_Path;

constexpr std::size_t MiB = std::size_t(1) << 20;

// A batch of count records of recordSize bytes for the type's temporary file, through the common
// writer as a type's writer hands it over.
bool Store_Records(Files& store, DataFileType type, std::int32_t count, std::int64_t recordSize) {
    TemporaryFileWriter w(store, type, "Test --> Store_Records");
    const std::string header(16, '\0');
    if (!w.Open(header, {}, recordSize)) return false;
    return w.Append(std::string(static_cast<std::size_t>(count * recordSize), 'r'), count, header);
}

// The text a stream received.
std::string Text_Of(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
    return text;
}

class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        temp = testsupport::FreshDir("TEMP");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    void TearDown() override { Current_Settings().AccessErrorPending = 0; }

    std::string temp;
    Files store;
};

TEST_F(FullDisk, SamplesAndLogEntriesWaitForAFullProgramDirectoryAndReachItInOrderWhenSpaceReturns) {
    BrightnessModel brt(DataFileType::BRT, 14);
    brt.Store(store, 0, 3);
    const std::string path = temp + "BRT.TMP";
    const std::string log = filetest::ReadLog();
    {
        const Refused_Path full(testsupport::ProgramDir(), Refusal::DiskFull);
        brt.Store(store, 3, 30);
        brt.Store(store, 33, 5);
        store.log_file_event(temp + "X", "", "after the samples", "Test --> FullDisk");
        // Nothing on the disk has changed: the file keeps its last complete batch, the log its
        // entries.
        EXPECT_TRUE(SameBytes(ReadFileBytes(path), brt.Expected(3)));
        EXPECT_EQ(filetest::ReadLog(), log);
        EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_BRT), 35);
        EXPECT_EQ(store.Backlog.Waiting_Log_Entries(), 3);
        // The samples wait for the temporary directory, whatever failed after them.
        EXPECT_EQ(store.Backlog.Disk_Full_Text(), "Disk full: 35 samples waiting for " + temp);
        // An attempt while the disk is still full keeps everything waiting (and logs the refusal).
        EXPECT_FALSE(store.Store_Waiting());
        EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_BRT), 35);
    }
    EXPECT_TRUE(store.Store_Waiting());
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), brt.Expected(38)));
    EXPECT_EQ(store.Backlog.Waiting_Samples(), 0);
    EXPECT_FALSE(store.Backlog.Notice().Active);
    const auto entries = filetest::LogEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(
        filetest::Contains(entries[0], "WriteFile Error Message (Code=112): There is not enough space"));
    EXPECT_TRUE(filetest::Contains(entries[0], "Routine: Files --> Files::store_BRT_temporary"));
    EXPECT_TRUE(filetest::Contains(entries[1], "WriteFile Error Message (Code=112)"));
    EXPECT_TRUE(filetest::Contains(entries[2], "after the samples"));
    EXPECT_TRUE(filetest::Contains(entries[3], "Routine: Files --> Files::Store_Waiting"));
}

TEST_F(FullDisk, ALogEntryThatCouldNotBeWrittenGoesBeforeTheNextOne) {
    {
        const Refused_Path full(testsupport::ProgramDir(), Refusal::DiskFull);
        store.log_file_event("first", "", "one", "Test --> FullDisk");
        store.log_file_event("second", "", "two", "Test --> FullDisk");
        EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
        EXPECT_EQ(store.Backlog.Notice().Directory, testsupport::ProgramDir());
    }
    store.log_file_event("third", "", "three", "Test --> FullDisk");
    const auto entries = filetest::LogEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(filetest::Contains(entries[0], "File: first\r\none\r\n"));
    EXPECT_TRUE(filetest::Contains(entries[1], "File: second\r\ntwo\r\n"));
    EXPECT_TRUE(filetest::Contains(entries[2], "File: third\r\nthree\r\n"));
    EXPECT_EQ(store.Backlog.Waiting_Log_Entries(), 0);
}

TEST_F(FullDisk, WhatTheMemoryCannotHoldIsDroppedCountedAndNamed) {
    const Refused_Path full(temp, Refusal::DiskFull);
    // One product's share (8 MiB): a batch beyond it is given up, the earlier one keeps waiting.
    const std::int64_t halfMiB = MiB / 2;
    ASSERT_FALSE(Store_Records(store, DataFileType::BRT, 12, halfMiB));
    ASSERT_FALSE(Store_Records(store, DataFileType::BRT, 6, halfMiB));
    EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_BRT), 12);
    EXPECT_EQ(store.Backlog.Dropped_Samples(TMP_BRT), 6);
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(),
                                   "Not stored: a batch of 6 samples, because the memory kept for samples "
                                   "waiting for the disk is full\r\n"));
    EXPECT_EQ(store.Backlog.Disk_Full_Text(),
              "Disk full: 12 samples waiting for " + temp + ", 6 samples dropped");

    // All products together (64 MiB): 7.5 MiB more for each of eight others passes every share,
    // but the last one no longer fits.
    const DataFileType others[] = {DataFileType::SPC, DataFileType::BLB, DataFileType::MET,
                                   DataFileType::IRT, DataFileType::HKD, DataFileType::SLHKD,
                                   DataFileType::LV0, DataFileType::TRK};
    for (DataFileType type : others) ASSERT_FALSE(Store_Records(store, type, 15, halfMiB));
    EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_LV0), 15);
    EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_TRK), 0);
    EXPECT_EQ(store.Backlog.Dropped_Samples(TMP_TRK), 15);
    EXPECT_LE(store.Backlog.Waiting_Bytes(), WaitingSamplesLimit);
    EXPECT_EQ(store.Backlog.Dropped_Samples(), 21);
    const std::string report = Unstored_Data_Report(store.Backlog, temp, filetest::LogPath());
    EXPECT_TRUE(filetest::Contains(report, "6 samples of BRT lost: they could not wait for " + temp + "\n"));
    EXPECT_TRUE(filetest::Contains(report, "15 samples of TRK lost: they could not wait for " + temp + "\n"));
    EXPECT_TRUE(filetest::Contains(report, "12 samples of BRT not stored: " + temp + " is full\n"));
    EXPECT_TRUE(filetest::Contains(report, "138 samples not stored in all\n"));
}

TEST_F(FullDisk, ABatchOfAnotherLayoutThatTakesTheWaitingPlaceCountsTheOlderOneAsDropped) {
    BrightnessModel three(DataFileType::BRT, 3);
    BrightnessModel four(DataFileType::BRT, 4);
    const Refused_Path full(temp, Refusal::DiskFull);
    three.Store(store, 0, 4);
    four.Store(store, 0, 2);
    EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_BRT), 2);
    EXPECT_EQ(store.Backlog.Dropped_Samples(TMP_BRT), 4);
    EXPECT_TRUE(
        filetest::Contains(filetest::ReadLog(), "Not stored: a batch of 4 samples, because a newer batch"));
}

// The relative-humidity profiles wait like the batches, in front of the next one, and reach the
// staging file in their order; those still waiting when their humidity file is completed cannot
// join its block any more and are counted and logged.
TEST_F(FullDisk, RelativeHumidityProfilesWaitForTheStagingFileUntilTheirPeriodIsCompleted) {
    const std::string staging = temp + "RHP.TMP";
    const auto record = [](Sample_Time t, float v) {
        Bytes b;
        b.i32(t).u8(0).f32(v).f32(v + 1);
        return b.data;
    };
    const auto stage = [&](Sample_Time t, float v) {
        const float profile[] = {v, v + 1};
        store.stage_relative_humidity(t, 0, profile);
    };
    {
        const Refused_Path full(temp, Refusal::DiskFull);
        stage(T0, 40);
        stage(T0 + 1, 41);
        EXPECT_FALSE(plat::fs::FileExists(staging));
        EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_RHP), 2);
        EXPECT_EQ(store.Backlog.Disk_Full_Text(), "Disk full: 2 samples waiting for " + temp);
    }
    stage(T0 + 2, 42);
    EXPECT_EQ(ReadFileBytes(staging), record(T0, 40) + record(T0 + 1, 41) + record(T0 + 2, 42));
    EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_RHP), 0);
    EXPECT_EQ(store.RHMin, 40.0f);
    EXPECT_EQ(store.RHMax, 43.0f);

    // The clock's retry takes them too, without a further profile.
    {
        const Refused_Path full(temp, Refusal::DiskFull);
        stage(T0 + 3, 43);
    }
    EXPECT_TRUE(store.Store_Waiting());
    EXPECT_EQ(ReadFileBytes(staging),
              record(T0, 40) + record(T0 + 1, 41) + record(T0 + 2, 42) + record(T0 + 3, 43));

    const Refused_Path full(temp, Refusal::DiskFull);
    stage(T0 + 4, 44);
    store.append_relative_humidity(testsupport::ProgramDir() + "DATA/none.HPC");
    EXPECT_EQ(store.Backlog.Waiting_Samples(TMP_RHP), 0);
    EXPECT_EQ(store.Backlog.Dropped_Samples(TMP_RHP), 1);
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "Not stored: 1 relative-humidity profile of "));
}

TEST_F(FullDisk, TheEndReportsWhatNeverReachedTheDiskAndEndsWithItsOwnCode) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(out);
    BrightnessModel brt(DataFileType::BRT, 14);
    MeteoModel met(3);
    {
        const Refused_Path full(temp, Refusal::DiskFull);
        brt.Store(store, 0, 30);
        met.Store(store, 0, 5);
        EXPECT_EQ(Report_Unstored_Data(store, out.get()), Unstored_Data_Exit_Code);
    }
    EXPECT_EQ(Text_Of(out.get()), "5 samples of MET not stored: " + temp + " is full\n" +  //
                                      "30 samples of BRT not stored: " + temp + " is full\n" +
                                      "35 samples not stored in all\n");
    // Once space has returned, the last attempt stores them and nothing is reported.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> after(std::tmpfile(), &std::fclose);
    EXPECT_EQ(Report_Unstored_Data(store, after.get()), 0);
    EXPECT_EQ(Text_Of(after.get()), "");
    EXPECT_TRUE(SameBytes(ReadFileBytes(temp + "BRT.TMP"), brt.Expected(30)));
    EXPECT_TRUE(SameBytes(ReadFileBytes(temp + "MET.TMP"), met.Expected(5)));
}

}  // namespace
