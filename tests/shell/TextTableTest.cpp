#include <gtest/gtest.h>

#include "shell/DefaultTexts.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"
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
    for (int n : {8, 13, 18, 119, 120, 121, 210, 241}) EXPECT_TRUE(Form1->TextTable[n].empty()) << "T" << n;
    int withDefault = 0;
    for (int n = 1; n <= DefaultTexts::TextCount; ++n) withDefault += !Form1->TextTable[n].empty();
    EXPECT_EQ(withDefault, 728);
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
    FormatText f(10, "0123456789abc");
    EXPECT_EQ(f.Text(), "012345678");
    FormatText wide(4, "°C°C°C");  // characters, not bytes
    EXPECT_EQ(wide.Text(), "°C°");
}

// Short texts are formatted on the stack, longer ones into a buffer of their length: every length
// around the switch comes out whole, and so does an empty text.
TEST(TextTable, FormattedTextsOfEveryLengthComeOutWhole) {
    for (int length : {0, 1, 254, 255, 256, 257, 1000}) {
        const std::string expected(static_cast<std::size_t>(length), 'x');
        EXPECT_EQ(Sprintf("%s", expected.c_str()), expected) << length;
        EXPECT_EQ(Sprintf("%*.2f|%s", 8, 3.14159, expected.c_str()), "    3.14|" + expected) << length;
    }
}

}  // namespace
