// The relative-humidity block of the humidity profile file.
//
// While an HPC period grows, the relative-humidity profile of each humidity sample that has one
// is staged in "RHP.TMP" (records of time, rain flag and k floats; no header). When the period's
// HPC file stands under its final name, the staged profiles are appended to it as one block:
//   offset H + N * R      float32  RH minimum
//          H + N * R + 4  float32  RH maximum
//          H + N * R + 8  N records in the HPC record layout: first c fillers (the times of the
//                         HPC records before the first staged one, flag 0, k zeros), then the
//                         staged records
// and the file's code becomes FileCode::HPC_RH. The code changes last, so that a file is never
// marked as holding a block it does not completely hold.
#include <algorithm>
#include <vector>

#include "base/TextFormat.h"
#include "files/DataFileSupport.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "platform/Sync.h"

using namespace datafile;

namespace {

// Appends the block to the HPC file from the staging file, both open. False (and the HPC file
// as it was) when the HPC file is not a complete file without a block, or when the staged
// records do not run, one for each HPC sample, from their first one to the file's last sample.
bool Append_Block(Files& store, const std::string& routine, int hpc, int rhp, float rhMin, float rhMax) {
    FieldReader header(store, routine, hpc);
    const std::int32_t code = header.i32();
    const std::int64_t n = header.i32();
    FrameGeometry g;
    if (!header.ok() || code != FileCode::HPC || n <= 0 ||
        !Layout_Geometry(DataLayout::Profile, code, header, g) || !Frame_Length_Is(g, n, header.length()))
        return false;
    const std::int64_t h = g.HeaderSize;
    const std::int64_t r = g.RecordSize;
    const std::int64_t k = (r - 5) / 4;

    // The length check above bounds n by the file's size.
    std::vector<Sample_Time> times(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        header.seek(h + i * r);
        times[i] = header.i32();
    }
    FieldReader staged(store, routine, rhp);
    const Sample_Time firstStaged = staged.i32();
    if (!header.ok() || !staged.ok()) return false;
    const auto match = std::find(times.begin(), times.end(), firstStaged);
    if (match == times.end()) return false;
    const std::int64_t fillers = match - times.begin();
    const std::int64_t needed = n - fillers;

    // Whole records of this file's level count, at least one for each remaining HPC sample.
    if (staged.length() % r != 0 || staged.length() / r < needed) return false;
    std::string records(static_cast<std::size_t>(needed * r), '\0');
    if (store.safe_seek(rhp, 0, 0) != 0 || !store.safe_read(routine, records.data(), 1, records.size(), rhp))
        return false;
    for (std::int64_t i = 0; i < needed; ++i) {
        Record_View staged_time(reinterpret_cast<const unsigned char*>(records.data()) + i * r, 4);
        if (staged_time.i32() != times[fillers + i]) return false;
    }

    std::string block;
    block.reserve(static_cast<std::size_t>(n * r));
    for (std::int64_t i = 0; i < fillers; ++i) block += Relative_Humidity_Filler(times[i], k);
    block += records;
    return Write_Relative_Humidity_Block(store, routine, hpc, h + n * r, rhMin, rhMax, block);
}

}  // namespace

std::string datafile::Relative_Humidity_Filler(Sample_Time time, std::int64_t levels) {
    Record_Builder filler;
    filler.i32(time).u8(0);
    const std::string zeros(static_cast<std::size_t>(4 * std::max<std::int64_t>(levels, 0)), '\0');
    filler.raw(zeros.data(), zeros.size());
    return filler.take();
}

bool datafile::Write_Relative_Humidity_Block(Files& store, const std::string& routine, int hpc,
                                             std::int64_t end, float rhMin, float rhMax,
                                             const std::string& records) {
    Record_Builder block;
    block.reserve(8 + records.size());
    block.f32(rhMin).f32(rhMax).raw(records.data(), records.size());
    Record_Builder marked;
    marked.i32(FileCode::HPC_RH);
    bool ok = store.safe_seek(hpc, end, 0) == end &&
              store.safe_write(routine, block.data().data(), 1, block.size(), hpc) &&
              store.safe_flush(routine, hpc);
    ok = ok && store.safe_seek(hpc, FRAME_CODE_OFFSET, 0) == FRAME_CODE_OFFSET &&
         store.safe_write(routine, marked.data().data(), 1, 4, hpc) && store.safe_flush(routine, hpc);
    if (ok) return true;
    // Back to the file without a block.
    Record_Builder plain;
    plain.i32(FileCode::HPC);
    store.safe_truncate(routine, hpc, end);
    if (store.safe_seek(hpc, FRAME_CODE_OFFSET, 0) == FRAME_CODE_OFFSET)
        store.safe_write(routine, plain.data().data(), 1, 4, hpc);
    store.safe_flush(routine, hpc);
    return false;
}

void Files::stage_relative_humidity(Sample_Time sample_time, std::uint8_t rain_flag,
                                    std::span<const float> rh_profile) {
    const std::string routine = Files_Routine("stage_relative_humidity");
    if (rh_profile.size() > static_cast<std::size_t>(Viewer_Max_Levels)) return;
    plat::Lock lock(TypeLocks[TMP_RHP]);
    Record_Builder record;
    record.i32(sample_time).u8(rain_flag).f32_list(rh_profile);
    // The profile waits behind those the staging file could not take yet, so that the block
    // keeps the order of the humidity samples.
    if (!Backlog.Room_For(TMP_RHP, RHWaiting.Records.size(), record.size())) {
        Backlog.Count_Dropped(TMP_RHP, 1);
        log_file_event(temporary_path(TMP_RHP), "",
                       Sprintf("Not stored: the relative-humidity profile of sample time %d, because the "
                               "memory kept for profiles waiting for the disk is full",
                               sample_time),
                       routine);
        return;
    }
    RHWaiting.Records += record.take();
    ++RHWaiting.Count;
    for (float v : rh_profile) Update_Extremes(v, RHWaiting.Min, RHWaiting.Max);
    store_waiting_relative_humidity(routine);
}

bool Files::store_waiting_relative_humidity(const std::string& routine) {
    if (RHWaiting.Count > 0) {
        const std::string path = temporary_path(TMP_RHP);
        const int handle = safe_open(routine, path, "a+b");
        if (handle >= 0) {
            std::int64_t length = safe_size(handle);
            // A staging file that nothing waits for is left from an earlier period or run: start
            // anew.
            const bool fresh = !TMPStarted[TMP_RHP] || length <= 0;
            bool ok = length >= 0 && (!fresh || length == 0 || safe_truncate(routine, handle, 0));
            if (fresh) length = 0;
            ok = ok && safe_seek(handle, length, 0) == length &&
                 safe_write(routine, RHWaiting.Records.data(), 1, RHWaiting.Records.size(), handle) &&
                 safe_flush(routine, handle);
            if (ok) {
                RHMin = fresh ? RHWaiting.Min : std::min(RHMin, RHWaiting.Min);
                RHMax = fresh ? RHWaiting.Max : std::max(RHMax, RHWaiting.Max);
                TMPStarted[TMP_RHP] = 1;
                RHWaiting = {};
            } else {
                // A partial record would shift every later one.
                safe_truncate(routine, handle, std::max<std::int64_t>(length, 0));
            }
            safe_close(handle);
        }
        if (RHWaiting.Count > 0 && Files::last_failure() == plat::err::DiskFull)
            Backlog.Note_Disk_Full(Temp_Directory(), true);
    }
    Backlog.Publish(TMP_RHP, RHWaiting.Count, RHWaiting.Records.size());
    return RHWaiting.Count == 0;
}

void Files::append_relative_humidity(const std::string& finalHPCName) {
    const std::string routine = Files_Routine("append_relative_humidity");
    plat::Lock lock(TypeLocks[TMP_RHP]);
    // Profiles still waiting for the disk belong to this period: they join the block if the
    // disk takes them now, and are given up (counted, logged) with the period otherwise.
    if (!store_waiting_relative_humidity(routine)) {
        Backlog.Count_Dropped(TMP_RHP, RHWaiting.Count);
        log_file_event(temporary_path(TMP_RHP), "",
                       Sprintf("Not stored: %lld relative-humidity profile%s of %s, because the staging "
                               "file could not be written before the humidity file was completed",
                               static_cast<long long>(RHWaiting.Count), RHWaiting.Count == 1 ? "" : "s",
                               finalHPCName.c_str()),
                       routine);
        RHWaiting = {};
        Backlog.Publish(TMP_RHP, 0, 0);
    }
    if (!TMPStarted[TMP_RHP]) return;
    const std::string staging = temporary_path(TMP_RHP);
    if (safe_exists(routine, finalHPCName) && safe_exists(routine, staging)) {
        const int hpc = safe_open(routine, finalHPCName, "r+b");
        const int rhp = hpc >= 0 ? safe_open(routine, staging, "rb") : -1;
        if (rhp >= 0) {
            Append_Block(*this, routine, hpc, rhp, RHMin, RHMax);
            safe_close(rhp);
        }
        if (hpc >= 0) safe_close(hpc);
    }
    // The staged profiles belong to the period just completed: used up whether or not they
    // became a block, so that the next period's staging starts afresh.
    safe_delete(routine, staging);
    TMPStarted[TMP_RHP] = 0;
}
