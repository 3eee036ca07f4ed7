/*
 * Keeps count of data a disk refused and puts it into words for the user. Batches are not held
 * here, only their sample and byte counts per type, while refused log entries are held as text.
 * The counts are atomics, so readers need no lock; the disk-full notice has a lock of its own, and
 * the log text relies on the caller's. Unstored_Data_Report reads all three parts.
 */
#include "files/StorageBacklog.h"

#include "base/TextFormat.h"
#include "files/DataFileFrame.h"

namespace {

bool Valid_Type(int type) {
    return type >= 0 && type < TMP_TypeCount;
}

// Keeps the trailing slash: "/data/a.log" gives "/data/", and a bare "a.log" gives "./".
std::string Directory_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// %lld needs exactly long long, while std::int64_t is plain long on some platforms.
long long Lld(std::int64_t v) {
    return static_cast<long long>(v);
}

}  // namespace

// ---- Samples

void Storage_Backlog::Publish(int type, std::int64_t samples, std::size_t bytes) {
    // Replaces the previous figures rather than adding to them, so a stored batch is published as
    // zeros.
    if (!Valid_Type(type)) return;
    samples_[static_cast<std::size_t>(type)] = samples;
    bytes_[static_cast<std::size_t>(type)] = bytes;
}

std::int64_t Storage_Backlog::Waiting_Samples(int type) const {
    return Valid_Type(type) ? samples_[static_cast<std::size_t>(type)].load() : 0;
}

std::int64_t Storage_Backlog::Waiting_Samples() const {
    std::int64_t n = 0;
    for (const auto& s : samples_) n += s.load();
    return n;
}

std::size_t Storage_Backlog::Waiting_Bytes() const {
    std::size_t n = 0;
    for (const auto& b : bytes_) n += b.load();
    return n;
}

bool Storage_Backlog::Room_For(int type, std::size_t held, std::size_t more) const {
    // more is tested first so that the unsigned subtraction cannot wrap. With the limit of 8 MiB,
    // held 6 and more 3 fail because 6 > 5.
    if (!Valid_Type(type) || more > PendingBatchLimit || held > PendingBatchLimit - more) return false;
    // The type's own batch as it stands now, not as last published.
    const std::size_t others = Waiting_Bytes() - bytes_[static_cast<std::size_t>(type)].load();
    return others + held + more <= WaitingSamplesLimit;
}

// Adds up for the life of the object; nothing here sets it back.
void Storage_Backlog::Count_Dropped(int type, std::int64_t samples) {
    if (Valid_Type(type)) dropped_[static_cast<std::size_t>(type)] += samples;
}

std::int64_t Storage_Backlog::Dropped_Samples(int type) const {
    return Valid_Type(type) ? dropped_[static_cast<std::size_t>(type)].load() : 0;
}

std::int64_t Storage_Backlog::Dropped_Samples() const {
    std::int64_t n = 0;
    for (const auto& d : dropped_) n += d.load();
    return n;
}

// ---- Log entries

void Storage_Backlog::Keep_Log_Entry(const std::string& entry) {
    // A refused entry does not close the log: a shorter one arriving later may still fit and be
    // kept.
    if (log_.size() + entry.size() > WaitingLogLimit) {
        ++lostLog_;
        return;
    }
    log_ += entry;
    ++logEntries_;
}

void Storage_Backlog::Log_Written() {
    log_.clear();
    logEntries_ = 0;
    lostLog_ = 0;
}

// ---- The full disk

void Storage_Backlog::Note_Disk_Full(const std::string& directory, bool samples) {
    plat::Lock lock(noticeLock_);
    // Only the change from inactive to active starts a new episode; repeated refusals leave the
    // number alone.
    if (!notice_.Active) {
        notice_.Active = true;
        ++notice_.Episode;
        notice_.Directory = directory;
        noticeForSamples_ = samples;
    } else if (samples && !noticeForSamples_) {
        notice_.Directory = directory;
        noticeForSamples_ = true;
    }
}

// Directory and Episode stay, so the next episode gets a new number.
void Storage_Backlog::Clear_Disk_Full() {
    plat::Lock lock(noticeLock_);
    notice_.Active = false;
    noticeForSamples_ = false;
}

// Returns a copy, so the caller reads a consistent notice after the lock is released.
Disk_Full_Notice Storage_Backlog::Notice() const {
    plat::Lock lock(noticeLock_);
    return notice_;
}

std::string Storage_Backlog::Disk_Full_Text() const {
    std::string text =
        Sprintf("Disk full: %lld samples waiting for %s", Lld(Waiting_Samples()), Notice().Directory.c_str());
    const std::int64_t dropped = Dropped_Samples();
    if (dropped > 0) text += Sprintf(", %lld samples dropped", Lld(dropped));
    return text;
}

// ---- The report at the end

std::string Unstored_Data_Report(const Storage_Backlog& backlog, const std::string& tempDirectory,
                                 const std::string& logPath) {
    // One copy serves every line, so the reason given cannot change midway through the report.
    const Disk_Full_Notice notice = backlog.Notice();
    const auto why = [&notice](const std::string& directory) {
        return notice.Active ? directory + " is full" : directory + " could not be written";
    };
    std::string report;
    std::int64_t total = 0;
    for (int type = 0; type < TMP_TypeCount; ++type) {
        const char* product = Temporary_File_Entry(type).Product;
        const std::int64_t waiting = backlog.Waiting_Samples(type);
        const std::int64_t dropped = backlog.Dropped_Samples(type);
        if (waiting > 0)
            report += Sprintf("%lld samples of %s not stored: %s\n", Lld(waiting), product,
                              why(tempDirectory).c_str());
        if (dropped > 0)
            report += Sprintf("%lld samples of %s lost: they could not wait for %s\n", Lld(dropped), product,
                              tempDirectory.c_str());
        // A type can have both waiting and dropped samples; both count as not stored.
        total += waiting + dropped;
    }
    if (total > 0) report += Sprintf("%lld samples not stored in all\n", Lld(total));
    // Log entries stay out of the sample total.
    const std::int64_t entries = backlog.Waiting_Log_Entries() + backlog.Lost_Log_Entries();
    if (entries > 0)
        report += Sprintf("%lld entries of %s not written: %s\n", Lld(entries), logPath.c_str(),
                          why(Directory_Of(logPath)).c_str());
    return report;
}
