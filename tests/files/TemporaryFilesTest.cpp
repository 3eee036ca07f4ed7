// Completion and removal of the temporary data files: the move to the dated final names, the
// conversion jobs, the spectrum substitution, the Allan-run pause, the radiosonde-style export
// set, and the failure paths that must keep every sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "base/ProgramSettings.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/TRAOBs.h"
#include "platform/Files.h"
#include "support/SettingsForTest.h"
#include "support/TempDir.h"

namespace {

using filetest::Contains;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
using Job = std::pair<std::string, int>;

// Each test gets empty TEMP and completed directories and its own store. The store's QueueFileJob
// link only records name and kind in jobs, so no conversion runs and a test can compare exactly
// what would have been queued, and in which order.
class Completion : public ::testing::Test {
  protected:
    void SetUp() override {
        temp = testsupport::FreshDir("TEMP");
        data = testsupport::FreshDir("completed");
        // The log is removed first, so that a missing log file later proves that the completion
        // reported nothing.
        plat::fs::DeleteFile(filetest::LogPath());
        // With only ASCII switched on, a finished file gives exactly one JOB_ASCII_BUFR entry.
        // Tests that don't change these settings rely on that.
        Current_Settings().GenASCII = 1;
        Current_Settings().GenBUFR = 0;
        Current_Settings().GenNetCDF = 0;
        SPC_Channels_Present = 0;
        store.Links.QueueFileJob = [this](const std::string& name, int kind) {
            jobs.emplace_back(name, kind);
        };
    }
    // SPC_Channels_Present is global and outlives the fixture. Left at 1 by the spectrum test, it
    // would make later tests discard plain brightness files.
    void TearDown() override { SPC_Channels_Present = 0; }

    // Writes a type's temporary file and names its final file.
    std::string Prepare(int type, const std::string& content, const std::string& base = "24010112") {
        // The name is appended to temp without a separator, so the directory string has to end
        // with one. The same holds for data two lines below.
        WriteFileBytes(temp + Temporary_File_Entry(type).TemporaryName, content);
        // The flag is set by hand because no sample is written through the store here. A
        // completion must bring it back to 0.
        store.TMPStarted[type] = 1;
        store.FinalNames[type] = data + base + Temporary_File_Entry(type).FinalExtension;
        return store.FinalNames[type];
    }
    bool TmpExists(int type) { return plat::fs::FileExists(temp + Temporary_File_Entry(type).TemporaryName); }

    Files store;
    std::string temp, data;
    std::vector<Job> jobs;
};

TEST_F(Completion, EveryTypeMovesItsTemporaryFileToItsFinalName) {
    for (int type = 0; type < TMP_TypeCount; ++type) {
        // TMP_RHP is left out, so this test says nothing about how that type is completed.
        if (type == TMP_RHP) continue;
        SCOPED_TRACE(Temporary_File_Entry(type).Product);
        jobs.clear();
        // The content carries the product's name, so a mix-up of two types would show in the byte
        // comparison and not only in the file names.
        const std::string content = std::string("samples of ") + Temporary_File_Entry(type).Product;
        const std::string final = Prepare(type, content);
        store.Rename_TMP_Files(type);
        EXPECT_EQ(ReadFileBytes(final), content);
        EXPECT_FALSE(TmpExists(type));
        EXPECT_EQ(store.TMPStarted[type], 0);
        EXPECT_EQ(jobs, (std::vector<Job>{{final, JOB_ASCII_BUFR}}));
    }
    // The loop takes its expected names from the same table as the store. These two names are
    // therefore written out, and both have an extension of two parts that must survive the move
    // whole.
    EXPECT_TRUE(plat::fs::FileExists(data + "24010112.SL.HKD"));
    EXPECT_TRUE(plat::fs::FileExists(data + "24010112.CMP.TPC"));
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(Completion, TheDataFormatSettingsDecideTheJobs) {
    struct Case {
        int ascii, bufr, netcdf;
        std::vector<int> kinds;
    };
    // ASCII and BUFR share one job kind, so either of them queues JOB_ASCII_BUFR, while NetCDF
    // adds a job of its own behind it. Settings 1, 0, 1 thus give two jobs for the same file, and
    // 0, 0, 0 gives none.
    for (const Case& c : {Case{1, 0, 1, {JOB_ASCII_BUFR, JOB_NETCDF}}, Case{0, 1, 0, {JOB_ASCII_BUFR}},
                          Case{0, 0, 1, {JOB_NETCDF}}, Case{0, 0, 0, {}}}) {
        Current_Settings().GenASCII = c.ascii;
        Current_Settings().GenBUFR = c.bufr;
        Current_Settings().GenNetCDF = c.netcdf;
        jobs.clear();
        // Every case uses the same final name, so from the second case on the move has to replace
        // the file left by the case before.
        const std::string final = Prepare(TMP_IWV, "iwv");
        store.Rename_TMP_Files(TMP_IWV);
        std::vector<Job> expected;
        for (int kind : c.kinds) expected.emplace_back(final, kind);
        EXPECT_EQ(jobs, expected);
    }
}

TEST_F(Completion, WithoutAFinalNameTheTemporaryFileIsDiscardedAndNothingQueued) {
    Prepare(TMP_LWP, "lwp");
    // "#" is the mark for a period without a final name. It replaces the name that Prepare had
    // set, and the data directory must stay empty.
    store.FinalNames[TMP_LWP] = "#";
    store.Rename_TMP_Files(TMP_LWP);
    EXPECT_FALSE(TmpExists(TMP_LWP));
    EXPECT_EQ(store.TMPStarted[TMP_LWP], 0);
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(plat::fs::FindFiles(data, "*").empty());
}

TEST_F(Completion, WithoutATemporaryFileAFinishedFileIsKeptAndOnlyAnExistingFileIsQueued) {
    // A second completion of the same period must not destroy the file the first one finished.
    const std::string final = Prepare(TMP_BRT, "finished");
    // The first call moves the file and uses up the temporary one. The second call finds only the
    // final file, leaves its bytes alone and queues it once more.
    store.Rename_TMP_Files(TMP_BRT);
    jobs.clear();
    store.Rename_TMP_Files(TMP_BRT);
    EXPECT_EQ(ReadFileBytes(final), "finished");
    EXPECT_EQ(jobs, (std::vector<Job>{{final, JOB_ASCII_BUFR}}));

    // Nothing to convert when there is neither a temporary nor a final file.
    jobs.clear();
    // This name was never written. The completion must neither queue it nor create an empty file
    // under it.
    store.FinalNames[TMP_HKD] = data + "none.HKD";
    store.Rename_TMP_Files(TMP_HKD);
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(plat::fs::FileExists(data + "none.HKD"));
}

TEST_F(Completion, AFailedMoveKeepsTheTemporaryFileAndQueuesNothing) {
    Prepare(TMP_TPC, "tpc samples");
    // The target directory doesn't exist, so the move fails with code 3, path not found. The
    // samples then exist only in TPC.TMP, which is why it must not be deleted.
    store.FinalNames[TMP_TPC] = data + "missing-dir/24010112.TPC";
    store.Rename_TMP_Files(TMP_TPC);
    EXPECT_EQ(ReadFileBytes(temp + "TPC.TMP"), "tpc samples");
    EXPECT_TRUE(jobs.empty());
    const auto entries = filetest::LogEntries();
    // One failure gives one log entry, holding both paths, the error code and the routine.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(
        Contains(entries[0], "Files: " + temp + "TPC.TMP -->> " + data + "missing-dir/24010112.TPC\r\n"));
    EXPECT_TRUE(Contains(entries[0], "MoveFileEx Error Message (Code=3): "));
    EXPECT_TRUE(Contains(entries[0], "Routine: Files --> Files::Rename_TMP_Files\r\n"));
    EXPECT_EQ(Current_Settings().AccessErrorPending, 1);
    // The settings are shared by the whole test program, so the pending error is cleared by hand
    // once it has been checked.
    Current_Settings().AccessErrorPending = 0;
}

TEST_F(Completion, AFailedMoveIntoAReadOnlyDirectoryKeepsBothFiles) {
    const std::string final = Prepare(TMP_STA, "new samples");
    // A file already stands under the final name. A refused move must not damage it, nor lose the
    // newer samples.
    WriteFileBytes(final, "older file");
    {
        // The inner block limits the refusal to the completion itself, so it has ended before the
        // files are read back.
        const testsupport::Refused_Path readOnly(data, plat::fault::Refusal::ReadOnly);
        store.Rename_TMP_Files(TMP_STA);
    }
    EXPECT_EQ(ReadFileBytes(temp + "STA.TMP"), "new samples");
    EXPECT_EQ(ReadFileBytes(final), "older file");
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(Contains(filetest::ReadLog(), "MoveFileEx Error Message (Code=5): Access is denied.\r\n"));
}

TEST_F(Completion, SpectrumFilesTakeTheBrightnessAndAttenuationNames) {
    SPC_Channels_Present = 1;
    // In each pair the plain type is completed first. Its temporary file is dropped without a job,
    // then the spectrum file is moved to the plain type's final name and queued once. The
    // brightness name therefore ends up holding "spectrum", not "plain".
    for (auto [plain, spectrum] : {std::pair{TMP_BRT, TMP_SPC}, std::pair{TMP_ATN, TMP_ATS}}) {
        SCOPED_TRACE(Temporary_File_Entry(plain).Product);
        jobs.clear();
        const std::string plainFinal = Prepare(plain, "plain");
        Prepare(spectrum, "spectrum");
        store.Rename_TMP_Files(plain);
        EXPECT_FALSE(TmpExists(plain));
        // A job queued at this point would name a file that doesn't exist until the spectrum type
        // is completed.
        EXPECT_TRUE(jobs.empty());
        store.Rename_TMP_Files(spectrum);
        EXPECT_EQ(ReadFileBytes(plainFinal), "spectrum");
        EXPECT_FALSE(TmpExists(spectrum));
        EXPECT_EQ(store.TMPStarted[spectrum], 0);
        EXPECT_EQ(jobs, (std::vector<Job>{{plainFinal, JOB_ASCII_BUFR}}));
    }
}

TEST_F(Completion, DuringAnAllanRunTheTemporaryFileStaysAndNothingIsQueued) {
    store.Links.AllanRunActive = [] { return true; };
    const std::string final = Prepare(TMP_BRT, "brt");
    store.Rename_TMP_Files(TMP_BRT);
    EXPECT_TRUE(TmpExists(TMP_BRT));
    EXPECT_FALSE(plat::fs::FileExists(final));
    // The started flag is cleared although the file stays, so the flag alone doesn't tell whether
    // a temporary file exists.
    EXPECT_EQ(store.TMPStarted[TMP_BRT], 0);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(Completion, RelativeHumidityIsAppendedToEachFinishedHumidityFile) {
    std::vector<std::string> appended;
    store.Links.AppendRelativeHumidity = [&](const std::string& name) { appended.push_back(name); };
    const std::string final = Prepare(TMP_HPC, "hpc");
    store.Rename_TMP_Files(TMP_HPC);
    // The first completion moved the temporary file away, so it is written again. With "#" as its
    // final name the second one is discarded, and only the first name may reach the link.
    Prepare(TMP_HPC, "hpc");
    store.FinalNames[TMP_HPC] = "#";
    store.Rename_TMP_Files(TMP_HPC);
    EXPECT_EQ(appended, (std::vector<std::string>{final}));
}

TEST_F(Completion, AnExportStartsOnceItsSetOfFilesIsComplete) {
    struct Case {
        bool cloudBase;
        std::vector<int> order;
    };
    // A set needs the MET and HPC files and one temperature profile, where TPC or CMP.TPC will do,
    // in whatever order they come. When the cloud base is needed too, IRT and LPR must also be
    // finished, so the third case is complete only at its fifth file.
    for (const Case& c :
         {Case{false, {TMP_MET, TMP_HPC, TMP_TPC}}, Case{false, {TMP_HPC, TMP_CMP_TPC, TMP_MET}},
          Case{true, {TMP_TPC, TMP_MET, TMP_HPC, TMP_IRT, TMP_LPR}}}) {
        Files fresh;
        fresh.RAOB_Enabled = 1;
        fresh.Links.CloudBaseSetNeeded = [&] { return c.cloudBase; };
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            const int type = c.order[i];
            WriteFileBytes(temp + Temporary_File_Entry(type).TemporaryName, "x");
            fresh.FinalNames[type] = data + "24010112" + Temporary_File_Entry(type).FinalExtension;
            // Checked before every completion, this shows that the export doesn't start early.
            // Only the last type in the order may set the base name.
            EXPECT_EQ(fresh.RAOBBaseName, "");
            fresh.Rename_TMP_Files(type);
        }
        EXPECT_EQ(fresh.RAOBBaseName, temp + "24010112.HPC");
        // The result is named in the data directory, while the base name above points to the
        // copies in the temporary directory.
        EXPECT_EQ(fresh.RHFileName, data + "24010112.RAOB");
        EXPECT_EQ(fresh.RAOBSource, RAOB_FROM_COMPLETION);
        // The ready marks are all back at zero once the set is handed over, so the next period
        // starts counting from nothing.
        EXPECT_EQ(fresh.RAOBReady, (std::array<std::uint8_t, RAOB_PartCount>{}));
        // The copies the export reads lie in the temporary directory; the IRT file is not copied.
        EXPECT_TRUE(plat::fs::FileExists(temp + "24010112.HPC"));
        EXPECT_TRUE(plat::fs::FileExists(temp + "24010112.MET"));
        EXPECT_FALSE(plat::fs::FileExists(temp + "24010112.IRT"));
    }
}

// Each product names its files from its own first sample, a second or two apart: the export
// finds the set under the humidity file's stem all the same.
TEST_F(Completion, TheExportSetIsGatheredUnderTheHumidityFilesStem) {
    Files fresh;
    fresh.RAOB_Enabled = 1;
    // The humidity file starts at 000031, the profiles at 000032 and the MET file at 000034. All
    // four copies must carry 000031, because the export builds their names from one base name.
    const std::pair<int, const char*> parts[] = {{TMP_HPC, "24010112_000031"},
                                                 {TMP_CMP_TPC, "24010112_000032"},
                                                 {TMP_TPC, "24010112_000032"},
                                                 {TMP_MET, "24010112_000034"}};
    for (const auto& [type, stem] : parts) {
        WriteFileBytes(temp + Temporary_File_Entry(type).TemporaryName, "x");
        fresh.FinalNames[type] = data + stem + Temporary_File_Entry(type).FinalExtension;
        fresh.Rename_TMP_Files(type);
    }
    EXPECT_EQ(fresh.RAOBBaseName, temp + "24010112_000031.HPC");
    for (const char* part : {".HPC", ".CMP.TPC", ".TPC", ".MET"})
        EXPECT_TRUE(plat::fs::FileExists(temp + "24010112_000031" + part)) << part;
    EXPECT_FALSE(plat::fs::FileExists(temp + "24010112_000034.MET"));
    // The data files themselves keep their names.
    EXPECT_TRUE(plat::fs::FileExists(data + "24010112_000034.MET"));
}

// While the cloud base is derived from the temperature profile and liquid water is produced, the
// set waits for the infrared and liquid-water files, so that their copies do not stay behind.
TEST_F(Completion, WithTheCloudBaseDerivedTheSetWaitsForItsInfraredAndLiquidWaterFiles) {
    // CloudBaseSetNeeded is not replaced here, unlike in the test of complete sets, so the answer
    // has to come from these two product settings.
    const testsupport::Setting_For_Test irtFromProfile(Live_Products().IRT_ProfileSource, 1);
    const testsupport::Setting_For_Test lprPresent(Live_Products().LPR_Present, 1);
    Files fresh;
    fresh.RAOB_Enabled = 1;
    const auto finish = [&](int type) {
        WriteFileBytes(temp + Temporary_File_Entry(type).TemporaryName, "x");
        fresh.FinalNames[type] = data + "24010112" + Temporary_File_Entry(type).FinalExtension;
        fresh.Rename_TMP_Files(type);
    };
    for (int type : {TMP_TPC, TMP_MET, TMP_HPC}) finish(type);
    EXPECT_EQ(fresh.RAOBBaseName, "");
    for (int type : {TMP_IRT, TMP_LPR}) finish(type);
    EXPECT_EQ(fresh.RAOBBaseName, temp + "24010112.HPC");
    EXPECT_TRUE(plat::fs::FileExists(temp + "24010112.LPR"));
}

// The staging copies of radiosonde-style sets in the temporary directory.
std::vector<std::string> Staging_Copies(const std::string& temp) {
    std::vector<std::string> names;
    // The ending ".TPC" also matches ".CMP.TPC", and a name can match only one of the four
    // endings, so no copy is listed twice. IRT is not looked for. Sorting makes the result
    // independent of the directory's order.
    for (const plat::FoundFile& f : plat::fs::FindFiles(temp, "*"))
        for (const char* ending : {".TPC", ".HPC", ".MET", ".LPR"})
            if (!f.IsDirectory && f.Name.ends_with(ending)) names.push_back(f.Name);
    std::sort(names.begin(), names.end());
    return names;
}

// A set that cannot become whole (the surface sensors' periods close without a sample, so no
// MET file comes) leaves nothing behind: a period's copies go when the next period's come, the
// last period's at the run's end, and no name of a copy that was never made is moved.
TEST_F(Completion, ASetThatNeverBecomesWholeLeavesNoCopiesBehind) {
    Files fresh;
    fresh.RAOB_Enabled = 1;
    const auto finish = [&](int type, const std::string& stem, bool samples) {
        // Without samples only the final name is set. The completion then finds neither a
        // temporary nor a finished file, as for a period that closed empty.
        if (samples) WriteFileBytes(temp + Temporary_File_Entry(type).TemporaryName, "x");
        fresh.FinalNames[type] = data + stem + Temporary_File_Entry(type).FinalExtension;
        fresh.Rename_TMP_Files(type);
    };
    for (const char* stem : {"24010110", "24010111", "24010112"}) {
        finish(TMP_MET, stem, false);
        for (int type : {TMP_TPC, TMP_CMP_TPC, TMP_HPC}) finish(type, stem, true);
        // Only the current period's three copies may be there. After the pass for 24010111, for
        // example, those of 24010110 must be gone.
        EXPECT_EQ(Staging_Copies(temp),
                  (std::vector<std::string>{std::string(stem) + ".CMP.TPC", std::string(stem) + ".HPC",
                                            std::string(stem) + ".TPC"}));
    }
    EXPECT_EQ(fresh.RAOBBaseName, "");
    // No further period follows to push out the copies of 24010112, so the end of the run has to
    // remove them.
    fresh.end_RAOB_set();
    EXPECT_TRUE(Staging_Copies(temp).empty());
    // A try to move or copy the MET file that never existed would show up as a MoveFile error in
    // the log.
    for (const std::string& entry : filetest::LogEntries())
        EXPECT_FALSE(Contains(entry, "MoveFile")) << entry;
}

// The composite profile of a period whose set went out without it (the other members came
// first) is late for that set: the next period's export never reads it in place of its own.
TEST_F(Completion, ALateCompositeProfileNeverJoinsTheNextPeriodsSet) {
    Files fresh;
    fresh.RAOB_Enabled = 1;
    const auto finish = [&](int type, const std::string& stem) {
        WriteFileBytes(temp + Temporary_File_Entry(type).TemporaryName, "x");
        fresh.FinalNames[type] = data + stem + Temporary_File_Entry(type).FinalExtension;
        fresh.Rename_TMP_Files(type);
    };
    for (int type : {TMP_TPC, TMP_HPC, TMP_MET}) finish(type, "24010110");
    EXPECT_EQ(fresh.RAOBBaseName, temp + "24010110.HPC");
    // The set of 24010110 has already gone out with the TPC profile, so this file belongs to no
    // open set.
    finish(TMP_CMP_TPC, "24010110");
    for (int type : {TMP_TPC, TMP_HPC, TMP_MET}) finish(type, "24010111");
    EXPECT_EQ(fresh.RAOBBaseName, temp + "24010111.HPC");
    // The late profile must not be taken over under the new stem, nor may its copy stay under the
    // old one.
    EXPECT_FALSE(plat::fs::FileExists(temp + "24010111.CMP.TPC"));
    EXPECT_FALSE(plat::fs::FileExists(temp + "24010110.CMP.TPC"));
}

TEST_F(Completion, RemovingAllTemporariesDeletesEveryEmptyTypeWithALogEntryAndAnEmptyDirectoryQuietly) {
    for (int type = 0; type < TMP_TypeCount; ++type) Prepare(type, "");
    // ALN.TMP is not among the store's types, so the removal must pass it by.
    WriteFileBytes(temp + "ALN.TMP", "allan");
    plat::fs::DeleteFile(filetest::LogPath());
    store.remove_all_temporaries();
    for (int type = 0; type < TMP_TypeCount; ++type) {
        EXPECT_FALSE(TmpExists(type)) << type;
        EXPECT_EQ(store.TMPStarted[type], 0) << type;
        EXPECT_TRUE(filetest::Contains(filetest::EntryFor(store.temporary_path(type)), "was empty")) << type;
    }
    // One entry per type and no more, since the log was deleted just before the call.
    EXPECT_EQ(filetest::LogEntries().size(), static_cast<std::size_t>(TMP_TypeCount));
    EXPECT_TRUE(plat::fs::FileExists(temp + "ALN.TMP"));
    plat::fs::DeleteFile(filetest::LogPath());
    store.remove_all_temporaries();  // nothing left to delete
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

}  // namespace
