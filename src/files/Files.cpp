#include "files/Files.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

Files FileStore;

namespace {
constexpr int RetryCount = 10;
constexpr int RetryDelayMs = 200;
}  // namespace

Files::Files() { FinalNames.fill("#"); }

Files::~Files() = default;

void Files::enter_open_table(int handle, const std::string& text) {
    for (int i = 0; i < OpenSlots; ++i) {
        if (OpenHandles[i] == 0) {
            // Handles are stored one higher so that handle 0 never reads as a free slot.
            OpenHandles[i] = handle + 1;
            OpenTexts[i] = text;
            ++OpenCount;
            return;
        }
    }
}

void Files::leave_open_table(int handle) {
    for (int i = 0; i < OpenSlots; ++i) {
        if (OpenHandles[i] == handle + 1) {
            OpenHandles[i] = 0;
            OpenTexts[i].clear();
            --OpenCount;
            return;
        }
    }
}

int Files::safe_open(const std::string& context, const std::string& fileName, const std::string& mode) {
    plat::Lock lock(FileLock);
    plat::OpenMode openMode;
    if (!plat::ParseOpenMode(mode, openMode)) {
        log_access_error("CreateFile ", fileName, plat::err::InvalidParameter, context);
        return -1;
    }
    int error = 0;
    for (int attempt = 0; attempt < RetryCount; ++attempt) {
        const int handle = plat::file::Open(fileName, openMode, &error);
        if (handle >= 0) {
            enter_open_table(handle, context + " , " + mode + " , " + fileName);
            return handle;
        }
        if (error != plat::err::SharingViolation) break;
        plat::Sleep(RetryDelayMs);
    }
    const bool silent = error == plat::err::FileNotFound ||
                        (openMode == plat::OpenMode::Create && error == plat::err::AlreadyExists);
    if (!silent) log_access_error("CreateFile ", fileName, error, context);
    return -1;
}

void Files::safe_close(int handle) {
    if (handle < 0) return;
    plat::Lock lock(FileLock);
    leave_open_table(handle);
    plat::file::Close(handle);
}

bool Files::safe_read(const std::string& context, void* buffer, std::size_t elementSize, std::size_t count,
                      int handle) {
    const std::size_t wanted = elementSize * count;
    std::size_t got = 0;
    int error = 0;
    const std::int64_t start = plat::file::Position(handle);
    if (!plat::file::Read(handle, buffer, wanted, &got, &error)) {
        log_access_error("ReadFile ", "", error, context);
        return false;
    }
    // A short read is a failure: the caller would otherwise use a partly filled buffer.
    if (got < wanted) {
        if (start >= 0) plat::file::Seek(handle, start, 0);
        return false;
    }
    return wanted > 0;
}

bool Files::safe_write(const std::string& context, const void* buffer, std::size_t elementSize,
                       std::size_t count, int handle) {
    int error = 0;
    if (handle < 0 || !plat::file::Write(handle, buffer, elementSize * count, &error)) {
        log_access_error("WriteFile ", "", handle < 0 ? plat::err::InvalidHandle : error, context);
        return false;
    }
    return true;
}

std::int64_t Files::safe_seek(int handle, std::int64_t distance, int origin) {
    return plat::file::Seek(handle, distance, origin);
}

std::int64_t Files::safe_size(int handle) { return plat::file::Size(handle); }

bool Files::safe_eof(int handle) { return plat::file::Position(handle) >= plat::file::Size(handle); }

bool Files::safe_exists(const std::string& context, const std::string& fileName) {
    plat::Lock lock(FileLock);
    int error = 0;
    for (int attempt = 0; attempt < RetryCount; ++attempt) {
        const int handle = plat::file::Open(fileName, plat::OpenMode::Read, &error);
        if (handle >= 0) {
            plat::file::Close(handle);
            return true;
        }
        if (error != plat::err::SharingViolation) break;
        plat::Sleep(RetryDelayMs);
    }
    if (error != plat::err::FileNotFound && error != plat::err::PathNotFound)
        log_access_error("FileExist ", fileName, error, context);
    return false;
}

int Files::safe_access(const std::string& fileName) {
    plat::Lock lock(FileLock);
    int error = 0;
    const int handle = plat::file::Open(fileName, plat::OpenMode::Read, &error);
    if (handle < 0) return error;
    plat::file::Close(handle);
    return 0;
}

bool Files::safe_delete(const std::string& context, const std::string& fileName) {
    plat::Lock lock(FileLock);
    int error = 0;
    for (int attempt = 0; attempt < RetryCount; ++attempt) {
        if (plat::fs::DeleteFile(fileName, &error)) return true;
        if (error == plat::err::FileNotFound || error == plat::err::PathNotFound) return true;
        if (error != plat::err::SharingViolation) break;
        plat::Sleep(RetryDelayMs);
    }
    log_access_error("DeleteFile ", fileName, error, context);
    return false;
}

bool Files::safe_copy(const std::string& source, const std::string& target, const std::string& context,
                      bool noLog) {
    plat::Lock lock(FileLock);
    int error = 0;
    for (int attempt = 0; attempt < RetryCount; ++attempt) {
        if (plat::fs::CopyFile(source, target, false, &error)) return true;
        if (error != plat::err::SharingViolation && error != plat::err::AccessDenied) break;
        plat::Sleep(RetryDelayMs);
    }
    if (!noLog) {
        CopyTarget = target;
        log_access_error("CopyFile ", source, error, context);
    }
    return false;
}

void Files::log_access_error(const std::string& operation, const std::string& fileName, int errorCode,
                             const std::string& context) {
    plat::Lock fileLock(FileLock);
    plat::Lock logLock(LogLock);
    const plat::DateTimeParts t = plat::Clock::LocalNow();
    std::string entry = Sprintf("%02d.%02d.%04d %02d:%02d:%02d  ", t.Day, t.Month, t.Year, t.Hour, t.Minute, t.Second);
    entry += operation + fileName;
    if (!CopyTarget.empty() && operation == "CopyFile ") entry += " -> " + CopyTarget;
    entry += "  " + plat::ErrorText(errorCode) + "  " + context + "\r\n";
    for (int i = 0; i < OpenSlots; ++i)
        if (OpenHandles[i] != 0) entry += "    " + OpenTexts[i] + "\r\n";
    const std::string dir = Form1 ? Form1->ProgramDir : plat::fs::CurrentDirectory() + "/";
    int error = 0;
    const int handle = plat::file::Open(dir + "FileAccessErrors.LOG", plat::OpenMode::Append, &error);
    if (handle >= 0) {
        plat::file::Write(handle, entry.data(), entry.size(), &error);
        plat::file::Close(handle);
    }
    if (Form1) Form1->AccessErrorPending = 1;
}
