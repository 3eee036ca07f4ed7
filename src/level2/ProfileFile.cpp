#include "level2/ProfileFile.h"

#include <algorithm>

#include "files/BinaryRecords.h"
#include "files/Files.h"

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
    const std::string temporary = target + ".TMP";
    const int h = FileStore.safe_open(context, temporary, "w+b");
    if (h < 0) return false;
    const bool written =
        FileStore.safe_write(context, bytes.data(), 1, bytes.size(), h) && FileStore.safe_flush(context, h);
    FileStore.safe_close(h);
    if (written && FileStore.safe_move(temporary, target, context, 0)) return true;
    FileStore.safe_delete(context, temporary);
    return false;
}

}  // namespace profile_file
