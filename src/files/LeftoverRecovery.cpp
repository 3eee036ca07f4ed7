// What a new measurement does with the temporary data files an earlier run left behind. A run
// that was killed or lost its power leaves each product's growing ".TMP" file as it stood: with a
// stale header count, a cut-off last record, or worse (a damaged code or header field, garbage
// after the records). Each leftover is completed into a dated data file from the records that are
// sound; whatever cannot be taken whole is kept byte for byte as NAME.BAD beside the data files;
// only an empty file or a bare header, which hold no sample, is removed. Every leftover touched
// gets an entry in the file-access log that says what was done with it.
//
// A record is sound when
//   - its sample time is plausible: not before 2001-01-01 and not more than a day after the host
//     clock (the instrument may keep local time, and its clock may run ahead of the host's);
//   - no float value of it is infinite (NaN is the files' missing value: a channel without value,
//     a stability index that could not be computed);
//   - its time rises along the records kept (STA and TRK records may repeat a time: several
//     humidity samples share the newest temperature profile, several satellites one moment), and
//     the kept records lie within one day: a leftover is one file period, and the longest interval
//     a measurement starts new files at is 12 hours.
// The records kept are the longest rising run of plausible records, within its busiest day. The
// run must lie where the header says the records are: a header field changed so that the record
// size is wrong leaves only scattered records that happen to read as sound, and such a file is
// kept as .BAD rather than recovered at the wrong size.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "base/TextFormat.h"
#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/DataFileSupport.h"
#include "files/Files.h"
#include "platform/CalendarTime.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sync.h"

namespace {

constexpr const char* Routine = "Files --> Files::remove_all_temporaries";

// ---- Plausible sample times

constexpr std::int64_t Earliest_Time = 0;  // 2001-01-01 00:00:00
constexpr std::int64_t Future_Allowance = 86400;
constexpr std::int64_t Longest_Period = 86400;
// Records read from one leftover: a day of samples at 48 a second. What lies beyond is kept in
// the .BAD copy.
constexpr std::int64_t Most_Records = std::int64_t(1) << 22;
// Attempts at a free name for a recovered or kept file.
constexpr int Name_Attempts = 100;
constexpr const char* Bad_Extension = ".BAD";

std::int64_t Latest_Time() {
    const std::int64_t utc = plat::SecondsSince2001(plat::Clock::UtcNow());
    const std::int64_t local = plat::SecondsSince2001(plat::Clock::LocalNow());
    return std::max(utc, local) + Future_Allowance;
}

bool Plausible(std::int64_t time, std::int64_t latest) {
    return time >= Earliest_Time && time <= latest;
}

// ---- Where a record keeps its time and its float values

struct Float_Run {
    std::int64_t At;
    std::int64_t Count;
};

struct Record_Shape {
    std::int64_t TimeAt = 0;
    std::vector<Float_Run> Floats;
    bool Strictly_Rising = true;
};

// The shape of a record of the current version of a grown type; the housekeeping column mask and
// the level-0 channel count and slave model are read from the header. False when the header
// cannot give it or it does not fit the record size.
bool Read_Shape(const DataFileKind& kind, FieldReader& header, std::int64_t r, Record_Shape& s) {
    s = {};
    s.TimeAt = Record_Time_Offset(kind.Layout);
    s.Strictly_Rising = kind.Type != DataFileType::STA && kind.Type != DataFileType::TRK;
    switch (kind.Layout) {
        case DataLayout::Tracking:  // type, number and rain flag bytes before the time
            s.Floats = {{s.TimeAt + 4, (r - s.TimeAt - 4) / 4}};
            break;
        case DataLayout::Housekeeping: {  // the float groups come first, then one int32 per group 3 .. 5
            header.seek(12);
            const std::int32_t mask = header.i32();
            s.Floats = {{5, (r - 5) / 4 - std::popcount(static_cast<std::uint32_t>(mask & 0x38))}};
            break;
        }
        case DataLayout::Level0: {  // no flag byte; a status word after each ambient temperature
            header.seek(12);
            const bool slave = header.i32() != 0;
            header.seek(20);
            const std::int64_t n = header.count();
            const std::int64_t second = 4 + 4 * (n + 4);
            s.Floats = {{4, n + 3}};
            if (slave) s.Floats.push_back({second, 1});
            const std::int64_t rest = second + (slave ? 8 : 0);
            s.Floats.push_back({rest, (r - rest) / 4});
            break;
        }
        default:  // time, flag byte, floats
            s.Floats = {{5, (r - 5) / 4}};
            break;
    }
    const bool fits = std::all_of(s.Floats.begin(), s.Floats.end(), [r](const Float_Run& f) {
        return f.At >= 0 && f.Count >= 0 && f.At + 4 * f.Count <= r;
    });
    return header.ok() && fits && s.TimeAt + 4 <= r;
}

bool No_Infinite_Value(const unsigned char* record, const Record_Shape& s) {
    for (const Float_Run& f : s.Floats) {
        Record_View values(record + f.At, static_cast<std::size_t>(4 * f.Count));
        for (std::int64_t i = 0; i < f.Count; ++i)
            if (std::isinf(values.f32())) return false;
    }
    return true;
}

Sample_Time Time_Of(const unsigned char* record, const Record_Shape& s) {
    return Record_View(record + s.TimeAt, 4).i32();
}

// ---- What a leftover's frame says

// The type a leftover is read as, given the type its name says (nullptr: none) and its code: the
// named type when the code is its current one or no data file's code at all (a damaged code);
// else a type grown here whose current code it is, of the named type's layout (a spectrum period
// set aside under the brightness file's name). None for the code of an older version or of
// another layout.
const DataFileKind* Read_As(const DataFileKind* named, std::int32_t code) {
    if (named && code == named->WrittenCode) return named;
    for (int t = 0; t < static_cast<int>(DataFileType::Count); ++t) {
        const DataFileKind& k = Data_File_Kind(static_cast<DataFileType>(t));
        if (k.TmpType >= 0 && k.WrittenCode == code && (!named || k.Layout == named->Layout)) return &k;
    }
    return named && !Kind_For_Code(code) ? named : nullptr;
}

// The header's layout is only trusted for the sizes: its sample count and extremes may be stale
// (the run ended between writing records and rewriting them), and they are taken afresh from the
// records kept.
struct Leftover {
    std::string Path;
    bool Opened = false;
    std::int64_t Length = 0;
    std::int32_t Code = 0;               // as found
    std::int32_t HeaderCount = 0;        // as found
    const DataFileKind* Kind = nullptr;  // read as
    bool Framed = false;                 // a header of Kind's current layout inside the file
    FrameGeometry Geometry;
    ExtremesLayout Extremes;
    Record_Shape Shape;
    std::int64_t Records = 0;  // whole records after the header, at most Most_Records

    bool Code_Damaged() const { return Kind && Code != Kind->WrittenCode; }
    bool Bare_Header() const { return Framed && !Code_Damaged() && Length == Geometry.HeaderSize; }
    std::int64_t Whole_Length() const { return Geometry.HeaderSize + Records * Geometry.RecordSize; }
};

// True when every bound lies inside the header and every value that moves one inside a record.
bool Extremes_Fit(const ExtremesLayout& e, const FrameGeometry& g) {
    if (e.Bounds == 0) return true;
    const std::int64_t lastBound = 4 * (e.Bounds - 1) * e.BoundStride;
    const std::int64_t lastValue = e.FirstValue + 4 * ((e.Bounds - 1) * e.ValueStride + e.PerBound);
    return e.Bounds > 0 && e.PerBound >= 0 && e.MinimumAt >= FRAME_TYPE_HEADER_OFFSET &&
           e.MaximumAt >= FRAME_TYPE_HEADER_OFFSET &&
           std::max(e.MinimumAt, e.MaximumAt) + lastBound + 4 <= g.HeaderSize && lastValue <= g.RecordSize;
}

// Reads the frame as the current version of kind lays it out, whatever code the file carries.
bool Read_Frame(const DataFileKind& kind, FieldReader& reader, Leftover& l) {
    const std::int32_t code = kind.WrittenCode;
    reader.seek(FRAME_TYPE_HEADER_OFFSET);
    if (!Layout_Geometry(kind.Layout, code, reader, l.Geometry) || l.Geometry.HeaderSize > l.Length)
        return false;
    reader.seek(FRAME_TYPE_HEADER_OFFSET);
    if (!Growing_File_Extremes(kind.Type, code, reader, l.Geometry, l.Extremes) ||
        !Extremes_Fit(l.Extremes, l.Geometry) || !Read_Shape(kind, reader, l.Geometry.RecordSize, l.Shape))
        return false;
    l.Records = std::min((l.Length - l.Geometry.HeaderSize) / l.Geometry.RecordSize, Most_Records);
    return true;
}

Leftover Inspect(Files& store, const DataFileKind* named, const std::string& path) {
    Leftover l;
    l.Path = path;
    l.Kind = named;
    const int handle = store.safe_open(Routine, path, "rb");
    if (handle < 0) return l;
    l.Opened = true;
    FieldReader reader(store, Routine, handle);
    l.Length = std::max<std::int64_t>(reader.length(), 0);
    l.Code = reader.i32();
    l.HeaderCount = reader.i32();
    if (reader.ok()) l.Kind = Read_As(named, l.Code);
    l.Framed = reader.ok() && l.Kind && Read_Frame(*l.Kind, reader, l);
    store.safe_close(handle);
    return l;
}

// Calls use(index, record) for records 0 .. count - 1 of the leftover (or only for the kept ones
// when kept is given), in file order. False when they cannot all be read.
template <class Use>
bool For_Records(Files& store, const std::string& path, const Leftover& l, std::int64_t count,
                 const std::vector<std::int64_t>* kept, Use use) {
    datafile::Record_Blocks blocks(store, Routine, path, l.Geometry, 0, count);
    if (!blocks.Ok()) return false;
    const auto r = static_cast<std::size_t>(l.Geometry.RecordSize);
    std::int64_t index = 0;
    std::size_t next = 0;
    for (auto block = blocks.Next(); !block.empty(); block = blocks.Next())
        for (std::size_t at = 0; at + r <= block.size(); at += r, ++index) {
            if (kept && (next == kept->size() || (*kept)[next] != index)) continue;
            use(index, block.data() + at);
            ++next;
        }
    return blocks.Ok() && index == count;
}

// ---- The sound records

struct Selection {
    std::vector<std::int64_t> Kept;  // indices of the records taken, rising
    Sample_Time First = 0;           // time of the first record taken
    bool Plausible_Any = false;      // some record has a plausible time and no infinite value
    bool Fits = false;               // the records taken lie where the header says records are
    std::int64_t Dropped(const Leftover& l) const {
        return l.Records - static_cast<std::int64_t>(Kept.size());
    }
};

struct Candidate {
    std::int64_t Index;
    Sample_Time Time;
};

// The longest run of candidates whose times rise (or, where times may repeat, do not fall).
std::vector<Candidate> Longest_Rising_Run(const std::vector<Candidate>& c, bool strictly) {
    std::vector<std::size_t> tails;  // tails[n - 1]: the run of length n that ends lowest
    std::vector<std::size_t> before(c.size(), c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto ends_before = [&](std::size_t t) {
            return strictly ? c[t].Time < c[i].Time : c[t].Time <= c[i].Time;
        };
        const auto at = std::partition_point(tails.begin(), tails.end(), ends_before);
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<Candidate> run;
    for (std::size_t i = tails.empty() ? c.size() : tails.back(); i < c.size(); i = before[i])
        run.push_back(c[i]);
    std::reverse(run.begin(), run.end());
    return run;
}

// The most records of a rising run that lie within one file period.
std::vector<Candidate> Busiest_Period(const std::vector<Candidate>& run) {
    std::size_t bestFirst = 0, bestCount = 0;
    for (std::size_t first = 0, last = 0; last < run.size(); ++last) {
        while (std::int64_t{run[last].Time} - run[first].Time > Longest_Period) ++first;
        if (last - first + 1 > bestCount) {
            bestFirst = first;
            bestCount = last - first + 1;
        }
    }
    return {run.begin() + static_cast<std::ptrdiff_t>(bestFirst),
            run.begin() + static_cast<std::ptrdiff_t>(bestFirst + bestCount)};
}

// Records of the right size stand next to each other: at least half of those kept have a kept
// neighbour. A lone record must be all the file holds.
bool Records_Fit(const Leftover& l, const std::vector<std::int64_t>& kept) {
    if (kept.size() <= 1) return kept.size() == 1 && l.Records == 1 && l.Length == l.Whole_Length();
    std::size_t paired = 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if ((i > 0 && kept[i - 1] + 1 == kept[i]) || (i + 1 < kept.size() && kept[i + 1] == kept[i] + 1))
            ++paired;
    return 2 * paired >= kept.size();
}

Selection Select_Sound_Records(Files& store, const Leftover& l) {
    Selection s;
    if (!l.Framed || l.Records == 0) return s;
    const std::int64_t latest = Latest_Time();
    std::vector<Candidate> plausible;
    const bool read = For_Records(store, l.Path, l, l.Records, nullptr,
                                  [&](std::int64_t index, const unsigned char* record) {
                                      const Sample_Time t = Time_Of(record, l.Shape);
                                      if (Plausible(t, latest) && No_Infinite_Value(record, l.Shape))
                                          plausible.push_back({index, t});
                                  });
    if (!read) return s;
    s.Plausible_Any = !plausible.empty();
    const std::vector<Candidate> run = Busiest_Period(Longest_Rising_Run(plausible, l.Shape.Strictly_Rising));
    for (const Candidate& c : run) s.Kept.push_back(c.Index);
    if (!run.empty()) s.First = run.front().Time;
    s.Fits = Records_Fit(l, s.Kept);
    return s;
}

// Taken whole: its own code, every record sound, nothing after the last one.
bool Taken_Whole(const Leftover& l, const Selection& s) {
    return s.Fits && !l.Code_Damaged() && s.Dropped(l) == 0 && l.Length == l.Whole_Length();
}

// ---- Names

std::string File_Part(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A free dated name in the data directory: the period named from its first sample time, or, when
// a file of that hour is there already, with the time suffix of a live period (and a number).
std::string Recovered_Name(Files& store, const std::string& extension, Sample_Time firstTime) {
    const std::string base = Data_Directory() + Period_Base_Name(firstTime);
    const std::string dated = base + Period_Time_Suffix(firstTime);
    for (int i = 0; i < Name_Attempts; ++i) {
        std::string name = i == 0 ? base : dated;
        if (i >= 2) name += Sprintf("_%d", i);
        name += extension;
        if (!store.safe_exists(Routine, name)) return name;
    }
    return {};
}

// A free name for a kept original: base + ".BAD", or with a number before the ".BAD".
std::string Bad_Name(Files& store, const std::string& base) {
    for (int i = 1; i <= Name_Attempts; ++i) {
        const std::string name = base + (i == 1 ? std::string() : Sprintf("_%d", i)) + Bad_Extension;
        if (!store.safe_exists(Routine, name)) return name;
    }
    return {};
}

// The name of a file in the data directory with no date of its own: a temporary file's name with
// the UTC time of its recovery before its extension ("LV0_20250201_120000.TMP"); a set-aside
// file's name, which carries a time already, as it is.
std::string Undated_Name(const std::string& path) {
    const std::string name = File_Part(path);
    const std::string tmp = ".TMP";
    if (name.size() <= tmp.size() || name.compare(name.size() - tmp.size(), tmp.size(), tmp) != 0)
        return Data_Directory() + name;
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    return Data_Directory() + name.substr(0, name.size() - tmp.size()) +
           Sprintf("_%04d%02d%02d_%02d%02d%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second) + tmp;
}

std::string Final_Extension(const DataFileKind& kind) {
    return Temporary_File_Entry(kind.TmpType).FinalExtension;
}

// ---- Writing

void Put_I32(std::string& bytes, std::int64_t at, std::int32_t v) {
    Record_Builder b;
    b.i32(v);
    bytes.replace(static_cast<std::size_t>(at), 4, b.data());
}

// The header as the type's writer would have left it after the kept records: its current code,
// their count and their extremes.
bool Recovered_Header(Files& store, const std::string& source, const Leftover& l, const Selection& s,
                      std::string& header) {
    header.assign(static_cast<std::size_t>(l.Geometry.HeaderSize), '\0');
    const int handle = store.safe_open(Routine, source, "rb");
    if (handle < 0) return false;
    const bool read = store.safe_read(Routine, header.data(), 1, header.size(), handle);
    store.safe_close(handle);
    if (!read) return false;
    const ExtremesLayout& e = l.Extremes;
    std::vector<float> minima(static_cast<std::size_t>(e.Bounds), e.StartMin);
    std::vector<float> maxima(static_cast<std::size_t>(e.Bounds), e.StartMax);
    if (e.Bounds > 0 && !For_Records(store, source, l, s.Kept.back() + 1, &s.Kept,
                                     [&](std::int64_t, const unsigned char* record) {
                                         for (std::int64_t b = 0; b < e.Bounds; ++b) {
                                             Record_View values(record + e.FirstValue + 4 * b * e.ValueStride,
                                                                static_cast<std::size_t>(4 * e.PerBound));
                                             for (std::int64_t v = 0; v < e.PerBound; ++v)
                                                 Update_Extremes(values.f32(), minima[b], maxima[b]);
                                         }
                                     }))
        return false;
    Put_I32(header, FRAME_CODE_OFFSET, l.Kind->WrittenCode);
    Put_I32(header, FRAME_COUNT_OFFSET, static_cast<std::int32_t>(s.Kept.size()));
    for (std::int64_t b = 0; b < e.Bounds; ++b) {
        Put_I32(header, e.MinimumAt + 4 * b * e.BoundStride, std::bit_cast<std::int32_t>(minima[b]));
        Put_I32(header, e.MaximumAt + 4 * b * e.BoundStride, std::bit_cast<std::int32_t>(maxima[b]));
    }
    return true;
}

bool Write_At(Files& store, int handle, std::int64_t offset, const std::string& bytes) {
    return store.safe_seek(handle, offset, 0) == offset &&
           store.safe_write(Routine, bytes.data(), 1, bytes.size(), handle);
}

// A file taken whole keeps its records where they are: only its header is made true.
bool Repair_Header(Files& store, const Leftover& l, const Selection& s) {
    std::string header;
    if (!Recovered_Header(store, l.Path, l, s, header)) return false;
    const int handle = store.safe_open(Routine, l.Path, "r+b");
    if (handle < 0) return false;
    const bool ok = Write_At(store, handle, 0, header) && store.safe_flush(Routine, handle);
    store.safe_close(handle);
    return ok;
}

// Writes a new data file from the kept records of the original.
bool Write_Recovered(Files& store, const std::string& original, const std::string& target, const Leftover& l,
                     const Selection& s) {
    std::string header;
    if (!Recovered_Header(store, original, l, s, header)) return false;
    const int handle = store.safe_open(Routine, target, "w+b");
    if (handle < 0) return false;
    constexpr std::size_t Chunk = 1 << 16;
    std::string records;
    bool ok = Write_At(store, handle, 0, header);
    std::int64_t at = static_cast<std::int64_t>(header.size());
    const auto r = static_cast<std::size_t>(l.Geometry.RecordSize);
    const auto flush = [&] {
        ok = ok && Write_At(store, handle, at, records);
        at += static_cast<std::int64_t>(records.size());
        records.clear();
    };
    ok = ok && For_Records(store, original, l, s.Kept.back() + 1, &s.Kept,
                           [&](std::int64_t, const unsigned char* record) {
                               records.append(reinterpret_cast<const char*>(record), r);
                               if (records.size() >= Chunk) flush();
                           });
    if (!records.empty()) flush();
    ok = store.safe_flush(Routine, handle) && ok;
    store.safe_close(handle);
    if (!ok) store.safe_delete(Routine, target);
    return ok;
}

// ---- Log texts

std::string Recovered_Text(const Leftover& l, const Selection& s, const std::string& bad) {
    std::string text =
        Sprintf("Recovered: %lld samples left by an earlier measurement completed into a data file",
                static_cast<long long>(s.Kept.size()));
    if (l.Code_Damaged()) text += Sprintf("; file code %d corrected to %d", l.Code, l.Kind->WrittenCode);
    if (s.Dropped(l) > 0)
        text += Sprintf("; %lld unsound record%s dropped", static_cast<long long>(s.Dropped(l)),
                        s.Dropped(l) == 1 ? "" : "s");
    if (l.Length > l.Whole_Length())
        text += l.Length - l.Whole_Length() < l.Geometry.RecordSize
                    ? std::string("; an incomplete last record dropped")
                    : Sprintf("; %lld bytes after the records read dropped",
                              static_cast<long long>(l.Length - l.Whole_Length()));
    if (l.HeaderCount != static_cast<std::int64_t>(s.Kept.size()))
        text += Sprintf("; header sample count %d corrected", l.HeaderCount);
    if (!bad.empty()) text += "; the original kept as " + bad;
    return text;
}

std::string Why_Not_Completed(const Leftover& l, const Selection& s) {
    if (!l.Framed) return "its header does not describe a file of its type";
    if (!s.Plausible_Any) return "it holds no sound sample";
    return "its records do not lie where its header says";
}

constexpr const char* KeptPrefix =
    "Kept: a temporary file left by an earlier measurement could not be completed into a data file";

// ---- One leftover

enum class Outcome { Completed, Kept, Removed, Stays };

struct Result {
    Outcome What = Outcome::Stays;
    const DataFileKind* Kind = nullptr;
    std::string Name;  // the data file it became
};

// Moves the original to a free .BAD name beside the data files and logs why. Empty when it could
// not be moved (it then stays where it is).
std::string Keep_As_Bad(Files& store, const std::string& path, const std::string& base,
                        const std::string& why) {
    const std::string bad = Bad_Name(store, base);
    if (bad.empty() || !store.safe_move(path, bad, Routine, 0)) return {};
    store.log_file_event(path, bad, why, Routine);
    return bad;
}

Result Remove(Files& store, const std::string& path, const char* what) {
    if (!store.safe_delete(Routine, path)) return {};
    store.log_file_event(
        path, "", std::string("Removed: a temporary file left by an earlier measurement ") + what, Routine);
    return {Outcome::Removed, nullptr, {}};
}

// A leftover taken whole becomes the data file itself.
Result Complete_Whole(Files& store, const Leftover& l, const Selection& s) {
    const std::string name = Recovered_Name(store, Final_Extension(*l.Kind), s.First);
    if (name.empty() || !Repair_Header(store, l, s) || !store.safe_move(l.Path, name, Routine, 0)) return {};
    store.log_file_event(l.Path, name, Recovered_Text(l, s, ""), Routine);
    return {Outcome::Completed, l.Kind, name};
}

// Otherwise the original goes to its .BAD name first, untouched, and the data file is written
// anew from its sound records: at no moment does a sample exist only in a file being written.
Result Complete_Partly(Files& store, const Leftover& l, const Selection& s) {
    const std::string name = Recovered_Name(store, Final_Extension(*l.Kind), s.First);
    const std::string bad = name.empty() ? std::string() : Bad_Name(store, name);
    if (bad.empty() || !store.safe_move(l.Path, bad, Routine, 0)) return {};
    if (!Write_Recovered(store, bad, name, l, s)) {
        store.log_file_event(l.Path, bad, std::string(KeptPrefix) + " (it could not be written)", Routine);
        return {Outcome::Kept, l.Kind, {}};
    }
    store.log_file_event(l.Path, name, Recovered_Text(l, s, bad), Routine);
    return {Outcome::Completed, l.Kind, name};
}

Result Recover(Files& store, const Leftover& l) {
    if (!l.Opened) return {};
    if (l.Length == 0) return Remove(store, l.Path, "was empty");
    if (l.Bare_Header()) return Remove(store, l.Path, "held its header only");
    const Selection s = Select_Sound_Records(store, l);
    if (Taken_Whole(l, s)) return Complete_Whole(store, l, s);
    if (s.Fits) return Complete_Partly(store, l, s);
    const std::string why = std::string(KeptPrefix) + " (" + Why_Not_Completed(l, s) + ")";
    if (Keep_As_Bad(store, l.Path, Undated_Name(l.Path), why).empty()) return {};
    return {Outcome::Kept, l.Kind, {}};
}

// ---- The staged relative-humidity profiles

// A staged profile: the humidity file's record layout (time, flag, one float per level), no header.
struct Staged {
    std::vector<std::string> Matched;  // per humidity record, the profile staged for it (or empty)
    std::int64_t Records = 0;          // whole staged records
    std::int64_t Taken = 0;            // of them matched to a humidity record
    std::int64_t Length = 0;
    float Minimum = RH_Start_Min, Maximum = RH_Start_Max;
};

// The sample times of a data file just written whole.
bool Record_Times(Files& store, const std::string& path, FrameGeometry& g, std::vector<Sample_Time>& times) {
    const int handle = store.safe_open(Routine, path, "rb");
    if (handle < 0) return false;
    FieldReader reader(store, Routine, handle);
    const std::int32_t code = reader.i32();
    const std::int64_t n = reader.count();
    bool ok = reader.ok() && code == FileCode::HPC && n > 0 &&
              Layout_Geometry(DataLayout::Profile, code, reader, g) && Frame_Length_Is(g, n, reader.length());
    for (std::int64_t i = 0; ok && i < n; ++i) {
        reader.seek(g.HeaderSize + i * g.RecordSize);
        times.push_back(reader.i32());
        ok = reader.ok();
    }
    store.safe_close(handle);
    return ok;
}

// Each staged profile goes with the humidity record of its time; the times of both rise, so one
// pass pairs them. A profile with an infinite value, or whose time no humidity record has, is not
// taken.
bool Match_Staged(Files& store, const std::string& path, std::int64_t r,
                  const std::vector<Sample_Time>& times, Staged& s) {
    const int handle = store.safe_open(Routine, path, "rb");
    if (handle < 0) return false;
    FieldReader staged(store, Routine, handle);
    s.Length = std::max<std::int64_t>(staged.length(), 0);
    s.Records = s.Length / r;
    s.Matched.assign(times.size(), {});
    const Record_Shape shape{0, {{5, (r - 5) / 4}}, true};
    std::string record(static_cast<std::size_t>(r), '\0');
    std::size_t next = 0;
    for (std::int64_t j = 0; j < s.Records && staged.ok(); ++j) {
        staged.seek(j * r);
        for (char& b : record) b = static_cast<char>(staged.u8());
        const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
        const Sample_Time t = Time_Of(bytes, shape);
        while (next < times.size() && times[next] < t) ++next;
        if (next == times.size() || times[next] != t || !No_Infinite_Value(bytes, shape)) continue;
        s.Matched[next++] = record;
        ++s.Taken;
        Record_View levels(bytes + 5, static_cast<std::size_t>(r - 5));
        for (std::int64_t v = 0; v < (r - 5) / 4; ++v) Update_Extremes(levels.f32(), s.Minimum, s.Maximum);
    }
    const bool ok = staged.ok();
    store.safe_close(handle);
    return ok;
}

// The block for the humidity file: from the first record that has a staged profile on, each its
// profile or, where none was staged, a filler; the records before it get fillers too.
std::string Block_Records(const Staged& s, const std::vector<Sample_Time>& times, std::int64_t levels) {
    std::string block;
    for (std::size_t i = 0; i < times.size(); ++i)
        block += s.Matched[i].empty() ? datafile::Relative_Humidity_Filler(times[i], levels) : s.Matched[i];
    return block;
}

// Appends the profiles staged for a recovered humidity file to it as its relative-humidity block.
// Profiles it does not take (of samples whose humidity record was still in memory when the run
// ended, or unsound) keep the staging file as .BAD; when none is taken the staging file is left
// for its own turn.
void Recover_Relative_Humidity(Files& store, const std::string& hpcName) {
    const std::string staging = store.temporary_path(TMP_RHP);
    plat::Lock lock(store.TypeLocks[TMP_RHP]);
    if (!store.safe_exists(Routine, staging)) return;
    FrameGeometry g;
    std::vector<Sample_Time> times;
    Staged s;
    if (!Record_Times(store, hpcName, g, times) || !Match_Staged(store, staging, g.RecordSize, times, s) ||
        s.Taken == 0)
        return;
    const bool whole = s.Taken == s.Records && s.Length == s.Records * g.RecordSize;
    std::string bad;
    if (!whole) {
        const std::string stem = hpcName.substr(0, hpcName.size() - std::string(".HPC").size());
        bad = Bad_Name(store, stem + ".RHP");
        if (bad.empty() || !store.safe_move(staging, bad, Routine, 0)) return;
    }
    bool appended = false;
    const int hpc = store.safe_open(Routine, hpcName, "r+b");
    if (hpc >= 0) {
        const std::int64_t end = g.HeaderSize + static_cast<std::int64_t>(times.size()) * g.RecordSize;
        appended = datafile::Write_Relative_Humidity_Block(store, Routine, hpc, end, s.Minimum, s.Maximum,
                                                           Block_Records(s, times, (g.RecordSize - 5) / 4));
        store.safe_close(hpc);
    }
    store.TMPStarted[TMP_RHP] = 0;
    if (!appended) {
        // A staging file that is still whole waits for its own turn.
        if (!whole)
            store.log_file_event(staging, bad,
                                 "Kept: staged relative-humidity profiles could not be appended to the "
                                 "recovered humidity file",
                                 Routine);
        return;
    }
    if (whole) store.safe_delete(Routine, staging);
    std::string text = Sprintf(
        "Recovered: %lld staged relative-humidity profiles appended to the recovered "
        "humidity file %s",
        static_cast<long long>(s.Taken), hpcName.c_str());
    if (!whole)
        text += Sprintf("; %lld staged profiles had no humidity record in it; the staging file kept as %s",
                        static_cast<long long>(s.Records - s.Taken), bad.c_str());
    store.log_file_event(staging, whole ? hpcName : bad, text, Routine);
}

// Staged profiles that no recovered humidity file took (the run ended before their humidity
// records left memory): the format has no file of profiles alone, so they are kept, under the
// date of their first profile when it has a plausible time.
Result Keep_Staged_Profiles(Files& store, const std::string& path) {
    const int handle = store.safe_open(Routine, path, "rb");
    if (handle < 0) return {};
    FieldReader reader(store, Routine, handle);
    const std::int64_t length = reader.length();
    const Sample_Time first = reader.i32();
    const bool dated = reader.ok() && Plausible(first, Latest_Time());
    store.safe_close(handle);
    if (length == 0) return Remove(store, path, "was empty");
    const std::string base = dated ? Data_Directory() + Period_Base_Name(first) + ".RHP" : Undated_Name(path);
    if (Keep_As_Bad(store, path, base,
                    "Kept: relative-humidity profiles staged by an earlier measurement whose humidity "
                    "samples were not recovered")
            .empty())
        return {};
    return {Outcome::Kept, nullptr, {}};
}

// ---- The members of the file store

// The extension a set-aside file of a temporary type gets: its final one, or for the staging
// file of the relative-humidity profiles, which has none, its product name.
std::string Kept_Extension(int type) {
    const TemporaryFileEntry& e = Temporary_File_Entry(type);
    const std::string final = e.FinalExtension;
    return final.empty() ? std::string(".") + e.Product : final;
}

// The type a set-aside file's name gives: product ('.' made '_') before the marker.
const DataFileKind* Named_Kind(const std::string& fileName) {
    const std::string stem = fileName.substr(0, fileName.find(Set_Aside_Marker));
    for (int t = 0; t < static_cast<int>(DataFileType::Count); ++t) {
        const DataFileKind& k = Data_File_Kind(static_cast<DataFileType>(t));
        std::string product = k.Name;
        std::replace(product.begin(), product.end(), '.', '_');
        if (k.TmpType >= 0 && product == stem) return &k;
    }
    return nullptr;
}

}  // namespace

void Files::recover_temporary(int type) {
    const std::string path = temporary_path(type);
    if (!safe_exists(Routine, path)) return;
    const Result r = type == TMP_RHP
                         ? Keep_Staged_Profiles(*this, path)
                         : Recover(*this, Inspect(*this, Data_File_Kind_Of_Temporary(type), path));
    if (r.What == Outcome::Completed) {
        if (r.Kind->Type == DataFileType::HPC) Recover_Relative_Humidity(*this, r.Name);
        queue_conversion_jobs(r.Name);
    }
    if (r.What != Outcome::Stays) return;
    // Neither continued by the new measurement nor deleted: set aside, to be tried again.
    const TemporaryFileEntry& e = Temporary_File_Entry(type);
    const std::string kept = Set_Aside_Temporary(*this, Routine, path, e.Product, Kept_Extension(type));
    if (!kept.empty()) log_file_event(path, kept, KeptPrefix, Routine);
}

void Files::recover_set_aside_files() {
    // Files set aside by an earlier run (a period that could not be completed, or a temporary
    // file that a batch of another channel set could not continue) are leftovers like the
    // temporary files themselves. Staged relative-humidity profiles belong to the humidity file of
    // the last run, never to one set aside before it.
    const std::string temp = Temp_Directory();
    for (const plat::FoundFile& found : plat::fs::FindFiles(temp, Sprintf("*%s*", Set_Aside_Marker))) {
        if (found.IsDirectory) continue;
        const std::string path = temp + found.Name;
        const Leftover l = Inspect(*this, Named_Kind(found.Name), path);
        // A data file that is never grown here (an older version, an Allan file) is readable as
        // it is, only not completed: it stays.
        if (l.Opened && l.Length >= 4 && !l.Kind && Kind_For_Code(l.Code)) {
            log_file_event(path, "", KeptPrefix, Routine);
            continue;
        }
        std::optional<plat::Lock> lock;
        if (l.Kind) lock.emplace(TypeLocks[l.Kind->TmpType]);
        const Result r = Recover(*this, l);
        if (r.What == Outcome::Completed) queue_conversion_jobs(r.Name);
        if (r.What == Outcome::Stays) log_file_event(path, "", KeptPrefix, Routine);
    }
}
