// Generated data files for the concatenation tests: one builder per header layout, records
// whose bytes tell their file and sample apart, and whole files from a list of sample times.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/DataFileFrame.h"
#include "support/TempDir.h"

namespace concattest {

using testsupport::Bytes;

// A layout: the header fields behind code and count, built with every lower bound of the
// header set to `lower` and every upper bound to `upper`, and the record size.
struct Layout {
    const char* name;
    std::int32_t code;
    std::function<Bytes(float lower, float upper)> fields;
    std::int64_t record;
};

inline Bytes Floats(Bytes b, std::initializer_list<float> values) {
    for (float v : values) b.f32(v);
    return b;
}

inline Bytes Repeat(Bytes b, int count, float v) {
    for (int i = 0; i < count; ++i) b.f32(v);
    return b;
}

// One record: time, flag, then bytes that follow from the time, so that records of different
// samples differ everywhere.
inline std::string Record(const Layout& l, std::int32_t time) {
    Bytes b;
    b.i32(time).u8(static_cast<std::uint8_t>(time & 1));
    for (std::int64_t i = 5; i < l.record; ++i) b.u8(static_cast<std::uint8_t>((time * 7 + i) & 0xFF));
    return b.data;
}

inline std::string Records(const Layout& l, const std::vector<std::int32_t>& times) {
    std::string r;
    for (std::int32_t t : times) r += Record(l, t);
    return r;
}

inline std::string DataFile(const Layout& l, float lower, float upper,
                            const std::vector<std::int32_t>& times) {
    return Bytes()
        .i32(l.code)
        .i32(static_cast<std::int32_t>(times.size()))
        .raw(l.fields(lower, upper).data)
        .raw(Records(l, times))
        .data;
}

// BRT and SPC: time reference, n, frequencies, n lower and n upper bounds.
inline Layout Brightness(std::int32_t code, std::vector<float> frequencies, std::int32_t timeReference = 1) {
    const int n = static_cast<int>(frequencies.size());
    return {code == FileCode::BRT ? "BRT" : "SPC", code,
            [=](float lo, float hi) {
                Bytes b;
                b.i32(timeReference).i32(n);
                for (float f : frequencies) b.f32(f);
                return Repeat(Repeat(b, n, lo), n, hi);
            },
            9 + 4 * n};
}

// TPC, TPB, HPC and LPR: bounds, time reference, retrieval, k, k altitudes.
inline Layout Profile(const char* name, std::int32_t code, std::vector<float> altitudes) {
    const int k = static_cast<int>(altitudes.size());
    return {name, code,
            [=](float lo, float hi) {
                Bytes b;
                b.f32(lo).f32(hi).i32(1).i32(2).i32(k);
                for (float a : altitudes) b.f32(a);
                return b;
            },
            5 + 4 * k};
}

// BLB in its current version: n, bounds, time reference, frequencies, m, angles.
inline Layout Scan(std::vector<float> frequencies, std::vector<float> angles) {
    const int n = static_cast<int>(frequencies.size());
    const int m = static_cast<int>(angles.size());
    return {"BLB", FileCode::BLB,
            [=](float lo, float hi) {
                Bytes b;
                b.i32(n);
                b = Repeat(Repeat(b, n, lo), n, hi);
                b.i32(1);
                for (float f : frequencies) b.f32(f);
                b.i32(m);
                for (float a : angles) b.f32(a);
                return b;
            },
            5 + 4 * n * (m + 1)};
}

// MET in its current version: configuration byte, a bound pair per sensor, time reference.
inline Layout Meteo(std::uint8_t configuration) {
    const int q = (configuration & 3) == 3 ? 5 : 3;
    return {"MET", FileCode::MET,
            [=](float lo, float hi) {
                Bytes b;
                b.u8(configuration);
                for (int i = 0; i < q; ++i) b.f32(lo).f32(hi);
                return b.i32(0);
            },
            5 + 4 * q};
}

inline Layout Housekeeping(std::int32_t mask, std::int64_t record) {
    return {"HKD", FileCode::HKD, [=](float, float) { return Bytes().i32(1).i32(mask); }, record};
}

}  // namespace concattest
