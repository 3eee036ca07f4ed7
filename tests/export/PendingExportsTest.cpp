// The exports owed to finished data files: listed in the journal from the completion of their
// file until they have run; waited for by the orderly end, which leaves what it has no time for
// listed; and queued again at the next start, which also removes the staging copies of
// radiosonde-style sets that no listed export needs. The job files of the conversion jobs are no
// data files, so each export leaves its refusal in the file log, which tells what ran on which file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/ProgramSettings.h"
#include "export/BufrFixtures.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "support/TempDir.h"

namespace {

using testsupport::WriteFileBytes;

constexpr const char* ASCII = "ASCII export: not converted, its file code is not that of a data file";
constexpr const char* NetCDF = "netCDF export: not converted, its file code has no netCDF layout";

bool Eventually(const std::function<bool()>& condition, int timeoutMs = 20000) {
    return plat::Application::Instance().ProcessUntil(condition, timeoutMs);
}

// The messages of the log's entries on the file (as its only file or as the source of two).
std::vector<std::string> Logged_For(const std::string& file) {
    std::vector<std::string> messages;
    for (const std::string& entry : filetest::LogEntries()) {
        std::size_t at = std::string::npos;
        for (const std::string& head : {"\r\nFile: " + file + "\r\n", "\r\nFiles: " + file + " -->> "}) {
            at = entry.find(head);
            if (at != std::string::npos) break;
        }
        if (at == std::string::npos) continue;
        const std::size_t start = entry.find("\r\n", at + 2) + 2;
        messages.push_back(entry.substr(start, entry.find("\r\n", start) - start));
    }
    return messages;
}

std::string Journal() {
    return Temp_Directory() + pending_exports::JournalName;
}

class PendingExports : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program's hub, as its start makes it.
        hub_ = std::make_unique<THiddenVT9K>();
        HiddenVT9K = hub_.get();
        plat::fs::ForceDirectories(Temp_Directory());
        dir = testsupport::FreshDir("pendingexports");
        plat::fs::DeleteFile(filetest::LogPath());
        plat::fs::DeleteFile(Journal());
        saved = {Current_Settings().GenASCII, Current_Settings().GenBUFR, Current_Settings().GenNetCDF};
    }
    void TearDown() override {
        HiddenVT9K->RefusingJobs = false;
        Release_All();
        EXPECT_TRUE(Idle());
        Current_Settings().GenASCII = saved[0];
        Current_Settings().GenBUFR = saved[1];
        Current_Settings().GenNetCDF = saved[2];
        FileStore.FinalNames[TMP_MET] = "#";
        plat::fs::DeleteFile(Journal());
        hub_.reset();  // the hub's end lets go of the program's pointer
    }
    std::string Put(const std::string& name) {
        WriteFileBytes(dir + name, "data");
        return dir + name;
    }
    // Holds a file open, as another opener does: a job on it waits.
    void Hold(const std::string& file) { held.push_back(FileStore.safe_open("test", file, "rb")); }
    void Release_All() {
        for (int h : held) FileStore.safe_close(h);
        held.clear();
    }
    // The program's hub and the radiosonde-style export have nothing left to do.
    static bool Idle() {
        return Eventually([] {
            return !HiddenVT9K->Jobs_Waiting_Or_Active() && FileStore.RAOBBusy.load() == 0;
        });
    }
    // Every conversion slot busy with a file held elsewhere: the next jobs wait.
    void Occupy_Every_Slot() {
        for (int slot = 0; slot < THiddenVT9K::ConvertSlots; ++slot) {
            const std::string file = Put("BUSY" + std::to_string(slot) + ".BRT");
            Hold(file);
            std::uint8_t flags = 0xFF;
            HiddenVT9K->Queue_File_Job(file, JOB_ASCII, flags);
            ASSERT_EQ(flags, 0) << slot;
        }
    }

    std::unique_ptr<THiddenVT9K> hub_;
    std::string dir;
    std::vector<int> held;
    std::array<std::int32_t, 3> saved{};
};

TEST_F(PendingExports, AFinishedFileIsListedFromItsCompletionUntilItsExportsHaveRun) {
    Current_Settings().GenASCII = 1;
    Current_Settings().GenBUFR = 0;
    Current_Settings().GenNetCDF = 1;
    Occupy_Every_Slot();
    const std::string final = dir + "25013110.MET";
    WriteFileBytes(FileStore.temporary_path(TMP_MET), "data");
    FileStore.TMPStarted[TMP_MET] = 1;
    FileStore.FinalNames[TMP_MET] = final;
    FileStore.Rename_TMP_Files(TMP_MET);
    ASSERT_TRUE(plat::fs::FileExists(final));

    // Both jobs wait for a slot: a kill now would leave them in the journal.
    EXPECT_EQ(testsupport::ReadFileBytes(Journal()), "ASCII+BUFR\t" + final + "\nNETCDF\t" + final + "\n");
    EXPECT_EQ(pending_exports::Listed(),
              (std::vector<pending_exports::Export>{{"ASCII+BUFR", final, ""}, {"NETCDF", final, ""}}));

    Release_All();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Logged_For(final), (std::vector<std::string>{ASCII, NetCDF}));
    EXPECT_TRUE(pending_exports::Listed().empty());
    EXPECT_FALSE(plat::fs::FileExists(Journal()));
    EXPECT_FALSE(plat::fs::FileExists(Journal() + ".NEW"));
}

// Three netCDF jobs run one after another; the first waits for a file held elsewhere, which is
// let go only from inside the end's wait (the main thread's handed-over work runs there).
TEST_F(PendingExports, TheOrderlyEndWaitsUntilTheQueuedExportsHaveRun) {
    const std::string files[] = {Put("25013108.HPC"), Put("25013108.LPR"), Put("25013108.TPC")};
    Hold(files[0]);
    for (const std::string& file : files) FileStore.Links.QueueFileJob(file, JOB_NETCDF);
    EXPECT_EQ(HiddenVT9K->Refused_Jobs_Waiting(), 2u);
    plat::MainThread::Post([this] { Release_All(); });

    EXPECT_TRUE(pending_exports::Finish());
    for (const std::string& file : files)
        EXPECT_EQ(Logged_For(file), std::vector<std::string>{NetCDF}) << file;
    EXPECT_TRUE(pending_exports::Listed().empty());
}

TEST_F(PendingExports, WhatTheEndHasNoTimeForStaysListedForTheNextStart) {
    const std::string file = Put("25013108.HPC");
    Hold(file);  // for good: the job cannot run within any time
    FileStore.Links.QueueFileJob(file, JOB_NETCDF);

    EXPECT_FALSE(pending_exports::Finish(200));
    EXPECT_EQ(pending_exports::Listed(), (std::vector<pending_exports::Export>{{"NETCDF", file, ""}}));
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "1 wait for the next start")) << filetest::ReadLog();
    // Nothing new starts once the time is up.
    std::uint8_t flags = 0;
    HiddenVT9K->Queue_File_Job(Put("25013109.HPC"), JOB_ASCII, flags);
    EXPECT_EQ(flags & 1, 1);
}

// The main window's own end completes what is left after the other windows, the job hub among
// them, are gone: such a job finds no hub (not one that was destroyed) and stays listed.
TEST_F(PendingExports, AJobOfferedOnceTheHubIsGoneStaysListed) {
    THiddenVT9K* const program = HiddenVT9K;
    HiddenVT9K = new THiddenVT9K();
    delete HiddenVT9K;
    EXPECT_EQ(HiddenVT9K, nullptr);
    const std::string file = Put("25013108.IWV");
    FileStore.Links.QueueFileJob(file, JOB_NETCDF);
    HiddenVT9K = program;
    EXPECT_EQ(pending_exports::Listed(), (std::vector<pending_exports::Export>{{"NETCDF", file, ""}}));
}

// The journal an earlier run left: a job whose file is there, one whose file is gone, the
// radiosonde-style export of a set whose copies wait in TEMP, and a line cut short by a failed
// write; beside it the new list of a rewrite cut short. In TEMP also the copies of a set that no
// export needs, besides a file set aside by an earlier run and a growing temporary file.
TEST_F(PendingExports, AStartQueuesAgainWhatTheJournalListsAndRemovesStaleStagingCopies) {
    using namespace bufr_test;
    const std::string temp = Temp_Directory();
    const std::string data = Put("25013108.BRT");
    const std::string gone = dir + "25013109.BRT";
    const std::string set = temp + "24031512", stale = temp + "24031511";
    const Sample_Time t0 = At(2024, 3, 15, 12, 0, 0);
    for (const std::string& base : {set, stale}) {
        Write_Profile(FileStore, TMP_TPC, {0, 60}, {{t0, 0, {280, 274}}}, base + ".TPC");
        Write_Profile(FileStore, TMP_HPC, {0, 60}, {{t0, 0, {6, 3}}}, base + ".HPC");
        Write_MET(FileStore, 3, {{t0, 0, {1010, 280, 70, 36, 350}}}, base + ".MET");
    }
    WriteFileBytes(stale + ".RAOB~", "RAOB/CSV");
    const std::string setAside = temp + "HPC_KEPT_20240315_110000.HPC";
    WriteFileBytes(setAside, "samples");
    WriteFileBytes(FileStore.temporary_path(TMP_HPC), "samples");
    WriteFileBytes(Journal(), "ASCII\t" + data + "\nNETCDF\t" + gone + "\nRAOB\t" + set + ".HPC\t" + dir +
                                  "24031512.RAOB\nNETCDF\t" + data.substr(0, data.size() - 2));
    WriteFileBytes(Journal() + ".NEW", "ASCII\t" + data + "\nASC");

    pending_exports::Resume();
    ASSERT_TRUE(Eventually([] { return pending_exports::Listed().empty(); }));
    ASSERT_TRUE(Idle());

    EXPECT_EQ(Logged_For(data),
              (std::vector<std::string>{"ASCII export queued again: it had not run when the program ended.",
                                        ASCII}));
    EXPECT_EQ(Logged_For(gone), std::vector<std::string>{"NETCDF export not made: its file is gone."});
    EXPECT_EQ(testsupport::ReadFileBytes(dir + "24031512.RAOB").substr(0, 23), "RAOB/CSV, QWV Data File");
    for (const char* extension : {".TPC", ".HPC", ".MET"}) {
        EXPECT_FALSE(plat::fs::FileExists(set + extension)) << extension;  // used up by the export
        EXPECT_FALSE(plat::fs::FileExists(stale + extension)) << extension;
        EXPECT_EQ(Logged_For(stale + extension),
                  std::vector<std::string>{
                      "Staging copy of a radiosonde-style export that no queued export needs: removed."})
            << extension;
    }
    EXPECT_FALSE(plat::fs::FileExists(stale + ".RAOB~"));
    EXPECT_TRUE(plat::fs::FileExists(setAside));
    EXPECT_TRUE(plat::fs::FileExists(FileStore.temporary_path(TMP_HPC)));
    EXPECT_FALSE(plat::fs::FileExists(Journal()));
    EXPECT_FALSE(plat::fs::FileExists(Journal() + ".NEW"));
    plat::fs::DeleteFile(setAside);
    plat::fs::DeleteFile(FileStore.temporary_path(TMP_HPC));
}

}  // namespace
