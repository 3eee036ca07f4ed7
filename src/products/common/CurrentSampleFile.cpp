/*
 * Carries a current-sample file from its interval to the conversion hub. Interval_Boundary tells
 * when an interval has ended and names its file, Bytes and Range_Of help to build the content in
 * memory, Write_And_Move puts it in place, and Queue_Conversions offers it for conversion. The end
 * of the interval lives with the caller, in next_time, where 0 means that none is set yet.
 */
#include "products/common/CurrentSampleFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/SampleTime.h"
#include "export/THiddenVT9K.h"
#include "files/Files.h"
#include "products/common/CurrentSampleSettings.h"

namespace cs_file {

std::string Interval_Boundary(std::int32_t& next_time, std::int32_t interval_minutes,
                              std::int32_t sample_time, const char* extension) {
    // The clamp also keeps the divisor below from being zero: a setting of 0 counts as one minute.
    const std::int32_t interval = std::clamp(interval_minutes, 1, 24 * 60) * 60;
    // With 10 minutes (600 s) and a first sample at 1,250 s, the end becomes (2 + 1) * 600 = 1,800
    // s; the file is then dated 1,500 s.
    if (next_time == 0) next_time = (sample_time / interval + 1) * interval;
    if (sample_time < next_time) return {};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    Sec2001_to_DateTime(next_time - interval / 2, year, month, day, hour, minute, second);
    char name[48];
    if (FileStore.MetSwissFormat)
        std::snprintf(name, sizeof name, "CS%02d%02d%02d%02d%02d%s", year - 2000, month, day, hour, minute,
                      extension);
    else
        std::snprintf(name, sizeof name, "CS_%02d%02d%02d_%02d%02d%02d%s", year - 2000, month, day, hour,
                      minute, second, extension);
    while (next_time <= sample_time) next_time += interval;
    // Intervals without samples get no name: with the end at 1,800 s and the next sample at 3,100
    // s, one name is returned and the end moves to 3,600 s.
    return name;
}

Bytes& Bytes::i32(std::int32_t v) {
    std::uint8_t raw[4];
    // Copies the machine's own byte order, so the little-endian layout rests on a little-endian
    // host.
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
    const int handle = FileStore.safe_open(context, work, "w+b");
    if (handle < 0) return false;
    FileStore.safe_write(context, bytes.b.data(), 1, bytes.b.size(), handle);
    FileStore.safe_flush(context, handle);
    FileStore.safe_close(handle);
    FileStore.safe_move(work, target, context, 0);
    return true;
}

void Queue_Conversions(const std::string& file, bool bufr) {
    // Without a hub the offer is dropped, not kept for later.
    if (!HiddenVT9K) return;
    if (CSSettings.GenASCII) HiddenVT9K->Offer_File_Job(file, JOB_ASCII);
    if (bufr && CSSettings.GenBUFR) HiddenVT9K->Offer_File_Job(file, JOB_BUFR);
    if (CSSettings.GenNetCDF) HiddenVT9K->Offer_File_Job(file, JOB_NETCDF);
}

void Retry_Pending_Conversions() {
    if (HiddenVT9K) HiddenVT9K->Retry_Refused_Jobs();
}

std::size_t Pending_Conversions() {
    return HiddenVT9K ? HiddenVT9K->Refused_Jobs_Waiting() : 0;
}

Header_Range Range_Of(const float* values, std::size_t count) {
    Header_Range r;
    for (std::size_t i = 0; i < count; ++i) {
        // A NaN is passed over, because std::min and std::max keep their first argument when the
        // comparison is false; the argument order matters.
        r.Min = std::min(r.Min, values[i]);
        r.Max = std::max(r.Max, values[i]);
    }
    return r;
}

bool Generation_Enabled(std::int32_t product_enabled) {
    return CSSettings.CSEnabled && product_enabled;
}

}  // namespace cs_file
