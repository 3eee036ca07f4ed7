// Steps shared by the writers, header readers and record readers of the radiometric and sensor
// data files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/RadiometricFiles.h"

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

// Reads records first .. first + count - 1 of a file laid out as geometry says, in blocks, and
// hands each to decode (false from decode stops with failure). False when the file is missing,
// cannot be opened or ends before the last record asked for.
bool Read_Record_Blocks(Files& store, const std::string& routine, const std::string& fileName,
                        const FrameGeometry& geometry, std::int64_t first, std::int64_t count,
                        const std::function<bool(Record_View&)>& decode);

// Decodes count records into out (replacing its contents) with decode(view, record).
template <class Record, class Decode>
bool Read_Records(Files& store, const std::string& routine, const std::string& fileName,
                  const FrameGeometry& geometry, std::int64_t first, std::int64_t count,
                  std::vector<Record>& out, Decode decode) {
    out.clear();
    // Reserved for what a viewer usually asks; the count is checked against the file before use.
    out.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, 1 << 16)));
    const bool ok = Read_Record_Blocks(store, routine, fileName, geometry, first, count, [&](Record_View& v) {
        Record r;
        decode(v, r);
        const bool whole = v.consumed();
        if (whole) out.push_back(std::move(r));
        return whole;
    });
    if (!ok) out.clear();
    return ok;
}

}  // namespace datafile
