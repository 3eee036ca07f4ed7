/*
 * Checks the program's text tables and its printf-style formatter. The tests that read Form1 call
 * EnsureProgramWindows first and then compare entries of TextTable and FormatTexts with literal
 * texts, without changing them. The tests on FormatText and Sprintf alone need no window: they
 * compare results with a literal or with what std::snprintf writes for the same format and
 * arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/DefaultTexts.h"
#include "base/TextFormat.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

TEST(TextTable, HoldsTheEnglishDefaultsAfterStart) {
    testsupport::EnsureProgramWindows();
    const auto& t = Form1->TextTable;
    EXPECT_EQ(t[9], "IWV Time Series [kg/m^2](Last 24 Hours)");
    EXPECT_EQ(t[30], "ON");
    EXPECT_EQ(t[31], "OFF");
    EXPECT_EQ(t[3], "Stüve + Stability");
    EXPECT_EQ(t[118], " All");  // leading blanks belong to the text
    EXPECT_EQ(t[189], "           DISABLED");
    EXPECT_EQ(t[328], "Not connected to radiometer!|Operation aborted...|No Connection");
    EXPECT_EQ(t[549], "Help file not found.| |Help");
    EXPECT_EQ(t[669], "You really want to leave the program?| |Leave Program");
    EXPECT_EQ(t[773], "GPS Satellite Locations");
}

TEST(TextTable, EntriesWithoutDefaultStayEmpty) {
    testsupport::EnsureProgramWindows();
    // These eight are samples; the count below covers the whole table. If the program's own texts
    // leave no gaps, 773 - 728 = 45 entries are empty.
    for (int n : {8, 13, 18, 119, 120, 121, 210, 241}) EXPECT_TRUE(Form1->TextTable[n].empty()) << "T" << n;
    int withDefault = 0;
    // The table is counted from 1 to TextCount inclusive, so entry 0 stays out; the negated
    // empty() adds 1 for each entry with a text.
    for (int n = 1; n <= DefaultTexts::TextCount; ++n) withDefault += !Form1->TextTable[n].empty();
    // 728 of the translation files' 773, and the program's own texts after them.
    EXPECT_EQ(withDefault, 728 + (DefaultTexts::TextCount - 773));
}

TEST(TextTable, TimeSeriesCaptionIsChosenBySpanInSixHourSteps) {
    testsupport::EnsureProgramWindows();
    const struct {
        int hours;
        const char* caption;
    } cases[] = {{3, "IWV Time Series [kg/m^2](Last 3 Hours)"},
                 {6, "IWV Time Series [kg/m^2](Last 6 Hours)"},
                 {12, "IWV Time Series [kg/m^2](Last 12 Hours)"},
                 {24, "IWV Time Series [kg/m^2](Last 24 Hours)"}};
    // Integer division picks the entry: 3 / 6 is 0 and gives entry 5, 6 gives 6, 12 gives 7 and 24
    // gives 9. Entry 8, which 18 hours would reach, is among those expected to be empty.
    for (const auto& c : cases) EXPECT_EQ(Form1->TextTable[5 + c.hours / 6], c.caption);
}

TEST(TextTable, FormatEntriesKeepTheirCapacityAndTemplates) {
    testsupport::EnsureProgramWindows();
    const auto& f = Form1->FormatTexts;
    EXPECT_EQ(f[1].Text(), " L.Time: %02d:%02d:%02d");
    EXPECT_EQ(f[1].Capacity(), 40);
    EXPECT_EQ(f[20].Text(), "%s%s (Version %4.2f-%d), Radiometer:%s");
    EXPECT_EQ(f[20].Capacity(), 100);
    EXPECT_EQ(f[89].Text(), " (%d Channels)");
    EXPECT_EQ(f[89].Capacity(), 20);
    EXPECT_EQ(Sprintf(f[21].c_str(), "Orlenta", " ", 8.42, " QWV-KOLVAR"),
              "Orlenta  (Version 8.42), Radiometer: QWV-KOLVAR");
}

TEST(TextTable, AFormatEntryCutsATextLongerThanItsCapacity) {
    // One place of the capacity is not available for text, so 10 keeps 9 of the 13 characters.
    FormatText f(10, "0123456789abc");
    EXPECT_EQ(f.Text(), "012345678");
    // Capacity 4 keeps three characters, which are five bytes in UTF-8; a cut after three bytes
    // would give only "°C".
    FormatText wide(4, "°C°C°C");  // characters, not bytes
    EXPECT_EQ(wide.Text(), "°C°");
}

// Short texts are formatted on the stack, longer ones into a buffer of their length: every length
// around the switch comes out whole, and so does an empty text.
TEST(TextTable, FormattedTextsOfEveryLengthComeOutWhole) {
    for (int length : {0, 1, 254, 255, 256, 257, 1000}) {
        const std::string expected(static_cast<std::size_t>(length), 'x');
        EXPECT_EQ(Sprintf("%s", expected.c_str()), expected) << length;
        // The width 8 comes from the argument list and pads 3.14 with four blanks. With the bar
        // that puts 9 characters in front, so lengths 254 to 257 become totals of 263 to 266.
        EXPECT_EQ(Sprintf("%*.2f|%s", 8, 3.14159, expected.c_str()), "    3.14|" + expected) << length;
    }
}

}  // namespace

// Sprintf writes the common conversions itself; each text must be the C library's, byte for byte.
TEST(TextFormat, FormatsLikeTheCLibrary) {
    const auto c_library = [](const char* format, auto... args) {
        char buffer[1024];
        // snprintf returns the length of the whole text even when it cuts it, so a result must
        // stay below 1024 characters. The longest here, 1.7e308 with 60 decimals, takes 370.
        const int n = std::snprintf(buffer, sizeof buffer, format, args...);
        return std::string(buffer, static_cast<std::size_t>(std::max(0, n)));
    };
    // 0.125 with two decimals and 2.5 with none are exact ties, while 1.005 is stored slightly
    // below its tie. -0.0, and -0.4999 without decimals, show whether the sign of a zero result
    // survives.
    const double doubles[] = {0.0,       -0.0,     0.125,   0.375,      2.5,      -2.5,    0.005,
                              1.005,     -1.005,   9.995,   99.995,     285.3749, -273.15, 1e-7,
                              1e15,      1e22,     1.7e308, 123456.789, 0.5,      -0.4999, 3.14159,
                              1.0 / 3.0, 2.0e-300, 55.55,   0.0625,     7.0e9};
    const char* double_formats[] = {"%6.2f", "%-.2f°",   "%-.1f°",   "%5.3f", "%5.1f",    "%f",
                                    "%.0f",  "%08.3f",   "%-8.2f|",  "%+.2f", "% .2f",    "%+08.1f",
                                    "%.10f", "%-+9.4f|", "%0-7.2f|", "%.f",   "x%12.5fy", "%.60f"};
    for (const char* f : double_formats)
        for (double v : doubles) EXPECT_EQ(Sprintf(f, v), c_library(f, v)) << f << " " << v;
    // Random values over many magnitudes (a fixed seed: the same cases every run).
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 3000; ++i) {
        // Unsigned overflow wraps modulo 2^64, which this generator relies on.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves 53 bits, as many as a double holds exactly; dividing by 2^53 gives a
        // value from 0 to just below 1.
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        // The exponent runs from -4 to 7, so values of both signs reach up to 5 million in size.
        const double v = (unit - 0.5) * std::pow(10.0, static_cast<double>(i % 12) - 4);
        for (const char* f : {"%6.2f", "%-.5f", "%.3f", "%5.1f"})
            EXPECT_EQ(Sprintf(f, v), c_library(f, v)) << f;
    }
    const int ints[] = {0, 1, -1, 7, 42, -42, 100, 2001, 99999, 2147483647, -2147483647 - 1};
    const char* int_formats[] = {"%d",   "%02d",  "%5d",    "%-5d|", "%05d", "%+d",  "% d",       "%.3d",
                                 "%.0d", "%8.3d", "%-+6d|", "%i",    "%u",   "%03u", "%02d:%02d", "%c"};
    // The value is passed twice because "%02d:%02d" takes two; the other formats ignore the extra
    // one. For %c, v & 7 keeps the character between a and h, even for a negative v.
    for (const char* f : int_formats)
        for (int v : ints)
            if (std::string(f) == "%c")
                EXPECT_EQ(Sprintf(f, 'a' + (v & 7)), c_library(f, 'a' + (v & 7)));
            else
                EXPECT_EQ(Sprintf(f, v, v), c_library(f, v, v)) << f << " " << v;
    // A negative width given through * means left-justified, so -7 pads 3.14 on the right to seven
    // characters.
    EXPECT_EQ(Sprintf("%*.*f|%-*d|%*s", -7, 2, 3.14159, 4, 12, 6, "ab"),
              c_library("%*.*f|%-*d|%*s", -7, 2, 3.14159, 4, 12, 6, "ab"));
    // A negative precision counts as none given, so the default of six decimals applies.
    EXPECT_EQ(Sprintf("%.*f", -1, 2.5), c_library("%.*f", -1, 2.5));
    EXPECT_EQ(Sprintf("%.3s|%-6s|%6s|%s", "abcdef", "ab", "ab", ""), "abc|ab    |    ab|");
    EXPECT_EQ(Sprintf("100%% %s", "done"), "100% done");
    // What the writer leaves to the C library still comes out as the library writes it.
    EXPECT_EQ(Sprintf("%5.2f %ld %x %e %g", std::nan(""), 7L, 255u, 1.5, 0.25),
              c_library("%5.2f %ld %x %e %g", std::nan(""), 7L, 255u, 1.5, 0.25));
    EXPECT_EQ(Sprintf("%f|%f", HUGE_VAL, -HUGE_VAL), c_library("%f|%f", HUGE_VAL, -HUGE_VAL));
    // The # flag keeps the decimal point although no decimals follow: "3. x".
    EXPECT_EQ(Sprintf("%#.0f %s", 3.0, "x"), c_library("%#.0f %s", 3.0, "x"));
}
