// The calendar behind every sample time: seconds since 2001-01-01 to calendar fields and back,
// before 2001 as well as after, over the whole 32-bit range and beyond it for the day counts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/CalendarTime.h"

namespace {

using plat::DateTimeParts;

// Evaluated by the compiler: nothing here can depend on the machine's time zone or clock.
static_assert(plat::SecondsSince2001({2001, 1, 1, 0, 0, 0}) == 0);
static_assert(plat::SecondsSince2001({2000, 1, 1, 0, 0, 0}) == -31622400);
static_assert(plat::DateTimeSince2001(-1).Year == 2000);

struct Moment {
    std::int64_t seconds;
    int year, month, day, hour, minute, second;
    int weekday;  // 0 Sunday
};

const Moment kMoments[] = {
    {0, 2001, 1, 1, 0, 0, 0, 1},
    {-1, 2000, 12, 31, 23, 59, 59, 0},
    {-31622400, 2000, 1, 1, 0, 0, 0, 6},  // 2000 is a leap year: 366 days before 2001
    {-31622401, 1999, 12, 31, 23, 59, 59, 5},
    {-26524800, 2000, 2, 29, 0, 0, 0, 2},
    {-26438400, 2000, 3, 1, 0, 0, 0, 3},
    {99705600, 2004, 2, 29, 0, 0, 0, 0},
    {99792000, 2004, 3, 1, 0, 0, 0, 1},
    {730900800, 2024, 2, 29, 12, 0, 0, 4},
    {-2145916800, 1933, 1, 1, 0, 0, 0, 0},
    {INT32_MIN, 1932, 12, 13, 20, 45, 52, 2},
    {INT32_MAX, 2069, 1, 19, 3, 14, 7, 6},
    // Beyond the 32-bit range: the century years that are not leap years.
    {3129148800, 2100, 2, 28, 0, 0, 0, 0},
    {3129235200, 2100, 3, 1, 0, 0, 0, 1},
    {-3182284800, 1900, 2, 28, 0, 0, 0, 3},
    {-3182198400, 1900, 3, 1, 0, 0, 0, 4},
    {-978307200, 1970, 1, 1, 0, 0, 0, 4},
    {-12622780800, 1601, 1, 1, 0, 0, 0, 1},
};

TEST(CalendarTime, SplitsAndJoinsKnownMoments) {
    for (const Moment& m : kMoments) {
        const DateTimeParts t = plat::DateTimeSince2001(m.seconds);
        EXPECT_EQ(t.Year, m.year) << m.seconds;
        EXPECT_EQ(t.Month, m.month) << m.seconds;
        EXPECT_EQ(t.Day, m.day) << m.seconds;
        EXPECT_EQ(t.Hour, m.hour) << m.seconds;
        EXPECT_EQ(t.Minute, m.minute) << m.seconds;
        EXPECT_EQ(t.Second, m.second) << m.seconds;
        EXPECT_EQ(t.DayOfWeek, m.weekday) << m.seconds;
        EXPECT_EQ(plat::SecondsSince2001({m.year, m.month, m.day, m.hour, m.minute, m.second}), m.seconds)
            << m.year << "-" << m.month << "-" << m.day;
    }
}

TEST(CalendarTime, EveryDayOfTheThirtyTwoBitRangeFollowsTheOneBefore) {
    // Day by day from the first to the last day of the range: each day is the calendar successor
    // of the one before, its weekday the next one, and its fields convert back to the same time.
    DateTimeParts before = plat::DateTimeSince2001(INT32_MIN);
    for (std::int64_t s = std::int64_t{INT32_MIN} + 86400; s <= INT32_MAX; s += 86400) {
        const DateTimeParts t = plat::DateTimeSince2001(s);
        const bool lastOfMonth = before.Day == plat::DaysInMonth(before.Year, before.Month);
        const int month = lastOfMonth ? before.Month % 12 + 1 : before.Month;
        ASSERT_EQ(t.Day, lastOfMonth ? 1 : before.Day + 1) << s;
        ASSERT_EQ(t.Month, month) << s;
        ASSERT_EQ(t.Year, before.Year + (lastOfMonth && before.Month == 12 ? 1 : 0)) << s;
        ASSERT_EQ(t.DayOfWeek, (before.DayOfWeek + 1) % 7) << s;
        ASSERT_EQ(t.Hour * 3600 + t.Minute * 60 + t.Second, 20 * 3600 + 45 * 60 + 52) << s;
        ASSERT_EQ(plat::SecondsSince2001(t), s);
        before = t;
    }
    EXPECT_EQ(before.Year, 2069);
}

TEST(CalendarTime, LeapYearsFollowTheGregorianRule) {
    const struct {
        int year;
        bool leap;
    } cases[] = {{1900, false}, {1932, true}, {1933, false}, {2000, true}, {2001, false},
                 {2004, true},  {2068, true}, {2100, false}, {2400, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(plat::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(plat::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
        EXPECT_EQ(plat::DayOfYear(c.year, 12, 31), c.leap ? 366 : 365) << c.year;
    }
    EXPECT_EQ(plat::DaysInMonth(2001, 4), 30);
    EXPECT_EQ(plat::DaysInMonth(2001, 12), 31);
}

TEST(CalendarTime, DayOfYear) {
    const struct {
        int year, month, day, dayOfYear;
    } cases[] = {{2001, 1, 1, 1},  {2001, 3, 1, 60},  {2000, 3, 1, 61},    {2004, 2, 29, 60},
                 {2100, 3, 1, 60}, {1999, 7, 4, 185}, {2000, 12, 31, 366}, {2001, 12, 31, 365}};
    for (const auto& c : cases)
        EXPECT_EQ(plat::DayOfYear(c.year, c.month, c.day), c.dayOfYear)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(CalendarTime, FieldsBeyondTheirRangesCountOn) {
    const auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return plat::SecondsSince2001({y, mo, d, h, mi, s});
    };
    EXPECT_EQ(at(2012, 4, 31), at(2012, 5, 1));
    EXPECT_EQ(at(2012, 3, 0), at(2012, 2, 29));
    EXPECT_EQ(at(2012, 13, 1), at(2013, 1, 1));
    EXPECT_EQ(at(2012, 0, 1), at(2011, 12, 1));
    EXPECT_EQ(at(2012, -11, 1), at(2011, 1, 1));
    EXPECT_EQ(at(2001, 1, 1, 0, 60, 0), at(2001, 1, 1, 1, 0, 0));
    EXPECT_EQ(at(2001, 1, 1, -1, 0, 0), -3600);
    EXPECT_EQ(at(2000, 1, 1, 0, 0, -1), at(1999, 12, 31, 23, 59, 59));
}

TEST(CalendarTime, AbsurdInputIsClampedRatherThanUndefined) {
    // Years beyond the calendar's range are taken at its end; the results only need to be sane.
    EXPECT_EQ(plat::SecondsSince2001({INT_MAX, 1, 1, 0, 0, 0}),
              plat::SecondsSince2001({32767, 1, 1, 0, 0, 0}));
    EXPECT_EQ(plat::SecondsSince2001({INT_MIN, 1, 1, 0, 0, 0}),
              plat::SecondsSince2001({-32767, 1, 1, 0, 0, 0}));
    EXPECT_GT(plat::SecondsSince2001({2001, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}), 0);
    EXPECT_LT(plat::SecondsSince2001({2001, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN}), 0);
    EXPECT_EQ(plat::DateTimeSince2001(INT64_MAX).Year, 32767);
    EXPECT_EQ(plat::DateTimeSince2001(INT64_MIN).Year, -32767);
    EXPECT_EQ(plat::DaysInMonth(2001, 99), 31);
}

}  // namespace
