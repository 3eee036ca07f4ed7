// A read-out's text kept with the values it was formatted from: most read-outs are given the same
// values sample after sample, and formatting them again cost more than showing the unchanged text.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

class Kept_Text {
  public:
    // The text make() gives for these values, made again only when a value differs from the last
    // call's by its bits (minus zero and zero print differently; a value that is not a number is
    // equal to itself here, and prints the same).
    template <typename Make, typename... Values>
    const std::string& Of(Make&& make, Values... values) {
        static_assert(sizeof...(Values) <= kMaxValues);
        const Key key{Bits(values)...};
        if (!valid_ || key != key_) {
            text_ = make();
            key_ = key;
            valid_ = true;
        }
        return text_;
    }

    // The same for a printf format, which is part of what the text is kept for.
    template <typename Make, typename... Values>
    const std::string& Of_Format(const char* format, Make&& make, Values... values) {
        if (valid_ && format_ != format) valid_ = false;
        if (!valid_) format_ = format;
        return Of(make, values...);
    }

  private:
    static constexpr std::size_t kMaxValues = 4;
    using Key = std::array<std::uint64_t, kMaxValues>;

    template <typename V>
    static std::uint64_t Bits(V v) {
        if constexpr (std::is_same_v<V, float>)
            return std::bit_cast<std::uint32_t>(v);
        else if constexpr (std::is_same_v<V, double>)
            return std::bit_cast<std::uint64_t>(v);
        else
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    }

    Key key_{};
    bool valid_ = false;
    std::string format_;
    std::string text_;
};
