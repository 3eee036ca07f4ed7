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

}  // namespace acquisition
