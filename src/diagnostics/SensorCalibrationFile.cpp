/*
 * Converts a calibration set to and from the bytes of a file, and solves two-parameter sensor fits
 * from measured points. Encode and Decode walk the same field list, so its order is the file
 * format and changing it breaks existing files. The fit functions share no state with them and
 * return nothing when a divisor is zero or a result is not finite.
 */
#include "diagnostics/SensorCalibrationFile.h"

#include <cmath>

#include "files/BinaryRecords.h"

namespace sensor_cal {

namespace {

// The values in file order after the flags: ambient target 1, environment, receiver 1 and 2
// (A then G each), pressure, the four humidity values, ambient target 2, IRR1, then IRR2.
std::array<float*, 20> Fields(SensorCalibration& s) {
    return {&s.A[0],      &s.G[0],      &s.A[1],         &s.G[1],          &s.A[2],
            &s.G[2],      &s.A[3],      &s.G[3],         &s.PressureA,     &s.PressureG,
            &s.HumidityA, &s.HumidityG, &s.HumidityRefT, &s.HumidityCoeff, &s.A[4],
            &s.G[4],      &s.IRR1A,     &s.IRR1G,        &s.IRR2A,         &s.IRR2G};
}

bool Finite(const Pair& p) {
    return std::isfinite(p.A) && std::isfinite(p.G);
}

}  // namespace

std::string Encode(const SensorCalibration& set) {
    // Fields hands out mutable pointers, so a copy is needed to leave the const input alone.
    SensorCalibration s = set;
    Record_Builder b;
    b.i32(Code_New);
    for (std::int32_t flag : s.Use) b.i32(flag);
    for (float* f : Fields(s))
        if (f) b.f32(*f);
    return b.take();
}

std::optional<SensorCalibration> Decode(const std::string& bytes, const SensorCalibration& base) {
    Record_View v(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    const std::int32_t code = v.i32();
    if (code != Code_Old && code != Code_New) return std::nullopt;
    const bool old = code == Code_Old;
    // Code, flags and values take 4 bytes each: 4 + 8*4 + 18*4 = 108 old, 4 + 12*4 + 20*4 = 132
    // new. Extra trailing bytes are accepted.
    if (bytes.size() < (old ? Size_Old : Size_New)) return std::nullopt;
    SensorCalibration s = base;
    s.Version = old ? 0 : 1;
    for (int i = 0; i < (old ? 8 : 12); ++i) s.Use[i] = v.i32();
    // These pointers refer into s, so the reads below fill it directly; base stays untouched even
    // if a read fails.
    const auto fields = Fields(s);
    for (std::size_t i = 0; i < (old ? 18u : 20u); ++i) *fields[i] = v.f32();
    if (!v.ok()) return std::nullopt;
    return s;
}

std::optional<Pair> Linear_Pair(float ref1, float raw1, float ref2, float raw2) {
    // The point with the smaller reference is a.
    const bool first = ref1 < ref2;
    const float ra = first ? ref1 : ref2, va = first ? raw1 : raw2;
    const float rb = first ? ref2 : ref1, vb = first ? raw2 : raw1;
    if (rb == 0) return std::nullopt;
    const float q = ra / rb;
    if (q == 1) return std::nullopt;
    Pair p;
    // Dividing the two point equations cancels G. References 100 and 200 at raw 1 and 3 give q =
    // 0.5, A = 1 and G = 200 / 4 = 50.
    p.A = (va - q * vb) / (q - 1);
    if (vb + p.A == 0) return std::nullopt;
    p.G = rb / (vb + p.A);
    if (!Finite(p)) return std::nullopt;
    return p;
}

std::optional<Pair> Humidity_Pair(float h1, float v1, float h2, float v2, float t, bool capacitive) {
    Pair p;
    if (capacitive) {
        // c is 1 at 293 K and falls as t rises, for example to 0.97 at 303 K.
        const float c = 1 - 0.003f * (t - 293);
        if (c == 0 || v1 == 0 || v2 == 0) return std::nullopt;
        const float x1 = h1 / c, x2 = h2 / c;
        if (x2 == x1) return std::nullopt;
        p.G = (1 / v2 - 1 / v1) / (x2 - x1);
        p.A = 1 / v1 - p.G * x1;
    } else {
        const float p1 = 100 * h1, p2 = 100 * h2;
        if (p1 == 0 || p2 == 0 || p1 == p2) return std::nullopt;
        // The intercept of the line through both points: 20 % at 1 V and 80 % at 2.5 V give A =
        // 0.375 / 0.75 = 0.5, then G = 0.025.
        p.A = (v1 - v2 * p1 / p2) / (1 - p1 / p2);
        p.G = (v1 - p.A) / p1;
        if (p.G == 0) return std::nullopt;
    }
    if (!Finite(p)) return std::nullopt;
    return p;
}

std::optional<Pair> Infrared_Pair(float t1, float minimum, float v) {
    if (v == 0) return std::nullopt;
    // The offset is given, so one point fixes the slope; v is the divisor and must not be zero.
    Pair p{minimum, (t1 - minimum) / v};
    if (!Finite(p)) return std::nullopt;
    return p;
}

}  // namespace sensor_cal
