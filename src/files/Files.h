// The program's file service: every file is opened, read, written, moved, copied, deleted and
// tested through the one instance FileStore, which logs failures with the caller's context.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Sync.h"

class Files {
public:
    Files();
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    // ---- File-access layer (handles are -1 when a file cannot be opened)
    int safe_open(const std::string& context, const std::string& fileName, const std::string& mode);
    void safe_close(int handle);
    bool safe_read(const std::string& context, void* buffer, std::size_t elementSize, std::size_t count,
                   int handle);
    bool safe_write(const std::string& context, const void* buffer, std::size_t elementSize, std::size_t count,
                    int handle);
    std::int64_t safe_seek(int handle, std::int64_t distance, int origin);
    std::int64_t safe_size(int handle);
    bool safe_eof(int handle);
    bool safe_exists(const std::string& context, const std::string& fileName);
    int safe_access(const std::string& fileName);
    bool safe_delete(const std::string& context, const std::string& fileName);
    bool safe_copy(const std::string& source, const std::string& target, const std::string& context, bool noLog);

    // Appends one entry to "FileAccessErrors.LOG" in the program directory.
    void log_access_error(const std::string& operation, const std::string& fileName, int errorCode,
                          const std::string& context);

    // ---- State of the file layer
    static constexpr int OpenSlots = 200;
    plat::CriticalSection LogLock;
    plat::CriticalSection FileLock;
    std::array<std::int32_t, OpenSlots> OpenHandles{};
    std::array<std::string, OpenSlots> OpenTexts;
    std::int32_t OpenCount = 0;
    std::string CopyTarget;

    // ---- Temporary data files per type (0 IWV .. 20 STA)
    std::array<std::string, 50> FinalNames;
    std::array<std::uint8_t, 30> TMPStarted{};

private:
    void enter_open_table(int handle, const std::string& text);
    void leave_open_table(int handle);
};

extern Files FileStore;
