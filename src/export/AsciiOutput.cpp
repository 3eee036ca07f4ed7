#include "export/AsciiOutput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "files/Files.h"

namespace ascii {

namespace {

// Bytes gathered before they go to the file.
constexpr std::size_t BufferBytes = std::size_t(4) << 20;
// Room kept for one piece formatted by printf; a longer one is formatted apart.
constexpr std::size_t PrintfRoom = 2048;
constexpr std::int64_t SecondsPerDay = 86400;

// Powers of ten for the precisions formatted by hand.
constexpr double Scale[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr int HandPrecisions = 6;
// Below this magnitude a float times 10^precision (at most 10^6) is an integer below 2^63, and
// the product is exact in a double: a float carries 24 significant bits and 10^6 = 2^6 * 15625
// adds 14, well inside a double's 53.
constexpr double HandLimit = 1e12;

std::size_t Right_Align(char* out, std::size_t length, int width) {
    if (width <= 0 || length >= static_cast<std::size_t>(width)) return length;
    const std::size_t pad = static_cast<std::size_t>(width) - length;
    std::memmove(out + pad, out, length);
    std::memset(out, ' ', pad);
    return static_cast<std::size_t>(width);
}

}  // namespace

std::size_t Format_Fixed(char* out, float v, int width, int precision) {
    const double d = v;
    if (!std::isfinite(d) || precision < 0 || precision > HandPrecisions || std::fabs(d) >= HandLimit) {
        const int n = std::snprintf(out, Fixed_Capacity, "%*.*f", width, precision, d);
        return n < 0 ? 0 : std::min(static_cast<std::size_t>(n), Fixed_Capacity - 1);
    }
    // The scaled value is exact, so rounding it to an integer rounds the float's own decimal
    // expansion; nearbyint rounds half to even, as printf does.
    auto units = static_cast<std::uint64_t>(std::nearbyint(std::fabs(d) * Scale[precision]));
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0 || count <= precision);
    std::size_t length = 0;
    // printf shows the sign of the value, so a small negative value rounds to "-0.00".
    if (std::signbit(d)) out[length++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        out[length++] = reversed[i];
        if (i == precision && precision > 0) out[length++] = '.';
    }
    return Right_Align(out, length, width);
}

Output::Output(Files& store, std::string routine, int handle)
    : store_(store),
      routine_(std::move(routine)),
      handle_(handle),
      buffer_(std::make_unique_for_overwrite<char[]>(BufferBytes)) {}

Output::~Output() = default;

char* Output::Room(std::size_t bytes) {
    if (BufferBytes - used_ < bytes) Flush();
    return buffer_.get() + used_;
}

bool Output::Flush() {
    if (used_ > 0 && !failed_ && !store_.safe_write(routine_, buffer_.get(), 1, used_, handle_))
        failed_ = true;
    used_ = 0;
    return !failed_;
}

Output& Output::Text(std::string_view text) {
    if (text.size() > BufferBytes) {
        Flush();
        if (!failed_ && !store_.safe_write(routine_, text.data(), 1, text.size(), handle_)) failed_ = true;
        return *this;
    }
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
    return *this;
}

Output& Output::Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    char* at = Room(PrintfRoom);
    const int n = std::vsnprintf(at, PrintfRoom, format, args);
    if (n >= 0 && static_cast<std::size_t>(n) < PrintfRoom)
        used_ += static_cast<std::size_t>(n);
    else if (n >= 0)
        Text(VSprintf(format, again));
    va_end(again);
    va_end(args);
    return *this;
}

Output& Output::Fixed(float v, int width, int precision) {
    const float value = std::isfinite(v) ? v : Missing_Value;
    used_ += Format_Fixed(Room(Fixed_Capacity), value, width, precision);
    return *this;
}

Output& Output::Int(std::int64_t v) {
    char* at = Room(24);
    used_ += static_cast<std::size_t>(std::to_chars(at, at + 24, v).ptr - at);
    return *this;
}

Output& Output::Zero_Padded(std::int64_t v, int width) {
    if (width == 2 && v >= 0 && v <= 99) {
        char* at = Room(2);
        at[0] = static_cast<char>('0' + v / 10);
        at[1] = static_cast<char>('0' + v % 10);
        used_ += 2;
        return *this;
    }
    // printf puts the sign ahead of the zeros; that rare case is left to it.
    if (v < 0 || width > 20) return Printf("%0*lld", width, static_cast<long long>(v));
    char digits[24];
    const auto length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
    char* at = Room(24);
    const int zeros = std::max(0, width - length);
    std::memset(at, '0', static_cast<std::size_t>(zeros));
    std::memcpy(at + zeros, digits, static_cast<std::size_t>(length));
    used_ += static_cast<std::size_t>(zeros + length);
    return *this;
}

Output& Output::Hex8(std::uint32_t v) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    char* at = Room(8);
    for (int i = 7; i >= 0; --i, v >>= 4) at[i] = Digits[v & 0xF];
    used_ += 8;
    return *this;
}

Output& Output::Date_Columns(Sample_Time t, std::string_view separator) {
    const std::int64_t s = t;
    const std::int64_t day = s >= 0 ? s / SecondsPerDay : -((-s + SecondsPerDay - 1) / SecondsPerDay);
    const std::int64_t secondOfDay = s - day * SecondsPerDay;
    if (day != day_) {
        int hour = 0, minute = 0, second = 0;
        Sec2001_to_DateTime(t, year_, month_, dayOfMonth_, hour, minute, second);
        day_ = day;
    }
    Zero_Padded(year_ - 2000, 2).Text(separator);
    Zero_Padded(month_, 2).Text(separator);
    Zero_Padded(dayOfMonth_, 2).Text(separator);
    Zero_Padded(secondOfDay / 3600, 2).Text(separator);
    Zero_Padded(secondOfDay / 60 % 60, 2).Text(separator);
    return Zero_Padded(secondOfDay % 60, 2);
}

Output& Output::Value_List(std::span<const float> values, int width, int precision,
                           std::string_view comment) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) Text(", ");
        Fixed(values[i], width, precision).Text(" ");
    }
    return Text(comment);
}

}  // namespace ascii
