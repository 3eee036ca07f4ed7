// Appending to files of counted entries (see CountedEntries.h).
#include "files/CountedEntries.h"

#include "base/TextFormat.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

constexpr int kCopyNames = 20;

}  // namespace

std::string Free_Copy_Name(Files& store, const std::string& path) {
    for (int i = 1; i <= kCopyNames; ++i) {
        const std::string name = path + (i == 1 ? std::string() : Sprintf("_%d", i)) + ".BAD";
        if (store.safe_access(name) == plat::err::FileNotFound) return name;
    }
    return {};
}

std::string Keep_Copy_Of_Stray_Bytes(Files& store, const std::string& context, const std::string& path,
                                     std::int32_t counted, std::int64_t stray) {
    const std::string copy = Free_Copy_Name(store, path);
    if (copy.empty() || !store.safe_copy(path, copy, context, 0)) return {};
    store.log_file_event(path, copy,
                         Sprintf("%lld bytes after its %d counted entries belong to no entry (an append "
                                 "that never completed): the file as it was is kept in the copy, and "
                                 "the bytes are cut off before the next entry",
                                 static_cast<long long>(stray), counted),
                         context);
    return copy;
}

bool Append_Counted_Entry(Files& store, const std::string& context, const Counted_Append& a,
                          std::string_view entry) {
    int h = store.safe_open(context, a.Path, "r+b");
    if (h < 0) return false;
    const std::int64_t size = store.safe_size(h);
    if (size < a.Counted_End || a.Count_Offset + 4 > a.Counted_End) {
        store.safe_close(h);
        return false;
    }
    if (size > a.Counted_End) {
        // The copy is made of the closed file, so that it holds every byte written so far.
        store.safe_close(h);
        if (Keep_Copy_Of_Stray_Bytes(store, context, a.Path, a.Counted, size - a.Counted_End).empty())
            return false;
        h = store.safe_open(context, a.Path, "r+b");
        if (h < 0) return false;
        if (!store.safe_truncate(context, h, a.Counted_End)) {
            store.safe_close(h);
            return false;
        }
    }
    Record_Builder count;
    count.i32(a.New_Count);
    // The count is raised only once the whole entry is written: a failed write leaves bytes
    // beyond the counted entries, which the next append cuts off.
    const bool ok = store.safe_seek(h, a.Counted_End, 0) == a.Counted_End &&
                    store.safe_write(context, entry.data(), 1, entry.size(), h) &&
                    store.safe_flush(context, h) && store.safe_seek(h, a.Count_Offset, 0) == a.Count_Offset &&
                    store.safe_write(context, count.data().data(), 1, 4, h);
    store.safe_close(h);
    return ok;
}
