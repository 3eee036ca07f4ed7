// Header and record sizes of every data-file layout, and the consistency check that judges a
// file by its name and its length.
#include <cctype>

#include "files/DataFileFrame.h"
#include "files/Files.h"

namespace {

// Wide enough for any product of the 32-bit counts a header holds, so that no size computed
// from a damaged header can overflow.
using Wide = __int128;
constexpr Wide SizeLimit = Wide(1) << 62;

bool Set_Geometry(FrameGeometry& g, Wide header, Wide record) {
    if (header < FRAME_TYPE_HEADER_OFFSET || header > SizeLimit || record <= 0 || record > SizeLimit)
        return false;
    g.HeaderSize = static_cast<std::int64_t>(header);
    g.RecordSize = static_cast<std::int64_t>(record);
    return true;
}

std::string Upper_Key(const std::string& name) {
    std::string key = name.size() > 3 ? name.substr(name.size() - 3) : name;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// Record size of a housekeeping file from its column mask: bits 0 to 5 add 8, 16, 8, 4, 4, 4.
Wide Housekeeping_Record(std::int32_t mask) {
    constexpr int Widths[6] = {8, 16, 8, 4, 4, 4};
    Wide r = 5;
    for (int bit = 0; bit < 6; ++bit)
        if (mask & (1 << bit)) r += Widths[bit];
    return r;
}

}  // namespace

bool Layout_Geometry(DataLayout layout, std::int32_t code, FieldReader& r, FrameGeometry& g) {
    bool known = true;
    Wide h = 0, rec = 0;
    switch (layout) {
        case DataLayout::Profile: {  // minimum, maximum, time reference, retrieval, k, k altitudes
            r.skip(16);
            const Wide k = r.count();
            h = 28 + 4 * k;
            rec = 5 + 4 * k;
            break;
        }
        case DataLayout::Scan: {
            Wide n = 0, m = 0;
            if (code == FileCode::BLB_V1) {  // 14 minima, 14 maxima, time reference, n, frequencies, m
                r.skip(4 * 28 + 4);
                n = r.count();
                r.skip(4 * n);
                m = r.count();
                h = 132 + 4 * n + 4 * m;
            } else if (code == FileCode::BLB) {  // n, n minima, n maxima, time reference, frequencies, m
                n = r.count();
                r.skip(8 * n + 4 + 4 * n);
                m = r.count();
                h = 20 + 12 * n + 4 * m;
            } else {
                known = false;
            }
            rec = 5 + 4 * n * (m + 1);
            break;
        }
        case DataLayout::Housekeeping: {  // time reference, column mask
            r.skip(4);
            h = 16;
            rec = Housekeeping_Record(r.i32());
            break;
        }
        case DataLayout::Level0: {  // master model, slave model s, time reference, n [, frequencies, p]
            r.skip(4);
            const Wide slaveExtra = r.i32() != 0 ? 8 : 0;
            r.skip(4);
            const Wide n = r.count();
            if (code == FileCode::LV0_V1) {
                h = 32 + 12 * n;
                rec = 36 + 16 * n + slaveExtra;
            } else if (code == FileCode::LV0) {
                r.skip(4 * n);
                const Wide p = r.count();
                h = 36 + 12 * n + 4 * p;
                rec = 32 + 16 * n + 4 * p + slaveExtra;
            } else {
                known = false;
            }
            break;
        }
        case DataLayout::SpectralLine: {  // minimum, maximum, time reference, n
            r.skip(12);
            const Wide n = r.count();
            h = 24 + 4 * n;
            rec = 9 + 4 * n;
            break;
        }
        case DataLayout::ColumnProduct:  // the current versions carry four more bytes per record
            h = 24;
            rec = code == FileCode::LWP || code == FileCode::IWV ? 13 : 9;
            break;
        case DataLayout::Infrared:
            if (code == FileCode::IRT) {  // minimum, maximum, time reference, p
                r.skip(12);
                const Wide p = r.count();
                h = 24 + 4 * p;
                rec = 9 + 4 * p;
            } else {
                h = 20;
                rec = 9;
            }
            break;
        case DataLayout::CloudBase:
            h = 20;
            rec = 9;
            break;
        case DataLayout::Meteo:
            if (code == FileCode::MET_V1) {
                h = 36;
                rec = 17;
            } else if (code == FileCode::MET) {  // configuration byte: five sensors when bits 0 and 1 are set
                const bool five = (r.u8() & 3) == 3;
                h = five ? 53 : 37;
                rec = five ? 25 : 17;
            } else {
                known = false;
            }
            break;
        case DataLayout::Stability: {  // minimum, maximum, six index enable flags
            r.skip(8);
            Wide enabled = 0;
            for (int i = 0; i < 6; ++i) enabled += r.i32() != 0 ? 1 : 0;
            h = 44;
            rec = 5 + 4 * enabled;
            break;
        }
        case DataLayout::Attenuation: {  // time reference, retrieval, n
            r.skip(8);
            const Wide n = r.count();
            h = 20 + 12 * n;
            rec = 9 + 4 * n;
            break;
        }
        case DataLayout::Brightness: {  // time reference, n
            r.skip(4);
            const Wide n = r.count();
            h = 16 + 12 * n;
            rec = 9 + 4 * n;
            break;
        }
        case DataLayout::Tracking: {  // n
            const Wide n = r.count();
            h = 12 + 4 * n;
            rec = 23 + 4 * n;
            break;
        }
        case DataLayout::Allan: {  // n, frequencies, target byte, name length, name
            const Wide n = r.count();
            r.skip(4 * n + 1);
            const Wide nameLength = r.count();
            h = 17 + 4 * n + nameLength;
            rec = 8 + 4 * n;
            break;
        }
    }
    return known && r.ok() && Set_Geometry(g, h, rec);
}

bool Frame_Length_Is(const FrameGeometry& g, std::int64_t n, std::int64_t length, std::int64_t factor,
                     std::int64_t extra) {
    return Wide(g.HeaderSize) + Wide(factor) * n * g.RecordSize + extra == length;
}

const DataFileKind* Kind_For_Check_Key(const std::string& fileName) {
    const std::string key = Upper_Key(fileName);
    for (int t = 0; t < static_cast<int>(DataFileType::Count); ++t) {
        const DataFileKind& k = Data_File_Kind(static_cast<DataFileType>(t));
        if (k.CheckedByName && Upper_Key(k.Name) == key) return &k;
    }
    return nullptr;
}

bool Files::test_for_file(const std::string& fileName) {
    return safe_exists("Files --> Files::test_for_file", fileName);
}

bool Files::check_file_for_consistency(const std::string& fileName) {
    const std::string routine = "Files --> Files::check_file_for_consistency";
    if (!safe_exists(routine, fileName)) return false;
    const DataFileKind* kind = Kind_For_Check_Key(fileName);
    if (!kind) return false;
    const int handle = safe_open(routine, fileName, "rb");
    if (handle < 0) return false;
    FieldReader reader(*this, routine, handle);
    const std::int32_t code = reader.i32();
    const std::int64_t n = reader.i32();
    FrameGeometry g;
    const bool known = reader.ok() && Layout_Geometry(kind->Layout, code, reader, g);
    const std::int64_t length = reader.length();
    safe_close(handle);
    if (!known || n <= 0) return false;
    // A humidity-profile file may carry its relative-humidity block: N more records and two bounds.
    return Frame_Length_Is(g, n, length) ||
           (kind->Type == DataFileType::HPC && Frame_Length_Is(g, n, length, 2, 8));
}

std::int64_t Record_Time_Offset(DataLayout layout) {
    return layout == DataLayout::Tracking ? 3 : 0;
}

bool Growing_File_Extremes(DataFileType type, std::int32_t code, FieldReader& reader, const FrameGeometry& g,
                           ExtremesLayout& e) {
    const DataFileKind& kind = Data_File_Kind(type);
    if (kind.TmpType < 0 || code != kind.WrittenCode) return false;
    const std::int64_t r = g.RecordSize;
    // One pair at offset 8 moved by `values` record values from offset 5 on.
    auto one_pair = [&e](std::int64_t values, float startMin, float startMax) {
        e = {1, 8, 12, 1, 5, values, 1, startMin, startMax};
    };
    // n minima at `at`, then n maxima, channel j moved by record value j.
    auto per_channel = [&e](std::int64_t n, std::int64_t at, float startMin, float startMax) {
        e = {n, at, at + 4 * n, 1, 5, 1, 1, startMin, startMax};
    };
    e = {};
    switch (type) {
        case DataFileType::BRT:
        case DataFileType::SPC: {  // n frequencies, then the bounds
            const std::int64_t n = (r - 9) / 4;
            per_channel(n, 16 + 4 * n, Extreme_Start_Min, Extreme_Start_Max);
            break;
        }
        case DataFileType::ATN:
        case DataFileType::ATS: {
            const std::int64_t n = (r - 9) / 4;
            per_channel(n, 20 + 4 * n, ATN_Start_Min, ATN_Start_Max);
            break;
        }
        case DataFileType::BLB: {  // n minima and n maxima after n; channel j moved by its group
            const std::int64_t n = reader.count();
            if (!reader.ok()) return false;
            const std::int64_t group = n > 0 ? (r - 5) / (4 * n) : 0;
            e = {n, 12, 12 + 4 * n, 1, 5, group, group, Extreme_Start_Min, Extreme_Start_Max};
            break;
        }
        case DataFileType::MET:  // (minimum, maximum) pairs after the configuration byte
            e = {(r - 5) / 4, 9, 13, 2, 5, 1, 1, Extreme_Start_Min, Extreme_Start_Max};
            break;
        case DataFileType::IRT:  // the IR temperatures, not the pointing after them
            one_pair((r - 9) / 4, Extreme_Start_Min, IRT_Start_Max);
            break;
        case DataFileType::IWV:
        case DataFileType::LWP:
        case DataFileType::CBH:
            one_pair(1, Column_Start_Min, Column_Start_Max);
            break;
        case DataFileType::STA:
            one_pair((r - 5) / 4, STA_Start_Min, STA_Start_Max);
            break;
        case DataFileType::TPC:
        case DataFileType::TPB:
        case DataFileType::HPC:
            one_pair((r - 5) / 4, Profile_Start_Min, Profile_Start_Max);
            break;
        case DataFileType::LPR:
        case DataFileType::CMP_TPC:
            one_pair((r - 5) / 4, LPR_Start_Min, LPR_Start_Max);
            break;
        default:  // housekeeping, level 0 and tracking files keep no extremes
            break;
    }
    return true;
}
