// Calendar fields and the program's time scale, seconds since 2001-01-01 00:00:00: the one place
// where days, months and leap years are counted. Every sample time, file time and day number of
// the program goes through these functions.
//
// The calendar is the Gregorian one, also before 2001 (2000 is a leap year, 1900 and 2100 are
// not); the whole range of a 32-bit sample time, 1932-12-13 20:45:52 to 2069-01-19 03:14:07,
// converts exactly both ways. There is no time zone here: whether fields are local time or UTC is
// the caller's business, and nothing depends on the machine's zone or clock (all of it can be
// evaluated at compile time).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace plat {

struct DateTimeParts {
    int Year = 0;
    int Month = 0;  // 1..12
    int Day = 0;    // 1..31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    int DayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

namespace calendar_detail {

// The years the calendar types hold; fields beyond them are absurd and are clamped, so that no
// input is undefined behaviour.
constexpr int MinYear = -32767;
constexpr int MaxYear = 32767;

constexpr std::chrono::sys_days Epoch2001{std::chrono::year{2001} / 1 / 1};

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

constexpr std::chrono::year Year(std::int64_t year) {
    return std::chrono::year{static_cast<int>(std::clamp<std::int64_t>(year, MinYear, MaxYear))};
}

}  // namespace calendar_detail

constexpr bool IsLeapYear(int year) {
    return calendar_detail::Year(year).is_leap();
}

// Days of a month of a year (month taken within 1..12).
constexpr int DaysInMonth(int year, int month) {
    using namespace std::chrono;
    const unsigned m = static_cast<unsigned>(std::clamp(month, 1, 12));
    return static_cast<int>(
        static_cast<unsigned>((calendar_detail::Year(year) / std::chrono::month{m} / last).day()));
}

// Days from 2001-01-01 to a date (negative before). The fields are not validated: a month beyond
// 1..12 counts on into the neighbouring years (month 13 is January of the next year) and a day
// beyond the month's length into the following months (31 April is 1 May, day 0 the last day of
// the month before).
constexpr std::int64_t DaysSince2001(int year, int month, int day) {
    using namespace std::chrono;
    const std::int64_t m = std::int64_t{month} - 1;
    const std::int64_t carry = calendar_detail::FloorDiv(m, 12);
    const unsigned monthOfYear = static_cast<unsigned>(m - carry * 12 + 1);
    const sys_days first{calendar_detail::Year(year + carry) / std::chrono::month{monthOfYear} / 1};
    return static_cast<std::int64_t>((first - calendar_detail::Epoch2001).count()) + (std::int64_t{day} - 1);
}

// Seconds since 2001-01-01 00:00:00 of calendar fields (milliseconds and weekday are ignored).
// Like the date, the time fields add up without validation: minute 60 is the next hour's
// minute 0.
constexpr std::int64_t SecondsSince2001(const DateTimeParts& t) {
    return DaysSince2001(t.Year, t.Month, t.Day) * 86400 + std::int64_t{t.Hour} * 3600 +
           std::int64_t{t.Minute} * 60 + t.Second;
}

// Calendar fields (weekday included, milliseconds 0) of seconds since 2001-01-01 00:00:00. Times
// beyond the years -32767..32767 give the nearest day of that range.
constexpr DateTimeParts DateTimeSince2001(std::int64_t seconds) {
    using namespace std::chrono;
    constexpr std::int64_t firstDay = DaysSince2001(calendar_detail::MinYear, 1, 1);
    constexpr std::int64_t lastDay = DaysSince2001(calendar_detail::MaxYear, 12, 31);
    const bool beforeMidnight = seconds % 86400 < 0;  // a negative time within its day
    const std::int64_t dayNumber = seconds / 86400 - (beforeMidnight ? 1 : 0);
    const std::int64_t secondOfDay = seconds % 86400 + (beforeMidnight ? 86400 : 0);
    const sys_days date = calendar_detail::Epoch2001 + days{std::clamp(dayNumber, firstDay, lastDay)};
    const year_month_day ymd{date};
    DateTimeParts t;
    t.Year = static_cast<int>(ymd.year());
    t.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.Hour = static_cast<int>(secondOfDay / 3600);
    t.Minute = static_cast<int>(secondOfDay / 60 % 60);
    t.Second = static_cast<int>(secondOfDay % 60);
    t.DayOfWeek = static_cast<int>(weekday{date}.c_encoding());
    return t;
}

// Day of the year of a date, 1 on 1 January (366 on 31 December of a leap year).
constexpr int DayOfYear(int year, int month, int day) {
    return static_cast<int>(DaysSince2001(year, month, day) - DaysSince2001(year, 1, 1)) + 1;
}

}  // namespace plat
