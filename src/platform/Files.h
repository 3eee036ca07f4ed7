// Files and directories. Handles are small integers (-1 = none). A file opened through this
// layer is held exclusively: a second open of the same file, from this process or another,
// fails with SharingViolation, as do moving and deleting it while it is open. Errors are
// reported with the numeric codes the program's messages and logs use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

namespace err {
constexpr int Success = 0;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int InvalidHandle = 6;
constexpr int NotEnoughMemory = 8;
constexpr int InvalidData = 13;  // a file whose content is not what it must be
constexpr int SharingViolation = 32;
constexpr int HandleEof = 38;
constexpr int FileExists = 80;
constexpr int InvalidParameter = 87;
constexpr int DiskFull = 112;
constexpr int InvalidName = 123;
constexpr int DirNotEmpty = 145;
constexpr int AlreadyExists = 183;
constexpr int FileCorrupt = 1392;
constexpr int Unknown = 1000;
}  // namespace err

// The system's text for an error code, without a line end.
std::string ErrorText(int code);
// The error code for a POSIX errno value.
int ErrorFromErrno(int e);

enum class OpenMode {
    Read,       // existing file, read only ("rb")
    ReadWrite,  // existing file, read and write ("r+b")
    Create,     // create or empty, read and write ("w+b")
    Append      // open or create, read and write, positioned at the end ("a+b")
};
// Parses "rb", "r+b", "w+b", "a+b" (also without "b"); false for any other text.
bool ParseOpenMode(const std::string& text, OpenMode& mode);

namespace file {
// Opens a file; returns a handle or -1 with *error set.
int Open(const std::string& path, OpenMode mode, int* error);
void Close(int handle);
// Reads up to count bytes; *got receives the number read. False on an error (not at end).
bool Read(int handle, void* buffer, std::size_t count, std::size_t* got, int* error);
// Reads count bytes at offset, the handle's position left as it is, so that several threads may
// read one handle at once. False unless all count bytes were read.
bool Read_At(int handle, std::int64_t offset, void* buffer, std::size_t count);
// Writes count bytes; false unless all were written.
bool Write(int handle, const void* buffer, std::size_t count, int* error);
// origin: 0 start, 1 current position, 2 end. Returns the new position or -1.
std::int64_t Seek(int handle, std::int64_t distance, int origin);
std::int64_t Position(int handle);
std::int64_t Size(int handle);
// To the disk; a disk that cannot take the data now (ENOSPC on a file system that allocates
// late) gives its code in *error.
bool Flush(int handle, int* error = nullptr);
// Starts writing the given bytes of the file to the disk and returns without waiting: a later
// Flush then waits only for what is still on its way. A hint; nothing is reported.
void StartWriteBack(int handle, std::int64_t from, std::int64_t length);
bool Truncate(int handle, std::int64_t length);
// The path a handle was opened with ("" when not open here).
std::string PathOf(int handle);
// Number of files open through this layer in this process.
int OpenCount();
}  // namespace file

struct FoundFile {
    std::string Name;  // without directory
    std::int64_t Size = 0;
    bool IsDirectory = false;
    std::int64_t ModifiedTime = 0;  // seconds since 1970 (UTC)
    std::int64_t AccessedTime = 0;  // seconds since 1970 (UTC)
};

namespace fs {
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);
bool FileExists(const std::string& path);  // a regular file
bool DirectoryExists(const std::string& path);
// Creates one directory level; false (with *error) when it cannot, also when it exists.
bool CreateDirectory(const std::string& path, int* error = nullptr);
// Creates a directory with all missing parents.
bool ForceDirectories(const std::string& path);
bool RemoveDirectory(const std::string& path, int* error = nullptr);
// Writes a directory's entries through to the disk, so that a file just renamed into it (or
// removed from it) keeps its name after a power cut. False when it cannot.
bool SyncDirectory(const std::string& path);
// Deletes a file; fails with SharingViolation while it is open.
bool DeleteFile(const std::string& path, int* error = nullptr);
// Moves or renames a file; fails when the target exists unless replace is set, and with
// SharingViolation while the source (or the target to be replaced) is open.
bool MoveFile(const std::string& from, const std::string& to, bool replace, int* error = nullptr);
// Copies a file (target replaced unless failIfExists); fails with SharingViolation while either
// file is open for writing by someone else.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists, int* error = nullptr);
// Files and directories of a folder whose names match the mask (* and ?, case-insensitive),
// sorted by name; "." and ".." are left out.
std::vector<FoundFile> FindFiles(const std::string& directory, const std::string& mask);
bool MatchesMask(const std::string& name, const std::string& mask);
// The size of a file by name, or -1.
std::int64_t FileSize(const std::string& path);
bool SetReadOnly(const std::string& path, bool readOnly);
// Sets the last-access time of a file (seconds since 1970, UTC).
bool SetAccessTime(const std::string& path, std::int64_t seconds);
// The canonical form of an existing path (symbolic links and "." / ".." resolved), "" when
// the path does not exist.
std::string ResolvedPath(const std::string& path);
// Whether a canonical path is the canonical directory root or lies below it.
bool IsWithin(const std::string& root, const std::string& path);
// Joins directory and name with one "/".
std::string Join(const std::string& directory, const std::string& name);
// Free bytes on the disk holding path, or -1.
std::int64_t FreeSpace(const std::string& path);
// Deletes a directory with everything inside it.
bool RemoveTree(const std::string& path);
// Creates a new uniquely named directory in the system's temporary folder and returns its path.
std::string MakeTempDirectory(const std::string& prefix);
}  // namespace fs

// Refusals the file layer gives for a file or a folder and everything in it, as a full or a
// write-protected disk would give them. Everything above this layer meets them as it meets the
// real ones; tests set them, since a full disk cannot be had on demand and permissions refuse
// nothing to the super-user. Nothing is refused unless a test asks.
namespace fault {
enum class Refusal {
    // Writing data, creating files and folders fail with err::DiskFull; reading, opening an
    // existing file, deleting and renaming still work, as on a real full disk.
    DiskFull,
    // Every change fails with err::AccessDenied: opening for writing, creating, writing,
    // truncating, deleting, moving in or out.
    ReadOnly,
    // Only making a file's data durable (Flush) fails, with err::Unknown, as a disk that
    // reports an input/output error on the sync does; everything else works.
    SyncFails
};
// From now on the path and everything under it refuses changes as the refusal says.
void Refuse(const std::string& path, Refusal refusal);
// Takes the refusal of this path back.
void Allow(const std::string& path);
}  // namespace fault

}  // namespace plat
