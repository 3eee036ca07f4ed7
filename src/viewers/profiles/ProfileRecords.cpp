/*
 * Picks single records out of profile and surface-sensor files and rewrites a radiosonde text with
 * one column replaced. Both binary readers go through Open_File, compare code, count and file
 * length with the header, and let Record_At scan the record times before they read the chosen
 * record. For_Each_Sonde_Line decides which text lines are data, and Write_Matched_Sonde builds
 * its copy in memory on top of it before a file is opened for writing.
 */
#include "viewers/profiles/ProfileRecords.h"

#include <algorithm>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "files/ProfileValueBounds.h"
#include "retrieval/LineReader.h"

namespace viewer {

namespace {

constexpr std::int32_t MET_Old_Code = 599658943, MET_Code = 599658944;
constexpr std::size_t Largest_Sonde_File = 64u << 20;

// An open file of the file layer, closed with the object.
class Open_File {
  public:
    Open_File(const std::string& context, const std::string& name) : context_(context) {
        handle_ = FileStore.safe_open(context, name, "rb");
    }
    ~Open_File() {
        if (handle_ >= 0) FileStore.safe_close(handle_);
    }
    Open_File(const Open_File&) = delete;
    Open_File& operator=(const Open_File&) = delete;
    bool Ok() const { return handle_ >= 0 && ok_; }
    // A failure sticks: after one failed read or seek the later ones are skipped, so a run of
    // calls can be checked once at its end with Ok().
    bool Read(void* buffer, std::size_t size) {
        ok_ = ok_ && FileStore.safe_read(context_, buffer, size, 1, handle_);
        return ok_;
    }
    // A failed read can yield 0, which is also a legal number, so the result counts only when Ok()
    // holds afterwards.
    std::int32_t I32() {
        std::int32_t v = 0;
        Read(&v, 4);
        return v;
    }
    bool Seek(std::int64_t at) {
        ok_ = ok_ && FileStore.safe_seek(handle_, at, 0) == at;
        return ok_;
    }
    std::int64_t Size() { return FileStore.safe_size(handle_); }

  private:
    // A reference: the caller's string must outlive the object.
    const std::string& context_;
    int handle_ = -1;
    bool ok_ = true;
};

// The index of the first of count records (from first, size bytes each, time first) not
// earlier than time; the last when all are earlier.
std::int64_t Record_At(Open_File& f, std::int64_t first, std::int64_t size, std::int64_t count,
                       std::int32_t time) {
    // A linear scan in file order that reads four bytes per record. -1 stands for a failed seek or
    // read; callers rule out a count of 0, which would also end in -1.
    for (std::int64_t i = 0; i < count; ++i) {
        if (!f.Seek(first + i * size)) return -1;
        const std::int32_t t = f.I32();
        if (!f.Ok()) return -1;
        if (t >= time) return i;
    }
    return count - 1;
}

}  // namespace

Profile_Read Read_Profile_At(const std::string& context, const std::string& fileName, std::int32_t time,
                             std::span<const std::int32_t> codes, bool relative, Profile_Record& out) {
    if (!FileStore.safe_exists(context, fileName)) return Profile_Read::Missing;
    Open_File f(context, fileName);
    if (!f.Ok()) return Profile_Read::Missing;
    out.Code = f.I32();
    const std::int32_t count = f.I32();
    if (!f.Ok()) return Profile_Read::Damaged;
    // out.Code is already filled here, so a caller told Wrong_Code can still see which code the
    // file has.
    if (!codes.empty() && std::find(codes.begin(), codes.end(), out.Code) == codes.end())
        return Profile_Read::Wrong_Code;
    if (count <= 0) return Profile_Read::No_Samples;
    // The level count sits at byte 24 and the heights follow at 28. A failed seek shows up in the
    // Ok() test below.
    f.Seek(24);
    out.Levels = f.I32();
    // The count must be bounded before the heights are read, because out holds fixed arrays of
    // Max_Profile_Levels entries.
    if (!f.Ok() || out.Levels < 1 || out.Levels > Max_Profile_Levels) return Profile_Read::Damaged;
    if (!f.Read(out.Heights, 4 * static_cast<std::size_t>(out.Levels))) return Profile_Read::Damaged;
    // A record is a four-byte time, one byte and a float per level: 39 levels give a header of 184
    // bytes and records of 161. The 64-bit arithmetic keeps record * count from overflowing.
    const std::int64_t header = 28 + 4 * std::int64_t{out.Levels}, record = 5 + 4 * std::int64_t{out.Levels};
    const std::int64_t block = record * count;
    const bool rhBlock = relative && out.Code == HPC_RH_Code;
    // The second block starts 8 bytes after the end of the first: with 39 levels and 10 records at
    // 184 + 1610 + 8 = 1802.
    const std::int64_t first = rhBlock ? header + block + 8 : header;
    if (f.Size() < first + block) return Profile_Read::Damaged;
    const std::int64_t at = Record_At(f, first, record, count, time);
    if (at < 0 || !f.Seek(first + at * record)) return Profile_Read::Damaged;
    std::uint8_t rain = 0;
    out.Time = f.I32();
    f.Read(&rain, 1);
    f.Read(out.Values, 4 * static_cast<std::size_t>(out.Levels));
    std::transform(out.Values, out.Values + out.Levels, out.Values, profile_value::Bounded);
    return f.Ok() ? Profile_Read::Ok : Profile_Read::Damaged;
}

bool Read_Surface_Pressure_At(const std::string& context, const std::string& fileName, std::int32_t time,
                              float& pressure) {
    if (!FileStore.safe_exists(context, fileName)) return false;
    Open_File f(context, fileName);
    const std::int32_t code = f.I32();
    const std::int32_t count = f.I32();
    if (!f.Ok() || (code != MET_Old_Code && code != MET_Code) || count <= 0) return false;
    // The older layout has a fixed header of 36 bytes and three values, thus records of 17 bytes.
    std::int64_t header = 36, values = 3;
    if (code == MET_Code) {
        std::uint8_t config = 0;
        if (!f.Read(&config, 1)) return false;
        // Both low bits set means five values per record: header 9 + 4 * 11 = 53, record 25.
        // Otherwise the header is 37 and the record 17.
        values = (config & 3) == 3 ? 5 : 3;
        header = 9 + 4 * (2 * values + 1);
    }
    const std::int64_t record = 5 + 4 * values;
    if (f.Size() < header + record * count) return false;
    const std::int64_t at = Record_At(f, header, record, count, time);
    // The 5 skips the time and the byte after it, up to the first value.
    if (at < 0 || !f.Seek(header + at * record + 5)) return false;
    float p = 0;
    if (!f.Read(&p, 4)) return false;
    pressure = p;
    return true;
}

bool Read_Sonde_Text(const std::string& context, const std::string& sondeFile, std::string& bytes) {
    return Read_Text_File(context, sondeFile, bytes, Largest_Sonde_File);
}

void For_Each_Sonde_Line(
    std::string_view bytes, int largestColumn,
    const std::function<bool(std::string_view line, std::span<const float> values)>& visit) {
    std::size_t pos = 0;
    std::string_view view;
    while (Next_Text_Line(bytes, pos, view)) {
        if (view.empty()) continue;
        std::string probe(view);
        // The visitor's span points into this array, which the next line overwrites, so a visitor
        // must copy what it wants to keep.
        float numbers[Max_Sonde_Columns];
        const int n = Parse_Number_Line(probe, numbers, Max_Sonde_Columns);
        // A largestColumn below 1 makes no line a data line.
        const bool data = largestColumn >= 1 && n >= largestColumn;
        if (!visit(view, data ? std::span<const float>(numbers, static_cast<std::size_t>(n))
                              : std::span<const float>()))
            return;
    }
}

bool Write_Matched_Sonde(const std::string& context, const std::string& sondeFile, const std::string& target,
                         int largestColumn, int column, std::span<const float> matched, float offset) {
    std::string bytes;
    if (!Read_Sonde_Text(context, sondeFile, bytes)) return false;
    std::string out;
    std::size_t j = 0;
    For_Each_Sonde_Line(bytes, largestColumn, [&](std::string_view view, std::span<const float> values) {
        // Stops at the first line after the last matched level, so trailing text is dropped too;
        // with no matched values the copy is empty.
        if (j >= matched.size()) return false;
        std::string line(view);
        if (!values.empty()) {
            std::string text = Sprintf("%3.1f", static_cast<double>(matched[j] + offset));
            Replace_Number_Column(line, column, text);
            // Advances on data lines only, which keeps value j on data line j however many header
            // lines come between.
            ++j;
        }
        out += line;
        out += "\r\n";
        return true;
    });
    // The text is completed under the working name and then moved, so a failed write leaves an
    // existing target as it was.
    const std::string work = target + ".tmp";
    const int h = FileStore.safe_open(context, work, "w+b");
    if (h < 0) return false;
    const bool written = (out.empty() || FileStore.safe_write(context, out.data(), 1, out.size(), h)) &&
                         FileStore.safe_flush(context, h);
    FileStore.safe_close(h);
    if (!written || !FileStore.safe_move(work, target, context, 0)) {
        FileStore.safe_delete(context, work);
        return false;
    }
    return true;
}

}  // namespace viewer
