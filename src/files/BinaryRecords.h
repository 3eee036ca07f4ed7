// Little-endian packing and unpacking of data-file headers and records, field after field with
// no padding.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

// Builds header and record bytes.
class Record_Builder {
  public:
    void reserve(std::size_t bytes) { data_.reserve(bytes); }
    Record_Builder& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                           static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
        data_.append(b, 4);
        return *this;
    }
    Record_Builder& u8(std::uint8_t v) {
        data_.push_back(static_cast<char>(v));
        return *this;
    }
    Record_Builder& f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
    Record_Builder& f32_list(std::span<const float> values) {
        for (float v : values) f32(v);
        return *this;
    }
    // A value never written undefined: what is not a finite number (a NaN or an infinity) goes
    // out as 0, which the readers of the files that use these take as "no value".
    Record_Builder& defined_f32(float v) { return f32(std::isfinite(v) ? v : 0.0f); }
    Record_Builder& defined_f32_list(std::span<const float> values) {
        for (float v : values) defined_f32(v);
        return *this;
    }
    Record_Builder& raw(const void* bytes, std::size_t size) {
        data_.append(static_cast<const char*>(bytes), size);
        return *this;
    }
    std::size_t size() const { return data_.size(); }
    const std::string& data() const { return data_; }
    std::string take() { return std::move(data_); }
    // Empties the builder and keeps its memory for the next bytes.
    void clear() { data_.clear(); }
    // Builds into storage's memory, what it held dropped.
    void adopt(std::string&& storage) {
        data_ = std::move(storage);
        data_.clear();
    }

  private:
    std::string data_;
};

// Reads the fields of bytes already in memory. A field that would end beyond the bytes fails
// the view and reads as 0; nothing is read out of bounds.
class Record_View {
  public:
    Record_View(const unsigned char* bytes, std::size_t size) : at_(bytes), left_(size) {}

    std::int32_t i32() { return take(4) ? static_cast<std::int32_t>(Little_Endian_U32(at_ - 4)) : 0; }
    float f32() { return std::bit_cast<float>(i32()); }
    std::uint8_t u8() { return take(1) ? at_[-1] : 0; }
    // Reads n float32 values into dst; on failure dst is left alone.
    void f32_list(float* dst, std::size_t n) {
        if (n > left_ / 4) {
            ok_ = false;
            return;
        }
        if (!take(4 * n) || n == 0) return;
        const unsigned char* b = at_ - 4 * n;
        if constexpr (std::endian::native == std::endian::little) {
            // Value by value rather than one memcpy call: the lists are short (channels, levels),
            // and the loop stays inline and vectorised where a call would spill the caller's
            // registers once per record.
            for (std::size_t i = 0; i < n; ++i) std::memcpy(dst + i, b + 4 * i, 4);
        } else {
            for (std::size_t i = 0; i < n; ++i) dst[i] = std::bit_cast<float>(Little_Endian_U32(b + 4 * i));
        }
    }
    // Reads dst.size() values into dst and returns them.
    std::span<const float> f32_list(std::span<float> dst) {
        f32_list(dst.data(), dst.size());
        return dst;
    }
    bool ok() const { return ok_; }
    // True when every byte was read and nothing more was asked for.
    bool consumed() const { return ok_ && left_ == 0; }

  private:
    static std::uint32_t Little_Endian_U32(const unsigned char* b) {
        return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    bool take(std::size_t n) {
        if (!ok_ || left_ < n) {
            ok_ = false;
            return false;
        }
        at_ += n;
        left_ -= n;
        return true;
    }

    const unsigned char* at_;
    std::size_t left_;
    bool ok_ = true;
};
