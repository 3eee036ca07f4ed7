/*
 * Keeps the list of radiosonde layouts in one binary file, which is read whole and checked before
 * use. Encode and Decode are a pair that must agree on field order and size, and Clamp bounds
 * values on the way in from disk and before an entry is appended. Adding and deleting both start
 * from a fresh read, so they refuse a file that fails its checks. No state is held between calls;
 * the file is the only shared data.
 */
#include "filemgmt/radiosonde/RSFormatDatabase.h"

#include <algorithm>
#include <cstring>

#include "base/MessageTexts.h"
#include "base/TextTable.h"
#include "files/Files.h"

namespace mt = message_text;

namespace {

constexpr const char* kContext = "RS --> RS.FMT";

// Builds the value from the highest byte down, so the result does not depend on the machine's byte
// order: 31 19 00 00 (hex) gives 0x1931 = 6449.
std::int32_t Int_At(const unsigned char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<std::int32_t>(v);
}

void Put_Int(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string Encode(const RS_Format& e) {
    // The buffer starts as 31 zeros and at most 30 are overwritten, so the name is always
    // terminated. With nine 4-byte numbers the entry comes to 31 + 36 = 67 bytes, which must stay
    // equal to Entry_Size.
    std::string out(RS_Format::Max_Name + 1, '\0');
    std::memcpy(out.data(), e.Name.data(), std::min(e.Name.size(), RS_Format::Max_Name));
    for (std::int32_t v : {e.AltColumn, e.TempColumn, e.HumColumn, e.AltUnit, e.TempUnit, e.HumUnit,
                           e.IgnoreReverse, e.StationAltitude, e.RadiometerAltitude})
        Put_Int(out, v);
    return out;
}

RS_Format Decode(const unsigned char* p) {
    RS_Format e;
    std::size_t length = 0;
    while (length < RS_Format::Max_Name && p[length] != 0) ++length;
    e.Name.assign(reinterpret_cast<const char*>(p), length);
    const unsigned char* f = p + RS_Format::Max_Name + 1;
    // Same order as the list in Encode; changing one without the other would swap fields in
    // existing files.
    std::int32_t* fields[] = {&e.AltColumn,     &e.TempColumn,      &e.HumColumn,
                              &e.AltUnit,       &e.TempUnit,        &e.HumUnit,
                              &e.IgnoreReverse, &e.StationAltitude, &e.RadiometerAltitude};
    for (std::int32_t* field : fields) {
        *field = Int_At(f);
        f += 4;
    }
    e.Clamp();
    return e;
}

std::string Header(std::int32_t count) {
    std::string out;
    Put_Int(out, rs_format::File_Code);
    Put_Int(out, count);
    return out;
}

bool Write_At(int handle, std::int64_t offset, const std::string& bytes) {
    return FileStore.safe_seek(handle, offset, 0) == offset &&
           FileStore.safe_write(kContext, bytes.data(), 1, bytes.size(), handle);
}

bool Write_Whole(const std::string& path, const std::string& bytes) {
    const int h = FileStore.safe_open(kContext, path, "w+b");
    if (h < 0) return false;
    const bool ok =
        FileStore.safe_write(kContext, bytes.data(), 1, bytes.size(), h) && FileStore.safe_flush(kContext, h);
    FileStore.safe_close(h);
    return ok;
}

}  // namespace

// Out-of-range values move to the nearest limit, so column 0 becomes 1 and column 70 becomes 64.
// IgnoreReverse has only a lower bound: 61 stays and means 6 header lines with reversed levels.
void RS_Format::Clamp() {
    AltColumn = std::clamp(AltColumn, 1, Max_Column);
    TempColumn = std::clamp(TempColumn, 1, Max_Column);
    HumColumn = std::clamp(HumColumn, 1, Max_Column);
    AltUnit = std::clamp(AltUnit, 0, static_cast<std::int32_t>(RS_NoUnit));
    TempUnit = std::clamp(TempUnit, 0, static_cast<std::int32_t>(RS_Celsius100));
    HumUnit = std::clamp(HumUnit, 0, static_cast<std::int32_t>(RS_Percent100));
    IgnoreReverse = std::max(IgnoreReverse, 0);
}

RS_Format_List Read_RS_Formats(const std::string& path) {
    RS_Format_List list;
    if (!FileStore.safe_exists(kContext, path) && !Create_RS_Formats(path)) {
        list.Error = Program_Text(mt::RS_Database_Not_Created);
        return list;
    }
    const int h = FileStore.safe_open(kContext, path, "rb");
    if (h < 0) {
        list.Error = Program_Text(mt::RS_Database_Not_Opened);
        return list;
    }
    const std::int64_t size = FileStore.safe_size(h);
    std::string bytes;
    // A file shorter than the header is never read, and the test of ok below then skips Int_At on
    // the empty buffer.
    bool ok = size >= rs_format::Header_Size;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = FileStore.safe_read(kContext, bytes.data(), 1, bytes.size(), h);
    }
    FileStore.safe_close(h);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!ok || Int_At(p) != rs_format::File_Code) {
        list.Error = Program_Text(mt::RS_Database_Damaged);
        return list;
    }
    const std::int32_t count = Int_At(p + 4);
    // Whole entries only: 150 bytes hold (150 - 8) / 67 = 2, while 141 bytes hold 1. A larger
    // count is rejected, which keeps the decoding loop inside the buffer.
    const std::int64_t held = (size - rs_format::Header_Size) / rs_format::Entry_Size;
    if (count < 1 || count > held) {
        list.Error = Program_Text(mt::RS_Database_Damaged);
        return list;
    }
    for (std::int32_t i = 0; i < count; ++i)
        list.Entries.push_back(Decode(p + rs_format::Header_Size + rs_format::Entry_Size * i));
    return list;
}

bool Create_RS_Formats(const std::string& path) {
    return Write_Whole(path, Header(1) + Encode(RS_Format{}));
}

bool Add_RS_Format(const std::string& path, RS_Format entry) {
    const RS_Format_List list = Read_RS_Formats(path);
    if (!list.Error.empty()) return false;
    if (entry.Name.size() > RS_Format::Max_Name) entry.Name.resize(RS_Format::Max_Name);
    entry.Clamp();
    // Also the index of the new entry: with 2 entries it is written at 8 + 67 * 2 = 142, over any
    // bytes left behind the counted ones.
    const auto count = static_cast<std::int32_t>(list.Entries.size());
    const int h = FileStore.safe_open(kContext, path, "r+b");
    if (h < 0) return false;
    // The entry first, where the counted entries end; the count only once it stands there.
    const bool ok = Write_At(h, rs_format::Header_Size + rs_format::Entry_Size * count, Encode(entry)) &&
                    FileStore.safe_flush(kContext, h) && Write_At(h, 0, Header(count + 1)) &&
                    FileStore.safe_flush(kContext, h);
    FileStore.safe_close(h);
    return ok;
}

bool Delete_RS_Format(const std::string& path, std::int32_t index) {
    const RS_Format_List list = Read_RS_Formats(path);
    // Index 0 is refused, so at least one entry remains and the new count passes the reader's
    // minimum of 1.
    if (!list.Error.empty() || index < 1 || index >= static_cast<std::int32_t>(list.Entries.size()))
        return false;
    std::string bytes = Header(static_cast<std::int32_t>(list.Entries.size()) - 1);
    for (std::size_t i = 0; i < list.Entries.size(); ++i)
        if (static_cast<std::int32_t>(i) != index) bytes += Encode(list.Entries[i]);
    const std::size_t slash = path.rfind('/');
    const std::string temporary =
        (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "RS.TMP";
    // The database is replaced only after the copy has been written and flushed; if either step
    // fails, the copy is removed.
    if (!Write_Whole(temporary, bytes) || !FileStore.safe_move(temporary, path, kContext, 0)) {
        FileStore.safe_delete(kContext, temporary);
        return false;
    }
    return true;
}
