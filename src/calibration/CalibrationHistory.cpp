// The calibration history and absolute calibration files. A history file is read whole into
// memory (it holds a few kilobytes per calibration) and walked entry by entry; an entry whose
// channel counts do not give the length it claims, or that runs past the end, ends the walk.
#include "calibration/CalibrationHistory.h"

#include <algorithm>
#include <cmath>

#include "files/BinaryRecords.h"
#include "files/CountedEntries.h"
#include "files/Files.h"

namespace {

// The order matters: the calibration file gives the first seven to receiver 1 and the last seven
// to receiver 2, and the matching walks the list once from low to high.
const float kStandardChannels[14] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f,
                                     51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.3f,  58.0f};

// Callers must test ok and not the string: a failed read still returns a string of the file's
// size, while an empty file is a success with an empty string.
std::string Read_All(const std::string& path, const std::string& context, bool& ok) {
    ok = false;
    if (!FileStore.safe_exists(context, path)) return {};
    const int h = FileStore.safe_open(context, path, "rb");
    if (h < 0) return {};
    const std::int64_t size = FileStore.safe_size(h);
    std::string bytes(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), '\0');
    ok = size >= 0 && (bytes.empty() || FileStore.safe_read(context, bytes.data(), 1, bytes.size(), h));
    FileStore.safe_close(h);
    return bytes;
}

// Bytes after the length field for channel counts k1 and k2.
std::int64_t Entry_Length(std::int32_t code, std::int64_t k1, std::int64_t k2) {
    // The fixed part is 80 bytes: model 4, types and times 16, four float pairs 32, five spare
    // fields 20, two channel counts 8. The old layout adds five arrays of 14 values (280 bytes)
    // and 4 bytes per frequency; the newer one needs 4 + 5 * 4 = 24 bytes per channel. With 7 + 7
    // channels both come to 416.
    return code == History_Code_Old ? 360 + 4 * (k1 + k2) : 80 + 24 * (k1 + k2);
}

// Reads the entry whose length field is at `at`; false when it is not sound. `next` is the
// offset of the entry after it.
bool Parse_Entry(const std::string& bytes, std::size_t at, std::int32_t code, History_Entry& e,
                 std::size_t& next) {
    // This also refuses an offset at the very end of the file, which is how the walk in
    // Append_Combined_Entry stops. It must come first: the subtraction of at + 4 below is unsigned
    // and would wrap.
    if (at + 4 > bytes.size()) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    Record_View v(b + at, bytes.size() - at);
    const std::int32_t L = v.i32();
    if (L < 0 || static_cast<std::size_t>(L) > bytes.size() - at - 4) return false;
    e.code = code;
    e.Model = v.i32();
    for (auto* pair : {&e.Type, &e.Time}) {
        (*pair)[0] = v.i32();
        (*pair)[1] = v.i32();
    }
    for (auto* pair : {&e.EnvTemp, &e.Pressure, &e.HotTemp, &e.ColdTemp}) {
        (*pair)[0] = v.f32();
        (*pair)[1] = v.f32();
    }
    // Five spare fields, written as zeros by Append_Combined_Entry, are read only to move on to
    // the channel counts.
    for (int i = 0; i < 5; ++i) v.i32();
    for (int r = 0; r < 2; ++r) {
        const std::int32_t k = v.i32();
        // The count is checked before the resize, so a damaged one cannot ask for a huge list, and
        // the limit lets each half fit the fixed arrays of a Calibration_Record.
        if (!v.ok() || k < 0 || k > History_Max_Channels) return false;
        e.Frequencies[static_cast<std::size_t>(r)].resize(static_cast<std::size_t>(k));
        v.f32_list(e.Frequencies[static_cast<std::size_t>(r)]);
    }
    const auto k1 = static_cast<std::int64_t>(e.Frequencies[0].size());
    const auto k2 = static_cast<std::int64_t>(e.Frequencies[1].size());
    // The claimed length has to match the channel counts exactly. With 7 + 7 channels only 416
    // passes, and since that length was found to fit the file, the arrays that follow fit too.
    if (Entry_Length(code, k1, k2) != L) return false;
    // The old layout stores 14 values per array whatever the channel counts say.
    const std::size_t n = code == History_Code_Old ? 14 : static_cast<std::size_t>(k1 + k2);
    e.Flags.resize(n);
    for (auto& f : e.Flags) f = v.i32();
    for (auto* a : {&e.Gain, &e.NoiseDiode, &e.Tsys, &e.Alpha}) {
        a->resize(n);
        v.f32_list(*a);
    }
    if (!v.ok()) return false;
    // The length does not count its own four bytes: an entry at 8 with length 416 is followed by
    // one at 428.
    next = at + 4 + static_cast<std::size_t>(L);
    return true;
}

// A file too short for the field gives 0, which is not a known code, so callers that test the code
// refuse it.
std::int32_t Header_Field(const std::string& bytes, std::size_t at) {
    if (bytes.size() < at + 4) return 0;
    return Record_View(reinterpret_cast<const unsigned char*>(bytes.data()) + at, 4).i32();
}

bool Known_Code(std::int32_t code) {
    return code == History_Code_Old || code == History_Code;
}

// Writes bytes to a new file at path: false, with nothing left behind, unless all were written.
bool Write_New(const std::string& path, const std::string& bytes, const std::string& context) {
    const int h = FileStore.safe_open(context, path, "w+b");
    if (h < 0) return false;
    // The flush counts towards success, because a write may only have reached a buffer.
    const bool ok =
        FileStore.safe_write(context, bytes.data(), 1, bytes.size(), h) && FileStore.safe_flush(context, h);
    // Closed before the delete, since an open file can refuse to be deleted.
    FileStore.safe_close(h);
    if (!ok) FileStore.safe_delete(context, path);
    return ok;
}

// Values are written with the defined_ writers: what is not a finite number goes out as 0.
void Put_Values(Record_Builder& b, const std::array<float, History_Max_Channels>& v, int n) {
    // n must not exceed History_Max_Channels; callers pass a clamped channel count or 7.
    for (int i = 0; i < n; ++i) b.defined_f32(v[static_cast<std::size_t>(i)]);
}

}  // namespace

// Relies on the code that Parse_Entry stored in the entry. In the newer layout with 5 and 7
// channels, receiver 2 starts at index 5; in the old one it starts at 7 whatever the counts.
int History_Entry::Receiver2_Offset() const {
    return code == History_Code_Old ? 7 : static_cast<int>(Frequencies[0].size());
}

// Returns whatever stands in the first four bytes; whether it is a known code is left to the
// caller.
std::int32_t History_File_Code(const std::string& path, const std::string& context) {
    bool ok = false;
    const std::string bytes = Read_All(path, context, ok);
    return ok ? Header_Field(bytes, 0) : 0;
}

// An unreadable file or one under 8 bytes gives an empty result. An unknown code is returned with
// its count but without lines, and Damaged stays false, so callers must look at Code as well.
History_File List_History(const std::string& path, bool allEntries, const std::string& context) {
    History_File f;
    bool ok = false;
    const std::string bytes = Read_All(path, context, ok);
    if (!ok || bytes.size() < 8) return f;
    f.Code = Header_Field(bytes, 0);
    f.Count = Header_Field(bytes, 4);
    if (!Known_Code(f.Code)) return f;
    std::size_t at = 8;
    // By count, a header N of zero or less lists nothing and bytes after entry N are not looked
    // at; a file with fewer sound entries than N ends as Damaged. To the end of the file, any
    // stray bytes after the last entry set Damaged.
    while (allEntries ? at < bytes.size() : static_cast<std::int32_t>(f.Lines.size()) < f.Count) {
        History_Entry e;
        std::size_t next = 0;
        if (!Parse_Entry(bytes, at, f.Code, e, next)) {
            f.Damaged = true;
            break;
        }
        f.Lines.push_back({e.Model, e.Type, e.Time});
        at = next;
    }
    return f;
}

// Entries differ in length and there is no index, so each one before k is parsed to find where the
// next starts. The header's count is not consulted. On false, entry may hold parts of another
// entry, and code may already be set.
bool Read_History_Entry(const std::string& path, int k, History_Entry& entry, std::int32_t& code,
                        const std::string& context) {
    bool ok = false;
    const std::string bytes = Read_All(path, context, ok);
    if (!ok || bytes.size() < 8 || k < 1) return false;
    code = Header_Field(bytes, 0);
    if (!Known_Code(code)) return false;
    std::size_t at = 8;
    for (int i = 1; i <= k; ++i) {
        std::size_t next = 0;
        if (!Parse_Entry(bytes, at, code, entry, next)) return false;
        at = next;
    }
    return true;
}

bool fill_Calibration_Record(const std::string& path, Calibration_Record& record, int k, int r,
                             const std::string& context) {
    History_Entry e;
    std::int32_t code = 0;
    // The receiver number is tested first, so a wrong one costs no file access.
    if ((r != 1 && r != 2) || !Read_History_Entry(path, k, e, code, context)) return false;
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // Filled aside and assigned at the end, so the caller's record is untouched on failure. Slots
    // beyond the copied values stay 0 from the initialisers.
    Calibration_Record out;
    out.Model = e.Model;
    out.Type = e.Type[i];
    out.Time = e.Time[i];
    out.EnvTemp = e.EnvTemp[i];
    out.Pressure = e.Pressure[i];
    out.HotTemp = e.HotTemp[i];
    out.ColdTemp = e.ColdTemp[i];
    out.Channels = static_cast<std::int32_t>(e.Frequencies[i].size());
    std::copy(e.Frequencies[i].begin(), e.Frequencies[i].end(), out.Frequencies.begin());
    // In the newer layout with 5 and 7 channels, receiver 2 has first = 5 and count = 7, so
    // indices 5 to 11 of the entry go to 0 to 6 of the record.
    const int first = r == 1 ? 0 : e.Receiver2_Offset();
    const int count = code == History_Code_Old ? 7 : out.Channels;
    for (int c = 0; c < count; ++c) {
        const std::size_t from = static_cast<std::size_t>(first + c), to = static_cast<std::size_t>(c);
        out.Flags[to] = e.Flags[from];
        out.Gain[to] = e.Gain[from];
        out.NoiseDiode[to] = e.NoiseDiode[from];
        out.Tsys[to] = e.Tsys[from];
        out.Alpha[to] = e.Alpha[from];
    }
    record = out;
    return true;
}

// Builds the entry in memory in the order Parse_Entry reads it, then rewrites the whole history;
// the two must change together or the new entry would not be found sound.
bool Append_Combined_Entry(const std::string& path, const Calibration_Record& r1,
                           const Calibration_Record& r2, const std::string& context) {
    bool ok = false;
    const std::string bytes = Read_All(path, context, ok);
    if (!ok || bytes.size() < 8) return false;
    const std::int32_t code = Header_Field(bytes, 0);
    if (!Known_Code(code)) return false;
    // Clamped to what the record arrays hold and to what Parse_Entry accepts.
    const int k1 = std::clamp(r1.Channels, 0, History_Max_Channels);
    const int k2 = std::clamp(r2.Channels, 0, History_Max_Channels);
    const int a1 = code == History_Code_Old ? 7 : k1, a2 = code == History_Code_Old ? 7 : k2;
    Record_Builder b;
    // The length goes first and leaves itself out, as Parse_Entry expects.
    b.i32(static_cast<std::int32_t>(Entry_Length(code, k1, k2))).i32(r1.Model);
    b.i32(r1.Type).i32(r2.Type).i32(r1.Time).i32(r2.Time);
    for (auto m : {&Calibration_Record::EnvTemp, &Calibration_Record::Pressure, &Calibration_Record::HotTemp,
                   &Calibration_Record::ColdTemp})
        b.defined_f32(r1.*m).defined_f32(r2.*m);
    for (int i = 0; i < 5; ++i) b.i32(0);
    b.i32(k1);
    Put_Values(b, r1.Frequencies, k1);
    b.i32(k2);
    Put_Values(b, r2.Frequencies, k2);
    for (int i = 0; i < a1; ++i) b.i32(r1.Flags[static_cast<std::size_t>(i)]);
    for (int i = 0; i < a2; ++i) b.i32(r2.Flags[static_cast<std::size_t>(i)]);
    // Each array is finished for both receivers before the next begins, which is what
    // Receiver2_Offset relies on.
    for (auto m : {&Calibration_Record::Gain, &Calibration_Record::NoiseDiode, &Calibration_Record::Tsys,
                   &Calibration_Record::Alpha}) {
        Put_Values(b, r1.*m, a1);
        Put_Values(b, r2.*m, a2);
    }
    // The entry follows the last sound entry, which the window lists on loading, and the count
    // takes every entry before it: bytes after them (an append cut short) are no entry, and an
    // entry written after them could never be read. They are kept in a copy and left out.
    std::size_t end = 8;
    std::int32_t entries = 0;
    // end moves on only after a sound entry, so when the walk stops it is the offset just past the
    // last one and entries is their number.
    for (std::size_t next = 0;; end = next, ++entries) {
        History_Entry e;
        if (!Parse_Entry(bytes, end, code, e, next)) break;
    }
    // An empty result means the stray bytes were not kept; the append gives up here, before
    // anything is written.
    if (end < bytes.size() && Keep_Copy_Of_Stray_Bytes(FileStore, context, path, entries,
                                                       static_cast<std::int64_t>(bytes.size() - end))
                                  .empty())
        return false;
    // The new file is written aside and takes the history's place only when complete, so a
    // failed write leaves the history as it was.
    std::string whole = bytes.substr(0, end);
    whole += b.data();
    Record_Builder count;
    count.i32(entries + 1);
    // The count sits at offset 4 of the header. It comes from the walk and not from the old
    // header: with three sound entries it becomes 4, even if the header said 5.
    whole.replace(4, 4, count.data());
    const std::string aside = path + ".NEW";
    if (!Write_New(aside, whole, context)) return false;
    return FileStore.safe_move(aside, path, context, 0);
}

// Two layouts: for a history of the newer code the values are rearranged onto the 14 standard
// channels; for any other code the records' own frequencies and first seven values per receiver
// are written as they stand.
bool Write_Absolute_Calibration(const std::string& path, std::int32_t historyCode,
                                const Calibration_Record& r1, const Calibration_Record& r2,
                                const std::string& context) {
    Record_Builder b;
    b.i32(Clb_Code).i32(r1.Model).i32(r1.Type).i32(r2.Type).i32(r1.Time).i32(r2.Time);
    for (auto m : {&Calibration_Record::EnvTemp, &Calibration_Record::Pressure, &Calibration_Record::HotTemp,
                   &Calibration_Record::ColdTemp})
        b.defined_f32(r1.*m).defined_f32(r2.*m);
    for (int i = 0; i < 5; ++i) b.i32(0);
    const int k1 = std::clamp(r1.Channels, 0, History_Max_Channels);
    const int k2 = std::clamp(r2.Channels, 0, History_Max_Channels);
    using Values = std::array<float, History_Max_Channels>;
    const Values Calibration_Record::*const arrays[] = {
        &Calibration_Record::Gain, &Calibration_Record::NoiseDiode, &Calibration_Record::Tsys,
        &Calibration_Record::Alpha};
    if (historyCode == History_Code) {
        b.i32(7);
        if (k1 > 0) b.f32_list(std::span<const float>(kStandardChannels, 7));
        b.i32(7);
        if (k2 > 0) b.f32_list(std::span<const float>(kStandardChannels + 7, 7));
        // Flags of channels a record does not have go out as 0.
        for (int i = 0; i < 7; ++i) b.i32(i < k1 ? r1.Flags[static_cast<std::size_t>(i)] : 0);
        for (int i = 0; i < 7; ++i) b.i32(i < k2 ? r2.Flags[static_cast<std::size_t>(i)] : 0);
        // The combined channel list walked once against the standard channels: a frequency
        // within 0.1 GHz of the next expected one takes its place.
        std::vector<float> freqs(r1.Frequencies.begin(), r1.Frequencies.begin() + k1);
        freqs.insert(freqs.end(), r2.Frequencies.begin(), r2.Frequencies.begin() + k2);
        std::array<int, 14> index;
        index.fill(-1);
        int expected = 0;
        // expected moves on only at a match and the search never goes back, so the frequencies
        // must come in standard order. Extra channels are skipped: 22.24, 22.74, 23.04 puts index
        // 0 at the first standard channel and 2 at the second.
        for (int i = 0; i < static_cast<int>(freqs.size()) && expected < 14; ++i)
            if (std::fabs(freqs[static_cast<std::size_t>(i)] - kStandardChannels[expected]) <= 0.1f)
                index[static_cast<std::size_t>(expected++)] = i;
        for (const auto m : arrays) {
            // Joined in the same way as freqs, with the same k1 and k2, so a position found there
            // is valid here.
            std::vector<float> combined((r1.*m).begin(), (r1.*m).begin() + k1);
            combined.insert(combined.end(), (r2.*m).begin(), (r2.*m).begin() + k2);
            // A standard channel without a match has no value: 0 rather than whatever lies there.
            for (int j : index) b.defined_f32(j < 0 ? 0.0f : combined[static_cast<std::size_t>(j)]);
        }
    } else {
        b.i32(k1);
        Put_Values(b, r1.Frequencies, k1);
        b.i32(k2);
        Put_Values(b, r2.Frequencies, k2);
        // Seven per receiver whatever k1 and k2 are; a record's arrays have 100 slots, so this
        // stays in bounds.
        for (int i = 0; i < 7; ++i) b.i32(r1.Flags[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 7; ++i) b.i32(r2.Flags[static_cast<std::size_t>(i)]);
        for (const auto m : arrays) {
            Put_Values(b, r1.*m, 7);
            Put_Values(b, r2.*m, 7);
        }
    }
    // Both layouts end with 14 zero fields.
    for (int i = 0; i < 14; ++i) b.i32(0);
    return Write_New(path, b.data(), context);
}

// Walks keep entries to find the cut. Asking for more than the file soundly holds fails before
// anything is written; keep = 0 leaves the 8-byte header alone.
bool Truncate_History(const std::string& path, int keep, const std::string& context) {
    bool ok = false;
    const std::string bytes = Read_All(path, context, ok);
    if (!ok || bytes.size() < 8 || keep < 0) return false;
    const std::int32_t code = Header_Field(bytes, 0);
    if (!Known_Code(code)) return false;
    std::size_t at = 8;
    for (int i = 0; i < keep; ++i) {
        History_Entry e;
        std::size_t next = 0;
        if (!Parse_Entry(bytes, at, code, e, next)) return false;
        at = next;
    }
    std::string kept = bytes.substr(0, at);
    Record_Builder n;
    // The header's count must agree with the entries left, or a listing by count would report
    // damage.
    n.i32(keep);
    kept.replace(4, 4, n.data());
    // Written beside the history and moved over it only when complete, so a failed write does not
    // cost the entries.
    const std::string aside = path + ".NEW";
    if (!Write_New(aside, kept, context)) return false;
    return FileStore.safe_move(aside, path, context, 0);
}
