// The file-access layer against real files: silent and reported failures, open modes, reads at
// the end of a file, the open-file table, the log format, and the sharing-violation retry between
// threads and against another process.
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "base/TextFormat.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/OwnNames.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "support/TempDir.h"

namespace {

using filetest::Contains;
using filetest::LogEntries;
using testsupport::FreshDir;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Drives FileStore with real files and judges it by its results, the bytes on disk, the open-file
// table and the log. Every test starts without a log, so a missing log proves silence and the
// number of entries proves how often something was reported. Ctx is the caller's name that the
// layer repeats in the table and in the Routine line of an entry. The sharing tests add a Holder
// thread or a second process that keeps a file open while the test thread asks for it.
const std::string Ctx = "FileAccessTest --> Test::run";

class FileAccess : public ::testing::Test {
  protected:
    // FileStore and its log outlive a single test, so the entries of an earlier one must go before
    // the next can count its own.
    void SetUp() override { plat::fs::DeleteFile(filetest::LogPath()); }
};

TEST_F(FileAccess, NotFoundIsSilentButAMissingDirectoryIsReported) {
    const std::string dir = FreshDir("notfound");
    EXPECT_FALSE(FileStore.safe_exists(Ctx, dir + "none.dat"));
    EXPECT_FALSE(FileStore.safe_exists(Ctx, dir + "nodir/none.dat"));
    EXPECT_EQ(FileStore.safe_open(Ctx, dir + "none.dat", "rb"), -1);
    EXPECT_EQ(FileStore.safe_open(Ctx, dir + "none.dat", "r+b"), -1);
    // Deleting a file that is already gone counts as success, since the wanted state is reached.
    EXPECT_TRUE(FileStore.safe_delete(Ctx, dir + "none.dat"));
    // This has to stand before the next two calls, which do write to the log.
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));

    EXPECT_EQ(FileStore.safe_open(Ctx, dir + "nodir/x.dat", "w+b"), -1);
    EXPECT_FALSE(FileStore.safe_delete(Ctx, dir + "nodir/x.dat"));
    // The entries come in the order of the calls, first the open and then the delete.
    const auto entries = LogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(Contains(
        entries[0], "CreateFile Error Message (Code=3): The system cannot find the path specified.\r\n"));
    EXPECT_TRUE(Contains(entries[1], "DeleteFile Error Message (Code=3): "));
    EXPECT_TRUE(Contains(entries[1], "File: " + dir + "nodir/x.dat\r\n"));
}

TEST_F(FileAccess, OpenModesCreateEmptyAndAppendAsTheProgramExpects) {
    const std::string dir = FreshDir("modes");
    const std::string path = dir + "m.dat";
    WriteFileBytes(path, "abcdef");

    // Each step works on the bytes the previous one left. Append mode starts at the end, r+b
    // overwrites from position 0 without cutting the rest, so Q replaces only the a, and w+b
    // empties the file.
    int h = FileStore.safe_open(Ctx, path, "a+b");
    ASSERT_GE(h, 0);
    EXPECT_TRUE(FileStore.safe_write(Ctx, "XY", 1, 2, h));
    FileStore.safe_close(h);
    EXPECT_EQ(ReadFileBytes(path), "abcdefXY");

    h = FileStore.safe_open(Ctx, path, "r+b");
    EXPECT_TRUE(FileStore.safe_write(Ctx, "Q", 1, 1, h));
    FileStore.safe_close(h);
    EXPECT_EQ(ReadFileBytes(path), "QbcdefXY");

    h = FileStore.safe_open(Ctx, path, "w+b");
    EXPECT_EQ(FileStore.safe_size(h), 0);
    FileStore.safe_close(h);
    EXPECT_EQ(ReadFileBytes(path), "");

    h = FileStore.safe_open(Ctx, dir + "created.dat", "a+b");
    EXPECT_GE(h, 0);
    FileStore.safe_close(h);
    EXPECT_TRUE(plat::fs::FileExists(dir + "created.dat"));
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(FileAccess, AShortReadFailsAndLeavesBufferAndPositionUnchanged) {
    const std::string path = FreshDir("reads") + "r.dat";
    WriteFileBytes(path, "0123456789");
    const int h = FileStore.safe_open(Ctx, path, "rb");
    ASSERT_GE(h, 0);
    // Eight letters and the closing zero, so the buffer can be compared as a string and an
    // overwritten byte shows up.
    char buffer[9] = "AAAAAAAA";
    EXPECT_TRUE(FileStore.safe_read(Ctx, buffer, 1, 4, h));
    EXPECT_FALSE(FileStore.safe_eof(h));
    EXPECT_FALSE(FileStore.safe_read(Ctx, buffer, 4, 2, h));  // 8 asked, 6 left
    EXPECT_EQ(std::string(buffer), "0123AAAA");
    // Moving by 0 from the current position only reports it. It is still 4, so the failed request
    // for 8 bytes used up none of the 6 that were left.
    EXPECT_EQ(FileStore.safe_seek(h, 0, 1), 4);
    EXPECT_TRUE(FileStore.safe_read(Ctx, buffer, 1, 6, h));  // continues where it stopped
    EXPECT_EQ(std::string(buffer, 6), "456789");
    // The end is reported as soon as the last byte has been read, without a failed read first as
    // with feof in C.
    EXPECT_TRUE(FileStore.safe_eof(h));
    EXPECT_FALSE(FileStore.safe_read(Ctx, buffer, 1, 1, h));
    EXPECT_EQ(FileStore.safe_size(h), 10);
    FileStore.safe_close(h);
    // Running into the end of a file is an ordinary result for the caller and is not logged.
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));

    // Reads and writes on a handle that is no file are reported without a file name.
    EXPECT_FALSE(FileStore.safe_read(Ctx, buffer, 1, 1, -1));
    EXPECT_FALSE(FileStore.safe_write(Ctx, buffer, 1, 1, -1));
    const auto entries = LogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(Contains(
        entries[0], "File: No file info\r\nReadFile Error Message (Code=6): The handle is invalid.\r\n"));
    EXPECT_TRUE(Contains(entries[1], "File: No file info\r\nWriteFile Error Message (Code=6): "));
}

TEST_F(FileAccess, OpenFileTableListsEachOpenerAndNeverRefusesAnOpen) {
    const std::string dir = FreshDir("table");
    // Counts are compared with this value, so the test does not depend on the count being zero at
    // the start.
    const int before = FileStore.OpenCount;
    std::vector<int> handles;
    for (int i = 0; i < Files::OpenSlots; ++i) {
        handles.push_back(FileStore.safe_open(Ctx, dir + Sprintf("f%03d", i), "w+b"));
        ASSERT_GE(handles.back(), 0);
    }
    EXPECT_EQ(FileStore.OpenCount, before + Files::OpenSlots);
    EXPECT_EQ(FileStore.OpenTexts[0], Ctx + " , w+b , " + dir + "f000");

    // With every slot taken the newest open takes the last slot.
    const int extra = FileStore.safe_open("Other --> O::open", dir + "extra", "w+b");
    ASSERT_GE(extra, 0);
    EXPECT_EQ(FileStore.OpenTexts[Files::OpenSlots - 1], "Other --> O::open , w+b , " + dir + "extra");
    // The count stays the same because the new entry replaces the one of the last file in the loop
    // instead of adding to it.
    EXPECT_EQ(FileStore.OpenCount, before + Files::OpenSlots);
    FileStore.safe_close(extra);
    // A handle of 0 marks a free slot.
    EXPECT_EQ(FileStore.OpenHandles[Files::OpenSlots - 1], 0);
    EXPECT_EQ(FileStore.OpenCount, before + Files::OpenSlots - 1);

    // The displaced handle is no longer listed, but closing it still closes the file.
    FileStore.safe_close(handles.back());
    handles.pop_back();
    // The file can be opened again only if the displaced handle really let go of it; a file still
    // held for writing would end in a sharing violation and -1.
    const int again = FileStore.safe_open(Ctx, dir + Sprintf("f%03d", Files::OpenSlots - 1), "rb");
    EXPECT_GE(again, 0);
    FileStore.safe_close(again);
    for (int h : handles) FileStore.safe_close(h);
    // Closing the displaced handle must not lower the count, or it would end one below the start.
    EXPECT_EQ(FileStore.OpenCount, before);
}

TEST_F(FileAccess, LogEntryLinesFollowTheFixedFormat) {
    const std::string dir = FreshDir("logformat");
    // Keeps one file open so that the first two entries have a line under Open Files. It is closed
    // before the moves, so the third entry ends with the dashes.
    const int held = FileStore.safe_open("Holder --> THold::hold", dir + "held.dat", "w+b");
    // The entry is written from the arguments alone, so x.dat need not exist. The operation
    // selects the first word of the message: FOP_OPEN gives CreateFile and FOP_EXISTS gives
    // FileExist.
    FileStore.log_access_error(32, dir + "x.dat", FOP_OPEN, "Unit --> TUnit::method");
    FileStore.log_access_error(999, dir + "y.dat", FOP_EXISTS, "Unit --> TUnit::other");
    FileStore.safe_close(held);
    EXPECT_FALSE(FileStore.safe_move(dir + "missing.dat", dir + "target.dat", Ctx, 0));
    EXPECT_FALSE(FileStore.safe_move(dir + "missing.dat", dir + "target.dat", Ctx, 1));  // quiet

    const std::string log = filetest::ReadLog();
    const std::regex time("Entry Time / Date: \\d\\d:\\d\\d:\\d\\d / \\d\\d\\.\\d\\d\\.\\d{4}\r\n");
    const std::string underscores = std::string(76, '_') + "\r\n";
    const std::string tail = "Open Files:\r\n" + std::string(46, '-') + "\r\n";
    const std::vector<std::string> expected = {
        "File: " + dir + "x.dat\r\n" +
            "CreateFile Error Message (Code=32): The process cannot access the file because it is being used "
            "by "
            "another process.\r\n" +
            "Routine: Unit --> TUnit::method\r\n" + tail + "Holder --> THold::hold , w+b , " + dir +
            "held.dat\r\n",
        // A code without a text leaves the message empty after its colon.
        "File: " + dir +
            "y.dat\r\nFileExist Error Message (Code=999): \r\nRoutine: Unit --> TUnit::other\r\n" + tail +
            "Holder --> THold::hold , w+b , " + dir + "held.dat\r\n",
        "Files: " + dir + "missing.dat -->> " + dir + "target.dat\r\n" +
            "MoveFileEx Error Message (Code=2): The system cannot find the file specified.\r\nRoutine: " +
            Ctx + "\r\n" + tail,
    };
    // The log is eaten from the front, entry by entry: underscores, time, body. What remains must
    // be empty, which also proves that the quiet move wrote nothing.
    std::string rest = log;
    for (const std::string& body : expected) {
        ASSERT_EQ(rest.substr(0, underscores.size()), underscores);
        rest = rest.substr(underscores.size());
        std::smatch m;
        // The time varies, so it is matched by pattern. match_continuous ties the match to the
        // start of the rest; without it, stray text before the time would be skipped unnoticed.
        ASSERT_TRUE(std::regex_search(rest, m, time, std::regex_constants::match_continuous)) << rest;
        rest = rest.substr(m.length());
        ASSERT_EQ(rest.substr(0, body.size()), body);
        rest = rest.substr(body.size());
    }
    EXPECT_EQ(rest, "");
}

TEST_F(FileAccess, MoveAndCopyReplaceTheirTargetAndAFailureKeepsTheSource) {
    struct Case {
        const char* word;
        // Move and copy share one signature, so a member pointer lets both run through the same
        // steps.
        bool (Files::*op)(const std::string&, const std::string&, const std::string&, std::uint8_t);
        bool sourceStays;
    };
    for (const Case& c :
         {Case{"MoveFileEx ", &Files::safe_move, false}, Case{"CopyFile ", &Files::safe_copy, true}}) {
        SCOPED_TRACE(c.word);
        // SetUp runs once for the whole test, but the first round leaves an entry that would spoil
        // the second.
        plat::fs::DeleteFile(filetest::LogPath());
        const std::string dir = FreshDir("movecopy");
        WriteFileBytes(dir + "src", "new");
        WriteFileBytes(dir + "dst", "old");
        EXPECT_TRUE((FileStore.*c.op)(dir + "src", dir + "dst", Ctx, 0));
        EXPECT_EQ(ReadFileBytes(dir + "dst"), "new");
        EXPECT_EQ(plat::fs::FileExists(dir + "src"), c.sourceStays);

        WriteFileBytes(dir + "src2", "keep");
        // The quiet call, with 1 as its last argument, comes first, because after the reported one
        // the log exists.
        EXPECT_FALSE((FileStore.*c.op)(dir + "src2", dir + "nodir/dst", Ctx, 1));
        EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
        EXPECT_FALSE((FileStore.*c.op)(dir + "src2", dir + "nodir/dst", Ctx, 0));
        EXPECT_EQ(ReadFileBytes(dir + "src2"), "keep");
        const auto entries = LogEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_TRUE(Contains(entries[0], "Files: " + dir + "src2 -->> " + dir + "nodir/dst\r\n" + c.word));
    }
}

// A thread that holds a file through the layer and lets go of it when told (or after a delay).
class Holder {
  public:
    // Returns only after the thread has tried its open, so a test can count on the file being in
    // use from the next line on. The thread works on its own copy of the path. A negative holdMs
    // holds the file until the destructor runs.
    Holder(const std::string& path, int holdMs) {
        thread_ = std::thread([=, this] {
            const int h = FileStore.safe_open("Holder --> THolder::hold", path, "w+b");
            opened_.Set();
            release_.Wait(holdMs < 0 ? plat::Infinite : static_cast<std::uint32_t>(holdMs));
            FileStore.safe_close(h);
        });
        opened_.Wait();
    }
    // Setting the event first ends an unlimited wait; joining before that would block for good.
    ~Holder() {
        release_.Set();
        thread_.join();
    }

  private:
    plat::Event opened_{true, false};
    plat::Event release_{true, false};
    std::thread thread_;
};

TEST_F(FileAccess, AnOpenWaitsForAnotherThreadThatLetsGoOfTheFile) {
    const std::string path = FreshDir("retry") + "shared.dat";
    Holder holder(path, 500);
    const std::uint64_t start = plat::TickCount();
    const int h = FileStore.safe_open(Ctx, path, "r+b");
    const std::uint64_t elapsed = plat::TickCount() - start;
    EXPECT_GE(h, 0);
    FileStore.safe_close(h);
    // The file is held for 500 ms, but the clock starts slightly after the hold does, hence the
    // lower limit of 400. The upper limit shows that the open succeeds soon after the release and
    // does not sit out the whole retry time.
    EXPECT_GE(elapsed, 400u);
    EXPECT_LT(elapsed, 1500u);
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

// A writer looking for a free name must not take one that a file holds only because the file
// cannot be read at the moment: the file would be replaced.
TEST_F(FileAccess, ANameIsTakenByAFileThatCannotBeRead) {
    const std::string dir = FreshDir("taken");
    WriteFileBytes(dir + "kept.dat", "x");
    WriteFileBytes(dir + "held.dat", "x");
    Holder holder(dir + "held.dat", -1);
    // Only a name without a file counts as free; the held file must give the same answer as the
    // readable one.
    EXPECT_FALSE(own_names::Held_In(dir, "none.dat"));
    EXPECT_TRUE(own_names::Held_In(dir, "kept.dat"));
    EXPECT_TRUE(own_names::Held_In(dir, "held.dat"));
}

TEST_F(FileAccess, AFileHeldLongerThanTheRetriesIsReportedOnce) {
    const std::string path = FreshDir("retry2") + "busy.dat";
    Holder holder(path, -1);
    const std::uint64_t start = plat::TickCount();
    EXPECT_EQ(FileStore.safe_open(Ctx, path, "r+b"), -1);
    const std::uint64_t elapsed = plat::TickCount() - start;
    // The retries last about two seconds before the open gives up, so a much shorter time would
    // mean that they were skipped.
    EXPECT_GE(elapsed, 1900u);
    EXPECT_LT(elapsed, 3500u);
    const auto entries = LogEntries();
    // One entry for the whole call, not one per attempt. The holder is still alive here, so the
    // list of open files names it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(Contains(entries[0], "CreateFile Error Message (Code=32): "));
    EXPECT_TRUE(Contains(entries[0], "Holder --> THolder::hold , w+b , " + path + "\r\n"));
}

TEST_F(FileAccess, AnotherProcessHoldingAFileIsWaitedFor) {
    const std::string path = FreshDir("otherprocess") + "held.dat";
    WriteFileBytes(path, "x");
    // The trailing ampersand lets the command return at once, while flock keeps an exclusive lock
    // on the file for as long as sleep runs, 0.6 seconds.
    ASSERT_EQ(testsupport::RunCommand("(flock -x '" + path + "' sleep 0.6) >/dev/null 2>&1 &"), 0);
    const std::uint64_t deadline = plat::TickCount() + 2000;
    // The other process needs a moment to take its lock. Without this wait safe_exists could run
    // before it and pass without having waited for anything.
    while (FileStore.safe_access(path) != plat::err::SharingViolation && plat::TickCount() < deadline)
        plat::Sleep(5);
    ASSERT_EQ(FileStore.safe_access(path), plat::err::SharingViolation);
    EXPECT_TRUE(FileStore.safe_exists(Ctx, path));
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

}  // namespace
