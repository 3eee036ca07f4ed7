// The table of data-file types, bounded header reading, and the common steps of the format
// tests and header readers.
#include "files/DataFileFrame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "files/Files.h"

namespace {

using DT = DataFileType;
using DL = DataLayout;

// Indexed by DataFileType.
constexpr DataFileKind Kinds[static_cast<int>(DT::Count)] = {
    {DT::BRT, "BRT", DL::Brightness, FileCode::BRT, 0, TMP_BRT, true},
    {DT::SPC, "SPC", DL::Brightness, FileCode::SPC, 0, TMP_SPC, true},
    {DT::BLB, "BLB", DL::Scan, FileCode::BLB, FileCode::BLB_V1, TMP_BLB, true},
    {DT::WVL, "WVL", DL::SpectralLine, FileCode::WVL, 0, -1, true},
    {DT::OLC, "OLC", DL::SpectralLine, FileCode::OLC, 0, -1, true},
    {DT::MET, "MET", DL::Meteo, FileCode::MET, FileCode::MET_V1, TMP_MET, true},
    {DT::IRT, "IRT", DL::Infrared, FileCode::IRT, FileCode::IRT_V1, TMP_IRT, true},
    {DT::HKD, "HKD", DL::Housekeeping, FileCode::HKD, 0, TMP_HKD, true},
    {DT::SLHKD, "SLHKD", DL::Housekeeping, FileCode::HKD, 0, TMP_SLHKD, true},
    {DT::LV0, "LV0", DL::Level0, FileCode::LV0, FileCode::LV0_V1, TMP_LV0, true},
    {DT::TRK, "TRK", DL::Tracking, FileCode::TRK, 0, TMP_TRK, true},
    {DT::ALN, "ALN", DL::Allan, FileCode::ALN, 0, -1, false},
    {DT::IWV, "IWV", DL::ColumnProduct, FileCode::IWV, FileCode::IWV_V1, TMP_IWV, true},
    {DT::LWP, "LWP", DL::ColumnProduct, FileCode::LWP, FileCode::LWP_V1, TMP_LWP, true},
    {DT::ATN, "ATN", DL::Attenuation, FileCode::ATN, 0, TMP_ATN, true},
    {DT::ATS, "ATS", DL::Attenuation, FileCode::ATS, 0, TMP_ATS, true},
    {DT::HPC, "HPC", DL::Profile, FileCode::HPC, FileCode::HPC_RH, TMP_HPC, true},
    {DT::TPC, "TPC", DL::Profile, FileCode::TPC, 0, TMP_TPC, true},
    {DT::CMP_TPC, "CMP.TPC", DL::Profile, FileCode::TPC, 0, TMP_CMP_TPC, true},
    {DT::TPB, "TPB", DL::Profile, FileCode::TPB, 0, TMP_TPB, true},
    {DT::CBH, "CBH", DL::CloudBase, FileCode::CBH, 0, TMP_CBH, true},
    {DT::LPR, "LPR", DL::Profile, FileCode::LPR, 0, TMP_LPR, true},
    {DT::STA, "STA", DL::Stability, FileCode::STA, 0, TMP_STA, true},
};

// Bytes a header reader reads ahead: a header with a few hundred channels in one read.
constexpr std::int64_t FieldWindowBytes = 4096;

// Assembles the value byte by byte, so the result does not depend on the machine's byte order.
// Bytes 2A 2C 0A 00 give 0x000A2C2A = 666666, the BRT code. The shifts are done unsigned because
// shifting a set top bit into a signed int is not portable.
std::int32_t Little_Endian_I32(const unsigned char* b) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

// The enum value is the row index and is not checked, so the rows of Kinds must stay in the order
// of DataFileType, and Count itself must not be passed.
const DataFileKind& Data_File_Kind(DataFileType type) {
    return Kinds[static_cast<int>(type)];
}

// OlderCode 0 means no second code. Without that test a file starting with four zero bytes would
// pass for every type that has none.
bool Kind_Accepts_Code(const DataFileKind& kind, std::int32_t code) {
    return code == kind.WrittenCode || (kind.OlderCode != 0 && code == kind.OlderCode);
}

const DataFileKind* Kind_For_Code(std::int32_t code) {
    for (const DataFileKind& k : Kinds)
        if (Kind_Accepts_Code(k, code)) return &k;
    return nullptr;
}

// ALN has no temporary-file index but still has a temporary name, so it is handled apart. WVL and
// OLC get the empty name.
std::string Temporary_Name_Of(DataFileType type) {
    const DataFileKind& k = Data_File_Kind(type);
    if (k.TmpType >= 0) return Temporary_File_Entry(k.TmpType).TemporaryName;
    if (type == DT::ALN) return "ALN.TMP";
    return "";
}

// ---- FieldReader

FieldReader::FieldReader(Files& store, const std::string& routine, int handle, std::int64_t position)
    : store_(store),
      routine_(routine),
      handle_(handle),
      length_(store.safe_size(handle)),
      position_(position) {
    // A negative size marks the reader as failed from the start, so each later read returns 0
    // without touching the file.
    if (length_ < 0) status_ = DataFileStatus::CannotOpen;
}

// Keeps the first cause only: later failures are mostly consequences of it, and status() should
// report where the trouble began.
void FieldReader::fail(DataFileStatus why) {
    if (status_ == DataFileStatus::Ok) status_ = why;
}

// Compares by subtraction, so a request larger than the window makes the right side negative and
// simply fails. With a window of 4096 bytes from offset 0, four bytes at 4094 are not inside (4094
// > 4092), and fetch loads a new window starting at 4094.
bool FieldReader::in_window(std::int64_t bytes) const {
    const auto size = static_cast<std::int64_t>(window_.size());
    return position_ >= windowStart_ && position_ - windowStart_ <= size - bytes;
}

// All typed reads go through here. The position moves only on success, and dst is left untouched
// on failure.
bool FieldReader::fetch(void* dst, std::int64_t bytes) {
    if (!ok()) return false;
    // Written as length_ - bytes rather than position_ + bytes, so a huge position set by seek
    // cannot overflow the sum. This check also ensures that the window sized below holds at least
    // the requested bytes.
    if (bytes < 0 || position_ < 0 || position_ > length_ - bytes) {
        fail(DataFileStatus::TooShort);
        return false;
    }
    if (!in_window(bytes)) {
        // The field and what follows it, up to the end of the file.
        const std::int64_t size = std::min(std::max(bytes, FieldWindowBytes), length_ - position_);
        window_.resize(static_cast<std::size_t>(size));
        windowStart_ = position_;
        // The handle stands at the end of the previous window, not at position_, so it must be
        // moved before each refill.
        if (store_.safe_seek(handle_, position_, 0) != position_ ||
            !store_.safe_read(routine_, window_.data(), 1, window_.size(), handle_)) {
            window_.clear();
            fail(DataFileStatus::TooShort);
            return false;
        }
    }
    // A request for zero bytes may meet an empty window, whose data pointer may be null; memcpy
    // must not be given that.
    if (bytes > 0)
        std::memcpy(dst, window_.data() + (position_ - windowStart_), static_cast<std::size_t>(bytes));
    position_ += bytes;
    return true;
}

std::int32_t FieldReader::i32() {
    unsigned char b[4];
    return fetch(b, 4) ? Little_Endian_I32(b) : 0;
}

// A failed read yields zero bits, which is 0.0f.
float FieldReader::f32() {
    return std::bit_cast<float>(i32());
}

std::uint8_t FieldReader::u8() {
    std::uint8_t b = 0;
    return fetch(&b, 1) ? b : 0;
}

std::int64_t FieldReader::count() {
    const std::int32_t n = i32();
    if (n >= 0) return n;
    fail(DataFileStatus::LengthMismatch);
    return 0;
}

// The count is checked against the capacity before the first read, so a bad count leaves dst
// unchanged. If the file ends midway, the element being read becomes 0 and those after it keep
// their old values.
void FieldReader::i32_list(std::int32_t* dst, std::int64_t n, std::int64_t capacity) {
    if (n < 0 || n > capacity) {
        fail(DataFileStatus::CountTooLarge);
        return;
    }
    for (std::int64_t i = 0; i < n && ok(); ++i) dst[i] = i32();
}

void FieldReader::f32_list(float* dst, std::int64_t n, std::int64_t capacity) {
    if (n < 0 || n > capacity) {
        fail(DataFileStatus::CountTooLarge);
        return;
    }
    for (std::int64_t i = 0; i < n && ok(); ++i) dst[i] = f32();
}

void FieldReader::skip(std::int64_t bytes) {
    if (!ok()) return;
    if (bytes < 0 || position_ > length_ - bytes)
        fail(DataFileStatus::TooShort);
    else
        position_ += bytes;
}

// Takes any position unchecked; the next read tests it against the file's length. Seeking does not
// clear an earlier failure.
void FieldReader::seek(std::int64_t position) {
    if (ok()) position_ = position;
}

// ---- Sample times, pointing angles, batches

std::array<std::uint8_t, 6> Sample_Time_To_Date(Sample_Time t) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    // Adding 48 makes the low byte equal year - 2000, since 2048 is a multiple of 256: 2024 + 48 =
    // 2072, and 2072 - 2048 = 24.
    return {static_cast<std::uint8_t>((year + 48) & 0xFF),
            static_cast<std::uint8_t>(month),
            static_cast<std::uint8_t>(day),
            static_cast<std::uint8_t>(hour),
            static_cast<std::uint8_t>(minute),
            static_cast<std::uint8_t>(second)};
}

namespace {
std::string Sample_Time_Text(const char* format, Sample_Time t) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return Sprintf(format, year - 2000, month, day, hour, minute, second);
}
}  // namespace

// The format uses only the first four of the six values passed. Sample time 0 gives "01010100".
std::string Period_Base_Name(Sample_Time t) {
    return Sample_Time_Text("%02d%02d%02d%02d", t).substr(0, 8);
}

std::string Period_Time_Suffix(Sample_Time t) {
    return Sample_Time_Text("_%02d%02d%02d_%02d%02d%02d", t);
}

// Elevation and azimuth share one float: elevation 30 and azimuth 45.5 give 455 tenths and v =
// 45530. The elevation's magnitude must stay below 100, or it runs into the azimuth digits. Near
// azimuth 360 a float of this size has steps of 1/32, which limits the elevation's precision.
float Encode_Pointing_Angle(float elevation, float azimuth) {
    const double tenths = std::round(std::fabs(static_cast<double>(azimuth)) * 10.0);
    const double v = 100.0 * tenths + std::fabs(static_cast<double>(elevation));
    return static_cast<float>(elevation < 0 ? -v : v);
}

// Reverses the packing: 45530 * 0.01 truncates to 455, so the azimuth is 45.5 and the elevation
// 45530 - 45500 = 30. For -45530 the hundreds are added back instead, giving -30.
void Decode_Pointing_Angle(float v, float& elevation, float& azimuth) {
    const double tenths = std::fabs(std::trunc(static_cast<double>(v) * 0.01));
    azimuth = static_cast<float>(tenths * 0.1);
    elevation = static_cast<float>(v >= 0 ? v - 100.0 * tenths : v + 100.0 * tenths);
}

// A last index of 4 returns 5. The reset happens here, so a second call before new samples arrive
// returns 0.
std::int32_t Take_Batch(std::int32_t* lastIndex) {
    const std::int32_t last = *lastIndex;
    *lastIndex = -1;
    return last < 0 ? 0 : last + 1;
}

// ---- Format test and header reader

bool Files::test_for_data_file(const std::string& context, const std::string& fileName, DataFileType type) {
    const int handle = safe_open_existing(context, fileName);
    if (handle < 0) return false;
    FieldReader reader(*this, context, handle);
    const std::int32_t code = reader.i32();
    safe_close(handle);
    // A file shorter than four bytes yields code 0, so the reader's state is tested along with the
    // code.
    return reader.ok() && Kind_Accepts_Code(Data_File_Kind(type), code);
}

// Checks run from cheap to specific: code, type fields, geometry, length, then times. On failure
// info may already hold the sample count and whatever readFields stored, so callers must go by the
// status.
DataFileStatus Files::read_data_file_header(const std::string& context, const std::string& fileName,
                                            DataFileType type, Data_File_Info& info,
                                            const Header_Field_Reader& readFields,
                                            std::int32_t defaultInterval, FrameGeometry& geometry) {
    const int handle = safe_open_existing(context, fileName);
    if (handle < 0) return DataFileStatus::Missing;
    const DataFileKind& kind = Data_File_Kind(type);
    // Every exit from here on must go through finish, or the handle stays open.
    auto finish = [&](DataFileStatus status) {
        safe_close(handle);
        return status;
    };

    FieldReader reader(*this, context, handle);
    const std::int32_t code = reader.i32();
    info.SampleCount = reader.i32();
    if (!reader.ok()) return finish(reader.status());
    // Any code of the type's layout: the BRT viewer also reads SPC files, for example.
    const DataFileKind* byCode = Kind_For_Code(code);
    if (!byCode || byCode->Layout != kind.Layout) return finish(DataFileStatus::UnknownCode);
    if (readFields) readFields(code, reader);
    if (!reader.ok()) return finish(reader.status());

    // One reader throughout: its window holds the header and the first records.
    reader.seek(FRAME_TYPE_HEADER_OFFSET);
    if (!Layout_Geometry(kind.Layout, code, reader, geometry))
        return finish(reader.ok() ? DataFileStatus::UnknownCode : reader.status());
    const std::int64_t n = info.SampleCount;
    // Tested before the length, and needed for the (n - 1) * r offset below.
    if (n <= 0) return finish(DataFileStatus::NoRecords);
    // A humidity-profile file with its relative-humidity block holds a second set of N records
    // and the block's two bounds.
    const bool rhBlock = code == FileCode::HPC_RH;
    // With H = 100, R = 50 and N = 10 a plain file must be 600 bytes long, one with the humidity
    // block 100 + 2 * 500 + 8 = 1108.
    if (!Frame_Length_Is(geometry, n, reader.length(), rhBlock ? 2 : 1, rhBlock ? 8 : 0))
        return finish(DataFileStatus::LengthMismatch);

    const std::int64_t h = geometry.HeaderSize;
    const std::int64_t r = geometry.RecordSize;
    FieldReader& times = reader;
    times.seek(h);
    const std::int64_t t0 = times.i32();
    std::int64_t first = t0;
    // A positive defaultInterval asks for the time-axis origin, one interval before the first
    // sample. Times 100 and 160 give 40; a single sample has no spacing of its own, so the default
    // is used. The 64-bit arithmetic keeps the subtraction from overflowing.
    if (defaultInterval > 0) {
        if (n >= 2) {
            times.seek(h + r);
            first = t0 - (times.i32() - t0);
        } else {
            first = t0 - defaultInterval;
        }
    }
    times.seek(h + (n - 1) * r);
    const std::int64_t last = times.i32();
    // A failed read returns 0, which would pass for a real time, so the state is tested before any
    // time is stored.
    if (!times.ok()) return finish(times.status());
    info.FirstTime = static_cast<std::int32_t>(first);
    info.LastTime = static_cast<std::int32_t>(last);
    info.TimeSpan = static_cast<std::int32_t>(last - first);
    // Uses the first record's own time, not the computed origin, so FirstDate and FirstTime can
    // differ by one interval.
    info.FirstDate = Sample_Time_To_Date(static_cast<std::int32_t>(t0));
    info.LastDate = Sample_Time_To_Date(info.LastTime);
    return finish(DataFileStatus::Ok);
}
