// Appending one batch of records to a growing temporary data file, and the batches that wait in
// memory while their file cannot be written.
#include <limits>

#include "base/TextFormat.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

std::string Little_Endian(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
}

bool Same_Ranges(const std::vector<HeaderRange>& a, const std::vector<HeaderRange>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Offset != b[i].Offset || a[i].Size != b[i].Size) return false;
    return true;
}

// True when a waiting batch's records fit a file of this header: same code, counts, channels
// and settings; only Sample_Count and the running ranges may differ.
bool Same_Layout(const Pending_Batch& waiting, const std::string& header,
                 const std::vector<HeaderRange>& running, std::int64_t recordSize) {
    if (waiting.RecordSize != recordSize || waiting.Header.size() != header.size() ||
        !Same_Ranges(waiting.Running, running))
        return false;
    std::string theirs = waiting.Header;
    theirs.replace(FRAME_COUNT_OFFSET, 4, header, FRAME_COUNT_OFFSET, 4);
    for (const HeaderRange& r : running) theirs.replace(r.Offset, r.Size, header, r.Offset, r.Size);
    return theirs == header;
}

}  // namespace

TemporaryFileWriter::TemporaryFileWriter(Files& store, DataFileType type, std::string routine)
    : store_(store),
      kind_(Data_File_Kind(type)),
      routine_(std::move(routine)),
      path_(Temp_Directory() + Temporary_Name_Of(type)) {
    if (kind_.TmpType >= 0) store_.TypeLocks[kind_.TmpType].Enter();
}

TemporaryFileWriter::~TemporaryFileWriter() {
    Abandon();
    if (const Pending_Batch* waiting = Waiting())
        store_.Backlog.Publish(kind_.TmpType, waiting->Count, waiting->Records.size());
    if (kind_.TmpType >= 0) store_.TypeLocks[kind_.TmpType].Leave();
}

void TemporaryFileWriter::Close() {
    if (handle_ >= 0) store_.safe_close(handle_);
    handle_ = -1;
}

Pending_Batch* TemporaryFileWriter::Waiting() {
    return kind_.TmpType >= 0 ? &store_.PendingBatches[kind_.TmpType] : nullptr;
}

bool TemporaryFileWriter::Open(const std::string& header, const std::vector<HeaderRange>& running,
                               std::int64_t recordSize) {
    Abandon();
    fresh_ = deferred_ = carrying_ = false;
    kept_.clear();
    const auto headerSize = static_cast<std::int64_t>(header.size());
    if (headerSize < FRAME_TYPE_HEADER_OFFSET || recordSize <= 0) return false;
    for (const HeaderRange& r : running)
        if (r.Offset < FRAME_TYPE_HEADER_OFFSET || r.Size < 0 || r.Offset + r.Size > headerSize) return false;
    running_ = running;
    recordSize_ = recordSize;
    Store_Other_Layout(header);
    const Pending_Batch* waiting = Waiting();
    carrying_ = waiting && waiting->Count > 0 && Same_Layout(*waiting, header, running_, recordSize_);

    // "a+b" creates a missing file and keeps an existing one, and the open itself holds the file
    // while it is inspected.
    handle_ = store_.safe_open(routine_, path_, "a+b");
    if (handle_ < 0) {
        const int access = store_.safe_access(path_);
        fresh_ = access == plat::err::FileNotFound || access == plat::err::PathNotFound;
        return Defer();
    }
    length_ = store_.safe_size(handle_);
    if (length_ > 0 && Continuable(header)) return true;
    // From here on the batch begins a new file, whether now or when it can be written.
    fresh_ = true;
    if (length_ != 0) {
        Close();
        if (!Set_Aside()) return Defer();
        handle_ = store_.safe_open(routine_, path_, "a+b");
        if (handle_ < 0) return Defer();
        length_ = store_.safe_size(handle_);
        if (length_ != 0) return Defer();
    }
    count_ = 0;
    return true;
}

bool TemporaryFileWriter::Defer() {
    Close();
    if (!Waiting()) return false;
    deferred_ = true;
    return true;
}

void TemporaryFileWriter::Store_Other_Layout(const std::string& header) {
    const Pending_Batch* waiting = Waiting();
    if (!waiting || waiting->Count == 0 || Same_Layout(*waiting, header, running_, recordSize_)) return;
    // A waiting batch of another layout (the channels or settings changed meanwhile) goes into
    // the file it was made for; a file of this batch's layout then sets that one aside.
    Store_Pending(store_, kind_.TmpType, routine_);
}

void TemporaryFileWriter::Keep(const std::string& records, std::int32_t count, const std::string& header) {
    Pending_Batch* waiting = Waiting();
    if (!waiting) return;
    if (Files::last_failure() == plat::err::DiskFull)
        store_.Backlog.Note_Disk_Full(path_.substr(0, path_.find_last_of('/') + 1), true);
    // Only one layout can wait: an older batch of another layout that still could not be
    // written gives way to the current one.
    if (waiting->Count > 0 && !Same_Layout(*waiting, header, running_, recordSize_)) {
        Drop(waiting->Count,
             "a newer batch of another layout took its place while its file could not be written");
        *waiting = {};
    }
    if (!store_.Backlog.Room_For(kind_.TmpType, waiting->Records.size(), records.size()) ||
        waiting->Count > std::numeric_limits<std::int32_t>::max() - count) {
        Drop(count, "the memory kept for samples waiting for the disk is full");
        return;
    }
    waiting->Header = header;
    waiting->Running = running_;
    waiting->RecordSize = recordSize_;
    waiting->Records += records;
    waiting->Count += count;
}

void TemporaryFileWriter::Drop(std::int32_t count, const char* reason) {
    store_.Backlog.Count_Dropped(kind_.TmpType, count);
    store_.log_file_event(path_, "", Sprintf("Not stored: a batch of %d samples, because %s", count, reason),
                          routine_);
}

bool TemporaryFileWriter::Store_Pending(Files& store, int tmpType, const std::string& routine) {
    const DataFileKind* kind = Data_File_Kind_Of_Temporary(tmpType);
    if (!kind) return true;
    plat::Lock lock(store.TypeLocks[tmpType]);
    Pending_Batch& waiting = store.PendingBatches[tmpType];
    if (waiting.Count == 0) return true;
    Pending_Batch batch = std::move(waiting);
    waiting = {};
    TemporaryFileWriter w(store, kind->Type, routine);
    // A batch that cannot be written now is kept again by the writer itself.
    if (w.Open(batch.Header, batch.Running, batch.RecordSize))
        w.Append(batch.Records, batch.Count, batch.Header);
    return waiting.Count == 0;
}

bool TemporaryFileWriter::Continuable(const std::string& header) {
    FieldReader reader(store_, routine_, handle_);
    const std::int32_t code = reader.i32();
    const std::int32_t n = reader.i32();
    FrameGeometry g;
    if (!reader.ok() || Little_Endian(code) != header.substr(0, 4) || n < 0 ||
        !Layout_Geometry(kind_.Layout, code, reader, g))
        return false;
    const auto headerSize = static_cast<std::int64_t>(header.size());
    if (g.HeaderSize != headerSize || g.RecordSize != recordSize_ || !Frame_Length_Is(g, n, length_))
        return false;
    // Apart from the count and the running extremes the header must be the one this batch
    // would write: the same channels, levels, time reference and retrieval.
    std::string existing(header.size(), '\0');
    if (store_.safe_seek(handle_, 0, 0) != 0 ||
        !store_.safe_read(routine_, existing.data(), 1, header.size(), handle_))
        return false;
    existing.replace(FRAME_COUNT_OFFSET, 4, header, FRAME_COUNT_OFFSET, 4);
    for (const HeaderRange& r : running_) existing.replace(r.Offset, r.Size, header, r.Offset, r.Size);
    if (existing != header) return false;
    count_ = n;
    return true;
}

bool TemporaryFileWriter::Set_Aside() {
    const std::string extension = kind_.TmpType >= 0 ? Temporary_File_Entry(kind_.TmpType).FinalExtension
                                                     : std::string(".") + kind_.Name;
    kept_ = Set_Aside_Temporary(store_, routine_, path_, kind_.Name, extension);
    return !kept_.empty();
}

void TemporaryFileWriter::Abandon() {
    if (handle_ < 0) return;
    if (fresh_)
        Roll_Back(0);
    else
        Close();
}

void TemporaryFileWriter::Roll_Back(std::int64_t length) {
    store_.safe_truncate(routine_, handle_, length);
    store_.safe_flush(routine_, handle_);
    Close();
    // A new file that never received its first batch is not left behind as an empty file.
    if (length == 0) store_.safe_delete(routine_, path_);
}

bool TemporaryFileWriter::Append(const std::string& records, std::int32_t count, const std::string& header) {
    if (count <= 0 || static_cast<std::int64_t>(records.size()) != count * recordSize_) {
        Abandon();
        return false;
    }
    if (deferred_) {
        Keep(records, count, header);
        return false;
    }
    if (handle_ < 0) return false;
    Pending_Batch* waiting = carrying_ ? Waiting() : nullptr;
    const std::int32_t carried = waiting ? waiting->Count : 0;
    if (count > std::numeric_limits<std::int32_t>::max() - carried ||
        count_ > std::numeric_limits<std::int32_t>::max() - carried - count) {
        Abandon();
        return false;
    }
    const std::int64_t base = fresh_ ? 0 : length_;
    bool ok = store_.safe_seek(handle_, base, 0) == base;
    if (ok && fresh_) {
        // The count stays 0 until the records it counts are on the disk.
        std::string first = header;
        first.replace(FRAME_COUNT_OFFSET, 4, Little_Endian(0));
        ok = store_.safe_write(routine_, first.data(), 1, first.size(), handle_);
    }
    // A batch that waited goes first, so that the records stay in the order they were taken.
    if (waiting)
        ok = ok && store_.safe_write(routine_, waiting->Records.data(), 1, waiting->Records.size(), handle_);
    ok = ok && store_.safe_write(routine_, records.data(), 1, records.size(), handle_) &&
         store_.safe_flush(routine_, handle_);
    const std::int32_t n = count_ + carried + count;
    const std::string countBytes = Little_Endian(n);
    ok = ok && store_.safe_seek(handle_, FRAME_COUNT_OFFSET, 0) == FRAME_COUNT_OFFSET &&
         store_.safe_write(routine_, countBytes.data(), 1, 4, handle_);
    if (!ok) {
        // Back to the last complete batch, so that the file stays readable with its old count;
        // the records wait for the next batch.
        Roll_Back(base);
        Keep(records, count, header);
        return false;
    }
    if (waiting) *waiting = {};
    for (const HeaderRange& r : running_)
        ok = ok && store_.safe_seek(handle_, r.Offset, 0) == r.Offset &&
             store_.safe_write(routine_, header.data() + r.Offset, 1, static_cast<std::size_t>(r.Size),
                               handle_);
    ok = store_.safe_flush(routine_, handle_) && ok;
    if (fresh_ && kind_.TmpType >= 0) store_.TMPStarted[kind_.TmpType] = 1;
    count_ = n;
    Close();
    return ok;
}
