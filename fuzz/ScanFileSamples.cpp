/*
 * Builds pointing sequences with made-up values and turns a sequence into the bytes of a stored
 * file. The generators know nothing of files; Scan_File takes points in any order, stamps their
 * times by position and feeds them in batches to the file store's temporary writers, then reads
 * the grown file back.
 */
#include "ScanFileSamples.h"

#include <algorithm>

#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace fuzz {

namespace {

constexpr Sample_Time T0 = 760000000;

// The pointing code a record carries: 1000 x azimuth + elevation, negative below the horizon.
float Angle_Code(float el, float az) {
    // Azimuth 120 with elevation 30 gives 120030, with elevation -5 it gives -120005.
    return el >= 0 ? 1000.0f * az + el : -(1000.0f * az) + el;
}

}  // namespace

std::vector<Scan_Point> Two_D_Pass(float low, float el_step, float az_step) {
    std::vector<Scan_Point> out;
    // The 0.01 margins absorb float rounding of the summed steps: azimuth 360 stays out, elevation
    // 90 stays in. Both steps must be positive or the loops never end.
    for (float az = 0; az < 360 - 0.01f; az += az_step)
        for (float el = low; el <= 90.01f; el += el_step) out.push_back({el, az, 10 + el / 10 + az / 100});
    return out;
}

std::vector<Scan_Point> Azimuth_Scans(int scans, float el, float az_step) {
    std::vector<Scan_Point> out;
    // The count is cut to whole steps: a step of 7 gives 51 positions, ending at 350.
    const int n = static_cast<int>(360 / az_step);
    for (int s = 0; s < scans; ++s)
        for (int k = 0; k < n; ++k) {
            // Odd scans run backwards, so the azimuth at each turn occurs twice in a row.
            const int j = s % 2 == 0 ? k : n - 1 - k;
            out.push_back({el, static_cast<float>(j) * az_step, 18 + 0.2f * static_cast<float>(k % 5)});
        }
    return out;
}

std::vector<Scan_Point> Elevation_Scans(int scans, float az, float low, float el_step) {
    std::vector<Scan_Point> out;
    for (int s = 0; s < scans; ++s)
        for (float el = low; el <= 90.01f; el += el_step) out.push_back({el, az, -20 - el / 10});
    return out;
}

std::string Scan_File(Scan_Product p, const std::vector<Scan_Point>& points) {
    const DataFileType type = p == Scan_Product::IWV   ? DataFileType::IWV
                              : p == Scan_Product::LWP ? DataFileType::LWP
                                                       : DataFileType::IRT;
    const std::string tmp = Temp_Directory() + Temporary_Name_Of(type);
    // A leftover file would put its old samples into the result. With no points nothing is written
    // and the returned string is empty.
    plat::fs::DeleteFile(tmp);
    // In batches of what the live buffers hold, as the live display stores them.
    for (std::size_t first = 0; first < points.size(); first += IRT_Row) {
        const std::size_t n = std::min<std::size_t>(IRT_Row, points.size() - first);
        std::vector<Sample_Time> times(IRT_Row);
        std::vector<std::uint8_t> flags(IRT_Row);
        std::vector<float> values(IRT_Row), angles(IRT_Row), irt(3 * IRT_Row);
        for (std::size_t i = 0; i < n; ++i) {
            const Scan_Point& s = points[first + i];
            // Counting from first keeps the 15 s spacing across batches.
            times[i] = T0 + 15 * static_cast<Sample_Time>(first + i);
            values[i] = irt[i] = s.Value;
            // irt holds three rows of IRT_Row: values, a row left at zero, and the pointing codes.
            angles[i] = irt[2 * IRT_Row + i] = Angle_Code(s.El, s.Az);
        }
        // The writers get the index of the last sample, not the count.
        auto last = static_cast<std::int32_t>(n - 1);
        if (p == Scan_Product::IRT) {
            const std::vector<float> wavelengths = {10.5f};
            FileStore.store_IRT_temporary(&last, {1, 1, wavelengths, times, flags, irt});
        } else {
            const Column_Product_Samples s{times, flags, values, angles, 1, 0};
            p == Scan_Product::IWV ? FileStore.store_IWV_temporary(&last, s)
                                   : FileStore.store_LWP_temporary(&last, s);
        }
    }
    const std::string bytes = Read_File(tmp);
    plat::fs::DeleteFile(tmp);
    return bytes;
}

}  // namespace fuzz
