/*
 * Converts a batch to and from the bytes of its file: the file code, the entry count, two texts
 * for each entry and the repetitions. Parsing goes through Cursor, which checks the remaining
 * length before it reads.
 */
#include "measdef/MBFFile.h"

#include <cstring>

#include "measdef/MDFRecord.h"
#include "platform/Text1252.h"

namespace {

void Put_I32(std::string& out, std::int32_t v) {
    out.append(reinterpret_cast<const char*>(&v), 4);
}

// The length is taken after the conversion and includes the closing zero: "abc" is stored as 4,
// then four bytes.
void Put_Text(std::string& out, const std::string& utf8) {
    const std::string t = plat::Utf8ToCp1252(utf8);
    Put_I32(out, static_cast<std::int32_t>(t.size()) + 1);
    out += t;
    out.push_back('\0');
}

class Cursor {
  public:
    explicit Cursor(const std::string& b) : b_(b) {}
    bool I32(std::int32_t& v) {
        if (pos_ + 4 > b_.size()) return false;
        std::memcpy(&v, b_.data() + pos_, 4);
        pos_ += 4;
        return true;
    }
    bool Text(std::string& utf8) {
        std::int32_t n = 0;
        // A length below 1 is refused before the cast, where a negative one would turn into a huge
        // size.
        if (!I32(n) || n < 1 || n > MBF_Batch::MaxTextBytes || pos_ + static_cast<std::size_t>(n) > b_.size())
            return false;
        const std::string raw = b_.substr(pos_, static_cast<std::size_t>(n) - 1);
        utf8 = plat::Cp1252ToUtf8(raw.substr(0, raw.find('\0')));
        pos_ += static_cast<std::size_t>(n);
        return true;
    }

  private:
    const std::string& b_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string Serialize_MBF(const MBF_Batch& batch) {
    std::string out;
    Put_I32(out, MBFFileCode);
    Put_I32(out, static_cast<std::int32_t>(batch.Entries.size()));
    for (const MBF_Entry& e : batch.Entries) {
        Put_Text(out, e.Path);
        Put_Text(out, e.ListText);
    }
    Put_I32(out, batch.Repetitions);
    return out;
}

// The caller's batch is replaced only after everything was read; on failure it keeps its contents.
// Bytes after the repetitions are ignored.
MBF_Parse Parse_MBF(const std::string& bytes, MBF_Batch& batch) {
    Cursor c(bytes);
    std::int32_t code = 0, n = 0;
    if (!c.I32(code) || code != MBFFileCode) return MBF_Parse::NotBatch;
    MBF_Batch b;
    if (!c.I32(n) || n < 0 || n > MBF_Batch::MaxEntries) return MBF_Parse::Damaged;
    for (std::int32_t i = 0; i < n; ++i) {
        MBF_Entry e;
        if (!c.Text(e.Path) || !c.Text(e.ListText)) return MBF_Parse::Damaged;
        b.Entries.push_back(std::move(e));
    }
    if (!c.I32(b.Repetitions)) return MBF_Parse::Damaged;
    batch = std::move(b);
    return MBF_Parse::Ok;
}
