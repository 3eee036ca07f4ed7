#include "acquisition/SampleMoment.h"

#include "base/SampleTime.h"
#include "base/TextFormat.h"

namespace acquisition {

Moment Split(std::int32_t seconds) {
    Moment m{};
    Sec2001_to_DateTime(seconds, m.year, m.month, m.day, m.hour, m.minute, m.second);
    return m;
}

namespace {
// One field as "%02d" writes it: a minus sign before a negative one, zeros before a single digit.
char* Put_Field(int v, char* at) {
    unsigned u = static_cast<unsigned>(v);
    if (v < 0) {
        *at++ = '-';
        u = 0u - u;
    }
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    // The width of two counts the sign: "-5" needs no zero.
    if (n == 1 && v >= 0) *at++ = '0';
    while (n > 0) *at++ = digits[--n];
    return at;
}
}  // namespace

void Put_Period_Suffix(std::int32_t seconds, std::string& out) {
    const Moment m = Split(seconds);
    char text[6 * 11 + 2];
    char* at = text;
    *at++ = '_';
    at = Put_Field(m.year - 2000, at);
    at = Put_Field(m.month, at);
    at = Put_Field(m.day, at);
    *at++ = '_';
    at = Put_Field(m.hour, at);
    at = Put_Field(m.minute, at);
    at = Put_Field(m.second, at);
    out.assign(text, static_cast<std::size_t>(at - text));
}

std::string Time_And_Date(std::int32_t seconds) {
    const Moment m = Split(seconds);
    return Sprintf("%02d:%02d:%02d / %02d.%02d.%04d", m.hour, m.minute, m.second, m.day, m.month, m.year);
}

}  // namespace acquisition
