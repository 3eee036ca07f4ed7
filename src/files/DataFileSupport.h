// Steps shared by the writers, header readers and record readers of the radiometric and sensor
// data files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/RadiometricFiles.h"
#include "files/RecordTable.h"

class Files;

namespace datafile {

// "Files --> Files::" + method, the context text the file layer logs with.
std::string Files_Routine(const char* method);

// True when a buffer holds at least `needed` entries (a negative need never fits).
template <class T>
bool Holds(std::span<T> buffer, std::int64_t needed) {
    return needed >= 0 && static_cast<std::int64_t>(buffer.size()) >= needed;
}

// A count that fits an array of `capacity` entries.
inline bool Count_Fits(std::int64_t count, std::int64_t capacity) {
    return count >= 0 && count <= capacity;
}

// One batch of a growing temporary file, as a type's writer describes it.
struct Batch_Plan {
    Batch_Plan(DataFileType type, const char* method, std::int32_t count, std::int64_t recordSize)
        : Type(type), Routine(Files_Routine(method)), Count(count), Record_Size(recordSize) {}

    DataFileType Type;
    std::string Routine;
    std::int32_t Count = 0;
    std::int64_t Record_Size = 0;
    std::vector<HeaderRange> Running;              // the running extremes inside the header
    std::function<std::string()> Header;           // with the extremes as they stand
    std::function<void()> Reset_Extremes;          // empty for types without extremes
    std::function<void(Record_Builder&)> Records;  // the batch's records, updating the extremes
};

// Grows the type's temporary file by the batch: a new file starts its extremes afresh, the
// records follow, then Sample_Count and the extremes are rewritten. A batch that cannot be
// written now waits in memory for the type's next batch. True when it is on the disk.
bool Store_Batch(Files& store, const Batch_Plan& plan);

// A batch whose counts do not fit what the writer reads or the header's arrays hold is not
// written; its samples are lost, and the log says so with the reason (never silently).
void Refuse_Batch(Files& store, DataFileType type, const char* method, std::int32_t count,
                  const std::string& reason);
// The reason of a refused batch when nothing more particular is known.
inline constexpr const char* Buffers_Misfit = "its counts do not fit the buffers the writer reads";

// Writes the first n minima, then the first n maxima.
void Write_Extremes(Record_Builder& b, std::span<const float> minima, std::span<const float> maxima,
                    std::int64_t n);

// The common steps of a header reader: the frame with the type's own fields, the length check
// and the time extent; an accepted file leaves its sizes in store for the viewer type
// (viewerType < 0: none), a refused one that exists clears the display-initialised indicator
// (a refused file does not disturb the sizes a viewer still reads another file with). A positive
// defaultInterval asks for the time-axis origin, which then also gives the first date unless
// firstDateAtOrigin is false (the first date then shows the first sample).
bool Open_Data_File(Files& store, const std::string& routine, const std::string& fileName, DataFileType type,
                    Data_File_Info& info, Read_Outcome& outcome, const Header_Field_Reader& fields,
                    std::int32_t defaultInterval, int viewerType, bool firstDateAtOrigin = true);

// Records first .. first + count - 1 of a file laid out as geometry says, read block by block
// into one buffer. The range is checked against the file's length before anything is read or
// allocated; a count of 0 asks for nothing and touches no file.
class Record_Blocks {
  public:
    Record_Blocks(Files& store, const std::string& routine, const std::string& fileName,
                  const FrameGeometry& geometry, std::int64_t first, std::int64_t count);
    ~Record_Blocks();
    Record_Blocks(const Record_Blocks&) = delete;
    Record_Blocks& operator=(const Record_Blocks&) = delete;

    // False when the range is not one of the geometry's, the file is missing, cannot be opened
    // or ends before the last record asked for, or a read failed.
    bool Ok() const { return ok_; }
    // The next block of whole records, empty at the end of the range or after a failed read.
    std::span<const unsigned char> Next();
    // The whole range (the records not yet passed) in one read into dst, which holds them; false
    // when the read fails.
    bool Read_All(unsigned char* dst);

  private:
    Files& store_;
    std::string routine_;
    std::int64_t recordSize_;
    std::int64_t left_;  // records still to read
    int handle_ = -1;
    bool ok_ = false;
    std::int64_t perBlock_ = 0;  // records per block
    std::unique_ptr<unsigned char[]> block_;
};

// The relative-humidity record of a humidity sample that has no profile: its time, flag 0 and
// levels zeros.
std::string Relative_Humidity_Filler(Sample_Time time, std::int64_t levels);
// Appends the relative-humidity block (its bounds, then records: one for each humidity record, in
// the humidity records' layout) to an HPC file open for update whose records end at end, and only
// then marks the file with the block's code. False, with the file as it was, when a write fails.
bool Write_Relative_Humidity_Block(Files& store, const std::string& routine, int hpc, std::int64_t end,
                                   float rhMin, float rhMax, const std::string& records);

// Empties the table of a read refused before the file was looked at; false.
template <class Record>
bool No_Records(Record_Table<Record>& out) {
    out.clear();
    return false;
}

// Decodes records first .. first + count - 1 into out (replacing its contents): each record is
// decoded by decode(view, record, slots) from its bytes, with valuesPerRecord value slots of its
// own in the table's flat array, and must use its bytes exactly. False, with out empty, when the
// range cannot be read or a record does not match the layout decode reads.
template <class Record, class Decode>
bool Read_Records(Files& store, const std::string& routine, const std::string& fileName,
                  const FrameGeometry& geometry, std::int64_t first, std::int64_t count,
                  std::int64_t valuesPerRecord, Record_Table<Record>& out, Decode decode) {
    out.clear();
    // Every value comes from the record's bytes, so the table never outgrows the file.
    if (valuesPerRecord < 0 || valuesPerRecord > geometry.RecordSize / 4) return false;
    Record_Blocks blocks(store, routine, fileName, geometry, first, count);
    if (!blocks.Ok()) return false;
    const auto n = static_cast<std::size_t>(count);
    out.Prepare(n, static_cast<std::size_t>(valuesPerRecord));
    const auto r = static_cast<std::size_t>(geometry.RecordSize);
    std::size_t k = 0;
    bool ok = true;
    for (auto block = blocks.Next(); ok && !block.empty(); block = blocks.Next()) {
        for (std::size_t at = 0; ok && at < block.size(); at += r, ++k) {
            Record_View view(block.data() + at, r);
            // Decoded in a local first: the fields stay in registers, and the table's record is
            // written once.
            Record record{};
            decode(view, record, out.Slots_Of(k));
            out.Create(k, record);
            ok = view.consumed();
        }
    }
    ok = ok && blocks.Ok() && k == n;
    if (ok) out.Commit(n);
    return ok;
}

// Reads records first .. first + count - 1 of a fixed layout of recordSize bytes into out
// (replacing its contents) as the file lays them out, in one read, and leaves them to
// decode(bytes, count, stride, records, values) the first time the decoded records are asked for.
// The layout's size is checked once against the file's geometry and the range against the file's
// length before anything is allocated, so the decoder needs no check field by field. False, with
// out empty, when the range cannot be read or the geometry is not the layout's.
template <class Record>
bool Read_Layout_Records(Files& store, const std::string& routine, const std::string& fileName,
                         const FrameGeometry& geometry, std::int64_t first, std::int64_t count,
                         std::int64_t recordSize, std::int64_t valuesPerRecord, Record_Table<Record>& out,
                         typename Record_Table<Record>::Layout_Decoder decode) {
    out.clear();
    if (recordSize <= 0 || geometry.RecordSize != recordSize || valuesPerRecord < 0 ||
        valuesPerRecord > recordSize / 4)
        return false;
    Record_Blocks blocks(store, routine, fileName, geometry, first, count);
    if (!blocks.Ok()) return false;
    const auto n = static_cast<std::size_t>(count);
    unsigned char* bytes = out.Prepare_Layout(n, static_cast<std::size_t>(recordSize),
                                              static_cast<std::size_t>(valuesPerRecord));
    if (!blocks.Read_All(bytes)) return No_Records(out);
    out.Commit_Layout(n, decode);
    return true;
}

}  // namespace datafile
