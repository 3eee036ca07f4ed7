/*
 * Supplies the steps for writing current-sample files: finding when a file is due and naming it,
 * packing values into bytes, writing through a work file and queueing conversions.
 * Interval_Boundary returns an empty name until the interval has passed. Refused conversion jobs
 * wait in a shared list under Pending_Lock and are offered again by later calls.
 */
#include "live/CurrentSampleFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#include "export/THiddenVT9K.h"
#include "filemgmt/TContFileGeneration.h"
#include "files/Files.h"
#include "shell/TForm1.h"

namespace cs_file {

std::string Interval_Boundary(std::int32_t& next_time, std::int32_t interval_minutes,
                              std::int32_t sample_time, const char* extension) {
    // The interval is held between one minute and one day, which also keeps the divisions below
    // from dividing by zero.
    const std::int32_t interval = std::clamp(interval_minutes, 1, 24 * 60) * 60;
    // The first call sets the boundary strictly after the sample: with 600 s intervals, 1250 gives
    // 1800, and 1800 itself gives 2400.
    if (next_time == 0) next_time = (sample_time / interval + 1) * interval;
    if (sample_time < next_time) return {};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The name carries the middle of the finished interval, 1500 for a boundary of 1800. It is
    // built before next_time moves on, and that loop skips empty intervals.
    TForm1::Sec2001_to_DateTime(next_time - interval / 2, year, month, day, hour, minute, second);
    char name[48];
    if (FileStore.MetSwissFormat)
        std::snprintf(name, sizeof name, "CS%02d%02d%02d%02d%02d%s", year - 2000, month, day, hour, minute,
                      extension);
    else
        std::snprintf(name, sizeof name, "CS_%02d%02d%02d_%02d%02d%02d%s", year - 2000, month, day, hour,
                      minute, second, extension);
    while (next_time <= sample_time) next_time += interval;
    return name;
}

Bytes& Bytes::i32(std::int32_t v) {
    std::uint8_t raw[4];
    // Copies the value's bytes in the machine's own order; returning the object lets calls be
    // chained.
    std::memcpy(raw, &v, 4);
    b.insert(b.end(), raw, raw + 4);
    return *this;
}

Bytes& Bytes::f32(float v) {
    std::uint8_t raw[4];
    std::memcpy(raw, &v, 4);
    b.insert(b.end(), raw, raw + 4);
    return *this;
}

bool Write_And_Move(const std::string& context, const std::string& work, const std::string& target,
                    const Bytes& bytes) {
    // The data is complete and closed under the work name before the move, so the target name does
    // not appear on a half-written file. False means the work file could not be opened.
    const int handle = FileStore.safe_open(context, work, "w+b");
    if (handle < 0) return false;
    FileStore.safe_write(context, bytes.b.data(), 1, bytes.b.size(), handle);
    FileStore.safe_flush(context, handle);
    FileStore.safe_close(handle);
    FileStore.safe_move(work, target, context, 0);
    return true;
}

namespace {

// Jobs the conversion queue refused (every worker busy, or the same file still queued), oldest
// first. They are offered again at the next chance, before any new job, instead of holding the
// display thread (and the producer waiting at its gate) in a loop; the oldest go beyond the limit.
struct Pending_Job {
    std::string File;
    std::uint8_t Kind = 0;
};
std::mutex Pending_Lock;
std::deque<Pending_Job> Pending;
constexpr std::size_t Pending_Limit = 300;

bool Offer(const Pending_Job& job) {
    // The queue reports a refusal through flags; zero means that the job was taken.
    std::uint8_t flags = 0;
    HiddenVT9K->Queue_File_Job(job.File, job.Kind, flags);
    return flags == 0;
}

// The caller must hold Pending_Lock. Stopping at the first refusal keeps the jobs in order.
void Offer_Pending() {
    while (!Pending.empty() && Offer(Pending.front())) Pending.pop_front();
}

void Queue(const std::string& file, std::uint8_t kind) {
    std::lock_guard<std::mutex> lock(Pending_Lock);
    Offer_Pending();
    const Pending_Job job{file, kind};
    // While older jobs still wait, the new one joins the end without being offered, so it cannot
    // overtake them.
    if (!Pending.empty() || !Offer(job)) {
        Pending.push_back(job);
        if (Pending.size() > Pending_Limit) Pending.pop_front();
    }
}

}  // namespace

void Queue_Conversions(const std::string& file, bool bufr) {
    if (!ContFileGeneration || !HiddenVT9K) return;
    if (ContFileGeneration->GenASCII) Queue(file, 2);
    if (bufr && ContFileGeneration->GenBUFR) Queue(file, 8);
    if (ContFileGeneration->GenNetCDF) Queue(file, 4);
}

void Retry_Pending_Conversions() {
    if (!HiddenVT9K) return;
    std::lock_guard<std::mutex> lock(Pending_Lock);
    Offer_Pending();
}

std::size_t Pending_Conversions() {
    std::lock_guard<std::mutex> lock(Pending_Lock);
    return Pending.size();
}

Header_Range Range_Of(const float* values, std::size_t count) {
    // With no values the range keeps the defaults of Header_Range.
    Header_Range r;
    for (std::size_t i = 0; i < count; ++i) {
        r.Min = std::min(r.Min, values[i]);
        r.Max = std::max(r.Max, values[i]);
    }
    return r;
}

bool Generation_Enabled(std::int32_t product_enabled) {
    return ContFileGeneration && ContFileGeneration->CSEnabled && product_enabled;
}

}  // namespace cs_file
