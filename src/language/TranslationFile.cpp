/*
 * Converts translation files between their bytes and lines of text with five numbers. Reading
 * checks the byte-order mark, joins the bytes into UTF-16 units, cuts them at line feeds and gives
 * each piece to Parse_Line, which yields an entry, a refusal with its reason, or nothing. A
 * refused line does not stop the ones after it. Writing builds each line in UTF-8 and converts it
 * as a whole. Text is UTF-8 outside the file and UTF-16 only within it.
 */
#include "language/TranslationFile.h"

#include <optional>

namespace language {

namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kOpen = u'{';
constexpr char16_t kClose = u'}';
constexpr char16_t kComma = u',';
constexpr char16_t kSwitchOff = u'\u00A7';  // "§"

// Adds one code point as one to four bytes: the first byte tells the length and each later one
// carries six bits. U+00A7 gives C2 A7.
void Append_Utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A number as the file writes it: leading blanks, an optional sign, digits; what follows the
// digits is ignored, and a field without digits is 0.
std::int32_t Number_Of(std::u16string_view field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == u' ' || field[i] == u'\t')) ++i;
    bool negative = false;
    // A sign counts only directly before the digits: " -12x" gives -12, but "- 5" gives 0.
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+')) negative = field[i++] == u'-';
    std::int64_t value = 0;  // at most 9 digits: no overflow
    for (; i < field.size() && field[i] >= u'0' && field[i] <= u'9'; ++i)
        value = value * 10 + (field[i] - u'0');
    return static_cast<std::int32_t>(negative ? -value : value);
}

struct Line_Result {
    std::optional<Translation_Line> line;
    std::string refusal;  // empty: the line is applied, or passed over silently
};

// The order of the checks decides what is reported: a line without "{" is passed over whatever its
// length, and a switched-off line is passed over before its numbers are looked at, but an overlong
// text or a missing "}" is refused even when a "§" follows the "{".
Line_Result Parse_Line(std::u16string_view units, int number) {
    if (!units.empty() && units.back() == u'\r') units.remove_suffix(1);
    const std::size_t open = units.find(kOpen);
    if (open == std::u16string_view::npos) return {};  // a blank line or a comment
    const auto refuse = [number](const std::string& why) {
        return Line_Result{std::nullopt, "line " + std::to_string(number) + ": " + why};
    };
    // The first "{" ends the text, so its position is also the text's length in code units.
    if (open > Max_Text_Units)
        return refuse("text longer than " + std::to_string(Max_Text_Units) + " characters");
    const std::size_t close = units.find(kClose, open + 1);
    if (close == std::u16string_view::npos) return refuse("no closing brace");
    const std::u16string_view inside = units.substr(open + 1, close - open - 1);
    if (inside.find(kSwitchOff) != std::u16string_view::npos) return {};  // switched off
    std::array<std::int32_t, 5> numbers{};
    std::size_t count = 0, start = 0;
    while (true) {
        const std::size_t comma = inside.find(kComma, start);
        const std::u16string_view field = inside.substr(
            start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start);
        // The limit covers blanks and the sign too, and it is what keeps Number_Of within range.
        // An empty field passes and reads as 0, so "{1,,3,4,5}" is accepted.
        if (field.size() > Max_Number_Units) return refuse("a number longer than 9 characters");
        // Tested before the store, so that a sixth field never writes past the array.
        if (count == Numbers_Per_Line) return refuse("more than five numbers");
        numbers[count++] = Number_Of(field);
        if (comma == std::u16string_view::npos) break;
        start = comma + 1;
    }
    if (count != Numbers_Per_Line) return refuse("fewer than five numbers");
    Translation_Line line;
    line.text = Utf16_To_Utf8(std::span<const char16_t>(units.data(), open));
    line.numbers = numbers;
    line.line = number;
    return {std::move(line), {}};
}

}  // namespace

std::string Utf16_To_Utf8(std::span<const char16_t> units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // A high surrogate counts as half of a pair only when a low one follows: D83D DE00 gives
        // 10000 + (3D << 10) + 200 = U+1F600 in hexadecimal. Either half alone becomes U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            Append_Utf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            Append_Utf8(out, 0xFFFD);
        } else {
            Append_Utf8(out, u);
        }
    }
    return out;
}

std::u16string Utf8_To_Utf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell how many bytes follow; 4 marks a byte that cannot
        // begin a character, such as a stray continuation byte.
        const std::size_t extra = lead < 0x80         ? 0
                                  : (lead >> 5) == 6  ? 1
                                  : (lead >> 4) == 14 ? 2
                                  : (lead >> 3) == 30 ? 3
                                                      : 4;
        static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07, 0x00};
        char32_t c = lead & kLeadBits[extra];
        // The length test comes first, so that a character cut off at the end of the text is not
        // read past it.
        bool ok = extra < 4 && i + extra < text.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out += u'\uFFFD';
            // Only the first byte is skipped, so a valid character right after a broken sequence
            // is still read.
            ++i;
            continue;
        }
        i += extra + 1;
        if (c >= 0x10000) {
            // The remaining 20 bits are split into two tens: U+1F600 leaves F600, which gives D83D
            // and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

Translation_Read Parse_Translation(std::span<const std::uint8_t> bytes) {
    Translation_Read read;
    read.has_bom = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    if (!read.has_bom) return read;
    // An odd last byte is no code unit.
    std::u16string units((bytes.size() - 2) / 2, u'\0');
    // The low byte comes first: 7B 00 is "{". The bytes are joined by hand, so the result does not
    // depend on the machine's byte order.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 + 2 * i] | (bytes[3 + 2 * i] << 8));
    const std::u16string_view all(units);
    int number = 0;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find(kLineFeed, start);
        const std::size_t stop = end == std::u16string_view::npos ? all.size() : end;
        // Every line raises the number, comments and blank lines included, so that a refusal names
        // the line as an editor counts it.
        Line_Result r = Parse_Line(all.substr(start, stop - start), ++number);
        if (r.line) read.lines.push_back(std::move(*r.line));
        if (!r.refusal.empty()) read.refused.push_back(std::move(r.refusal));
        // Steps over the line feed; after a last line without one, this passes the end and stops
        // the loop.
        start = stop + 1;
    }
    return read;
}

std::vector<std::uint8_t> Encode_Translation(const std::vector<Template_Line>& lines) {
    std::vector<std::uint8_t> out{0xFF, 0xFE};
    const auto put = [&out](const std::u16string& s) {
        for (char16_t u : s) {
            out.push_back(static_cast<std::uint8_t>(u & 0xFF));
            out.push_back(static_cast<std::uint8_t>(u >> 8));
        }
    };
    for (const Template_Line& l : lines) {
        std::string numbers;
        for (std::size_t i = 0; i < l.numbers.size(); ++i)
            numbers += (i ? "," : "") + std::to_string(l.numbers[i]);
        // Parse_Line ends the text at the first "{", so the text must hold none, and a line feed
        // in the text or comment would split the entry.
        put(Utf8_To_Utf16(l.text + "{" + numbers + "}" + l.comment + "\r\n"));
    }
    return out;
}

}  // namespace language
