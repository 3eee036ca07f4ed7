// The names archiving reads dates from, the archive folders it files them in, and the cut-off
// before which a data file counts as finished.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The date and hour a file's name gives.
struct Archive_Date {
    int Year = 0;  // four digits
    int Month = 0;
    int Day = 0;
    int Hour = 0;
};

// The date of a data file: a base (the name before its first ".") of at least 8 characters that
// ends in YYMMDDHH, or in YYMMDD_HHMMSS. Nothing for any other name.
std::optional<Archive_Date> Data_File_Date(const std::string& name);

// The date of a current-sample file: a base of at least 12 characters ending in YYMMDD_HHMMSS
// ("CS_130215_103000.HPC"), or the short form "CS" + YYMMDDHHMM ("CS1302151030.HPC"), which is
// read by its own fields.
std::optional<Archive_Date> CS_File_Date(const std::string& name);

// The archive folder below base ("/"-terminated): Y<yyyy>/M<mm>/ and, daily, D<dd>/.
std::string Archive_Folder(const std::string& base, const Archive_Date& date, bool daily);

// The cut-off in seconds since 2001 (UTC): delay 1 the start of the current day, 2 two days
// back, 0 (or an archiving started by hand) now.
std::int32_t Archive_Cutoff(std::int32_t nowSec2001, std::int32_t delay, bool startedByHand);

// The names in the order archiving handles them: ascending, letter case aside, so that hourly
// files reach their daily file in time order.
void Sort_Archive_Names(std::vector<std::string>& names);
