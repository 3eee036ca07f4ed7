// The instrument's side of the serial frame: two length bytes, the payload, and two check bytes
// computed over length and payload.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// The two check bytes over data[0..n).
void CheckBytes(const std::uint8_t* data, std::size_t n, std::uint8_t& c1, std::uint8_t& c2);
// Length (little-endian), payload, check bytes.
Bytes BuildFrame(const Bytes& payload);
// True when the frame's length field matches its size and its check bytes are right.
bool FrameValid(const Bytes& frame);

// Little-endian packing of reply payloads.
struct Packer {
    Bytes data;
    Packer& u8(unsigned v);
    Packer& u16(unsigned v);
    Packer& i16(int v);
    Packer& i32(std::int32_t v);
    Packer& f32(float v);
    Packer& text(const std::string& s);
    Packer& raw(const Bytes& b);
};

// Readers of little-endian fields in a command payload.
std::uint16_t U16(const Bytes& b, std::size_t at);
std::int16_t I16(const Bytes& b, std::size_t at);
std::int32_t I32(const Bytes& b, std::size_t at);
float F32(const Bytes& b, std::size_t at);

// "48 44 8E" style text of bytes.
std::string Hex(const Bytes& b);
Bytes FromHex(const std::string& text);

}  // namespace sim
