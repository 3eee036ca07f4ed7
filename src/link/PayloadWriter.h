// Appends the fields of a command payload, little-endian and unaligned, as the radiometer reads
// them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace payload {

using Bytes = std::vector<std::uint8_t>;

inline void Put_U8(Bytes& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
}
inline void Put_16(Bytes& b, int v) {
    Put_U8(b, v);
    Put_U8(b, v >> 8);
}
inline void Put_32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i) Put_U8(b, static_cast<int>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
inline void Put_F32(Bytes& b, float f) {
    std::int32_t v;
    std::memcpy(&v, &f, 4);
    Put_32(b, v);
}
// A text of 8-bit characters ending with a zero byte.
inline void Put_Text(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}
// An angle in degrees x factor, truncated toward zero into 16 bits (clamped, and a value that
// is not a number sent as 0, never undefined).
inline void Put_Angle(Bytes& b, float degrees, double factor) {
    double v = static_cast<double>(degrees) * factor;
    v = std::isfinite(v) ? std::clamp(std::trunc(v), -32768.0, 32767.0) : 0.0;
    Put_16(b, static_cast<std::int16_t>(v));
}

}  // namespace payload
