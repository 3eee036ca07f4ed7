/*
 * Turns file names into dates, dates into archive folders and the current time into a cut-off.
 * Data_File_Date and CS_File_Date check the length of the base, Dated_Base cuts off the time part,
 * and Date_At_End reads the last six characters of what is left. A name that fails a check gives
 * an empty optional, not an error. The functions share no state and touch no files, so they can be
 * called in any order.
 */
#include "filemgmt/archive/ArchiveNames.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::int32_t kDay = 86400;
// Eight is the length of YYMMDDHH and twelve that of "CS" plus YYMMDDHHMM; both also keep the size
// - 2 in Dated_Base from wrapping below zero.
constexpr std::size_t kMinDataBase = 8;
constexpr std::size_t kMinCSBase = 12;

// A field of two characters read as digits up to the first other character; -1 when it starts
// with none.
int Two_Digits(const std::string& s, std::size_t at) {
    int value = 0, digits = 0;
    for (std::size_t i = at; i < at + 2 && i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
         ++i) {
        value = value * 10 + (s[i] - '0');
        ++digits;
    }
    return digits ? value : -1;
}

std::string Base_Of(const std::string& name) {
    return name.substr(0, name.find('.'));
}

// YYMMDD at the end of what is left once the time is cut off.
std::optional<Archive_Date> Date_At_End(const std::string& rest, int hour) {
    // An hour of -1 from Two_Digits ends here, and the length test keeps size - 6 from wrapping.
    if (rest.size() < 6 || hour < 0) return std::nullopt;
    const std::size_t at = rest.size() - 6;
    Archive_Date d;
    const int yy = Two_Digits(rest, at);
    d.Month = Two_Digits(rest, at + 2);
    d.Day = Two_Digits(rest, at + 4);
    if (yy < 0 || d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31 || hour > 23) return std::nullopt;
    d.Year = 2000 + yy;
    d.Hour = hour;
    return d;
}

// The date of a base ending in YYMMDD_HHMMSS (the "_" seventh from the end) or in YYMMDDHH.
std::optional<Archive_Date> Dated_Base(const std::string& base, bool hourForm) {
    // "CS_130215_103000" has its "_" at 16 - 7 = 9, which leaves "CS_130215" for the date and "10"
    // for the hour.
    if (base.size() >= 7 && base[base.size() - 7] == '_')
        return Date_At_End(base.substr(0, base.size() - 7), Two_Digits(base, base.size() - 6));
    if (!hourForm) return std::nullopt;
    return Date_At_End(base.substr(0, base.size() - 2), Two_Digits(base, base.size() - 2));
}

}  // namespace

std::optional<Archive_Date> Data_File_Date(const std::string& name) {
    const std::string base = Base_Of(name);
    if (name.empty() || name[0] == '.' || base.size() < kMinDataBase) return std::nullopt;
    return Dated_Base(base, true);
}

std::optional<Archive_Date> CS_File_Date(const std::string& name) {
    const std::string base = Base_Of(name);
    if (name.empty() || name[0] == '.' || base.size() < kMinCSBase) return std::nullopt;
    // The hour form stays off here: "CS1302100510" (10 February 2013, 05:10) would pass as 5
    // October 2002, 10 h.
    if (const auto d = Dated_Base(base, false)) return d;
    // The short form: "CS" + YYMMDDHHMM, read as year, month, day and hour (the minute aside).
    const bool shortForm = base.size() == 12 && (base[0] == 'C' || base[0] == 'c') &&
                           (base[1] == 'S' || base[1] == 's') &&
                           std::all_of(base.begin() + 2, base.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!shortForm) return std::nullopt;
    return Date_At_End(base.substr(0, 8), Two_Digits(base, 8));
}

std::string Archive_Folder(const std::string& base, const Archive_Date& date, bool daily) {
    std::string folder = base + "Y" + std::to_string(date.Year) + "/M" + (date.Month < 10 ? "0" : "") +
                         std::to_string(date.Month) + "/";
    if (daily) folder += std::string("D") + (date.Day < 10 ? "0" : "") + std::to_string(date.Day) + "/";
    return folder;
}

std::int32_t Archive_Cutoff(std::int32_t nowSec2001, std::int32_t delay, bool startedByHand) {
    if (startedByHand) return nowSec2001;
    // Second 0 is a midnight, so the remainder is the time since the day began: 100000 gives
    // 100000 - 13600 = 86400.
    if (delay == 1) return nowSec2001 - nowSec2001 % kDay;
    if (delay == 2) return nowSec2001 - 2 * kDay;
    return nowSec2001;
}

void Sort_Archive_Names(std::vector<std::string>& names) {
    const auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const std::string ua = upper(a), ub = upper(b);
        // Names that differ only in case fall back to the plain comparison, which gives them a
        // fixed order.
        return ua != ub ? ua < ub : a < b;
    });
}
