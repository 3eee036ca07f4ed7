// Steps shared by the writers, header readers and record readers of the radiometric and sensor
// data files.
#include "files/DataFileSupport.h"

#include <algorithm>

#include "base/TextFormat.h"
#include "files/Files.h"

namespace datafile {

namespace {

// Bytes read per block: small enough that a block is still in the processor's cache while its
// records are decoded, large enough that a day of samples takes a few dozen reads.
constexpr std::int64_t BlockBytes = 1 << 20;

}  // namespace

std::string Files_Routine(const char* method) {
    return std::string("Files --> Files::") + method;
}

bool Store_Batch(Files& store, const Batch_Plan& plan) {
    TemporaryFileWriter w(store, plan.Type, plan.Routine);
    if (!w.Open(plan.Header(), plan.Running, plan.Record_Size)) return false;
    if (w.Fresh() && plan.Reset_Extremes) plan.Reset_Extremes();
    Record_Builder records;
    records.reserve(static_cast<std::size_t>(plan.Count * plan.Record_Size));
    plan.Records(records);
    return w.Append(records.data(), plan.Count, plan.Header());
}

void Refuse_Batch(Files& store, DataFileType type, const char* method, std::int32_t count,
                  const std::string& reason) {
    store.log_file_event(Temp_Directory() + Temporary_Name_Of(type), "",
                         Sprintf("Not stored: a batch of %d samples, because %s", count, reason.c_str()),
                         Files_Routine(method));
}

void Write_Extremes(Record_Builder& b, std::span<const float> minima, std::span<const float> maxima,
                    std::int64_t n) {
    b.f32_list(minima.first(static_cast<std::size_t>(n)));
    b.f32_list(maxima.first(static_cast<std::size_t>(n)));
}

bool Open_Data_File(Files& store, const std::string& routine, const std::string& fileName, DataFileType type,
                    Data_File_Info& info, Read_Outcome& outcome, const Header_Field_Reader& fields,
                    std::int32_t defaultInterval, int viewerType, bool firstDateAtOrigin) {
    outcome.Geometry = {};
    outcome.Status =
        store.read_data_file_header(routine, fileName, type, info, fields, defaultInterval, outcome.Geometry);
    if (outcome.Status != DataFileStatus::Ok) {
        if (outcome.Status != DataFileStatus::Missing) outcome.DisplayInitialised = 0;
        return false;
    }
    if (viewerType >= 0) {
        store.HeaderSize[viewerType] = outcome.Geometry.HeaderSize;
        store.RecordSize[viewerType] = outcome.Geometry.RecordSize;
    }
    if (defaultInterval > 0 && firstDateAtOrigin) info.FirstDate = Sample_Time_To_Date(info.FirstTime);
    return true;
}

Record_Blocks::Record_Blocks(Files& store, const std::string& routine, const std::string& fileName,
                             const FrameGeometry& g, std::int64_t first, std::int64_t count)
    : store_(store), routine_(routine), recordSize_(g.RecordSize), left_(count) {
    const std::int64_t r = g.RecordSize;
    if (r <= 0 || g.HeaderSize < FRAME_TYPE_HEADER_OFFSET || first < 0 || count < 0) return;
    if (count == 0) {
        ok_ = true;
        return;
    }
    handle_ = store.safe_open_existing(routine, fileName);
    if (handle_ < 0) return;
    const std::int64_t length = store.safe_size(handle_);
    // The last record asked for must lie wholly inside the file (checked without overflow).
    const bool inside = length >= g.HeaderSize && first <= (length - g.HeaderSize) / r &&
                        count <= (length - g.HeaderSize) / r - first;
    ok_ = inside && store.safe_seek(handle_, g.HeaderSize + first * r, 0) == g.HeaderSize + first * r;
    if (!ok_) return;
    perBlock_ = std::min(std::max<std::int64_t>(1, BlockBytes / r), count);
}

Record_Blocks::~Record_Blocks() {
    store_.safe_close(handle_);
}

std::span<const unsigned char> Record_Blocks::Next() {
    if (!ok_ || left_ == 0) return {};
    // Made at the first block (a caller that reads the range whole needs none), left
    // uninitialised: each block is read in full before its records are decoded.
    if (!block_)
        block_ = std::make_unique_for_overwrite<unsigned char[]>(
            static_cast<std::size_t>(perBlock_ * recordSize_));
    const std::int64_t n = std::min(perBlock_, left_);
    const std::span<const unsigned char> block(block_.get(), static_cast<std::size_t>(n * recordSize_));
    ok_ = store_.safe_read(routine_, block_.get(), 1, block.size(), handle_);
    if (!ok_) return {};
    left_ -= n;
    return block;
}

bool Record_Blocks::Read_All(unsigned char* dst) {
    if (!ok_ || left_ == 0) return ok_;
    ok_ = store_.safe_read(routine_, dst, static_cast<std::size_t>(recordSize_),
                           static_cast<std::size_t>(left_), handle_);
    if (ok_) left_ = 0;
    return ok_;
}

}  // namespace datafile
