// Calendar fields of a sample time (seconds since 2001-01-01) and the time-and-date text the
// main window's clock panels show.
#pragma once

#include <cstdint>
#include <string>

namespace acquisition {

struct Moment {
    int year, month, day, hour, minute, second;
};

Moment Split(std::int32_t seconds);
// "hh:mm:ss / dd.mm.yyyy"
std::string Time_And_Date(std::int32_t seconds);
// Into out: "_yymmdd_hhmmss" (yy = year - 2000, every field at least two digits, as "%02d" writes
// them), the period suffix of the data files. Put together without the general formatter: the
// master's data package keeps it beside every sample time, on the link thread.
void Put_Period_Suffix(std::int32_t seconds, std::string& out);

}  // namespace acquisition
