/*
 * Converts by code point: values up to 0xFF take one byte on the line and one or two in UTF-8.
 */
#include "link/LinkText.h"

std::string Latin1_To_Utf8(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // 0xE9 becomes 0xC3 0xA9: top two bits, then low six.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Utf8_To_Latin1(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned code = c;
        std::size_t n = 1;
        if (c >= 0xF0) {
            n = 4;
            // Above every 8-bit code, so the whole sequence yields one '?'.
            code = 0x110000;
        } else if (c >= 0xE0) {
            n = 3;
            code = 0x110000;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            n = 2;
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        }
        // 0xC4 0x80 decodes to 0x100, just too large, and becomes '?'.
        out += code < 0x100 ? static_cast<char>(code) : '?';
        i += n;
    }
    return out;
}
