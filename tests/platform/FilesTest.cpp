#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>

#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "support/TempDir.h"

namespace {

using namespace plat;

// Runs fn in a child process and returns its exit code.
int InChild(const std::function<int()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(fn());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WEXITSTATUS(status);
}

TEST(FileHandles, AnOpenFileIsHeldExclusivelyWithinTheProcess) {
    const std::string dir = testsupport::FreshDir("excl");
    int error = 0;
    const int h = file::Open(dir + "a.dat", OpenMode::Create, &error);
    ASSERT_GE(h, 0);
    EXPECT_EQ(file::Open(dir + "a.dat", OpenMode::Read, &error), -1);
    EXPECT_EQ(error, err::SharingViolation);
    // Reaching the same file by another spelling of its path changes nothing.
    EXPECT_EQ(file::Open(dir + "./a.dat", OpenMode::Read, &error), -1);
    EXPECT_FALSE(fs::DeleteFile(dir + "a.dat", &error));
    EXPECT_EQ(error, err::SharingViolation);
    EXPECT_FALSE(fs::MoveFile(dir + "a.dat", dir + "b.dat", false, &error));
    EXPECT_EQ(error, err::SharingViolation);
    file::Close(h);
    const int again = file::Open(dir + "a.dat", OpenMode::Read, &error);
    EXPECT_GE(again, 0);
    file::Close(again);
    EXPECT_TRUE(fs::MoveFile(dir + "a.dat", dir + "b.dat", false, &error));
}

TEST(FileHandles, AnOpenFileIsHeldAgainstAnotherProcess) {
    const std::string dir = testsupport::FreshDir("excl2");
    testsupport::WriteFileBytes(dir + "held.dat", "data");
    int error = 0;
    const int h = file::Open(dir + "held.dat", OpenMode::ReadWrite, &error);
    ASSERT_GE(h, 0);
    const int childResult = InChild([&] {
        int e = 0;
        const bool refused =
            file::Open(dir + "held.dat", OpenMode::Create, &e) == -1 && e == err::SharingViolation;
        return refused ? 0 : 1;
    });
    EXPECT_EQ(childResult, 0);
    // The other process's create did not empty the file.
    EXPECT_EQ(file::Size(h), 4);
    file::Close(h);
}

TEST(FileHandles, ModesAndErrorsMapAsTheProgramExpects) {
    const std::string dir = testsupport::FreshDir("modes");
    int error = 0;
    EXPECT_EQ(file::Open(dir + "missing.dat", OpenMode::Read, &error), -1);
    EXPECT_EQ(error, err::FileNotFound);
    EXPECT_EQ(file::Open(dir + "nodir/missing.dat", OpenMode::Read, &error), -1);
    EXPECT_EQ(error, err::PathNotFound);
    EXPECT_EQ(file::Open(dir, OpenMode::Read, &error), -1);
    EXPECT_EQ(error, err::AccessDenied);

    int h = file::Open(dir + "f.dat", OpenMode::Create, &error);
    ASSERT_TRUE(file::Write(h, "abcdef", 6, &error));
    file::Close(h);
    h = file::Open(dir + "f.dat", OpenMode::Append, &error);
    EXPECT_EQ(file::Position(h), 6);
    file::Write(h, "gh", 2, &error);
    EXPECT_EQ(file::Seek(h, 2, 0), 2);
    char buf[4] = {};
    std::size_t got = 0;
    EXPECT_TRUE(file::Read(h, buf, 4, &got, &error));
    EXPECT_EQ(std::string(buf, got), "cdef");
    EXPECT_TRUE(file::Read(h, buf, 4, &got, &error));  // two bytes left: a short read, not an error
    EXPECT_EQ(got, 2u);
    file::Close(h);
    h = file::Open(dir + "f.dat", OpenMode::Create, &error);  // empties
    EXPECT_EQ(file::Size(h), 0);
    file::Close(h);
    EXPECT_EQ(file::OpenCount(), 0);
}

TEST(FileSystem, MoveAndCopyRespectExistingTargets) {
    const std::string dir = testsupport::FreshDir("move");
    testsupport::WriteFileBytes(dir + "a", "A");
    testsupport::WriteFileBytes(dir + "b", "B");
    int error = 0;
    EXPECT_FALSE(fs::MoveFile(dir + "a", dir + "b", false, &error));
    EXPECT_EQ(error, err::AlreadyExists);
    EXPECT_EQ(testsupport::ReadFileBytes(dir + "b"), "B");
    EXPECT_TRUE(fs::MoveFile(dir + "a", dir + "b", true, &error));
    EXPECT_EQ(testsupport::ReadFileBytes(dir + "b"), "A");
    EXPECT_FALSE(fs::FileExists(dir + "a"));
    EXPECT_TRUE(fs::CopyFile(dir + "b", dir + "b2", false, &error));
    EXPECT_EQ(testsupport::ReadFileBytes(dir + "b2"), "A");
    EXPECT_FALSE(fs::CopyFile(dir + "b", dir + "b2", true, &error));
    EXPECT_EQ(error, err::FileExists);
}

TEST(FileSystem, FindsFilesByMaskIgnoringCase) {
    const std::string dir = testsupport::FreshDir("find");
    for (const char* n : {"A.BRT", "b.brt", "c.IWV", "d.brt.tmp"}) testsupport::WriteFileBytes(dir + n, "x");
    fs::CreateDirectory(dir + "SUB.BRT");
    std::vector<std::string> names;
    for (const auto& f : fs::FindFiles(dir, "*.BRT")) names.push_back(f.Name + (f.IsDirectory ? "/" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"A.BRT", "SUB.BRT/", "b.brt"}));
    EXPECT_TRUE(fs::MatchesMask("CS_20240101.IWV", "cs_????????.iwv"));
}

// ---- Refusals: a full or write-protected disk, or one whose syncs fail, as tests set it

// One change of the file system, tried in a folder that holds "old.dat" ("old") and "held.dat",
// of which a handle was opened before the refusal was set; returns the error (0 when it
// succeeded).
struct Change_Case {
    const char* name;
    std::function<int(const std::string& dir, int held)> attempt;
    int onFullDisk;
    int onReadOnlyDisk;
    int onFailingSync = err::Success;
};
void PrintTo(const Change_Case& c, std::ostream* os) {
    *os << c.name;
}

int Opened(const std::string& path, OpenMode mode) {
    int error = 0;
    const int h = file::Open(path, mode, &error);
    file::Close(h);
    return h >= 0 ? err::Success : error;
}
// The error an operation that reports it in *error gave, 0 when it succeeded.
int Error_Of(const std::function<bool(int*)>& operation) {
    int error = err::Unknown;
    return operation(&error) ? err::Success : error;
}

const Change_Case kChanges[] = {
    {"write into an open file",
     [](const std::string&, int h) { return Error_Of([h](int* e) { return file::Write(h, "new", 3, e); }); },
     err::DiskFull, err::AccessDenied},
    {"create a file", [](const std::string& d, int) { return Opened(d + "new.dat", OpenMode::Append); },
     err::DiskFull, err::AccessDenied},
    {"open an existing file for writing",
     [](const std::string& d, int) { return Opened(d + "old.dat", OpenMode::ReadWrite); }, err::Success,
     err::AccessDenied},
    {"read a file", [](const std::string& d, int) { return Opened(d + "old.dat", OpenMode::Read); },
     err::Success, err::Success},
    {"shorten an open file",
     [](const std::string&, int h) { return Error_Of([h](int*) { return file::Truncate(h, 1); }); },
     err::Success, err::Unknown},
    {"create a folder",
     [](const std::string& d, int) {
         return Error_Of([&d](int* e) { return fs::CreateDirectory(d + "sub", e); });
     },
     err::DiskFull, err::AccessDenied},
    {"copy a file in",
     [](const std::string& d, int) {
         return Error_Of([&d](int* e) { return fs::CopyFile(d + "old.dat", d + "copy.dat", false, e); });
     },
     err::DiskFull, err::AccessDenied},
    {"rename a file",
     [](const std::string& d, int) {
         return Error_Of([&d](int* e) { return fs::MoveFile(d + "old.dat", d + "renamed.dat", false, e); });
     },
     err::Success, err::AccessDenied},
    {"delete a file",
     [](const std::string& d, int) {
         return Error_Of([&d](int* e) { return fs::DeleteFile(d + "old.dat", e); });
     },
     err::Success, err::AccessDenied},
    {"make an open file durable",
     [](const std::string&, int h) { return Error_Of([h](int* e) { return file::Flush(h, e); }); },
     err::Success, err::Success, err::Unknown},
};

class Refusals : public ::testing::TestWithParam<Change_Case> {
  protected:
    // The error of the change in a fresh folder refused as given.
    static int Attempt(const char* name, fault::Refusal refusal) {
        const std::string dir = testsupport::FreshDir(name);
        testsupport::WriteFileBytes(dir + "old.dat", "old");
        testsupport::WriteFileBytes(dir + "held.dat", "held");
        int error = 0;
        const int h = file::Open(dir + "held.dat", OpenMode::ReadWrite, &error);
        EXPECT_GE(h, 0);
        testsupport::Refused_Path refused(dir, refusal);
        const int result = GetParam().attempt(dir, h);
        file::Close(h);
        return result;
    }
};

TEST_P(Refusals, AFullDiskRefusesNewDataAWriteProtectedOneEveryChangeAndAFailingSyncOnlyTheSync) {
    EXPECT_EQ(Attempt("full", fault::Refusal::DiskFull), GetParam().onFullDisk);
    EXPECT_EQ(Attempt("protected", fault::Refusal::ReadOnly), GetParam().onReadOnlyDisk);
    EXPECT_EQ(Attempt("failing", fault::Refusal::SyncFails), GetParam().onFailingSync);
}
INSTANTIATE_TEST_SUITE_P(Changes, Refusals, ::testing::ValuesIn(kChanges));

TEST(RefusalScope, ARefusalCoversItsFolderOnlyAndEndsWhenAllowed) {
    const std::string parent = testsupport::FreshDir("scope");
    fs::CreateDirectory(parent + "a");
    fs::CreateDirectory(parent + "ab");
    int error = 0;
    {
        testsupport::Refused_Path full(parent + "a", fault::Refusal::DiskFull);
        EXPECT_EQ(file::Open(parent + "a/x.dat", OpenMode::Append, &error), -1);
        EXPECT_EQ(error, err::DiskFull);
        // A folder whose name merely begins alike is another folder.
        EXPECT_EQ(Opened(parent + "ab/x.dat", OpenMode::Append), err::Success);
        EXPECT_EQ(Opened(parent + "x.dat", OpenMode::Append), err::Success);
    }
    EXPECT_EQ(Opened(parent + "a/x.dat", OpenMode::Append), err::Success);
}

TEST(FileHandles, ARealFullDiskIsReportedAsDiskFull) {
    // The system's device that is always full answers every write with ENOSPC.
    if (!fs::FileExists("/dev/full") && ::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    int error = 0;
    const int h = file::Open("/dev/full", OpenMode::ReadWrite, &error);
    ASSERT_GE(h, 0) << error;
    EXPECT_FALSE(file::Write(h, "sample", 6, &error));
    EXPECT_EQ(error, err::DiskFull);
    file::Close(h);
}

TEST(NamedLock, TheFirstHolderCreatesItAndOthersSeeIt) {
    NamedLock first;
    ASSERT_EQ(first.Acquire("LockTest"), NamedLock::Result::Created);
    EXPECT_EQ(InChild([] {
                  NamedLock other;
                  return other.Acquire("LockTest") == NamedLock::Result::AlreadyExists ? 0 : 1;
              }),
              0);
    first.Release();
    EXPECT_EQ(InChild([] {
                  NamedLock other;
                  return other.Acquire("LockTest") == NamedLock::Result::Created ? 0 : 1;
              }),
              0);
}

}  // namespace
