// The file-access layer of the file store: guarded opens, closes, tests, moves, copies and
// deletes with the sharing-violation retry, unguarded reads and writes on open handles, and the
// access-error log.
#include <limits>

#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

constexpr int RetryCount = 10;
constexpr int RetryDelayMs = 200;
constexpr const char* LogName = "FileAccessErrors.LOG";
constexpr const char* NoFileInfo = "No file info";

struct ErrorTextEntry {
    int Code;
    const char* Text;
};

// The texts the log gives for the system's error codes.
constexpr ErrorTextEntry ErrorTexts[] = {
    {2, "The system cannot find the file specified."},
    {3, "The system cannot find the path specified."},
    {4, "The system cannot open the file. Too many open files!"},
    {5, "Access is denied."},
    {6, "The handle is invalid."},
    {13, "The data is invalid."},
    {15, "The system cannot find the drive specified."},
    {16, "The directory cannot be removed."},
    {17, "The system cannot move the file to a different disk drive."},
    {18, "There are no more files."},
    {19, "The media is write protected."},
    {32, "The process cannot access the file because it is being used by another process."},
    {33, "The process cannot access the file because another process has locked a portion of the file."},
    {38, "Reached the end of the file."},
    {39, "The disk is full."},
    {80, "The file exists."},
    {82, "The directory or file cannot be created."},
    {108, "The disk is in use or locked by another process."},
    {110, "The system cannot open the device or file specified."},
    {112, "There is not enough space on the disk."},
    {123, "The filename, directory name, or volume label syntax is incorrect."},
    {145, "The directory is not empty."},
    {148, "The path specified cannot be used at this time."},
    {161, "The specified path is invalid."},
    {167, "Unable to lock a region of a file."},
    {183, "Cannot create a file when that file already exists."},
    {303, "The file cannot be opened because it is in the process of being deleted."},
    {1392, "The file or directory is corrupted and unreadable."},
};

const char* Log_Error_Text(int code) {
    for (const ErrorTextEntry& e : ErrorTexts)
        if (e.Code == code) return e.Text;
    return "";
}

const char* Operation_Word(int operation) {
    switch (operation) {
        case FOP_OPEN:
            return "CreateFile ";
        case FOP_MOVE:
            return "MoveFileEx ";
        case FOP_WRITE:
            return "WriteFile ";
        case FOP_READ:
            return "ReadFile ";
        case FOP_EXISTS:
            return "FileExist ";
        case FOP_DELETE:
            return "DeleteFile ";
        case FOP_COPY:
            return "CopyFile ";
        default:
            return "";
    }
}

// The code of the last failure this thread's file operations logged.
thread_local int LastFailure = 0;

std::string Directory_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? Program_Directory() : path.substr(0, slash + 1);
}

// Opens for a test that the file could be read: opened and closed at once, outside the table.
int Try_Read_Open(const std::string& fileName) {
    int error = 0;
    const int handle = plat::file::Open(fileName, plat::OpenMode::Read, &error);
    if (handle < 0) return error;
    plat::file::Close(handle);
    return plat::err::Success;
}

}  // namespace

template <class Attempt>
int Files::retry(Attempt attempt, int retryOn, int alsoRetryOn) {
    int error = attempt();
    for (int n = 0;
         n < RetryCount && error != plat::err::Success && (error == retryOn || error == alsoRetryOn); ++n) {
        // The lock is let go while waiting, so that the thread holding the busy file can close
        // it and the program's other file operations are not held up for seconds.
        FileLock.Leave();
        plat::Sleep(RetryDelayMs);
        FileLock.Enter();
        error = attempt();
    }
    return error;
}

int Files::safe_open(const std::string& context, const std::string& fileName, const std::string& mode) {
    plat::Lock lock(FileLock);
    int error = 0;
    const int handle = open_tracked(context, fileName, mode, error);
    if (handle < 0 && error != plat::err::FileNotFound) log_access_error(error, fileName, FOP_OPEN, context);
    return handle;
}

int Files::safe_open_existing(const std::string& context, const std::string& fileName) {
    plat::Lock lock(FileLock);
    int error = 0;
    const int handle = open_tracked(context, fileName, "rb", error);
    if (handle < 0 && error != plat::err::FileNotFound && error != plat::err::PathNotFound)
        log_access_error(error, fileName, FOP_EXISTS, context);
    return handle;
}

int Files::open_tracked(const std::string& context, const std::string& fileName, const std::string& mode,
                        int& error) {
    plat::OpenMode openMode;
    if (!plat::ParseOpenMode(mode, openMode)) {
        error = plat::err::InvalidParameter;
        return -1;
    }
    int handle = -1;
    error = retry(
        [&] {
            int e = 0;
            handle = plat::file::Open(fileName, openMode, &e);
            return handle >= 0 ? plat::err::Success : e;
        },
        plat::err::SharingViolation);
    if (handle < 0) return -1;
    // The first free slot; with every slot taken the last one is reused, so an open is never
    // refused for the table's sake.
    int slot = OpenSlots - 1;
    for (int i = 0; i < OpenSlots - 1; ++i) {
        if (OpenHandles[i] == 0) {
            slot = i;
            break;
        }
    }
    // Handles are stored one higher so that a handle 0 never reads as a free slot.
    if (OpenHandles[slot] == 0) ++OpenCount;
    OpenHandles[slot] = handle + 1;
    OpenTexts[slot] = context + " , " + mode + " , " + fileName;
    return handle;
}

void Files::safe_close(int handle) {
    if (handle < 0) return;
    plat::Lock lock(FileLock);
    for (int i = 0; i < OpenSlots; ++i) {
        if (OpenHandles[i] == handle + 1) {
            OpenHandles[i] = 0;
            --OpenCount;
            break;
        }
    }
    plat::file::Close(handle);
}

bool Files::safe_read(const std::string& context, void* buffer, std::size_t elementSize, std::size_t count,
                      int handle) {
    std::size_t wanted = 0;
    if (__builtin_mul_overflow(elementSize, count, &wanted) ||
        wanted > static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max())) {
        log_access_error(plat::err::InvalidParameter, NoFileInfo, FOP_READ, context);
        return false;
    }
    const std::int64_t position = plat::file::Position(handle);
    const std::int64_t size = plat::file::Size(handle);
    if (position < 0 || size < 0) {
        log_access_error(plat::err::InvalidHandle, NoFileInfo, FOP_READ, context);
        return false;
    }
    // Fewer bytes left than asked for (the end of the file among them): a failure that reads
    // nothing, so a caller never goes on with a half-filled record.
    if (wanted == 0 || size - position < static_cast<std::int64_t>(wanted)) return false;
    std::size_t got = 0;
    int error = 0;
    if (!plat::file::Read(handle, buffer, wanted, &got, &error)) {
        log_access_error(error, NoFileInfo, FOP_READ, context);
        return false;
    }
    if (got < wanted) {
        plat::file::Seek(handle, position, 0);
        return false;
    }
    return true;
}

bool Files::safe_write(const std::string& context, const void* buffer, std::size_t elementSize,
                       std::size_t count, int handle) {
    std::size_t wanted = 0;
    int error = plat::err::InvalidParameter;
    if (!__builtin_mul_overflow(elementSize, count, &wanted) &&
        plat::file::Write(handle, buffer, wanted, &error))
        return true;
    // The log names no file for a write; the full disk is told of with the file's directory.
    if (error == plat::err::DiskFull) Backlog.Note_Disk_Full(Directory_Of(plat::file::PathOf(handle)), false);
    log_access_error(error, NoFileInfo, FOP_WRITE, context);
    return false;
}

std::int64_t Files::safe_seek(int handle, std::int64_t distance, int origin) {
    return plat::file::Seek(handle, distance, origin);
}

std::int64_t Files::safe_size(int handle) {
    return plat::file::Size(handle);
}

bool Files::safe_eof(int handle) {
    return plat::file::Position(handle) >= plat::file::Size(handle);
}

bool Files::safe_flush(const std::string& context, int handle) {
    int error = plat::err::InvalidHandle;
    if (plat::file::Flush(handle, &error)) return true;
    if (error == plat::err::DiskFull) Backlog.Note_Disk_Full(Directory_Of(plat::file::PathOf(handle)), false);
    log_access_error(error, NoFileInfo, FOP_WRITE, context);
    return false;
}

bool Files::safe_truncate(const std::string& context, int handle, std::int64_t length) {
    if (plat::file::Truncate(handle, length)) return true;
    log_access_error(handle < 0 ? plat::err::InvalidHandle : plat::err::Unknown, NoFileInfo, FOP_WRITE,
                     context);
    return false;
}

bool Files::safe_exists(const std::string& context, const std::string& fileName) {
    plat::Lock lock(FileLock);
    const int error = retry([&] { return Try_Read_Open(fileName); }, plat::err::SharingViolation);
    if (error == plat::err::Success) return true;
    if (error != plat::err::FileNotFound && error != plat::err::PathNotFound)
        log_access_error(error, fileName, FOP_EXISTS, context);
    return false;
}

int Files::safe_access(const std::string& fileName) {
    plat::Lock lock(FileLock);
    return Try_Read_Open(fileName);
}

bool Files::safe_delete(const std::string& context, const std::string& fileName) {
    plat::Lock lock(FileLock);
    const int error = retry(
        [&] {
            int e = 0;
            return plat::fs::DeleteFile(fileName, &e) ? plat::err::Success : e;
        },
        plat::err::SharingViolation);
    if (error == plat::err::Success || error == plat::err::FileNotFound) return true;
    log_access_error(error, fileName, FOP_DELETE, context);
    return false;
}

bool Files::safe_move(const std::string& source, const std::string& target, const std::string& context,
                      std::uint8_t quiet) {
    return transfer_file(source, target, context, quiet, FOP_MOVE);
}

bool Files::safe_copy(const std::string& source, const std::string& target, const std::string& context,
                      std::uint8_t quiet) {
    return transfer_file(source, target, context, quiet, FOP_COPY);
}

bool Files::transfer_file(const std::string& source, const std::string& target, const std::string& context,
                          std::uint8_t quiet, int operation) {
    plat::Lock lock(FileLock);
    // Both replace an existing target; a denied access is waited out like a sharing violation,
    // since a target being scanned or copied elsewhere refuses for a moment.
    const int error = retry(
        [&] {
            int e = 0;
            const bool done = operation == FOP_MOVE ? plat::fs::MoveFile(source, target, true, &e)
                                                    : plat::fs::CopyFile(source, target, false, &e);
            return done ? plat::err::Success : e;
        },
        plat::err::SharingViolation, plat::err::AccessDenied);
    if (error == plat::err::Success) return true;
    CopyTarget = target;
    log_access_error(error, source, operation, context, quiet);
    return false;
}

int Files::last_failure() {
    return LastFailure;
}

void Files::log_access_error(int errorCode, const std::string& fileName, int operation,
                             const std::string& context, std::uint8_t quiet) {
    plat::Lock fileLock(FileLock);
    LastFailure = errorCode;
    if (errorCode == plat::err::DiskFull && fileName != NoFileInfo)
        Backlog.Note_Disk_Full(
            Directory_Of(operation == FOP_MOVE || operation == FOP_COPY ? CopyTarget : fileName), false);
    if (quiet) return;
    const std::string files = operation == FOP_MOVE || operation == FOP_COPY
                                  ? "Files: " + fileName + " -->> " + CopyTarget
                                  : "File: " + fileName;
    append_log_entry(files,
                     std::string(Operation_Word(operation)) +
                         Sprintf("Error Message (Code=%d): ", errorCode) + Log_Error_Text(errorCode),
                     context);
}

void Files::log_file_event(const std::string& fileName, const std::string& target, const std::string& message,
                           const std::string& context) {
    plat::Lock fileLock(FileLock);
    append_log_entry(target.empty() ? "File: " + fileName : "Files: " + fileName + " -->> " + target, message,
                     context);
}

void Files::append_log_entry(const std::string& files, const std::string& message,
                             const std::string& context) {
    plat::Lock logLock(LogLock);
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    std::string entry = std::string(76, '_') + "\r\n";
    entry += Sprintf("Entry Time / Date: %02d:%02d:%02d / %02d.%02d.%04d\r\n", t.Hour, t.Minute, t.Second,
                     t.Day, t.Month, t.Year);
    entry += files + "\r\n";
    entry += message + "\r\n";
    entry += "Routine: " + context + "\r\n";
    entry += "Open Files:\r\n";
    entry += std::string(46, '-') + "\r\n";
    for (int i = 0; i < OpenSlots; ++i)
        if (OpenHandles[i] != 0) entry += OpenTexts[i] + "\r\n";
    write_log_text(entry);
    Current_Settings().AccessErrorPending = 1;
}

void Files::write_log_text(const std::string& text) {
    std::string all = Backlog.Waiting_Log_Text();
    if (Backlog.Lost_Log_Entries() > 0)
        all += Sprintf("Not written: %lld entries of this log, while it could not be written\r\n",
                       static_cast<long long>(Backlog.Lost_Log_Entries()));
    const bool waiting = !all.empty();
    all += text;
    if (all.empty()) return;
    // The log is opened outside the table. An entry that cannot be appended waits for the next
    // one, or for the clock's retry, so that the log keeps every entry in its order; the warning
    // is raised all the same, so that the operator learns of the failure.
    const std::string path = Program_Directory() + LogName;
    int error = 0;
    const int handle = plat::file::Open(path, plat::OpenMode::Append, &error);
    bool written = handle >= 0;
    if (written) {
        const std::int64_t length = plat::file::Size(handle);
        written = plat::file::Write(handle, all.data(), all.size(), &error);
        // Never half an entry: a disk that took part of the text is given it back.
        if (!written && length >= 0) plat::file::Truncate(handle, length);
        plat::file::Close(handle);
    }
    if (written) {
        if (waiting) Backlog.Log_Written();
        return;
    }
    if (error == plat::err::DiskFull) Backlog.Note_Disk_Full(Program_Directory(), false);
    if (!text.empty()) Backlog.Keep_Log_Entry(text);
}
