// Helpers shared by the file-store tests: the access-error log of the test's program directory,
// and a limit on file sizes that makes writes fail.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace filetest {

inline std::string LogPath() {
    return testsupport::ProgramDir() + "FileAccessErrors.LOG";
}

inline std::string ReadLog() {
    return testsupport::ReadFileBytes(LogPath());
}

// The log's entries, each without its leading underscore line.
inline std::vector<std::string> LogEntries() {
    const std::string log = ReadLog();
    const std::string separator = std::string(76, '_') + "\r\n";
    std::vector<std::string> entries;
    for (std::size_t at = log.find(separator); at != std::string::npos;) {
        const std::size_t next = log.find(separator, at + separator.size());
        entries.push_back(log.substr(at + separator.size(), next == std::string::npos
                                                                ? std::string::npos
                                                                : next - at - separator.size()));
        at = next;
    }
    return entries;
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Lets the process write files only up to a size while it lives: a write beyond fails as on a
// full disk (root is refused nothing by permissions).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::size_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

// The last log entry that names the file (alone or as the source or target of a move), empty when
// there is none.
inline std::string EntryFor(const std::string& path) {
    std::string found;
    for (const std::string& e : LogEntries())
        if (Contains(e, path + "\r\n") || Contains(e, path + " -->> ")) found = e;
    return found;
}

}  // namespace filetest
