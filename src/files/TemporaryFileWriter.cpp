// Appending one batch of records to a growing temporary data file.
#include <limits>

#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "shell/TextFormat.h"

namespace {

std::string Little_Endian(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
}

// Attempts at a free name for a leftover file before giving up.
constexpr int KeptNameAttempts = 100;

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
    if (kind_.TmpType >= 0) store_.TypeLocks[kind_.TmpType].Leave();
}

void TemporaryFileWriter::Close() {
    if (handle_ >= 0) store_.safe_close(handle_);
    handle_ = -1;
}

bool TemporaryFileWriter::Open(const std::string& header, const std::vector<HeaderRange>& running,
                               std::int64_t recordSize) {
    Abandon();
    fresh_ = false;
    kept_.clear();
    const auto headerSize = static_cast<std::int64_t>(header.size());
    if (headerSize < FRAME_TYPE_HEADER_OFFSET || recordSize <= 0) return false;
    for (const HeaderRange& r : running)
        if (r.Offset < FRAME_TYPE_HEADER_OFFSET || r.Size < 0 || r.Offset + r.Size > headerSize) return false;
    running_ = running;
    recordSize_ = recordSize;

    // "a+b" creates a missing file and keeps an existing one, and the open itself holds the file
    // while it is inspected.
    handle_ = store_.safe_open(routine_, path_, "a+b");
    if (handle_ < 0) return false;
    length_ = store_.safe_size(handle_);
    if (length_ > 0 && Continuable(header)) return true;
    if (length_ != 0) {
        Close();
        if (!Set_Aside()) return false;
        handle_ = store_.safe_open(routine_, path_, "a+b");
        if (handle_ < 0) return false;
        length_ = store_.safe_size(handle_);
        if (length_ != 0) {
            Close();
            return false;
        }
    }
    fresh_ = true;
    count_ = 0;
    return true;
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
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    std::string stem = kind_.Name;
    for (char& c : stem)
        if (c == '.') c = '_';
    const std::string extension = kind_.TmpType >= 0 ? Temporary_File_Entry(kind_.TmpType).FinalExtension
                                                     : std::string(".") + kind_.Name;
    const std::string base =
        Temp_Directory() + stem +
        Sprintf("_KEPT_%04d%02d%02d_%02d%02d%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    for (int i = 0; i < KeptNameAttempts; ++i) {
        const std::string name = base + (i == 0 ? std::string() : Sprintf("_%d", i)) + extension;
        if (store_.safe_exists(routine_, name)) continue;
        if (!store_.safe_move(path_, name, routine_, 0)) return false;
        kept_ = name;
        return true;
    }
    return false;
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
    if (handle_ < 0 || count <= 0 || static_cast<std::int64_t>(records.size()) != count * recordSize_ ||
        count_ > std::numeric_limits<std::int32_t>::max() - count) {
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
    ok = ok && store_.safe_write(routine_, records.data(), 1, records.size(), handle_) &&
         store_.safe_flush(routine_, handle_);
    const std::int32_t n = count_ + count;
    const std::string countBytes = Little_Endian(n);
    ok = ok && store_.safe_seek(handle_, FRAME_COUNT_OFFSET, 0) == FRAME_COUNT_OFFSET &&
         store_.safe_write(routine_, countBytes.data(), 1, 4, handle_);
    if (!ok) {
        // Back to the last complete batch, so that the file stays readable with its old count.
        Roll_Back(base);
        return false;
    }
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
