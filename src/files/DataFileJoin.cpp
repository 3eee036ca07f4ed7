// Joining two data files: reading and comparing the two headers, merging their bounds, and
// writing the joined file beside the target before it replaces the target.
#include "files/DataFileJoin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "files/DataFileFrame.h"
#include "files/Files.h"

const char* const Join_Routine = "ConcatDataFiles.cpp --> TConcatFil::concat_two_files";

namespace {

// Records and text blocks pass through one buffer of this size; records longer than it are
// copied in pieces.
constexpr std::size_t BlockSize = 9000;
constexpr double FrequencyTolerance = 0.01;

constexpr const char* TextNoTarget = "Could not open target file.";
constexpr const char* TextNoSource = "Could not open source file.";
constexpr const char* TextSameFile = "Source and target are the same file.";
constexpr const char* TextCodes = "Source and target file types do not match!";
constexpr const char* TextUnknown = "File type is not supported for concatenation!";
constexpr const char* TextTargetDamaged = "Target file is damaged or incomplete.";
constexpr const char* TextSourceDamaged = "Source file is damaged or incomplete.";
constexpr const char* TextTooMany = "Too many samples for one file!";
constexpr const char* TextNotWritten = "Could not write the concatenated file.";
constexpr const char* TextNotReplaced = "Could not replace target file.";
constexpr const char* TextMET = "MET configurations do not match.";
constexpr const char* TextHKD = "HKD configurations do not match.";
constexpr const char* TextAngleCount = "BLB: Number of angles does not match!";
constexpr const char* TextAngleList = "BLB: Lists of angles do not match!";

// The refusal texts of the counted lists (altitude layers or frequencies) of each code.
struct ListTexts {
    std::int32_t Code;
    const char* Count;
    const char* List;
};

constexpr ListTexts CountedListTexts[] = {
    {FileCode::TPC, "TPC: Number of altitude layers does not match!", "TPC: Altitude layers do not match!"},
    {FileCode::TPB, "TPB: Number of altitude layers does not match!", "TPB: Altitude layers do not match!"},
    {FileCode::HPC, "HPC: Number of altitude layers does not match!", "HPC: Altitude layers do not match!"},
    {FileCode::LPR, "LPR: Number of altitude layers does not match!", "LPR: Altitude layers do not match!"},
    {FileCode::HPC_RH, "HPC: Numbers of altitude layers do not match!", "HPC: Altitude layers do not match!"},
    {FileCode::WVL, "WVL: Number of frequencies does not match!", "WVL: Frequency list does not match!"},
    {FileCode::OLC, "OLC: Number of frequencies does not match!", "OLC: Frequency list does not match!"},
    {FileCode::ATN, "ATN/ATS: Number of frequencies does not match!",
     "ATN/ATS: Frequency lists do not match!"},
    {FileCode::ATS, "ATN/ATS: Number of frequencies does not match!",
     "ATN/ATS: Frequency lists do not match!"},
    {FileCode::BRT, "BRT/SPC: Number of frequencies does not match!",
     "BRT/SPC: Frequency lists do not match!"},
    {FileCode::SPC, "BRT/SPC: Number of frequencies does not match!",
     "BRT/SPC: Frequency lists do not match!"},
    {FileCode::TRK, "TRK: Number of frequencies does not match!", "TRK: Frequency lists do not match!"},
    {FileCode::BLB, "BLB: Number of frequencies does not match!", "BLB: Frequency lists do not match!"},
    {FileCode::BLB_V1, "BLB: Number of frequencies does not match!", "BLB: Frequency lists do not match!"},
};

const ListTexts& Texts_For(std::int32_t code) {
    for (const ListTexts& t : CountedListTexts)
        if (t.Code == code) return t;
    static constexpr ListTexts None{0, "", ""};
    return None;
}

// How two header fields that must agree are compared.
enum class Agreement {
    Bits,          // the 32-bit patterns are equal
    Within,        // the floats differ by no more than the frequency tolerance
    ReducedAngle,  // the floats agree within the tolerance once whole hundreds are removed
};

struct AgreedField {
    Agreement How;
    std::vector<std::uint32_t> Values;
    const char* Text;
};

// Header offsets of one lower and its upper bound.
struct BoundPair {
    std::int64_t Lower;
    std::int64_t Upper;
};

// What one file's header says, read and checked against the file's length.
struct FilePlan {
    std::int32_t Code = 0;
    std::int64_t Count = 0;
    FrameGeometry Geometry;
    std::int64_t Length = 0;
    bool RelativeHumidity = false;  // N further records follow behind two more bounds
    std::vector<AgreedField> Agreed;
    std::vector<BoundPair> Bounds;
    std::string Header;  // the header's bytes
    Sample_Time FirstTime = 0;

    std::int64_t DataBytes() const { return Count * Geometry.RecordSize; }
    // Where the relative-humidity block's two bounds stand.
    std::int64_t SecondBoundsOffset() const { return Geometry.HeaderSize + DataBytes(); }
};

bool Is_Path_Separator(char c) {
    return c == '/';
}

std::string Extension_Of(const std::string& fileName) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < fileName.size(); ++i)
        if (Is_Path_Separator(fileName[i])) start = i + 1;
    const std::size_t dot = fileName.find('.', start);
    return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

float Float_At(const std::string& bytes, std::int64_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return std::bit_cast<float>(v);
}

void Put_I32(std::string& bytes, std::int64_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

void Put_Float(std::string& bytes, std::int64_t offset, float v) {
    Put_I32(bytes, offset, std::bit_cast<std::uint32_t>(v));
}

// An angle without its whole hundreds, so that 190.0 and 90.0 agree.
float Reduced_Angle(float a) {
    const float r = static_cast<float>(std::fabs(std::trunc(a * 0.01) * 0.1));
    return static_cast<float>(a >= 0 ? a - 1000.0 * r : a + 1000.0 * r);
}

bool Values_Agree(Agreement how, std::uint32_t a, std::uint32_t b) {
    switch (how) {
        case Agreement::Bits:
            return a == b;
        case Agreement::Within:
            return !(std::fabs(static_cast<double>(std::bit_cast<float>(a)) - std::bit_cast<float>(b)) >
                     FrequencyTolerance);
        case Agreement::ReducedAngle:
            return !(std::fabs(static_cast<double>(Reduced_Angle(std::bit_cast<float>(a))) -
                               Reduced_Angle(std::bit_cast<float>(b))) > FrequencyTolerance);
    }
    return false;
}

bool Fields_Agree(const AgreedField& a, const AgreedField& b) {
    if (a.Values.size() != b.Values.size()) return false;
    for (std::size_t i = 0; i < a.Values.size(); ++i)
        if (!Values_Agree(a.How, a.Values[i], b.Values[i])) return false;
    return true;
}

// Walks a header in file order and notes the fields that must agree and where the bounds stand.
class HeaderScan {
  public:
    HeaderScan(FieldReader& reader, FilePlan& plan) : r_(reader), plan_(plan) {}

    void skip(std::int64_t bytes) { r_.skip(bytes); }
    void bound_pair() {
        const std::int64_t at = r_.position();
        r_.skip(8);
        plan_.Bounds.push_back({at, at + 4});
    }
    // n lower bounds followed by n upper bounds.
    void bound_arrays(std::int64_t n) {
        const std::int64_t at = r_.position();
        r_.skip(8 * n);
        for (std::int64_t i = 0; i < n && r_.ok(); ++i)
            plan_.Bounds.push_back({at + 4 * i, at + 4 * (n + i)});
    }
    std::int64_t agreed_count(const char* text) {
        const std::int64_t n = r_.count();
        plan_.Agreed.push_back({Agreement::Bits, {static_cast<std::uint32_t>(n)}, text});
        return n;
    }
    std::uint32_t agreed_i32(const char* text) {
        const std::uint32_t v = static_cast<std::uint32_t>(r_.i32());
        plan_.Agreed.push_back({Agreement::Bits, {v}, text});
        return v;
    }
    std::uint8_t agreed_byte(const char* text) {
        const std::uint8_t v = r_.u8();
        plan_.Agreed.push_back({Agreement::Bits, {v}, text});
        return v;
    }
    void agreed_list(std::int64_t n, Agreement how, const char* text) {
        AgreedField f{how, {}, text};
        for (std::int64_t i = 0; i < n && r_.ok(); ++i)
            f.Values.push_back(static_cast<std::uint32_t>(r_.i32()));
        plan_.Agreed.push_back(std::move(f));
    }
    std::int64_t count() { return r_.count(); }

  private:
    FieldReader& r_;
    FilePlan& plan_;
};

// The fields of each layout in file order, behind the code and the count.
void Scan_Header(DataLayout layout, std::int32_t code, HeaderScan& s) {
    const ListTexts& texts = Texts_For(code);
    switch (layout) {
        case DataLayout::ColumnProduct:  // bounds, time reference, retrieval
            s.bound_pair();
            s.skip(8);
            break;
        case DataLayout::Profile: {  // bounds, time reference, retrieval, k, k altitudes
            s.bound_pair();
            s.skip(8);
            const std::int64_t k = s.agreed_count(texts.Count);
            s.agreed_list(k, Agreement::Bits, texts.List);
            break;
        }
        case DataLayout::SpectralLine: {  // bounds, time reference, n, n frequencies
            s.bound_pair();
            s.skip(4);
            const std::int64_t n = s.agreed_count(texts.Count);
            s.agreed_list(n, Agreement::Within, texts.List);
            break;
        }
        case DataLayout::Attenuation:   // time reference, retrieval, n, frequencies, lower and upper bounds
        case DataLayout::Brightness: {  // time reference, n, frequencies, lower and upper bounds
            s.skip(layout == DataLayout::Attenuation ? 8 : 4);
            const std::int64_t n = s.agreed_count(texts.Count);
            s.agreed_list(n, Agreement::Within, texts.List);
            s.bound_arrays(n);
            break;
        }
        case DataLayout::Tracking: {  // n, n frequencies
            const std::int64_t n = s.agreed_count(texts.Count);
            s.agreed_list(n, Agreement::Within, texts.List);
            break;
        }
        case DataLayout::Infrared:  // bounds, time reference [, c, c wavelengths]
            s.bound_pair();
            s.skip(4);
            if (code == FileCode::IRT) s.skip(4 * s.count());
            break;
        case DataLayout::CloudBase:  // bounds, time reference
            s.bound_pair();
            s.skip(4);
            break;
        case DataLayout::Meteo: {  // [configuration byte,] a bound pair per sensor, time reference
            const bool fiveSensors = code == FileCode::MET && (s.agreed_byte(TextMET) & 3) == 3;
            for (int i = 0; i < (fiveSensors ? 5 : 3); ++i) s.bound_pair();
            s.skip(4);
            break;
        }
        case DataLayout::Stability:  // bounds, six index flags, time reference
            s.bound_pair();
            s.skip(28);
            break;
        case DataLayout::Housekeeping:  // time reference, column mask
            s.skip(4);
            s.agreed_i32(TextHKD);
            break;
        case DataLayout::Scan: {
            std::int64_t n = 0;
            if (code == FileCode::BLB_V1) {  // 14 lower and 14 upper bounds, time reference, n, frequencies
                s.bound_arrays(14);
                s.skip(4);
                n = s.agreed_count(texts.Count);
                s.agreed_list(n, Agreement::Within, texts.List);
            } else {  // n, n lower and n upper bounds, time reference, frequencies
                n = s.agreed_count(texts.Count);
                s.bound_arrays(n);
                s.skip(4);
                s.agreed_list(n, Agreement::Within, texts.List);
            }
            const std::int64_t m = s.agreed_count(TextAngleCount);  // m, m angles
            s.agreed_list(m, Agreement::ReducedAngle, TextAngleList);
            break;
        }
        case DataLayout::Level0:  // nothing compared: the sizes decide
        case DataLayout::Allan:
            break;
    }
}

// Reads the code, count and header of an open file and checks its length. False for a code the
// join does not know (unknown set) or a file that is not exactly what its header promises.
bool Read_Plan(Files& store, int handle, FilePlan& plan, bool& unknown) {
    unknown = false;
    FieldReader head(store, Join_Routine, handle);
    plan.Code = head.i32();
    plan.Count = head.i32();
    plan.Length = head.length();
    if (!head.ok()) return false;
    const DataFileKind* kind = Kind_For_Code(plan.Code);
    if (!kind || kind->Layout == DataLayout::Allan) {
        unknown = true;
        return false;
    }
    FieldReader sizes(store, Join_Routine, handle, FRAME_TYPE_HEADER_OFFSET);
    if (plan.Count < 0 || !Layout_Geometry(kind->Layout, plan.Code, sizes, plan.Geometry)) return false;
    plan.RelativeHumidity = plan.Code == FileCode::HPC_RH;
    if (!Frame_Length_Is(plan.Geometry, plan.Count, plan.Length, plan.RelativeHumidity ? 2 : 1,
                         plan.RelativeHumidity ? 8 : 0))
        return false;

    FieldReader fields(store, Join_Routine, handle, FRAME_TYPE_HEADER_OFFSET);
    HeaderScan scan(fields, plan);
    Scan_Header(kind->Layout, plan.Code, scan);
    if (!fields.ok()) return false;
    if (kind->Layout != DataLayout::Level0 && fields.position() != plan.Geometry.HeaderSize) return false;

    plan.Header.resize(static_cast<std::size_t>(plan.Geometry.HeaderSize));
    if (store.safe_seek(handle, 0, 0) != 0 ||
        !store.safe_read(Join_Routine, plan.Header.data(), 1, plan.Header.size(), handle))
        return false;
    if (plan.Count == 0) return true;
    FieldReader first(store, Join_Routine, handle, plan.Geometry.HeaderSize);
    plan.FirstTime = first.i32();
    return first.ok();
}

// The text of the first field, in file order, where the two headers disagree; null when they
// agree and describe the same frame.
const char* First_Disagreement(const FilePlan& target, const FilePlan& source, std::string& layoutText) {
    const std::size_t n = std::min(target.Agreed.size(), source.Agreed.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!Fields_Agree(target.Agreed[i], source.Agreed[i])) return source.Agreed[i].Text;
    if (target.Agreed.size() != source.Agreed.size() || target.Bounds.size() != source.Bounds.size() ||
        target.Geometry.HeaderSize != source.Geometry.HeaderSize ||
        target.Geometry.RecordSize != source.Geometry.RecordSize) {
        layoutText = std::string(Kind_For_Code(source.Code)->Name) + ": Header layouts do not match!";
        return layoutText.c_str();
    }
    return nullptr;
}

// Lower bounds take the source's value when it is smaller, upper bounds when it is larger.
void Merge_Bound(std::string& into, std::int64_t intoOffset, const std::string& target,
                 std::int64_t targetOffset, const std::string& source, std::int64_t sourceOffset,
                 bool lower) {
    const float t = Float_At(target, targetOffset);
    const float s = Float_At(source, sourceOffset);
    Put_Float(into, intoOffset, (lower ? s < t : s > t) ? s : t);
}

void Merge_Header_Bounds(std::string& header, const FilePlan& target, const FilePlan& source) {
    for (std::size_t i = 0; i < source.Bounds.size(); ++i) {
        const BoundPair& at = source.Bounds[i];
        Merge_Bound(header, at.Lower, target.Header, at.Lower, source.Header, at.Lower, true);
        Merge_Bound(header, at.Upper, target.Header, at.Upper, source.Header, at.Upper, false);
    }
}

// The open files and the temporary file of one join; closes whatever is still open.
struct JoinFiles {
    explicit JoinFiles(Files& store) : Store(store) {}
    JoinFiles(const JoinFiles&) = delete;
    JoinFiles& operator=(const JoinFiles&) = delete;

    Files& Store;
    int Target = -1;
    int Source = -1;
    int Temporary = -1;
    std::string TemporaryName;

    ~JoinFiles() { Close_All(); }
    void Close_All() {
        for (int* h : {&Temporary, &Source, &Target}) {
            Store.safe_close(*h);
            *h = -1;
        }
    }
    // Drops the unfinished joined file.
    void Discard() {
        Close_All();
        if (!TemporaryName.empty()) Store.safe_delete(Join_Routine, TemporaryName);
    }
};

bool Copy_Range(Files& store, int from, std::int64_t offset, std::int64_t length, int to) {
    std::array<char, BlockSize> buffer;
    if (store.safe_seek(from, offset, 0) != offset) return false;
    while (length > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(length, BlockSize));
        if (!store.safe_read(Join_Routine, buffer.data(), 1, n, from) ||
            !store.safe_write(Join_Routine, buffer.data(), 1, n, to))
            return false;
        length -= static_cast<std::int64_t>(n);
    }
    return true;
}

bool Write_Bytes(Files& store, const std::string& bytes, int to) {
    return bytes.empty() || store.safe_write(Join_Routine, bytes.data(), 1, bytes.size(), to);
}

// Flushes and closes the joined file and lets it take the target's place.
bool Replace_Target(JoinFiles& files, const std::string& target, std::string& reason) {
    const bool flushed = files.Store.safe_flush(Join_Routine, files.Temporary);
    files.Close_All();
    if (!flushed) {
        files.Discard();
        reason = TextNotWritten;
        return false;
    }
    if (!files.Store.safe_move(files.TemporaryName, target, Join_Routine, 0)) {
        files.Discard();
        reason = TextNotReplaced;
        return false;
    }
    return true;
}

bool Open_Temporary(JoinFiles& files, const std::string& target, std::string& reason) {
    files.TemporaryName = target + ".TMP";
    files.Temporary = files.Store.safe_open(Join_Routine, files.TemporaryName, "w+b");
    if (files.Temporary >= 0) return true;
    reason = TextNotWritten;
    return false;
}

// Radiosonde-style text files: the source's bytes follow the target's.
bool Join_Text_Files(JoinFiles& files, const std::string& target, std::string& reason) {
    if (!Open_Temporary(files, target, reason)) return false;
    Files& store = files.Store;
    if (!Copy_Range(store, files.Target, 0, store.safe_size(files.Target), files.Temporary) ||
        !Copy_Range(store, files.Source, 0, store.safe_size(files.Source), files.Temporary)) {
        files.Discard();
        reason = TextNotWritten;
        return false;
    }
    return Replace_Target(files, target, reason);
}

// Checks both headers and gives the merged header of the joined file (empty when refused).
std::string Joined_Header(const FilePlan& target, const FilePlan& source, bool sourceFirst,
                          std::string& reason) {
    std::string layoutText;
    if (const char* text = First_Disagreement(target, source, layoutText)) {
        reason = text;
        return {};
    }
    const std::int64_t total = target.Count + source.Count;
    if (total > std::numeric_limits<std::int32_t>::max()) {
        reason = TextTooMany;
        return {};
    }
    // The humidity file with its relative-humidity block always keeps the source's header.
    std::string header = sourceFirst || source.RelativeHumidity ? source.Header : target.Header;
    Put_I32(header, FRAME_COUNT_OFFSET, static_cast<std::uint32_t>(total));
    Merge_Header_Bounds(header, target, source);
    return header;
}

// The two bounds in front of each file's relative-humidity records, merged.
bool Merged_Second_Bounds(Files& store, const JoinFiles& files, const FilePlan& target,
                          const FilePlan& source, std::string& bounds) {
    std::string t(8, '\0'), s(8, '\0');
    FieldReader rt(store, Join_Routine, files.Target, target.SecondBoundsOffset());
    FieldReader rs(store, Join_Routine, files.Source, source.SecondBoundsOffset());
    for (int i = 0; i < 8; ++i) {
        t[i] = static_cast<char>(rt.u8());
        s[i] = static_cast<char>(rs.u8());
    }
    bounds = t;
    Merge_Bound(bounds, 0, t, 0, s, 0, true);
    Merge_Bound(bounds, 4, t, 4, s, 4, false);
    return rt.ok() && rs.ok();
}

bool Write_Joined_Records(JoinFiles& files, const FilePlan& target, const FilePlan& source,
                          bool sourceFirst) {
    Files& store = files.Store;
    const int first = sourceFirst ? files.Source : files.Target;
    const int second = sourceFirst ? files.Target : files.Source;
    const FilePlan& p1 = sourceFirst ? source : target;
    const FilePlan& p2 = sourceFirst ? target : source;
    const std::int64_t h = p1.Geometry.HeaderSize;
    if (!Copy_Range(store, first, h, p1.DataBytes(), files.Temporary) ||
        !Copy_Range(store, second, h, p2.DataBytes(), files.Temporary))
        return false;
    if (!source.RelativeHumidity) return true;
    std::string bounds;
    return Merged_Second_Bounds(store, files, target, source, bounds) &&
           Write_Bytes(store, bounds, files.Temporary) &&
           Copy_Range(store, first, p1.SecondBoundsOffset() + 8, p1.DataBytes(), files.Temporary) &&
           Copy_Range(store, second, p2.SecondBoundsOffset() + 8, p2.DataBytes(), files.Temporary);
}

// The file whose first sample is earlier leads; on equal times, and when the target holds no
// record, the source leads.
bool Source_Leads(const FilePlan& target, const FilePlan& source) {
    if (target.Count == 0) return true;
    if (source.Count == 0) return false;
    return source.FirstTime <= target.FirstTime;
}

bool Join_Binary_Files(JoinFiles& files, const std::string& target, std::string& reason) {
    FilePlan t, s;
    bool unknownTarget = false, unknownSource = false;
    const bool targetRead = Read_Plan(files.Store, files.Target, t, unknownTarget);
    const bool sourceRead = Read_Plan(files.Store, files.Source, s, unknownSource);
    if (unknownSource || unknownTarget) {
        reason = TextUnknown;
        return false;
    }
    if (targetRead && sourceRead && t.Code != s.Code) {
        reason = TextCodes;
        return false;
    }
    if (!targetRead || !sourceRead) {
        reason = !targetRead ? TextTargetDamaged : TextSourceDamaged;
        return false;
    }
    const bool sourceFirst = Source_Leads(t, s);
    const std::string header = Joined_Header(t, s, sourceFirst, reason);
    if (header.empty()) return false;
    if (!Open_Temporary(files, target, reason)) return false;
    if (!Write_Bytes(files.Store, header, files.Temporary) ||
        !Write_Joined_Records(files, t, s, sourceFirst)) {
        files.Discard();
        reason = TextNotWritten;
        return false;
    }
    return Replace_Target(files, target, reason);
}

}  // namespace

bool Is_RAOB_Name(const std::string& fileName) {
    std::string ext = Extension_Of(fileName);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == "RAOB";
}

bool Join_Data_Files(Files& store, const std::string& source, const std::string& target,
                     std::string& reason) {
    if (!store.safe_exists(Join_Routine, target)) {
        reason = TextNoTarget;
        return false;
    }
    if (!store.safe_exists(Join_Routine, source)) {
        reason = TextNoSource;
        return false;
    }
    if (source == target) {
        reason = TextSameFile;
        return false;
    }
    JoinFiles files(store);
    // The target is opened for writing although only its replacement is written: a target that
    // may not be changed is refused before any work is done.
    files.Target = store.safe_open(Join_Routine, target, "r+b");
    if (files.Target < 0) {
        reason = TextNoTarget;
        return false;
    }
    files.Source = store.safe_open(Join_Routine, source, "rb");
    if (files.Source < 0) {
        reason = TextNoSource;
        return false;
    }
    return Is_RAOB_Name(target) ? Join_Text_Files(files, target, reason)
                                : Join_Binary_Files(files, target, reason);
}

bool Joinable_Data_File(Files& store, const std::string& fileName) {
    if (!store.safe_exists(Join_Routine, fileName)) return false;
    if (Is_RAOB_Name(fileName)) return true;
    const int handle = store.safe_open(Join_Routine, fileName, "rb");
    if (handle < 0) return false;
    FilePlan plan;
    bool unknown = false;
    const bool ok = Read_Plan(store, handle, plan, unknown);
    store.safe_close(handle);
    return ok;
}
