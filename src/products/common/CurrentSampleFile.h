// Helpers that the current-sample files of the sensor products share: the interval boundary and
// the dated file name, the little-endian record bytes, and the hand-over of a finished file to the
// conversion queue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cs_file {

// The interval boundary of a current-sample file. On the first sample the end of its interval is
// set; when a sample reaches the end, the file name of the interval (dated by its middle, with the
// given extension) is returned and the end moves on past the sample. Otherwise "" is returned.
std::string Interval_Boundary(std::int32_t& next_time, std::int32_t interval_minutes,
                              std::int32_t sample_time, const char* extension);

// Little-endian record bytes of a file being built in memory.
struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& i32(std::int32_t v);
    Bytes& f32(float v);
    Bytes& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
};

// The least and the greatest value of a file's header, over its first `count` samples. The least
// starts from 100,000 and the greatest from 0: a file of values all below zero has the greatest 0.
struct Header_Range {
    float Min = 100000.0f, Max = 0.0f;
};
Header_Range Range_Of(const float* values, std::size_t count);

// Writes the bytes to the work file in the temporary directory, then moves it onto the target in
// the current-sample directory. False when the work file cannot be opened (logged by the file
// service).
bool Write_And_Move(const std::string& context, const std::string& work, const std::string& target,
                    const Bytes& bytes);

// Offers a finished file to the conversion hub for every format that is switched on (BUFR only
// when the product has one). A job the hub refuses waits in the hub's list of refused jobs,
// offered again (in order, before new jobs) when a worker frees its slot; nothing waits here.
void Queue_Conversions(const std::string& file, bool bufr);
void Retry_Pending_Conversions();
// Refused jobs waiting for the hub (of all its callers).
std::size_t Pending_Conversions();

// Whether the accumulation of current samples runs for a product with this switch.
bool Generation_Enabled(std::int32_t product_enabled);

}  // namespace cs_file
