/*
 * Adds a relative humidity block to a humidity profile file, computed from its own records and the
 * temperatures of a second file. Add_Block reads both files, pairs their records by time, has
 * Temperature_At bring the temperatures to the humidity levels, and publishes the result over the
 * humidity file.
 */
#include "level2/RelativeHumidityFile.h"

#include <algorithm>

#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "level2/ProfileFile.h"
#include "retrieval/Humidity.h"

namespace relative_humidity {

namespace {

constexpr const char* Context = "TransToAD --> TTransTBtoAD::generate_modified_Hum_file";

// The temperature at a humidity level: interpolated between the temperature levels around it,
// the lowest or the topmost outside them.
float Temperature_At(std::int32_t altitude, const profile_file::Profiles& t, const float* T) {
    const int n = t.Levels();
    int j = 0;
    while (j < n && t.Altitudes[static_cast<std::size_t>(j)] < altitude) ++j;
    if (j == n) return T[n - 1];
    if (j == 0) return T[0];
    const std::int32_t a0 = t.Altitudes[static_cast<std::size_t>(j - 1)],
                       a1 = t.Altitudes[static_cast<std::size_t>(j)];
    // Between 100 m at 280 K and 150 m at 279 K, an altitude of 120 m gives 280 + 20 * -1 / 50 =
    // 279.6 K.
    return T[j - 1] + static_cast<float>(altitude - a0) * (T[j] - T[j - 1]) / static_cast<float>(a1 - a0);
}

}  // namespace

bool Add_Block(const std::string& hpc, const std::string& temperatures) {
    profile_file::Profiles h, t;
    std::string bytes;
    if (!profile_file::Read(Context, hpc, h, &bytes) || !profile_file::Read(Context, temperatures, t) ||
        t.Count() == 0)
        return false;
    Record_Builder block;
    float lo = 1000.0f, hi = 0.0f;
    // j only moves forward, to the first temperature record at or after the humidity record's time
    // or else the last one, so both files must be in rising time.
    std::int64_t j = 0;
    for (std::int64_t r = 0; r < h.Count(); ++r) {
        const std::int32_t time = h.Times[static_cast<std::size_t>(r)];
        while (j + 1 < t.Count() && t.Times[static_cast<std::size_t>(j)] < time) ++j;
        block.i32(time).u8(h.Flags[static_cast<std::size_t>(r)]);
        for (int l = 0; l < h.Levels(); ++l) {
            const float T = Temperature_At(h.Altitudes[static_cast<std::size_t>(l)], t, t.Record(j));
            const float rh = std::min(Profile_Relative_Humidity(T, h.Record(r)[l]), 100.0f);
            lo = std::min(lo, rh);
            hi = std::max(hi, rh);
            block.f32(rh);
        }
    }
    Record_Builder head;
    head.i32(FileCode::HPC_RH);
    Record_Builder range;
    range.f32(lo).f32(hi);
    // The new code replaces the first four bytes, and what followed the records is dropped, so a
    // second run replaces the block instead of adding another.
    const std::string file =
        head.data() + bytes.substr(4, h.End_Of_Records - 4) + range.data() + block.data();
    return profile_file::Publish(Context, hpc, file);
}

}  // namespace relative_humidity
