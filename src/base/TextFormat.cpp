#include "base/TextFormat.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The formats the read-outs use with every sample ("%6.2f", "%-.2f°", "%02d:%02d:%02d", "%s"),
// written without the C library's printf, whose conversion of a double to its decimal digits
// costs some two thousand instructions a value. The digits come from std::to_chars, which gives
// the same correctly rounded text as printf's %f. Whatever else a format holds (other
// conversions, length modifiers, the '#' flag, a value that is not finite, a precision above
// 60, a decimal point other than '.') is handed to vsnprintf whole: false, with out undefined.
struct Spec {
    bool Left = false, Plus = false, Space = false, Zero = false;
    int Width = 0;
    int Precision = -1;  // none given
};

void Pad(std::string& out, int count, char c) {
    if (count > 0) out.append(static_cast<std::size_t>(count), c);
}

// A number's sign and digits laid into the field as printf does: zeros after the sign with the
// '0' flag (unless left-aligned or, for integers, a precision is given), else blanks around.
void Put_Number(std::string& out, const Spec& s, char sign, const char* digits, std::size_t length,
                bool zeroAllowed) {
    const int used = static_cast<int>(length) + (sign ? 1 : 0);
    if (s.Left) {
        if (sign) out += sign;
        out.append(digits, length);
        Pad(out, s.Width - used, ' ');
    } else if (s.Zero && zeroAllowed) {
        if (sign) out += sign;
        Pad(out, s.Width - used, '0');
        out.append(digits, length);
    } else {
        Pad(out, s.Width - used, ' ');
        if (sign) out += sign;
        out.append(digits, length);
    }
}

bool Format_Directly(std::string& out, const char* format, va_list args) {
    const char* point = std::localeconv()->decimal_point;
    if (!point || point[0] != '.' || point[1] != '\0') return false;
    for (const char* f = format; *f;) {
        if (*f != '%') {
            const char* next = std::strchr(f, '%');
            const std::size_t n = next ? static_cast<std::size_t>(next - f) : std::strlen(f);
            out.append(f, n);
            f += n;
            continue;
        }
        ++f;
        if (*f == '%') {
            out += '%';
            ++f;
            continue;
        }
        Spec s;
        for (;; ++f) {
            if (*f == '-')
                s.Left = true;
            else if (*f == '+')
                s.Plus = true;
            else if (*f == ' ')
                s.Space = true;
            else if (*f == '0')
                s.Zero = true;
            else
                break;
        }
        if (*f == '*') {
            const int w = va_arg(args, int);
            if (w < 0) {
                s.Left = true;
                s.Width = w == INT_MIN ? INT_MAX : -w;
            } else {
                s.Width = w;
            }
            ++f;
        } else {
            while (*f >= '0' && *f <= '9') {
                if (s.Width > 100000) return false;
                s.Width = s.Width * 10 + (*f++ - '0');
            }
        }
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                const int p = va_arg(args, int);
                s.Precision = p < 0 ? -1 : p;
                ++f;
            } else {
                s.Precision = 0;
                while (*f >= '0' && *f <= '9') {
                    if (s.Precision > 100000) return false;
                    s.Precision = s.Precision * 10 + (*f++ - '0');
                }
            }
        }
        if (s.Width > 4096) return false;
        const char conversion = *f++;
        char buffer[400];
        switch (conversion) {
            case 'd':
            case 'i':
            case 'u': {
                const bool isSigned = conversion != 'u';
                long long value = 0;
                unsigned long long magnitude = 0;
                if (isSigned) {
                    value = va_arg(args, int);
                    magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                          : static_cast<unsigned long long>(value);
                } else {
                    magnitude = va_arg(args, unsigned int);
                }
                if (s.Precision > 200) return false;
                char digits[32];
                std::size_t length = 0;
                if (!(s.Precision == 0 && magnitude == 0)) {
                    const auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
                    length = static_cast<std::size_t>(r.ptr - digits);
                }
                // The precision is the least number of digits.
                const std::size_t least = s.Precision > 0 ? static_cast<std::size_t>(s.Precision) : 0;
                std::size_t at = 0;
                while (length + at < least) buffer[at++] = '0';
                std::memcpy(buffer + at, digits, length);
                const char sign = !isSigned ? '\0' : value < 0 ? '-' : s.Plus ? '+' : s.Space ? ' ' : '\0';
                Put_Number(out, s, sign, buffer, at + length, s.Precision < 0);
                break;
            }
            case 'f': {
                const double value = va_arg(args, double);
                const int precision = s.Precision < 0 ? 6 : s.Precision;
                if (!std::isfinite(value) || precision > 60) return false;
                const double magnitude = std::fabs(value);
                const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::fixed, precision);
                if (r.ec != std::errc()) return false;
                const char sign = std::signbit(value) ? '-' : s.Plus ? '+' : s.Space ? ' ' : '\0';
                Put_Number(out, s, sign, buffer, static_cast<std::size_t>(r.ptr - buffer), true);
                break;
            }
            case 's': {
                const char* text = va_arg(args, const char*);
                if (!text || s.Zero) return false;
                std::size_t length = 0;
                if (s.Precision < 0) {
                    length = std::strlen(text);
                } else {
                    // At most the precision's bytes are read: the text need not end before.
                    const auto* end =
                        static_cast<const char*>(std::memchr(text, 0, static_cast<std::size_t>(s.Precision)));
                    length =
                        end ? static_cast<std::size_t>(end - text) : static_cast<std::size_t>(s.Precision);
                }
                const int padding = s.Width - static_cast<int>(length);
                if (!s.Left) Pad(out, padding, ' ');
                out.append(text, length);
                if (s.Left) Pad(out, padding, ' ');
                break;
            }
            case 'c': {
                if (s.Zero) return false;
                const char c = static_cast<char>(static_cast<unsigned char>(va_arg(args, int)));
                if (!s.Left) Pad(out, s.Width - 1, ' ');
                out += c;
                if (s.Left) Pad(out, s.Width - 1, ' ');
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

std::string VSprintf(const char* format, va_list args) {
    {
        std::string direct;
        va_list copy;
        va_copy(copy, args);
        const bool done = Format_Directly(direct, format, copy);
        va_end(copy);
        if (done) return direct;
    }
    // Read-outs format a few dozen short values per sample: a text that fits the buffer on the
    // stack is formatted once, only a longer one a second time into a buffer of its length.
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string Sprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = VSprintf(format, args);
    va_end(args);
    return s;
}

namespace {
// Number of characters (not bytes) of UTF-8 text.
std::size_t CharCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void FormatText::Set(const std::string& text) {
    text_ = text;
    if (capacity_ <= 0) return;
    const std::size_t limit = static_cast<std::size_t>(capacity_ - 1);
    if (CharCount(text_) <= limit) return;
    std::size_t chars = 0, i = 0;
    for (; i < text_.size(); ++i) {
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
            if (chars == limit) break;
            ++chars;
        }
    }
    text_.resize(i);
}

std::string With_Value(const std::string& text, const std::string& value) {
    const std::size_t slot = text.find("%s");
    if (slot == std::string::npos) return text;
    return text.substr(0, slot) + value + text.substr(slot + 2);
}
