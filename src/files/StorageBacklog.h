// What waits in memory because a disk refused it, and what was lost beyond the memory kept for
// it: the batches of the growing temporary files (mirrored here from Files::PendingBatches, so
// that the clock, the status bar and the end of the program read them without the type locks),
// the entries of the access-error log that could not be appended, and the full disk that the user
// is told of.
//
// Bounds: a product's waiting batch holds at most PendingBatchLimit bytes of records (8 MiB) and
// all products together at most WaitingSamplesLimit (64 MiB). At one sample a second the share of
// one product holds about 35 hours of 14 brightness temperatures (65-byte records), 47 hours of
// housekeeping (49 bytes), 9 hours of level-0 samples of 14 channels (256 bytes), and 22,000
// temperature profiles of 93 levels. A batch beyond the bounds is dropped: its samples are
// counted, logged and shown, never lost in silence. Log entries wait up to WaitingLogLimit bytes
// (1 MiB, a few thousand entries); those beyond are counted, and the count is written into the
// log with the waiting entries.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "files/TemporaryFiles.h"
#include "platform/Sync.h"

class Files;

constexpr std::size_t WaitingSamplesLimit = std::size_t(64) << 20;
constexpr std::size_t WaitingLogLimit = std::size_t(1) << 20;

// The full disk the user is told of: set by the first refusal for lack of space, kept until
// nothing waits any longer.
struct Disk_Full_Notice {
    bool Active = false;
    std::string Directory;      // where the waiting data goes, ending in "/"
    std::uint32_t Episode = 0;  // counts the times the disk was found full
};

class Storage_Backlog {
  public:
    // ---- Samples of the temporary files, per TMP_File_Type
    // The type's waiting batch as it now stands (called under the type's lock).
    void Publish(int type, std::int64_t samples, std::size_t bytes);
    std::int64_t Waiting_Samples(int type) const;
    std::int64_t Waiting_Samples() const;  // of all types
    std::size_t Waiting_Bytes() const;     // of all types
    // True when a type whose batch holds `held` bytes may keep `more`: within its share and
    // within the bound of all types.
    bool Room_For(int type, std::size_t held, std::size_t more) const;
    // Samples given up because they could not wait for the disk (the memory kept for waiting
    // samples was full, or the product has no place to wait).
    void Count_Dropped(int type, std::int64_t samples);
    std::int64_t Dropped_Samples(int type) const;
    std::int64_t Dropped_Samples() const;

    // ---- Entries of the access-error log (under Files::LogLock)
    // Keeps an entry that could not be appended; beyond the bound it is counted instead.
    void Keep_Log_Entry(const std::string& entry);
    // The waiting entries in their order; empty when none waits.
    const std::string& Waiting_Log_Text() const { return log_; }
    // Entries lost beyond the bound since the log was last written.
    std::int64_t Lost_Log_Entries() const { return lostLog_; }
    // The waiting entries (and the count of lost ones) are in the log now.
    void Log_Written();
    std::int64_t Waiting_Log_Entries() const { return logEntries_.load(); }

    // ---- The full disk
    // A change was refused for lack of space under this directory. The first refusal names the
    // directory; a refused batch of samples (samples) names its own over another one's.
    void Note_Disk_Full(const std::string& directory, bool samples);
    void Clear_Disk_Full();
    Disk_Full_Notice Notice() const;
    // "Disk full: N samples waiting for DIR", and ", M samples dropped" when there are.
    std::string Disk_Full_Text() const;

  private:
    std::array<std::atomic<std::int64_t>, TMP_TypeCount> samples_{};
    std::array<std::atomic<std::size_t>, TMP_TypeCount> bytes_{};
    std::array<std::atomic<std::int64_t>, TMP_TypeCount> dropped_{};
    std::string log_;
    std::atomic<std::int64_t> logEntries_{0};
    std::int64_t lostLog_ = 0;
    mutable plat::CriticalSection noticeLock_;
    Disk_Full_Notice notice_;
    bool noticeForSamples_ = false;
};

// The texts that tell of samples that never reached the disk, one line per product ("30 samples
// of BRT not stored: /data/TEMP/ is full"), the dropped samples and the log entries likewise, and
// a total; empty when everything is stored.
std::string Unstored_Data_Report(const Storage_Backlog& backlog, const std::string& tempDirectory,
                                 const std::string& logPath);

// The program's exit code when data it took never reached the disk.
constexpr int Unstored_Data_Exit_Code = 3;
// The end of the program: one last attempt to store what waits (Files::Store_Waiting); what
// remains is reported on out. Returns the exit code: 0 when everything is stored.
int Report_Unstored_Data(Files& store, std::FILE* out);
