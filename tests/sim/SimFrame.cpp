/*
 * Wraps payloads into checked serial frames and converts fields to and from little-endian bytes.
 * Packer gathers a payload in call order, BuildFrame adds length and check bytes, and FrameValid
 * repeats the CheckBytes sum to accept a frame. The field readers keep no position: the caller
 * passes each offset, and a field that runs past the end reads as 0.
 */
#include "sim/SimFrame.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace sim {

// The second sum adds up the running first one, so byte order counts: 01 02 gives 03 04, while 02
// 01 gives 03 05.
void CheckBytes(const std::uint8_t* data, std::size_t n, std::uint8_t& c1, std::uint8_t& c2) {
    unsigned a = 0, b = 0;
    for (std::size_t i = 0; i < n; ++i) {
        a = (a + data[i]) & 0xFF;
        b = (b + a) & 0xFF;
    }
    c1 = static_cast<std::uint8_t>(a);
    c2 = static_cast<std::uint8_t>(b);
}

Bytes BuildFrame(const Bytes& payload) {
    Bytes f;
    f.reserve(payload.size() + 4);  // length, payload, check bytes
    // The length counts the payload alone and has 16 bits, so a payload may hold at most 65535
    // bytes.
    f.push_back(static_cast<std::uint8_t>(payload.size() & 0xFF));
    f.push_back(static_cast<std::uint8_t>((payload.size() >> 8) & 0xFF));
    f.insert(f.end(), payload.begin(), payload.end());
    std::uint8_t c1, c2;
    CheckBytes(f.data(), f.size(), c1, c2);
    f.push_back(c1);
    f.push_back(c2);
    return f;
}

bool FrameValid(const Bytes& frame) {
    // The smallest frame is an empty payload, 00 00 00 00; this test must precede the reads of the
    // length bytes.
    if (frame.size() < 4) return false;
    const std::size_t l = frame[0] | (frame[1] << 8);
    if (l + 4 != frame.size()) return false;
    std::uint8_t c1, c2;
    CheckBytes(frame.data(), l + 2, c1, c2);
    return c1 == frame[l + 2] && c2 == frame[l + 3];
}

Packer& Packer::u8(unsigned v) {
    data.push_back(static_cast<std::uint8_t>(v));
    return *this;
}
Packer& Packer::u16(unsigned v) {
    u8(v & 0xFF);
    return u8((v >> 8) & 0xFF);
}
Packer& Packer::i16(int v) {
    return u16(static_cast<unsigned>(v) & 0xFFFF);
}
Packer& Packer::i32(std::int32_t v) {
    // Shifting the unsigned form gives two's complement bytes: -2 becomes FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) u8((u >> (8 * i)) & 0xFF);
    return *this;
}
Packer& Packer::f32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    return i32(static_cast<std::int32_t>(u));
}
Packer& Packer::text(const std::string& s) {
    // Neither a length nor a terminating zero is written; a caller that needs one adds it.
    data.insert(data.end(), s.begin(), s.end());
    return *this;
}
Packer& Packer::raw(const Bytes& b) {
    data.insert(data.end(), b.begin(), b.end());
    return *this;
}

std::uint16_t U16(const Bytes& b, std::size_t at) {
    return at + 2 <= b.size() ? static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)) : 0;
}
std::int16_t I16(const Bytes& b, std::size_t at) {
    return static_cast<std::int16_t>(U16(b, at));
}
std::int32_t I32(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) return 0;
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | b[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(u);
}
float F32(const Bytes& b, std::size_t at) {
    const std::uint32_t u = static_cast<std::uint32_t>(I32(b, at));
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

std::string Hex(const Bytes& b) {
    std::string s;
    char buf[4];
    for (std::size_t i = 0; i < b.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02X", b[i]);
        if (i) s += ' ';
        s += buf;
    }
    return s;
}

Bytes FromHex(const std::string& text) {
    Bytes b;
    std::istringstream in(text);
    std::string item;
    while (in >> item) b.push_back(static_cast<std::uint8_t>(std::stoul(item, nullptr, 16)));
    return b;
}

}  // namespace sim
