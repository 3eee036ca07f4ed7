/*
 * Loads profile files into flat arrays and writes product files so that the target name appears
 * only on a finished file. Streamed_File does the writing: the constructor opens the temporary
 * file, Append adds blocks, and its Publish flushes, closes and renames. ok_ carries a failure
 * from any step to the end, so callers need to test only the result of Publish. The free function
 * Publish is the same path with the whole content as placeholder.
 */
#include "level2/ProfileFile.h"

#include <algorithm>

#include "files/BinaryRecords.h"
#include "files/Files.h"
#include "level2/WorkerSlots.h"
#include "platform/Files.h"

namespace profile_file {

bool Read(const std::string& context, const std::string& name, Profiles& p, std::string* keep) {
    if (!FileStore.safe_exists(context, name)) return false;
    const int h = FileStore.safe_open(context, name, "rb");
    if (h < 0) return false;
    std::string bytes(static_cast<std::size_t>(std::max<std::int64_t>(FileStore.safe_size(h), 0)), '\0');
    const bool read = bytes.empty() || FileStore.safe_read(context, bytes.data(), 1, bytes.size(), h);
    FileStore.safe_close(h);
    if (!read) return false;
    Record_View r(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    p.Code = r.i32();
    const std::int32_t declared = r.i32();
    p.Min = r.f32();
    p.Max = r.f32();
    p.Time_Reference = r.i32();
    p.Retrieval = r.i32();
    const std::int32_t k = r.i32();
    if (!r.ok() || k < 1 || k > Max_Levels) return false;
    p.Altitudes.resize(static_cast<std::size_t>(k));
    for (std::int32_t& a : p.Altitudes) a = r.i32();
    if (!r.ok()) return false;
    const std::size_t header = 28 + 4 * static_cast<std::size_t>(k);
    const std::size_t size = 5 + 4 * static_cast<std::size_t>(k);
    // The altitudes were read in full, so bytes.size() is at least header and the subtraction
    // can't wrap. With 78 levels, 1074 bytes and 5 declared records, (1074 - 340) / 317 gives 2.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(declared, 0)),
                                         (bytes.size() - header) / size);
    p.Times.resize(n);
    p.Flags.resize(n);
    p.Values.resize(n * static_cast<std::size_t>(k));
    for (std::size_t i = 0; i < n; ++i) {
        p.Times[i] = r.i32();
        p.Flags[i] = r.u8();
        r.f32_list(p.Values.data() + i * static_cast<std::size_t>(k), static_cast<std::size_t>(k));
    }
    p.End_Of_Records = header + n * size;
    if (keep) *keep = std::move(bytes);
    return r.ok();
}

bool Publish(const std::string& context, const std::string& target, const std::string& bytes) {
    Streamed_File file(context, target, bytes);
    return file.Publish("");
}

Streamed_File::Streamed_File(const std::string& context, const std::string& target,
                             const std::string& placeholder)
    : context_(context), target_(target), temporary_(target + ".TMP") {
    handle_ = FileStore.safe_open(context_, temporary_, "w+b");
    ok_ = handle_ >= 0;
    Append(placeholder);
}

// Still open: not published.
Streamed_File::~Streamed_File() {
    // A negative handle means that the open failed or that Publish has already closed the file,
    // which leaves nothing to remove here.
    if (handle_ < 0) return;
    FileStore.safe_close(handle_);
    FileStore.safe_delete(context_, temporary_);
}

void Streamed_File::Append(const std::string& bytes) {
    if (!ok_ || bytes.empty()) return;
    ok_ = FileStore.safe_write(context_, bytes.data(), 1, bytes.size(), handle_);
    if (!ok_) return;
    written_ += static_cast<std::int64_t>(bytes.size());
    // Rounds down to whole units: at 150000 bytes written this is 131072, and the range from 65536
    // to 131072 is handed over.
    const std::int64_t whole = written_ / Write_Back_Unit * Write_Back_Unit;
    if (whole <= handedOver_) return;
    plat::file::StartWriteBack(handle_, handedOver_, whole - handedOver_);
    handedOver_ = whole;
}

// The wait for the disk lends a batch worker's slot to a thread with samples to evaluate.
bool Streamed_File::Durable() {
    const worker_slots::Lent_While_Waiting lent;
    return FileStore.safe_flush(context_, handle_);
}

bool Streamed_File::Publish(const std::string& header) {
    // The header has to be written before the flush, or the rename could expose a file whose
    // header is not yet on the disk. On failure the handle stays open, and the destructor removes
    // the temporary file.
    ok_ = ok_ &&
          (header.empty() || (FileStore.safe_seek(handle_, 0, 0) == 0 &&
                              FileStore.safe_write(context_, header.data(), 1, header.size(), handle_))) &&
          Durable();
    if (!ok_) return false;
    FileStore.safe_close(handle_);
    // From here the destructor does nothing, so a failed move has to delete the temporary file
    // itself.
    handle_ = -1;
    if (FileStore.safe_move(temporary_, target_, context_, 0)) return true;
    FileStore.safe_delete(context_, temporary_);
    return false;
}

}  // namespace profile_file
