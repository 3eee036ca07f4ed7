// The frame shared by every binary data file, the table of data-file types with their codes,
// and the pieces from which each type's writer, header reader and format test are built.
//
// Frame (little-endian, packed, no trailer):
//   offset 0  int32  File_Code     type and format version
//   offset 4  int32  Sample_Count  N, rewritten in place after every append
//   offset 8         type header   up to the header size H
//   offset H         N records of R bytes each
// A well-formed file is exactly H + N * R bytes long with N >= 1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Files;

// Seconds since 2001-01-01 00:00:00 in the time base of the header's time reference.
using Sample_Time = std::int32_t;

constexpr std::int64_t FRAME_CODE_OFFSET = 0;
constexpr std::int64_t FRAME_COUNT_OFFSET = 4;
constexpr std::int64_t FRAME_TYPE_HEADER_OFFSET = 8;

// The data-file types.
enum class DataFileType : int {
    BRT,
    SPC,
    BLB,
    WVL,
    OLC,
    MET,
    IRT,
    HKD,
    SLHKD,
    LV0,
    TRK,
    ALN,
    IWV,
    LWP,
    ATN,
    ATS,
    HPC,
    TPC,
    CMP_TPC,
    TPB,
    CBH,
    LPR,
    STA,
    Count
};

// Header layouts: types of one layout share how H and R follow from the header's counts.
enum class DataLayout : int {
    Brightness,     // BRT, SPC
    Scan,           // BLB
    SpectralLine,   // WVL, OLC
    Meteo,          // MET
    Infrared,       // IRT
    Housekeeping,   // HKD, SLHKD
    Level0,         // LV0
    Tracking,       // TRK
    Allan,          // ALN
    ColumnProduct,  // IWV, LWP
    Attenuation,    // ATN, ATS
    Profile,        // HPC, TPC, CMP.TPC, TPB, LPR
    CloudBase,      // CBH
    Stability       // STA
};

// File codes.
namespace FileCode {
constexpr std::int32_t BRT = 666666;
constexpr std::int32_t SPC = 666667;
constexpr std::int32_t BLB = 567845848;
constexpr std::int32_t BLB_V1 = 567845847;
constexpr std::int32_t WVL = 456783953;
constexpr std::int32_t OLC = 955874342;
constexpr std::int32_t MET = 599658944;
constexpr std::int32_t MET_V1 = 599658943;
constexpr std::int32_t IRT = 671112496;
constexpr std::int32_t IRT_V1 = 671112495;
constexpr std::int32_t HKD = 837854832;
constexpr std::int32_t LV0 = 111112;
constexpr std::int32_t LV0_V1 = 111111;
constexpr std::int32_t TRK = 683403;
constexpr std::int32_t ALN = 86339044;
constexpr std::int32_t IWV = 594811068;
constexpr std::int32_t IWV_V1 = 594811067;
constexpr std::int32_t LWP = 934501978;
constexpr std::int32_t LWP_V1 = 934501977;
constexpr std::int32_t ATN = 7757564;
constexpr std::int32_t ATS = 7757565;
constexpr std::int32_t HPC = 117343672;
constexpr std::int32_t HPC_RH = 117343673;  // with the relative-humidity block
constexpr std::int32_t TPC = 780798065;
constexpr std::int32_t TPB = 459769847;
constexpr std::int32_t CBH = 67777499;
constexpr std::int32_t LPR = 4567;
constexpr std::int32_t STA = 454532;
}  // namespace FileCode

// One row of the type table.
struct DataFileKind {
    DataFileType Type;
    const char* Name;  // "CMP.TPC"
    DataLayout Layout;
    std::int32_t WrittenCode;
    std::int32_t OlderCode;  // a further code the type's test accepts, 0 = none
    int TmpType;             // TMP_File_Type of its temporary file, -1 = none
    bool CheckedByName;      // judged by check_file_for_consistency through its name's last letters
};

const DataFileKind& Data_File_Kind(DataFileType type);
bool Kind_Accepts_Code(const DataFileKind& kind, std::int32_t code);
// The type whose files carry this code (the first one where types share a code, e.g. HKD for
// SLHKD, TPC for CMP.TPC); nullptr for a code of no data file.
const DataFileKind* Kind_For_Code(std::int32_t code);
// The type that the consistency check uses for a file name's last three letters (any case);
// nullptr for a key outside its table.
const DataFileKind* Kind_For_Check_Key(const std::string& fileName);
// The temporary file name of a type ("BRT.TMP"), empty for a type that is never grown live.
std::string Temporary_Name_Of(DataFileType type);

// Header size H and record size R.
struct FrameGeometry {
    std::int64_t HeaderSize = 0;
    std::int64_t RecordSize = 0;
};

// Why a data file was refused.
enum class DataFileStatus : int {
    Ok,
    Missing,           // no such file
    CannotOpen,        // exists but stays busy or unreadable (the file layer logged it)
    TooShort,          // ends inside the fields that had to be read
    UnknownCode,       // not a code of the type (or of the layout version)
    CountTooLarge,     // a header count exceeds the array it fills
    LengthMismatch,    // the length is not H + N * R
    NoRecords,         // N <= 0
    AltitudeOutOfBand  // a level lies outside the heights an atmosphere has (files/AltitudeBounds.h)
};

// Bounded reading of header fields from an open file: a field that would end beyond the file's
// length, or a list longer than the caller's capacity, makes the reader fail and every later
// read return 0. Nothing is read out of bounds and nothing is allocated from a count.
// The fields are taken from a window of the file read ahead in one go, so that a header costs
// a read or two rather than one per field: the file must not be written through the handle
// while the reader is in use, and the handle's position afterwards is the window's end.
class FieldReader {
  public:
    FieldReader(Files& store, const std::string& routine, int handle, std::int64_t position = 0);

    std::int32_t i32();
    float f32();
    std::uint8_t u8();
    // A count: fails when negative.
    std::int64_t count();
    // Reads n float32 values into dst, which holds capacity values; fails (CountTooLarge) when n
    // is negative or larger than capacity.
    void f32_list(float* dst, std::int64_t n, std::int64_t capacity);
    void i32_list(std::int32_t* dst, std::int64_t n, std::int64_t capacity);
    // Passes over bytes (lists whose values are not needed).
    void skip(std::int64_t bytes);
    void seek(std::int64_t position);

    bool ok() const { return status_ == DataFileStatus::Ok; }
    DataFileStatus status() const { return status_; }
    void fail(DataFileStatus why);
    std::int64_t position() const { return position_; }
    std::int64_t length() const { return length_; }

  private:
    bool fetch(void* dst, std::int64_t bytes);
    bool in_window(std::int64_t bytes) const;

    Files& store_;
    std::string routine_;
    int handle_;
    std::int64_t length_;
    std::int64_t position_;
    DataFileStatus status_ = DataFileStatus::Ok;
    std::vector<unsigned char> window_;
    std::int64_t windowStart_ = 0;
};

// H and R of a layout, from the header fields that follow File_Code and Sample_Count (the reader
// stands at offset 8). False for a code the layout does not know or a header that cannot be read.
bool Layout_Geometry(DataLayout layout, std::int32_t code, FieldReader& reader, FrameGeometry& geometry);
// Offset of the sample time inside a record: 3 in tracking records, which begin with their type,
// number and flag bytes, 0 in all others.
std::int64_t Record_Time_Offset(DataLayout layout);

// Where the running extremes of a growing data file stand in its header, and which record values
// move them: bound b (0 .. Bounds - 1) has its minimum at MinimumAt + 4 * b * BoundStride and
// its maximum at MaximumAt + 4 * b * BoundStride, and is moved by PerBound consecutive float32
// values of each record from record offset FirstValue + 4 * b * ValueStride on. A new file starts
// its bounds at StartMin and StartMax.
struct ExtremesLayout {
    std::int64_t Bounds = 0;  // 0: the header keeps no extremes
    std::int64_t MinimumAt = 0;
    std::int64_t MaximumAt = 0;
    std::int64_t BoundStride = 1;
    std::int64_t FirstValue = 5;
    std::int64_t PerBound = 1;
    std::int64_t ValueStride = 1;
    float StartMin = 0;
    float StartMax = 0;
};
// The extremes of a file of a type grown live, written with the type's current code and laid out
// as geometry says (the reader stands at offset 8, as for Layout_Geometry). False for another
// code or a header that cannot be read.
bool Growing_File_Extremes(DataFileType type, std::int32_t code, FieldReader& reader,
                           const FrameGeometry& geometry, ExtremesLayout& extremes);

// True when H + factor * N * R + extra equals length (computed without overflow).
bool Frame_Length_Is(const FrameGeometry& g, std::int64_t n, std::int64_t length, std::int64_t factor = 1,
                     std::int64_t extra = 0);

// The header values every viewer receives; each viewer's record extends it with its own fields.
// The common reader fills FirstDate from the first record's time; a reader whose date shows the
// time-axis origin instead sets it again from FirstTime.
struct Data_File_Info {
    std::int32_t SampleCount = 0;
    std::int32_t TimeSpan = 0;
    Sample_Time FirstTime = 0;  // or the time-axis origin for the readers that compute one
    Sample_Time LastTime = 0;
    std::array<std::uint8_t, 6> FirstDate{};  // year - 2000, month, day, hour, minute, second
    std::array<std::uint8_t, 6> LastDate{};
    std::int32_t TimeReference = 0;
};

// Reads a type's own header fields into the viewer's record; the reader stands at offset 8.
using Header_Field_Reader = std::function<void(std::int32_t code, FieldReader& reader)>;

// Year - 2000 (taken as (year + 48) mod 256), month, day, hour, minute, second of a sample time.
std::array<std::uint8_t, 6> Sample_Time_To_Date(Sample_Time t);

// The names of data-file periods taken from a sample time (in the time base of the header's time
// reference, no conversion): the base name of a period named by its sample time alone,
// "%02d%02d%02d%02d" of year - 2000, month, day and hour (8 characters), and the time suffix a
// live period adds to the measurement's name, "_%02d%02d%02d_%02d%02d%02d" of year - 2000,
// month, day, hour, minute and second.
std::string Period_Base_Name(Sample_Time t);
std::string Period_Time_Suffix(Sample_Time t);

// The float that carries a sample's elevation and azimuth: v = +-(1000 * azimuth + |elevation|)
// with the sign of the elevation and the azimuth in steps of 0.1 degree.
float Encode_Pointing_Angle(float elevation, float azimuth);
void Decode_Pointing_Angle(float v, float& elevation, float& azimuth);

// A value strictly below the minimum or above the maximum moves that extreme; NaN moves neither.
inline void Update_Extremes(float v, float& minimum, float& maximum) {
    if (v < minimum) minimum = v;
    if (v > maximum) maximum = v;
}

// Takes a live buffer's batch: returns the number of buffered samples (last index + 1, 0 when
// the buffer is empty) and marks the buffer empty (-1) before any file is touched.
std::int32_t Take_Batch(std::int32_t* lastIndex);

// A byte range of a header that a writer rewrites after every batch (running extremes).
struct HeaderRange {
    std::int64_t Offset;
    std::int64_t Size;
};

// A batch of a growing temporary file that could not be written when it came (its file could
// not be opened, set aside or written): kept in memory and written first with the type's next
// batch, or on its own before the type's period is completed.
struct Pending_Batch {
    std::string Header;  // the header the batch would have written, with its running ranges
    std::vector<HeaderRange> Running;
    std::int64_t RecordSize = 0;
    std::string Records;
    std::int32_t Count = 0;
};
// Record bytes kept waiting per type; a batch that would go beyond is dropped, counted and logged
// (see also WaitingSamplesLimit, the bound of all types together).
constexpr std::size_t PendingBatchLimit = std::size_t(8) << 20;

// Grows the temporary data file of one type by one batch. The type's writer describes the header
// a new file gets and the running ranges inside it; this class decides whether the file on disk
// can be continued, appends the records and only then patches Sample_Count and the running
// ranges. It holds the type's lock from construction to destruction, so the type's completion
// and a second writer of the same type wait for it.
//
// A batch that cannot be written now (the file cannot be opened or set aside, or the disk
// refuses the records) is not lost: it waits in Files::PendingBatches and goes to the disk ahead
// of the type's next batch. Types without a temporary-file index (the Allan file) have no such
// place and drop the batch.
//
// Usage by a type's writer:
//   TemporaryFileWriter w(*this, DataFileType::BRT, routine);
//   if (!w.Open(header_with_start_extremes, running_ranges, R)) return;  // batch dropped
//   if (w.Fresh()) reset the extremes to their start values;
//   build the records, updating the extremes;
//   w.Append(records, count, header_with_current_extremes);
class TemporaryFileWriter {
  public:
    TemporaryFileWriter(Files& store, DataFileType type, std::string routine);
    ~TemporaryFileWriter();
    TemporaryFileWriter(const TemporaryFileWriter&) = delete;
    TemporaryFileWriter& operator=(const TemporaryFileWriter&) = delete;

    // Opens the temporary file for appending. An existing file is continued only when it has
    // the same code and the same header apart from Sample_Count and the running ranges, and is
    // exactly H + N * R long; any other file is kept under a recoverable name (Kept_Name) and a
    // new one is started. When the file cannot be opened or set aside now, the batch is kept to
    // wait (true; Append then keeps the records). False for a header or record size that
    // describes no file, or, for a type without a waiting place, when the file cannot be used:
    // the batch is dropped and nothing on disk has changed.
    bool Open(const std::string& header, const std::vector<HeaderRange>& running, std::int64_t recordSize);
    // True when the caller must start its running extremes afresh: the batch begins a new file
    // and no waiting batch (whose values the extremes already hold) goes before it.
    bool Fresh() const { return fresh_ && !carrying_; }
    // Appends count records (records.size() == count * R), after any batch waiting of this type,
    // and then rewrites Sample_Count and the running ranges of header. A failed write or flush
    // takes the file back to its previous length, so that the earlier records stay readable, and
    // the records wait for the next batch. True when the batch is on the disk.
    bool Append(const std::string& records, std::int32_t count, const std::string& header);

    // Writes the batch waiting for a type's temporary file (if any) on its own. True when none
    // waits any longer.
    static bool Store_Pending(Files& store, int tmpType, const std::string& routine);

    const std::string& Path() const { return path_; }
    // Where a leftover file that could not be continued was kept (empty when none was).
    const std::string& Kept_Name() const { return kept_; }

  private:
    bool Continuable(const std::string& header);
    bool Set_Aside();
    bool Defer();
    void Keep(const std::string& records, std::int32_t count, const std::string& header);
    // Gives up count samples that cannot wait: counted and logged with the reason.
    void Drop(std::int32_t count, const char* reason);
    Pending_Batch* Waiting();
    void Store_Other_Layout(const std::string& header);
    void Roll_Back(std::int64_t length);
    // Closes without a batch; a file created by Open is removed again.
    void Abandon();
    void Close();

    Files& store_;
    const DataFileKind& kind_;
    std::string routine_;
    std::string path_;
    std::string kept_;
    std::vector<HeaderRange> running_;
    std::int64_t recordSize_ = 0;
    int handle_ = -1;
    bool fresh_ = false;
    bool deferred_ = false;  // the file cannot be used now: Append keeps the records
    bool carrying_ = false;  // a waiting batch goes before this one
    std::int64_t length_ = 0;
    std::int32_t count_ = 0;
};
