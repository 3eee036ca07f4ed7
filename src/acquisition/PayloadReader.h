// Reads a reply payload field by field, little-endian and unaligned, with a running position
// that never passes the received length. A read past the end yields 0 and marks the reader
// failed; Into stores a value only while the reader has not failed, so that a reply shorter
// than its fields announce leaves the members written before the shortfall and nothing else.
//
// A walking reader reads the same fields and stores none: a parser run with it first finds out
// where the reply's layout ends, so that a reply that does not fit can be refused before any of
// it is written.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

class PayloadReader {
  public:
    enum class Mode { Store, Walk };
    PayloadReader(const std::uint8_t* data, int length, int position = 0, Mode mode = Mode::Store)
        : data_(data), length_(length), pos_(position), walking_(mode == Mode::Walk) {}

    bool Ok() const { return ok_; }
    // Whether what was read so far may be stored: the reader has not failed and is not walking.
    bool Storing() const { return ok_ && !walking_; }
    int Position() const { return pos_; }
    int Remaining() const { return ok_ ? length_ - pos_ : 0; }
    // Marks the reply as unusable (a count beyond its table, for example).
    void Fail() { ok_ = false; }

    std::uint8_t U8() { return Take<std::uint8_t>(); }
    std::int8_t I8() { return Take<std::int8_t>(); }
    std::uint16_t U16() { return Take<std::uint16_t>(); }
    std::int16_t I16() { return Take<std::int16_t>(); }
    std::int32_t I32() { return Take<std::int32_t>(); }
    float F32() { return Take<float>(); }
    // Copies n bytes unchanged (nothing when they are not all there).
    void Raw(void* out, int n) {
        if (!Have(n)) return;
        if (!walking_) std::memcpy(out, data_ + pos_, static_cast<std::size_t>(n));
        pos_ += n;
    }
    // A text of 8-bit characters ending with a zero byte; the position passes the zero.
    std::string Text() {
        if (!ok_) return {};
        const void* end = std::memchr(data_ + pos_, 0, static_cast<std::size_t>(length_ - pos_));
        if (!end) {
            ok_ = false;
            return {};
        }
        const int n = static_cast<int>(static_cast<const std::uint8_t*>(end) - (data_ + pos_));
        std::string s(reinterpret_cast<const char*>(data_ + pos_), static_cast<std::size_t>(n));
        pos_ += n + 1;
        return s;
    }
    // Stores a value read just before, unless the reader has failed.
    template <class T, class V>
    void Into(T& dest, V value) {
        if (Storing()) dest = static_cast<T>(value);
    }

  private:
    bool Have(int n) {
        if (ok_ && n >= 0 && pos_ + n <= length_) return true;
        ok_ = false;
        return false;
    }
    template <class T>
    T Take() {
        T v{};
        if (!Have(static_cast<int>(sizeof(T)))) return v;
        std::memcpy(&v, data_ + pos_, sizeof(T));
        pos_ += static_cast<int>(sizeof(T));
        return v;
    }

    const std::uint8_t* data_;
    int length_;
    int pos_;
    bool walking_;
    bool ok_ = true;
};
