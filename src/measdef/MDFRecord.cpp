/*
 * Turns a measurement definition between its record and its file bytes, and supplies the path and
 * file helpers used around that. The Walk templates list the items once: Serialize_MDF runs them
 * with a Writer, Parse_MDF with a Reader, so an item added to a walk enters both directions at the
 * same place. Conditions are evaluated on the record itself, which means that when reading, a
 * value must have been read before any item that depends on it. The Reader keeps two states, bad
 * data and end of data, and Parse_MDF tells them apart because a file may end within the optional
 * tail but not before it.
 */
#include "measdef/MDFRecord.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "files/Files.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"
#include "platform/Text1252.h"

namespace {

// The two slots whose flags select an integration time over the range 3 to 6 instead of at 3
// alone.
bool Is_BL(int p) {
    return p == MP_TPB || p == MP_BLB;
}

// ---- The two directions of the walk

class Writer {
  public:
    // Ok, Ended and Fail exist here only so that the walks can treat a Writer like a Reader;
    // writing has no failure state.
    std::string out;
    bool Ok() const { return true; }
    bool Ended() const { return false; }
    void Fail() {}
    void I32(const std::int32_t& v) { Raw(&v, 4); }
    void F32(const float& v) { Raw(&v, 4); }
    void Text(const std::string& utf8) {
        const std::string t = plat::Utf8ToCp1252(utf8);
        // The stored length counts the closing zero, so an empty text takes five bytes: the length
        // 1 and one zero byte. "A.RET" is stored as length 6 and six bytes.
        const std::int32_t n = static_cast<std::int32_t>(t.size()) + 1;
        I32(n);
        out += t;
        out.push_back('\0');
    }
    // Counts are written as they are; the window never holds more than the tables.
    bool Count(const std::int32_t& n, int) { return I32(n), true; }

  private:
    void Raw(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
};

// Once either state is set, further reads do nothing, so the walks need no check after each item.
// Values not reached keep what the record held before.
class Reader {
  public:
    explicit Reader(const std::string& bytes) : in_(bytes) {}
    bool Ok() const { return ok_; }
    // True once a read found the end of the data (the reads from then on leave their values).
    bool Ended() const { return ended_; }
    void Fail() { ok_ = false; }
    void I32(std::int32_t& v) { Raw(&v, 4); }
    void F32(float& v) { Raw(&v, 4); }
    void Text(std::string& utf8) {
        std::int32_t n = 0;
        if (!Raw(&n, 4)) return;
        // The position moves only after the length has passed. A text that runs beyond the data
        // counts as bad data, not as an end of data, unlike a number that is cut off.
        if (n < 1 || n > MDF_Record::MaxTextBytes || pos_ + static_cast<std::size_t>(n) > in_.size()) {
            ok_ = false;
            return;
        }
        const std::string bytes = in_.substr(pos_, static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        utf8 = plat::Cp1252ToUtf8(bytes.c_str());  // up to the first zero
    }
    // False tells the walk to stop before it loops over a table, so a count beyond its limit is
    // never used as an index. A count that could not be read also gives false.
    bool Count(std::int32_t& n, int limit) {
        I32(n);
        if (!ok_ || ended_) return false;
        if (n < 0 || n > limit) ok_ = false;
        return ok_;
    }

  private:
    bool Raw(void* p, std::size_t n) {
        if (!ok_ || ended_) return false;
        // An item is read whole or not at all: with two bytes left, a four-byte value stays
        // unchanged and the end is noted.
        if (pos_ + n > in_.size()) {
            ended_ = true;
            return false;
        }
        std::memcpy(p, in_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    // A reference, not a copy: the string must outlive the Reader.
    const std::string& in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
    bool ended_ = false;
};

// Writers pass a const record; the walk is written once for both.
template <class IO, class R>
void Walk_Head(IO& io, R& r) {
    io.I32(r.Code);
    io.I32(r.MasterID);
    io.I32(r.SlaveID);
    for (auto& f : r.Flag) io.I32(f);
    io.I32(r.StartTrigger);
    io.I32(r.RepTrig);
    io.I32(r.RepTrigPeriod);
}

template <class IO, class R>
void Walk_Retrievals(IO& io, R& r) {
    // This order is the file order of the paths, and position k is also the index into
    // RetrievalPath. It must agree with Retrieval_Item_Of.
    static const int order[7] = {MP_LWP, MP_IWV, MP_ATN, MP_SPC, MP_HPC, MP_TPT, MP_TPB};
    for (int k = 0; k < 7; ++k)
        if (r.Has_Retrieval(order[k])) io.Text(r.RetrievalPath[static_cast<std::size_t>(k)]);
    io.Text(r.FileName);
}

template <class IO, class R>
void Walk_Integration(IO& io, R& r) {
    // Runs in slot order and depends on the flags of the head, so Walk_Head has to come first.
    for (int p = 0; p < MP_Count; ++p)
        if (r.Selected(p)) io.I32(r.Integration[static_cast<std::size_t>(p)]);
}

template <class IO, class R>
void Walk_Timing(IO& io, R& r) {
    // Each mode is followed by just the values it uses. With TermMode 0 and StopMode 0 the file
    // holds Duration and no StopTime, NewFileInterval or NameConvention; when reading, those keep
    // their defaults.
    io.I32(r.TimeRef);
    if (r.TimeRef == 0) io.I32(r.TimeShift);
    io.I32(r.StartMode);
    if (r.StartMode == 1) io.I32(r.StartTime);
    io.I32(r.SmoothTS);
    io.I32(r.HumidThresh);
    io.I32(r.TermMode);
    if (r.TermMode == 0) {
        io.I32(r.StopMode);
        if (r.StopMode == 0)
            io.I32(r.Duration);
        else
            io.I32(r.StopTime);
    } else {
        io.I32(r.NewFileInterval);
        io.I32(r.NameConvention);
    }
    io.I32(r.SelfSustain);
    io.Text(r.MeasFnText);
}

template <class IO, class R>
void Walk_Geometry(IO& io, R& r) {
    // A mode outside 0 to 3 has no geometry items, and the calibrations follow directly.
    io.I32(r.ScanMode);
    if (r.ScanMode == 0) {
        io.F32(r.PositionCode);
    } else if (r.ScanMode == 1) {
        if (!io.Count(r.NScans, MDF_Record::MaxScans)) return;
        const int n = r.NScans;
        // The tables are stored column by column: with two scans, both ElevStart values come
        // first, then both ElevStop values, and so on. Changing the order of this list changes the
        // file format.
        for (auto* a : {&r.ElevStart, &r.ElevStop, &r.ElevIncr, &r.AziStart, &r.AziStop, &r.AziIncr})
            for (int i = 0; i < n; ++i) io.F32((*a)[static_cast<std::size_t>(i)]);
        for (int i = 0; i < n; ++i) io.I32(r.Samples[static_cast<std::size_t>(i)]);
        if (!io.Count(r.NFrames, MDF_Record::MaxFrames)) return;
        const int m = r.NFrames;
        for (auto* a : {&r.FrameStart, &r.FrameStop, &r.FrameReps})
            for (int i = 0; i < m; ++i) io.I32((*a)[static_cast<std::size_t>(i)]);
    } else if (r.ScanMode == 2) {
        io.I32(r.TrackPeriod);
        io.I32(r.TrackFirstAtStart);
        io.I32(r.TrackSatellite);
        io.I32(r.TrackAll);
        io.F32(r.TrackLowEl);
        io.F32(r.TrackLowAz);
        io.F32(r.TrackHighAz);
        io.F32(r.Altitude);
        io.I32(r.TrackRINEX);
    } else if (r.ScanMode == 3) {
        io.F32(r.AstroStartElev);
        io.F32(r.AstroStopElev);
        io.I32(r.AstroCalInterval);
        io.I32(r.AstroStartByElev);
        io.I32(r.AstroStopByElev);
        io.I32(r.AstroObject);
        io.F32(r.AstroRA);
        io.F32(r.AstroDecl);
        io.F32(r.AstroOffset);
        io.I32(r.AstroOnOff);
    }
}

template <class IO, class R>
void Walk_Calibrations(IO& io, R& r) {
    io.I32(r.RelCal);
    if (r.RelCal == 1) {
        io.I32(r.RelCalPeriod);
        io.I32(r.RelCalTrigger);
        io.I32(r.RelCalIntTime);
    }
    io.I32(r.NoiseCal);
    if (r.NoiseCal == 1) {
        io.I32(r.NoiseCalPeriod);
        io.I32(r.NoiseCalTrigger);
        io.I32(r.NoiseCalLog);
        io.I32(r.NoiseCalRec1);
        io.I32(r.NoiseCalRec2);
    }
    io.I32(r.SkyTip);
    io.I32(r.Band1);
    io.I32(r.Band2);
    // The count is the size of the vector, so it goes through a local variable. A Reader
    // overwrites it, and the vector must be resized before the loop below can fill it; for the
    // const record of a Writer the resize is not even compiled.
    std::int32_t k = static_cast<std::int32_t>(r.TipAngles.size());
    if (!io.Count(k, MDF_Record::MaxTippingAngles)) return;
    if constexpr (!std::is_const_v<R>) r.TipAngles.resize(static_cast<std::size_t>(k));
    for (auto& a : r.TipAngles) io.F32(a);
    io.F32(r.TipAzimuth);
    for (auto* v : {&r.TipPeriod, &r.TipPeriodAbs, &r.FirstCal, &r.Bilateral, &r.RecordChi, &r.RecordZenith,
                    &r.RecordCorr, &r.ReservedK14, &r.FailedCal, &r.AppendHist, &r.EnableZenith,
                    &r.Bilateral2, &r.EnableChi, &r.EnableCorr})
        io.I32(*v);
    for (auto& t : r.MasterThresholds) io.F32(t);
}

// E1 to E8: every file has them.
template <class IO, class R>
void Walk_Tail_Required(IO& io, R& r) {
    io.I32(r.StopTrigger);
    io.I32(r.SmoothHS);
    io.I32(r.TPBRepetition);
    io.I32(r.ReservedE4);
    io.I32(r.TmrFlag);
    if (r.TmrFlag == 3) io.Text(r.TmrPath);
    io.I32(r.DetVolts);
    // The slave thresholds depend on SkyTip, read much earlier in the calibrations, whereas the
    // master thresholds are present in any case.
    if (r.SkyTip == 1)
        for (auto& t : r.SlaveThresholds) io.F32(t);
}

// E9 to E17: a file may end anywhere among them; the items left keep their defaults.
template <class IO, class R>
void Walk_Tail_Optional(IO& io, R& r) {
    io.F32(r.IRRAngle);
    io.I32(r.IRRCoupling);
    io.I32(r.TipAveraging);
    if (r.TipAveraging != 0) io.I32(r.TipAveragingDepth);
    io.I32(r.QualityMode);
    io.I32(r.Interference);
    io.I32(r.NoTipInRain);
    io.I32(r.BlowerAlways);
    io.I32(r.NoDayCal);
}

template <class IO, class R>
void Walk_Up_To_Tail(IO& io, R& r) {
    Walk_Retrievals(io, r);
    Walk_Integration(io, r);
    Walk_Timing(io, r);
    Walk_Geometry(io, r);
    Walk_Calibrations(io, r);
    Walk_Tail_Required(io, r);
}

// The largest position code the window writes: elevation 180.0 degrees at azimuth 360.0 degrees.
constexpr float kMaxPositionCode = 1000.0f * 360.0f + 180.0f;

// A code beyond what any angles give (or not a number at all) cannot be decoded into angles.
bool Position_Code_Valid(float code) {
    // The half unit on top leaves room for float rounding at the upper limit of 360180.
    return std::isfinite(code) && std::fabs(code) <= kMaxPositionCode + 0.5f;
}

// The code decides first: a file of another format is recognised even when it is shorter than
// a head (the caller has made sure that the code itself is there).
MDF_Parse Read_Head(Reader& rd, int formatCode, MDF_Record& r) {
    // Starting from a fresh record gives each item that the file omits its default, whatever the
    // caller's record held.
    r = MDF_Record{};
    Walk_Head(rd, r);
    if (r.Code != formatCode) {
        const std::int32_t code = r.Code;
        r = MDF_Record{};
        r.Code = code;
        return MDF_Parse::WrongCode;
    }
    return rd.Ended() ? MDF_Parse::Damaged : MDF_Parse::Ok;
}

}  // namespace

bool MDF_Record::Selected(int p) const {
    const std::int32_t f = Flag[static_cast<std::size_t>(p)];
    if (p == MP_HKD) return (f & HousekeepingMarker) != 0;
    if (p == MP_Reserved) return false;
    // A flag of 4 gives this product an integration time but no retrieval path, since
    // Has_Retrieval asks for 3.
    if (p == MP_ATN) return f == 3 || f == 4;
    if (Is_BL(p)) return f >= 3 && f <= 6;
    return f == 3;
}

bool MDF_Record::Has_Retrieval(int p) const {
    const std::int32_t f = Flag[static_cast<std::size_t>(p)];
    // MP_BLB shares this flag range in Selected but has no path, so only MP_TPB is named here.
    if (p == MP_TPB) return f >= 3 && f <= 6;
    return Retrieval_Item_Of(p) >= 0 && f == 3;
}

int Retrieval_Item_Of(int product) {
    switch (product) {
        case MP_LWP:
            return 0;
        case MP_IWV:
            return 1;
        case MP_ATN:
            return 2;
        case MP_SPC:
            return 3;
        case MP_HPC:
            return 4;
        case MP_TPT:
            return 5;
        case MP_TPB:
            return 6;
        default:
            return -1;
    }
}

std::string Serialize_MDF(const MDF_Record& r) {
    Writer w;
    Walk_Head(w, r);
    Walk_Up_To_Tail(w, r);
    Walk_Tail_Optional(w, r);
    return w.out;
}

MDF_Parse Parse_MDF(const std::string& bytes, int formatCode, MDF_Record& r) {
    if (bytes.size() < 4) return MDF_Parse::Damaged;
    Reader rd(bytes);
    const MDF_Parse head = Read_Head(rd, formatCode, r);
    if (head != MDF_Parse::Ok) return head;
    Walk_Up_To_Tail(rd, r);
    // Running out of data is an error up to this point. After the optional tail it is accepted, so
    // the last check asks only for Ok.
    if (!rd.Ok() || rd.Ended()) return MDF_Parse::Damaged;
    // The code is read only in scan mode 0, so it is judged only there.
    if (r.ScanMode == 0 && !Position_Code_Valid(r.PositionCode)) return MDF_Parse::Damaged;
    Walk_Tail_Optional(rd, r);
    return rd.Ok() ? MDF_Parse::Ok : MDF_Parse::Damaged;
}

// Works in whole tenths of a degree. Elevation 30.0 and azimuth 45.5 give te 300 and ta 455, then
// (300 + 455000) * 0.1 = 45530. The 0.01 keeps a product just below a whole number from being cut
// to the next lower tenth.
float Encode_Position(float e, float a) {
    const int te = static_cast<int>(e >= 0 ? e * 10.0f + 0.01f : e * 10.0f - 0.01f);
    const int ta = static_cast<int>(a * 10.0f + 0.01f);
    const float s = te >= 0 ? 1.0f : -1.0f;
    return s * static_cast<float>(std::abs(te) + 1000 * ta) * 0.1f;
}

// A tenth of a degree of azimuth adds 100 to the code, so dividing by 100 gives the azimuth in
// tenths: 45530 gives k 455, azimuth 45.5, and the remainder 30 is the elevation. The sign of the
// code belongs to the elevation alone, hence the fabs on the azimuth.
void Decode_Position(float code, float& e, float& a) {
    const int k = static_cast<int>(code * 0.01f + 0.001f);
    a = std::fabs(static_cast<float>(k) * 0.1f);
    e = (code >= 0 ? 1.0f : -1.0f) * (std::fabs(code) - 1000.0f * a);
}

std::string Name_Of_Path(const std::string& path) {
    const std::size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper_Name(const std::string& path) {
    const std::size_t p = path.find_last_of("/\\");
    if (p == std::string::npos) return Upper(path);
    return path.substr(0, p + 1) + Upper(path.substr(p + 1));
}

// An exact match wins without listing the directory. Otherwise the first plain file whose name is
// equal in upper case is taken; only "/" separates the directory here.
std::string Existing_Path(const std::string& path) {
    if (path.empty() || plat::fs::FileExists(path)) return path;
    const std::size_t p = path.find_last_of('/');
    const std::string dir = p == std::string::npos ? std::string() : path.substr(0, p + 1);
    const std::string want = Upper(path.substr(p == std::string::npos ? 0 : p + 1));
    for (const auto& e : plat::fs::ListEntries(dir.empty() ? "." : dir, "*"))
        if (e.PlainFile() && Upper(e.Name) == want) return dir + e.Name;
    return path;
}

std::string Directory_Of(const std::string& path) {
    const std::size_t p = path.find_last_of('/');
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string With_Extension(const std::string& path, const std::string& extension) {
    const std::size_t slash = path.find_last_of('/');
    // The search starts behind the last slash, so dots in directory names do not count.
    // "/d.1/RUN.A.MDF" with ".MBF" becomes "/d.1/RUN.MBF".
    const std::size_t dot = path.find('.', slash == std::string::npos ? 0 : slash + 1);
    return (dot == std::string::npos ? path : path.substr(0, dot)) + extension;
}

// The result reports only whether the file opened. An empty file and a failed read both give true
// with empty bytes, which Parse_MDF then refuses as shorter than a code.
bool Read_Whole_File(const std::string& context, const std::string& path, std::string& bytes) {
    bytes.clear();
    const int h = FileStore.safe_open(context, path, "rb");
    if (h < 0) return false;
    const std::int64_t size = FileStore.safe_size(h);
    bytes.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (!bytes.empty() && !FileStore.safe_read(context, bytes.data(), 1, bytes.size(), h)) bytes.clear();
    FileStore.safe_close(h);
    return true;
}
