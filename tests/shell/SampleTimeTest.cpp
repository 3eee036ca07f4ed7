#include <gtest/gtest.h>

#include "live/charts/SampleTimeText.h"
#include "shell/TForm1.h"

namespace {

struct Moment {
    std::int32_t seconds;
    int year, month, day, hour, minute, second;
};

const Moment kMoments[] = {
    {0, 2001, 1, 1, 0, 0, 0},
    {86399, 2001, 1, 1, 23, 59, 59},
    {86400, 2001, 1, 2, 0, 0, 0},
    {31535999, 2001, 12, 31, 23, 59, 59},
    {31536000, 2002, 1, 1, 0, 0, 0},
    {99791999, 2004, 2, 29, 23, 59, 59},
    {99792000, 2004, 3, 1, 0, 0, 0},
    {126230399, 2004, 12, 31, 23, 59, 59},  // day 366 of a leap year
    {126230400, 2005, 1, 1, 0, 0, 0},
    {730080000, 2024, 2, 20, 0, 0, 0},
    {2147483647, 2069, 1, 19, 3, 14, 7},
    // Before 2001 (the year from 2000 is then 0 or negative).
    {-1, 2000, 12, 31, 23, 59, 59},
    {-26524800, 2000, 2, 29, 0, 0, 0},
    {-31622400, 2000, 1, 1, 0, 0, 0},
    {-31622401, 1999, 12, 31, 23, 59, 59},
    {-2145916800, 1933, 1, 1, 0, 0, 0},
    {-2147483647 - 1, 1932, 12, 13, 20, 45, 52},
};

TEST(SampleTime, SplitsKnownMoments) {
    for (const Moment& m : kMoments) {
        int y, mo, d, h, mi, s;
        TForm1::Sec2001_to_DateTime(m.seconds, y, mo, d, h, mi, s);
        EXPECT_EQ(y, m.year) << m.seconds;
        EXPECT_EQ(mo, m.month) << m.seconds;
        EXPECT_EQ(d, m.day) << m.seconds;
        EXPECT_EQ(h, m.hour) << m.seconds;
        EXPECT_EQ(mi, m.minute) << m.seconds;
        EXPECT_EQ(s, m.second) << m.seconds;
    }
}

TEST(SampleTime, JoinsKnownMoments) {
    for (const Moment& m : kMoments)
        EXPECT_EQ(TForm1::DateTime_to_Sec2001(m.year - 2000, m.month, m.day, m.hour, m.minute, m.second),
                  m.seconds)
            << m.year << "-" << m.month << "-" << m.day;
}

TEST(SampleTime, RoundTripsAcrossTheWholeRange) {
    // A spread of odd seconds over the whole 32-bit range, 1932..2069.
    for (std::int64_t t = -2147483648LL; t <= 2147483647LL; t += 86400 - 7) {
        const auto s = static_cast<std::int32_t>(t);
        int y, mo, d, h, mi, sec;
        TForm1::Sec2001_to_DateTime(s, y, mo, d, h, mi, sec);
        ASSERT_EQ(TForm1::DateTime_to_Sec2001(y - 2000, mo, d, h, mi, sec), s) << s;
        ASSERT_GE(mo, 1);
        ASSERT_LE(mo, 12);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 31);
    }
}

TEST(SampleTime, FieldsAddUpWithoutValidation) {
    // Minute 60 is the next hour's minute 0.
    EXPECT_EQ(TForm1::DateTime_to_Sec2001(1, 1, 1, 0, 60, 0), TForm1::DateTime_to_Sec2001(1, 1, 1, 1, 0, 0));
}

TEST(SampleTime, MomentsBeyondTheRangeGiveItsNearestEnd) {
    // A wrapped time would land inside the range, decades away from the moment meant.
    EXPECT_EQ(TForm1::DateTime_to_Sec2001(69, 1, 19, 3, 14, 8), 2147483647);
    EXPECT_EQ(TForm1::DateTime_to_Sec2001(200, 13, 40, 99, 99, 99), 2147483647);
    EXPECT_EQ(TForm1::DateTime_to_Sec2001(-68, 12, 13, 20, 45, 51), -2147483647 - 1);
    EXPECT_EQ(TForm1::DateTime_to_Sec2001(-2147483647 - 1, 1, 1, 0, 0, 0), -2147483647 - 1);
    EXPECT_EQ(TForm1::DateTime_to_Sec2001(2147483647, 1, 1, 0, 0, 0), 2147483647);
    // Month 13 is January of the next year.
    EXPECT_EQ(TForm1::DateTime_to_Sec2001(1, 13, 1, 0, 0, 0), 31536000);
}

// The value panels' time keeps both digits of every field, its leading zeros included (a
// panel once showed "33:27:44 (U)" for 03:27:44), with the suffix of the time reference.
TEST(SampleTime, PanelTextsKeepEveryDigit) {
    const std::int32_t day = TForm1::DateTime_to_Sec2001(26, 12, 28, 0, 0, 0);
    const struct {
        std::int32_t time, reference;
        const char* text;
    } cases[] = {
        {day, 1, "00:00:00 (U)"},
        {day + 3 * 3600 + 27 * 60 + 44, 1, "03:27:44 (U)"},
        {day + 86399, 0, "23:59:59 (L)"},
        {day + 9, 0, "00:00:09 (L)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sample_Time_Text(c.time, c.reference), c.text) << c.time;
    EXPECT_EQ(Sample_Date_Text(day + 86399), "28-12-2026");
    EXPECT_EQ(Sample_Date_Text(0), "01-01-2001");
}

}  // namespace
