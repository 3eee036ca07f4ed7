/*
 * Wraps POSIX descriptors in an exclusive-open scheme and gives path operations that respect it.
 * Open records each file in one process-wide table and takes a flock on it; MoveFile, CopyFile and
 * DeleteFile ask both through InUse before they touch a file. A second table holds refusals set
 * through the fault functions, which the changing operations consult ahead of the system call, so
 * a refused change leaves the disk as it was. Failures travel as errno values, are turned into the
 * err codes, and reach the caller through an optional error pointer. Each table has its own mutex
 * that is not recursive, so helpers that lock a table must not be called while it is held.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

namespace plat {

std::string ErrorText(int code) {
    switch (code) {
        case err::Success:
            return "The operation completed successfully.";
        case err::FileNotFound:
            return "The system cannot find the file specified.";
        case err::PathNotFound:
            return "The system cannot find the path specified.";
        case err::TooManyOpenFiles:
            return "The system cannot open the file.";
        case err::AccessDenied:
            return "Access is denied.";
        case err::InvalidHandle:
            return "The handle is invalid.";
        case err::NotEnoughMemory:
            return "Not enough storage is available to process this command.";
        case err::InvalidData:
            return "The data is invalid.";
        case err::SharingViolation:
            return "The process cannot access the file because it is being used by another process.";
        case err::HandleEof:
            return "Reached the end of the file.";
        case err::FileExists:
            return "The file exists.";
        case err::InvalidParameter:
            return "The parameter is incorrect.";
        case err::DiskFull:
            return "There is not enough space on the disk.";
        case err::InvalidName:
            return "The filename, directory name, or volume label syntax is incorrect.";
        case err::DirNotEmpty:
            return "The directory is not empty.";
        case err::AlreadyExists:
            return "Cannot create a file when that file already exists.";
        case err::FileCorrupt:
            return "The file or directory is corrupted and unreadable.";
        default:
            // Codes without a text of their own end here, err::Unknown among them: 1000 gives
            // "Unknown error 1000.".
            return "Unknown error " + std::to_string(code) + ".";
    }
}

// Maps by errno alone, so ENOENT is FileNotFound even when the directory is what is missing;
// OpenErrorFor makes that distinction. Values not listed, such as EIO, become Unknown.
int ErrorFromErrno(int e) {
    switch (e) {
        case 0:
            return err::Success;
        case ENOENT:
            return err::FileNotFound;
        case ENOTDIR:
            return err::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return err::AccessDenied;
        case EEXIST:
            return err::FileExists;
        case ENOSPC:
        case EDQUOT:
            return err::DiskFull;
        case EMFILE:
        case ENFILE:
            return err::TooManyOpenFiles;
        case EBADF:
            return err::InvalidHandle;
        case ENOMEM:
            return err::NotEnoughMemory;
        case EINVAL:
            return err::InvalidParameter;
        case ENAMETOOLONG:
            return err::InvalidName;
        case ENOTEMPTY:
            return err::DirNotEmpty;
        case EWOULDBLOCK:
            return err::SharingViolation;
        default:
            return err::Unknown;
    }
}

// Drops each 'b' and 't' wherever it stands, then compares what is left: "r+b" and "rb+" both
// become "r+" and give ReadWrite. A plain "w" or "a" opens for reading too, just as "w+" and "a+"
// do. On false, mode keeps its old value.
bool ParseOpenMode(const std::string& text, OpenMode& mode) {
    std::string t;
    for (char c : text)
        if (c != 'b' && c != 't') t += c;
    if (t == "r")
        mode = OpenMode::Read;
    else if (t == "r+")
        mode = OpenMode::ReadWrite;
    else if (t == "w+" || t == "w")
        mode = OpenMode::Create;
    else if (t == "a+" || t == "a")
        mode = OpenMode::Append;
    else
        return false;
    return true;
}

namespace {

// Files open through this layer in this process: canonical path -> handle, and back.
struct OpenTable {
    // Guards the three maps, which are filled and cleared together so that a handle is in all of
    // them or in none.
    std::mutex mutex;
    // Keyed by canonical path, so that two spellings of one file ("a.txt" and "./a.txt") meet in
    // the same entry.
    std::map<std::string, int> byPath;
    std::map<int, std::string> pathByHandle;
    // The path as the caller wrote it, which PathOf returns and the refusal checks start from.
    std::map<int, std::string> givenPathByHandle;
};
// Function-local so that files opened during static initialisation find it built.
OpenTable& Table() {
    static OpenTable t;
    return t;
}

// Gives "." for a name without a slash and "/" for an entry of the root, so the result can be
// passed to a system call as it is. A trailing slash is not skipped: "a/b/" gives "a/b".
std::string DirName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The canonical form of a path whose last component may not exist yet.
std::string CanonicalPath(const std::string& path) {
    char buffer[PATH_MAX];
    // An existing path is resolved whole. Otherwise the directory is resolved and the name put
    // back: with /w as current directory, a new "sub/n.txt" becomes "/w/sub/n.txt". If the
    // directory is missing too, the path comes back as given.
    if (::realpath(path.c_str(), buffer)) return buffer;
    if (::realpath(DirName(path).c_str(), buffer)) return std::string(buffer) + "/" + BaseName(path);
    return path;
}

// ---- Refusals set by tests (namespace fault)

// What an operation does to the file system, as far as a refusal tells them apart.
enum class Change {
    Write,   // data written into a file (or a file grown)
    Create,  // a new file or folder
    Modify,  // an existing file opened for writing, shortened, deleted or renamed
    Sync     // a file's data made durable
};

// The flag any mirrors whether roots has entries, so that the usual case of no refusals costs one
// atomic load, with no lock and no path resolution.
struct RefusalTable {
    std::mutex mutex;
    std::vector<std::pair<std::string, fault::Refusal>> roots;  // canonical paths
    std::atomic<bool> any{false};
};
RefusalTable& Refusals() {
    static RefusalTable t;
    return t;
}

// Compares whole path components: with root "/data/a", the path "/data/a/x" is under it but
// "/data/ab" is not, because the character after the prefix is 'b' and not '/'. A root ending in
// '/' already carries its separator.
bool Under(const std::string& path, const std::string& root) {
    if (path.compare(0, root.size(), root) != 0) return false;
    return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
}

// The error a refusal gives for this change of the path, or Success.
int RefusalFor(const std::string& path, Change change) {
    RefusalTable& t = Refusals();
    if (!t.any.load(std::memory_order_acquire)) return err::Success;
    const std::string canonical = CanonicalPath(path);
    std::lock_guard<std::mutex> lock(t.mutex);
    // Goes through the roots in the order they were set, and the first that refuses this kind of
    // change decides. A root that lets the change pass does not end the search: with SyncFails on
    // /a and DiskFull on /a/b, a write to /a/b/f passes the first and gets DiskFull from the
    // second.
    for (const auto& [root, refusal] : t.roots) {
        if (!Under(canonical, root)) continue;
        if (refusal == fault::Refusal::SyncFails) {
            if (change == Change::Sync) return err::Unknown;
            continue;
        }
        if (change == Change::Sync) continue;
        if (refusal == fault::Refusal::ReadOnly) return err::AccessDenied;
        // A full disk still allows Modify, so only Write and Create are refused here.
        if (change != Change::Modify) return err::DiskFull;
    }
    return err::Success;
}

std::string GivenPathOf(int handle);

// Locks the open table through GivenPathOf, so the caller must not hold that mutex. A handle that
// is not in the table has no path and is never refused.
int RefusalForHandle(int handle, Change change) {
    if (!Refusals().any.load(std::memory_order_acquire)) return err::Success;
    const std::string path = GivenPathOf(handle);
    return path.empty() ? err::Success : RefusalFor(path, change);
}

// The error for a path that could not be opened: a missing directory is PathNotFound.
int OpenErrorFor(const std::string& path, int e) {
    // For "/x/y/f" the result is PathNotFound when /x/y is missing and FileNotFound when only f
    // is. The errno value comes in as an argument because the directory check may overwrite errno.
    if (e == ENOENT && !fs::DirectoryExists(DirName(path))) return err::PathNotFound;
    return ErrorFromErrno(e);
}

bool OpenHere(const std::string& canonical) {
    std::lock_guard<std::mutex> lock(Table().mutex);
    return Table().byPath.count(canonical) != 0;
}

// True when another process holds the file (it cannot be locked exclusively now).
bool HeldElsewhere(const std::string& path) {
    // A flock belongs to one opening of the file, not to the process, so closing this descriptor
    // drops only the probe's own lock and leaves one taken by Open in force. A file that cannot be
    // opened counts as not held.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// The table is asked first, which saves the probe for files open here. The flock probe also
// notices a file held under another hard link, whose canonical path differs from the one in the
// table.
bool InUse(const std::string& path) {
    return OpenHere(CanonicalPath(path)) || HeldElsewhere(path);
}

// Callers may pass null when they do not want the code; all error reporting here goes through this
// check or through Refused.
void SetError(int* error, int code) {
    if (error) *error = code;
}

std::string GivenPathOf(int handle) {
    std::lock_guard<std::mutex> lock(Table().mutex);
    auto it = Table().givenPathByHandle.find(handle);
    return it == Table().givenPathByHandle.end() ? std::string() : it->second;
}

// Sets *error to the refusal of the change and returns true when there is one.
bool Refused(int refusal, int* error) {
    if (refusal == err::Success) return false;
    SetError(error, refusal);
    return true;
}

}  // namespace

namespace fault {

void Refuse(const std::string& path, Refusal refusal) {
    RefusalTable& t = Refusals();
    const std::string canonical = CanonicalPath(path);
    std::lock_guard<std::mutex> lock(t.mutex);
    // Removes an earlier refusal of the same path, so each path has at most one; the new one goes
    // to the end of the search order.
    std::erase_if(t.roots, [&](const auto& r) { return r.first == canonical; });
    t.roots.emplace_back(canonical, refusal);
    t.any.store(true, std::memory_order_release);
}

void Allow(const std::string& path) {
    RefusalTable& t = Refusals();
    const std::string canonical = CanonicalPath(path);
    std::lock_guard<std::mutex> lock(t.mutex);
    std::erase_if(t.roots, [&](const auto& r) { return r.first == canonical; });
    // Recomputed rather than cleared, because refusals of other paths may remain.
    t.any.store(!t.roots.empty(), std::memory_order_release);
}

}  // namespace fault

namespace file {

int Open(const std::string& path, OpenMode mode, int* error) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::ReadWrite:
            flags |= O_RDWR;
            break;
        case OpenMode::Create:
        case OpenMode::Append:
            flags |= O_RDWR | O_CREAT;
            break;
    }
    struct stat st;
    // Checked before opening because the system lets a directory be opened for reading. The result
    // also tells the refusal check whether this open would create a file or modify one.
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        SetError(error, err::AccessDenied);
        return -1;
    }
    // Opening for reading is never refused. Create on an existing file counts as Modify, so under
    // a DiskFull refusal it still opens while a new file does not.
    if (mode != OpenMode::Read && Refused(RefusalFor(path, exists ? Change::Modify : Change::Create), error))
        return -1;
    const std::string canonical = CanonicalPath(path);
    // Held from the lookup until the entry is made; otherwise two threads could both find the path
    // free and go on to open it.
    std::lock_guard<std::mutex> lock(Table().mutex);
    if (Table().byPath.count(canonical)) {
        SetError(error, err::SharingViolation);
        return -1;
    }
    // O_TRUNC is left out on purpose of the flags: it would empty the file before the lock below
    // is won.
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        SetError(error, OpenErrorFor(path, errno));
        return -1;
    }
    // Does not wait: a lock held through any other opening of the file makes this fail at once.
    // The lock goes away when the descriptor is closed, so Close needs no unlock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        SetError(error, err::SharingViolation);
        return -1;
    }
    // Emptying happens only once the file is ours, never under another holder.
    if (mode == OpenMode::Create && ::ftruncate(fd, 0) != 0) {
        // Kept before the close, which may change errno.
        const int e = errno;
        ::close(fd);
        SetError(error, ErrorFromErrno(e));
        return -1;
    }
    // Sets the starting position only; O_APPEND is not used, so after a Seek writes land at the
    // new position.
    if (mode == OpenMode::Append) ::lseek(fd, 0, SEEK_END);
    Table().byPath[canonical] = fd;
    Table().pathByHandle[fd] = canonical;
    Table().givenPathByHandle[fd] = path;
    SetError(error, err::Success);
    return fd;
}

void Close(int handle) {
    if (handle < 0) return;
    {
        // The entries go before the descriptor is closed. Once closed, its number can be handed to
        // another thread's Open, and erasing afterwards would remove that new file's entry. A
        // handle unknown to the table is simply closed.
        std::lock_guard<std::mutex> lock(Table().mutex);
        auto it = Table().pathByHandle.find(handle);
        if (it != Table().pathByHandle.end()) {
            Table().byPath.erase(it->second);
            Table().pathByHandle.erase(it);
            Table().givenPathByHandle.erase(handle);
        }
    }
    ::close(handle);
}

// Repeats until count bytes are in or the end is reached, since one read may deliver fewer. With
// 100 bytes left and count 4096 it reads 100, then 0, and returns true with *got at 100, so a
// short *got together with true means the end. After an error *got tells how much arrived before
// it.
bool Read(int handle, void* buffer, std::size_t count, std::size_t* got, int* error) {
    std::size_t total = 0;
    auto* p = static_cast<unsigned char*>(buffer);
    while (total < count) {
        const ssize_t n = ::read(handle, p + total, count - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (got) *got = total;
            SetError(error, ErrorFromErrno(errno));
            return false;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    if (got) *got = total;
    SetError(error, err::Success);
    return true;
}

bool Read_At(int handle, std::int64_t offset, void* buffer, std::size_t count) {
    std::size_t total = 0;
    auto* p = static_cast<unsigned char*>(buffer);
    while (total < count) {
        const ssize_t n =
            ::pread(handle, p + total, count - total, static_cast<off_t>(offset) + static_cast<off_t>(total));
        if (n < 0 && errno == EINTR) continue;
        // Reaching the end early is a failure here, unlike in Read, and the buffer may then be
        // partly filled.
        if (n <= 0) return false;
        total += static_cast<std::size_t>(n);
    }
    return true;
}

// Continues after a partial write from where it stopped. On failure, part of the data may already
// be in the file and the position has moved past it.
bool Write(int handle, const void* buffer, std::size_t count, int* error) {
    if (Refused(RefusalForHandle(handle, Change::Write), error)) return false;
    std::size_t total = 0;
    const auto* p = static_cast<const unsigned char*>(buffer);
    while (total < count) {
        const ssize_t n = ::write(handle, p + total, count - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrorFromErrno(errno));
            return false;
        }
        // A write that takes nothing would repeat forever, so it is reported as a full disk.
        if (n == 0) {
            SetError(error, err::DiskFull);
            return false;
        }
        total += static_cast<std::size_t>(n);
    }
    SetError(error, err::Success);
    return true;
}

std::int64_t Seek(int handle, std::int64_t distance, int origin) {
    // Any origin other than 0 or 1 counts from the end: distance -16 with origin 2 lands 16 bytes
    // before it.
    const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
    return ::lseek(handle, distance, whence);
}

std::int64_t Position(int handle) {
    return ::lseek(handle, 0, SEEK_CUR);
}

std::int64_t Size(int handle) {
    struct stat st;
    if (::fstat(handle, &st) != 0) return -1;
    return st.st_size;
}

bool Flush(int handle, int* error) {
    if (Refused(RefusalForHandle(handle, Change::Sync), error)) return false;
    // On success *error is left untouched, unlike in Read and Write, so look at it only after
    // false.
    if (::fsync(handle) == 0) return true;
    SetError(error, ErrorFromErrno(errno));
    return false;
}

void StartWriteBack(int handle, std::int64_t from, std::int64_t length) {
#if defined(SYNC_FILE_RANGE_WRITE)
    // A length of 0 is left out because the system call would take it as "up to the end of the
    // file". Where the call is not available the function does nothing.
    if (handle >= 0 && from >= 0 && length > 0)
        ::sync_file_range(handle, from, length, SYNC_FILE_RANGE_WRITE);
#endif
}

bool Truncate(int handle, std::int64_t length) {
    // Growing a file needs space and counts as Write, shortening it as Modify. For a 100-byte file
    // under a DiskFull refusal, a length of 200 is refused and 50 goes through.
    if (RefusalForHandle(handle, length <= Size(handle) ? Change::Modify : Change::Write) != err::Success)
        return false;
    return ::ftruncate(handle, length) == 0;
}

std::string PathOf(int handle) {
    return GivenPathOf(handle);
}

int OpenCount() {
    std::lock_guard<std::mutex> lock(Table().mutex);
    return static_cast<int>(Table().byPath.size());
}

}  // namespace file

namespace fs {

std::string CurrentDirectory() {
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer)) return ".";
    return buffer;
}

// Applies to the whole process, so relative paths used by other threads change their meaning too.
bool SetCurrentDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

bool FileExists(const std::string& path) {
    struct stat st;
    // Follows symbolic links: a link to a regular file counts, a dangling link or a device does
    // not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDirectory(const std::string& path, int* error) {
    // An existing directory skips the refusal, so the caller hears AlreadyExists from the mkdir
    // below.
    if (!DirectoryExists(path) && Refused(RefusalFor(path, Change::Create), error)) return false;
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    SetError(error, errno == EEXIST ? err::AlreadyExists : OpenErrorFor(path, errno));
    return false;
}

// Works from the top down by recursion: "/a/b/c/" is trimmed, "/a/b" is ensured first, then c is
// made. It stops at the first parent that exists. An empty path stands for the current directory
// and succeeds. After a failure, parents already made stay.
bool ForceDirectories(const std::string& path) {
    if (path.empty() || DirectoryExists(path)) return true;
    // Without the trimming, DirName("a/b/") would give "a/b", the same directory again instead of
    // its parent.
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::string parent = DirName(trimmed);
    if (parent != trimmed && !ForceDirectories(parent)) return false;
    if (RefusalFor(trimmed, Change::Create) != err::Success) return false;
    // Looks again after a failed mkdir, because another process may have made the directory in the
    // meantime.
    return ::mkdir(trimmed.c_str(), 0755) == 0 || DirectoryExists(trimmed);
}

bool RemoveDirectory(const std::string& path, int* error) {
    if (Refused(RefusalFor(path, Change::Modify), error)) return false;
    if (::rmdir(path.c_str()) == 0) return true;
    SetError(error, ErrorFromErrno(errno));
    return false;
}

bool SyncDirectory(const std::string& path) {
    // An empty path means the current directory, which fits a bare file name with no directory
    // part.
    const int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool DeleteFile(const std::string& path, int* error) {
    if (DirectoryExists(path)) {
        SetError(error, err::AccessDenied);
        return false;
    }
    // These checks apply only to an existing file; a missing one goes on to unlink, whose error
    // says whether the file or its directory is absent.
    if (FileExists(path) && InUse(path)) {
        SetError(error, err::SharingViolation);
        return false;
    }
    if (FileExists(path) && Refused(RefusalFor(path, Change::Modify), error)) return false;
    if (::unlink(path.c_str()) == 0) return true;
    SetError(error, OpenErrorFor(path, errno));
    return false;
}

namespace {

// Opening the target empties it, so callers must have checked both files for use and refusals
// before. The output descriptor is not in the open table, which means the Write used below finds
// no refusal for it.
bool CopyContents(const std::string& from, const std::string& to, int* error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        SetError(error, OpenErrorFor(from, errno));
        return false;
    }
    // Taken before the first read, since reading may itself change the access time that is copied
    // at the end.
    struct stat st;
    ::fstat(in, &st);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        SetError(error, OpenErrorFor(to, errno));
        ::close(in);
        return false;
    }
    // Copies in pieces of 65536 bytes: a file of 150000 bytes goes over as 65536, 65536 and 18928.
    std::vector<unsigned char> buffer(1 << 16);
    bool ok = true;
    int code = err::Success;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            code = ErrorFromErrno(errno);
            break;
        }
        if (n == 0) break;
        if (!file::Write(out, buffer.data(), static_cast<std::size_t>(n), &code)) {
            ok = false;
            break;
        }
    }
    // The data must be on the disk before success is reported, because MoveFile deletes the source
    // next.
    if (ok && ::fsync(out) != 0) {
        ok = false;
        code = ErrorFromErrno(errno);
    }
    ::close(in);
    // A close can still report a write error; an error met earlier keeps its code.
    if (::close(out) != 0 && ok) {
        ok = false;
        code = ErrorFromErrno(errno);
    }
    // A partial target is removed, so a failed copy leaves no file that looks complete. What the
    // target held before is lost by then.
    if (!ok) {
        ::unlink(to.c_str());
        SetError(error, code);
        return false;
    }
    // Keep the source's modification time, as a copy on the original platform does.
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, to.c_str(), times, 0);
    return true;
}

}  // namespace

bool MoveFile(const std::string& from, const std::string& to, bool replace, int* error) {
    if (!FileExists(from)) {
        SetError(error, OpenErrorFor(from, ENOENT));
        return false;
    }
    if (InUse(from)) {
        SetError(error, err::SharingViolation);
        return false;
    }
    // A rename would silently replace an existing target, even one that is open, so both cases are
    // settled first. A directory as target passes with replace set, and then the rename itself
    // fails.
    if (FileExists(to) || DirectoryExists(to)) {
        if (!replace) {
            SetError(error, err::AlreadyExists);
            return false;
        }
        if (InUse(to)) {
            SetError(error, err::SharingViolation);
            return false;
        }
    }
    // Renaming needs no space, so both ends count as Modify: a DiskFull refusal lets the move
    // through, ReadOnly on either side stops it.
    if (Refused(RefusalFor(from, Change::Modify), error) || Refused(RefusalFor(to, Change::Modify), error))
        return false;
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    // Only EXDEV, a target on another file system, leads to the copy below; other errors end the
    // move with the source in place.
    if (errno != EXDEV) {
        SetError(error, OpenErrorFor(to, errno));
        return false;
    }
    // Another disk: copy, then remove the source only once the copy is complete.
    if (!CopyContents(from, to, error)) return false;
    ::unlink(from.c_str());
    return true;
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists, int* error) {
    if (!FileExists(from)) {
        SetError(error, OpenErrorFor(from, ENOENT));
        return false;
    }
    // Open locks exclusively even for reading, so a source that is merely being read through this
    // layer cannot be copied either.
    if (InUse(from) || (FileExists(to) && InUse(to))) {
        SetError(error, err::SharingViolation);
        return false;
    }
    if (failIfExists && (FileExists(to) || DirectoryExists(to))) {
        SetError(error, err::FileExists);
        return false;
    }
    // Only the target is asked, as reading the source is never refused.
    if (Refused(RefusalFor(to, Change::Write), error)) return false;
    return CopyContents(from, to, error);
}

bool MatchesMask(const std::string& name, const std::string& mask) {
    // "*.*" must also match names without a dot, such as "README", which fnmatch would reject.
    if (mask == "*" || mask == "*.*") return true;
    // Takes a single mask; a ';' is an ordinary character here. Without FNM_NOESCAPE a backslash
    // would escape the next character.
    return ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

std::vector<FoundFile> FindFiles(const std::string& directory, const std::string& mask) {
    std::vector<FoundFile> found;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    // A directory that cannot be read gives the same empty list as one without matches.
    if (!dir) return found;
    while (struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesMask(name, mask)) continue;
        struct stat st;
        // Skips entries that vanished since they were listed and links whose target is missing.
        if (::stat(Join(directory, name).c_str(), &st) != 0) continue;
        found.push_back({name, static_cast<std::int64_t>(st.st_size), S_ISDIR(st.st_mode),
                         static_cast<std::int64_t>(st.st_mtime), static_cast<std::int64_t>(st.st_atime)});
    }
    ::closedir(dir);
    // The order in which the system lists entries is not defined. This one compares bytes, so "B"
    // comes before "a".
    std::sort(found.begin(), found.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.Name < b.Name; });
    return found;
}

std::string ResolvedPath(const std::string& path) {
    char buffer[PATH_MAX];
    if (path.empty() || !::realpath(path.c_str(), buffer)) return "";
    return buffer;
}

bool IsWithin(const std::string& root, const std::string& path) {
    if (root.empty() || path.empty()) return false;
    if (path == root) return true;
    // The added slash keeps "/a/bc" from counting as inside "/a/b". The test is on text alone, so
    // both paths must already be resolved, for example by ResolvedPath.
    const std::string prefix = root.back() == '/' ? root : root + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

std::int64_t FileSize(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return -1;
    return st.st_size;
}

bool SetAccessTime(const std::string& path, std::int64_t seconds) {
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = 0;
    times[1].tv_sec = 0;
    // UTIME_OMIT leaves the modification time as it is.
    times[1].tv_nsec = UTIME_OMIT;
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

bool SetReadOnly(const std::string& path, bool readOnly) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    mode_t mode = st.st_mode & 07777;
    // Turning read-only off gives write permission back to the owner only: 0664 becomes 0444 and
    // then 0644.
    mode = readOnly ? (mode & ~0222) : (mode | 0200);
    return ::chmod(path.c_str(), mode) == 0;
}

std::string Join(const std::string& directory, const std::string& name) {
    // Adding a slash to an empty directory would turn a relative name into one at the root.
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

std::int64_t FreeSpace(const std::string& path) {
    struct statvfs st;
    if (::statvfs(path.c_str(), &st) != 0) return -1;
    // Counts the blocks open to ordinary users, without those reserved for the super-user: 1000
    // blocks of 4096 bytes give 4096000. The casts make the product 64 bits wide.
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

bool RemoveTree(const std::string& path) {
    struct stat st;
    // Uses lstat so that a symbolic link is deleted itself and the tree it points to is left
    // alone. A path that is already gone counts as success.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
    ::chmod(path.c_str(), 0755);
    bool ok = true;
    if (DIR* dir = ::opendir(path.c_str())) {
        while (struct dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            // The recursive call stands first so that it runs even after a failure; as much as
            // possible is deleted and the result still turns false.
            ok = RemoveTree(Join(path, name)) && ok;
        }
        ::closedir(dir);
    }
    return ::rmdir(path.c_str()) == 0 && ok;
}

std::string MakeTempDirectory(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/" + prefix + "XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable copy with its own
    // terminating zero.
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    // An empty result means that no directory was made.
    if (!::mkdtemp(buffer.data())) return std::string();
    return buffer.data();
}

}  // namespace fs

}  // namespace plat
