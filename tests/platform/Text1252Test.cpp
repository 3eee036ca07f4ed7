// The one text converter: Windows-1252 bytes of files and of the line to UTF-8 and back, UTF-8
// checked on the way, and the UTF-16 forms of the window system.
#include <gtest/gtest.h>

#include <string>

#include "platform/Text1252.h"

namespace {

// Writes every byte as two digits and a space, so that "\xC3\xA4" gives "C3 A4 " and a failed
// comparison shows control and ill-formed bytes readably.
std::string Hex(const std::string& s) {
    std::string out;
    // The bytes are taken as unsigned: where char is signed, 0xC3 would be -61 and c >> 4 would
    // index before the digits.
    for (unsigned char c : s) {
        static const char* const digits = "0123456789ABCDEF";
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

TEST(Text1252, EveryByteRoundTripsThroughUtf8AndUtf16) {
    std::string bytes;
    // The counter is an int because an unsigned char never reaches 256. Byte 0 comes first, so the
    // converters must go by the string's length.
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    const std::string utf8 = plat::Cp1252ToUtf8(bytes);
    EXPECT_TRUE(plat::IsValidUtf8(utf8));
    // This holds only if the undefined bytes too have code points of their own; one turned into
    // U+FFFD would come back as '?'.
    EXPECT_EQ(Hex(plat::Utf8ToCp1252(utf8)), Hex(bytes));
    EXPECT_EQ(Hex(plat::Utf16ToUtf8(plat::Utf8ToUtf16(utf8))), Hex(utf8));
    // The cast keeps the comparison in 0 to 255, as a signed char holding 0x80 would compare as
    // -128.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<unsigned char>(
                      plat::Cp1252Char(plat::Cp1252CodePoint(static_cast<unsigned char>(b)))),
                  b);
}

TEST(Text1252, TheTwentySevenTypographicBytesAndTheFiveUndefinedOnes) {
    // A round trip alone would also pass with two code points swapped, so the values themselves
    // are fixed here.
    const struct {
        unsigned char byte;
        char32_t code;
    } table[] = {
        {0x80, 0x20AC},
        {0x82, 0x201A},
        {0x83, 0x0192},
        {0x84, 0x201E},
        {0x85, 0x2026},
        {0x86, 0x2020},
        {0x87, 0x2021},
        {0x88, 0x02C6},
        {0x89, 0x2030},
        {0x8A, 0x0160},
        {0x8B, 0x2039},
        {0x8C, 0x0152},
        {0x8E, 0x017D},
        {0x91, 0x2018},
        {0x92, 0x2019},
        {0x93, 0x201C},
        {0x94, 0x201D},
        {0x95, 0x2022},
        {0x96, 0x2013},
        {0x97, 0x2014},
        {0x98, 0x02DC},
        {0x99, 0x2122},
        {0x9A, 0x0161},
        {0x9B, 0x203A},
        {0x9C, 0x0153},
        {0x9E, 0x017E},
        {0x9F, 0x0178},
        // Undefined in the code page: kept as the C1 controls of the same value.
        {0x81, 0x0081},
        {0x8D, 0x008D},
        {0x8F, 0x008F},
        {0x90, 0x0090},
        {0x9D, 0x009D},
        // The halves that equal their code points.
        {0x41, 0x0041},
        {0xA0, 0x00A0},
        {0xB0, 0x00B0},
        {0xE4, 0x00E4},
        {0xFF, 0x00FF},
    };
    for (const auto& t : table) {
        EXPECT_EQ(plat::Cp1252CodePoint(t.byte), t.code) << int{t.byte};
        EXPECT_EQ(static_cast<unsigned char>(plat::Cp1252Char(t.code)), t.byte) << int{t.byte};
    }
    // The literals are split because a hex escape takes in every hex digit after it: "\xB0C" would
    // be one escape, not a degree sign and a C.
    EXPECT_EQ(plat::Cp1252ToUtf8("12\xB0"
                                 "C \x80 \x99 \x81"),
              "12\xC2\xB0"
              "C \xE2\x82\xAC \xE2\x84\xA2 \xC2\x81");
}

TEST(Text1252, CharactersTheCodePageLacksBecomeQuestionMarks) {
    // The C1 controls whose bytes carry typographic characters, and characters beyond the table.
    for (char32_t c : {0x0080u, 0x0099u, 0x009Fu, 0x0100u, 0x2713u, 0x5317u, 0x1F600u, 0xFFFDu})
        EXPECT_EQ(plat::Cp1252Char(c), '?') << std::hex << static_cast<unsigned>(c);
    // One mark stands for each character, not each byte: the last three take 3, 3 and 4 bytes and
    // give three marks.
    EXPECT_EQ(plat::Utf8ToCp1252("Z\xC3\xBCrich \xE2\x82\xAC \xE2\x9C\x93 \xE5\x8C\x97 \xF0\x9F\x98\x80"),
              "Z\xFCrich \x80 ? ? ?");
}

TEST(Text1252, IllFormedUtf8GivesOneReplacementForEachMaximalPart) {
    // A part is the longest run that could still begin a character: E2 82 cut short counts once,
    // but E0 80 AF counts three times, since 80 cannot follow E0. The byte that breaks a sequence
    // is read afresh, so C3 C3 A4 gives one replacement and then U+00E4.
    const struct {
        const char* name;
        std::string utf8;
        std::u16string utf16;  // U+FFFD for every ill-formed part
        std::string cp1252;
    } cases[] = {
        {"lone continuation", "a\x80z", u"a\uFFFDz", "a?z"},
        {"two continuations", "\xBF\x80", u"\uFFFD\uFFFD", "??"},
        {"truncated at the end", "a\xE2\x82", u"a\uFFFD", "a?"},
        {"truncated before ASCII", "\xE2\x82z", u"\uFFFDz", "?z"},
        {"truncated four-byte", "\xF0\x9F\x98!", u"\uFFFD!", "?!"},
        {"lead before lead", "\xC3\xC3\xA4", u"\uFFFD\u00E4", "?\xE4"},
        {"overlong two-byte", "\xC0\xAF", u"\uFFFD\uFFFD", "??"},
        {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", "???"},
        {"overlong four-byte", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD", "????"},
        {"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", "????"},
        {"never a byte of UTF-8", "\xF5\xFF", u"\uFFFD\uFFFD", "??"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(plat::IsValidUtf8(c.utf8)) << c.name;
        EXPECT_EQ(plat::Utf8ToUtf16(c.utf8), c.utf16) << c.name;
        EXPECT_EQ(Hex(plat::Utf8ToCp1252(c.utf8)), Hex(c.cp1252)) << c.name;
    }
    // The edges of the well-formed ranges are accepted.
    for (const std::string ok : {"\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                                 "\xEF\xBF\xBD", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(plat::IsValidUtf8(ok)) << Hex(ok);
}

TEST(Text1252, Utf16PairsSurrogatesAndReplacesUnpairedHalves) {
    // U+1F600 lies 0xF600 above 0x10000, which makes the pair D83D DE00.
    EXPECT_EQ(plat::Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(plat::Utf16ToUtf8(u"\U0001F600 \u00B0"), "\xF0\x9F\x98\x80 \xC2\xB0");
    // Each half is replaced by itself and the x between them survives.
    EXPECT_EQ(plat::Utf16ToUtf8(std::u16string{0xD83D, u'x', 0xDE00}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
    std::string out;
    // A surrogate and the first value past U+10FFFF are each appended as U+FFFD, the second behind
    // the first.
    plat::AppendUtf8(out, 0xD800);
    plat::AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Text1252, TextForTheScreenIsUtf8OrElseTheCodePage) {
    EXPECT_EQ(plat::DisplayTextToUtf16("12\xC2\xB0"
                                       "C"),
              u"12\u00B0C");
    // The lone B0 makes the text ill-formed as UTF-8, so all of it is read by the code page and
    // 0x80 becomes the euro sign, not a replacement.
    EXPECT_EQ(plat::DisplayTextToUtf16("12\xB0"
                                       "C \x80"),
              u"12\u00B0C \u20AC");
}

}  // namespace
