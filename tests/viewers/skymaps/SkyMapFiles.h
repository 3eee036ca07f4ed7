// Stored scan files for the sky-map tests: IWV and IRT files in the layouts the program writes
// (24-byte header; records of time, rain flag, value or channels, and the angle code
// 1000 x azimuth + elevation, negative for elevations below 0).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace skymap_test {

constexpr std::int32_t T0 = 820000000;

struct Point {
    float El, Az, Value;
};

inline std::string Put32(std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}
inline std::string PutF(float f) {
    std::uint32_t v = 0;
    std::memcpy(&v, &f, 4);
    return Put32(v);
}
inline float Angle_Code(float el, float az) {
    return el >= 0 ? 1000.0f * az + el : -(1000.0f * az) + el;
}

// An IWV file (IRT: one infrared channel) of the points, one second apart; count overrides the
// header's sample count when not negative.
inline std::string Scan_File(const std::vector<Point>& points, bool irt = false, int count = -1) {
    std::string records;
    for (std::size_t i = 0; i < points.size(); ++i)
        records += Put32(static_cast<std::uint32_t>(T0 + static_cast<std::int32_t>(i))) +
                   std::string(1, '\0') + PutF(points[i].Value) +
                   PutF(Angle_Code(points[i].El, points[i].Az));
    const std::uint32_t n =
        count < 0 ? static_cast<std::uint32_t>(points.size()) : static_cast<std::uint32_t>(count);
    const std::string head =
        irt ? Put32(671112496) + Put32(n) + PutF(-50) + PutF(0) + Put32(0) + Put32(1) + PutF(10.5f)
            : Put32(594811068) + Put32(n) + PutF(0) + PutF(30) + Put32(0) + Put32(0);
    return head + records;
}

inline std::string Write(const std::string& dir, const std::string& name, const std::string& bytes) {
    testsupport::WriteFileBytes(dir + name, bytes);
    return dir + name;
}

// passes of a 2D scan over elevations 10 .. 80 (rising in every column, with a return jump
// between columns) and azimuths 0 .. 350 in steps of 10, the zenith once at the start; the value
// is value(el, az).
template <class F>
std::vector<Point> Two_D_Passes(int passes, F value) {
    std::vector<Point> out;
    for (int p = 0; p < passes; ++p) {
        out.push_back({90, 0, value(90.0f, 0.0f)});
        for (int a = 0; a < 36; ++a)
            for (int e = 1; e <= 8; ++e) {
                const float el = 10.0f * static_cast<float>(e), az = 10.0f * static_cast<float>(a);
                out.push_back({el, az, value(el, az)});
            }
    }
    return out;
}

}  // namespace skymap_test
