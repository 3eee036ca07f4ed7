#include "shell/TextFormat.h"

#include <cstdio>
#include <vector>

std::string VSprintf(const char* format, va_list args) {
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
