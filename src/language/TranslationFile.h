// The translation file of a language: UTF-16 little-endian text with its byte-order mark, one
// entry a line: the text, then "{" and five whole numbers separated by commas, then "}"; what
// follows the "}" is a comment. A "§" inside the braces switches the line off.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace language {

struct Translation_Line {
    std::string text;                     // UTF-8, "&" and "|" as written
    std::array<std::int32_t, 5> numbers;  // section, menu, part, group, entry
    int line = 0;                         // its line in the file, counted from 1
};

struct Translation_Read {
    bool has_bom = false;
    std::vector<Translation_Line> lines;  // the lines to apply, in file order
    std::vector<std::string> refused;     // "line N: why", one per line passed over
};

// The limits of a line: longer texts and numbers are refused, not cut.
constexpr std::size_t Max_Text_Units = 999;  // UTF-16 code units before the "{"
constexpr std::size_t Max_Number_Units = 9;  // code units of one number
constexpr std::size_t Numbers_Per_Line = 5;

// Reads the bytes of a translation file. Without the byte-order mark FF FE nothing is read.
Translation_Read Parse_Translation(std::span<const std::uint8_t> bytes);

// The bytes of a translation file holding these lines (byte-order mark, CR LF), each with an
// optional comment after its "}".
struct Template_Line {
    std::string text;
    std::array<std::int32_t, 5> numbers;
    std::string comment;
};
std::vector<std::uint8_t> Encode_Translation(const std::vector<Template_Line>& lines);

// UTF-16 code units and UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string Utf16_To_Utf8(std::span<const char16_t> units);
std::u16string Utf8_To_Utf16(const std::string& text);

}  // namespace language
