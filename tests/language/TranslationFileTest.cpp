// Reading translation files: the byte-order mark, the line syntax, and the bounds of a line
// (long texts, long numbers, too many or too few numbers), each refused line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/TranslationFile.h"

namespace {

using language::Parse_Translation;

// The bytes of a file holding this UTF-8 text as UTF-16LE, with or without its mark.
std::vector<std::uint8_t> File(const std::string& text, bool bom = true) {
    std::vector<std::uint8_t> out;
    if (bom) out = {0xFF, 0xFE};
    for (char16_t u : language::Utf8_To_Utf16(text)) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return out;
}

TEST(TranslationFile, ReadsTextAndFiveNumbersOfEachLine) {
    const auto read = Parse_Translation(
        File("&Ändern, bitte|zwei}{5,0,1,0,1} a comment\r\n  Weiter  {7, -2 ,3x,x4,}\r\n{}\r\n"));
    ASSERT_TRUE(read.has_bom);
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].text, "&Ändern, bitte|zwei}");
    EXPECT_EQ(read.lines[0].numbers, (std::array<std::int32_t, 5>{5, 0, 1, 0, 1}));
    EXPECT_EQ(read.lines[0].line, 1);
    // Blanks kept; numbers read as the digits they begin with, 0 where there are none.
    EXPECT_EQ(read.lines[1].text, "  Weiter  ");
    EXPECT_EQ(read.lines[1].numbers, (std::array<std::int32_t, 5>{7, -2, 3, 0, 0}));
    // "{}" has one number, not five.
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(read.refused[0], "line 3: fewer than five numbers");
}

TEST(TranslationFile, AFileWithoutItsByteOrderMarkIsNotRead) {
    const auto utf16 = Parse_Translation(File("Text{5,0,1,0,1}\r\n", false));
    EXPECT_FALSE(utf16.has_bom);
    EXPECT_TRUE(utf16.lines.empty());
    const std::string utf8 = "Text{5,0,1,0,1}\r\n";
    const auto plain = Parse_Translation(std::vector<std::uint8_t>(utf8.begin(), utf8.end()));
    EXPECT_FALSE(plain.has_bom);
    EXPECT_TRUE(plain.lines.empty());
}

TEST(TranslationFile, DamagedLinesAreRefusedOneByOneAndTheOthersRead) {
    const std::string longText(1000, 'x');
    const std::string fine(999, 'y');
    const struct {
        std::string line;
        std::string why;  // empty: read
    } cases[] = {
        {fine + "{9,0,0,1,1}", ""},
        {longText + "{9,0,0,1,1}", "text longer than 999 characters"},
        {"Text{9,0,0,1,1234567890}", "a number longer than 9 characters"},
        {"Text{9,0,0,1,123456789}", ""},
        {"Text{9,0,0,1,1,6}", "more than five numbers"},
        {"Text{9,0,0,1}", "fewer than five numbers"},
        {"Text{9,0,0,1,", "no closing brace"},
        {"Text{9,0,0,1,§1}", ""},  // switched off: passed over silently
        {"no braces at all", ""},
    };
    std::string text;
    for (const auto& c : cases) text += c.line + "\r\n";
    const auto read = Parse_Translation(File(text));
    std::vector<std::string> wantRefused;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (!cases[i].why.empty())
            wantRefused.push_back("line " + std::to_string(i + 1) + ": " + cases[i].why);
    EXPECT_EQ(read.refused, wantRefused);
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].text, fine);
    EXPECT_EQ(read.lines[1].numbers[4], 123456789);
    // A short line never borrows the numbers of the line before it.
    for (const auto& l : read.lines) EXPECT_EQ(l.numbers[0], 9);
}

TEST(TranslationFile, AWrittenTemplateReadsBackWithItsTexts) {
    const std::vector<language::Template_Line> lines = {
        {"温度廓线 (边界层)", {3, 0, 1, 5, 2}, "  Form1.TPBGB"},
        {"측정 정의|두 번째|제목", {9, 0, 0, 3, 47}, ""},
        {"Emoji \U0001F600 & more", {13, 0, 0, 0, 1}, "  text 1"},
    };
    const auto bytes = language::Encode_Translation(lines);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    const auto read = Parse_Translation(bytes);
    ASSERT_EQ(read.lines.size(), lines.size());
    EXPECT_TRUE(read.refused.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(read.lines[i].text, lines[i].text);
        EXPECT_EQ(read.lines[i].numbers, lines[i].numbers);
    }
}

TEST(TranslationFile, CutAndOddFilesEndWithoutReadingPastTheirBytes) {
    auto bytes = File("Eins{9,0,0,1,1}\r\nZwei{9,0,0,1,2}\r\n");
    bytes.resize(bytes.size() - 13);  // cut inside the second line, an odd byte left over
    const auto read = Parse_Translation(bytes);
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].text, "Eins");
    EXPECT_EQ(read.refused.size(), 1u);
    EXPECT_TRUE(Parse_Translation(std::vector<std::uint8_t>{0xFF}).lines.empty());
    EXPECT_TRUE(Parse_Translation(std::vector<std::uint8_t>{0xFF, 0xFE}).lines.empty());
}

}  // namespace
