// Sample times are seconds since 2001-01-01 00:00:00; positions are decimal degrees. These
// conversions hold no state: any thread may call them, the data files and the windows alike.
#pragma once

#include <cstdint>

// Times before 2001 (negative) convert too; the calendar arithmetic is plat::SecondsSince2001.
void Sec2001_to_DateTime(std::int32_t s, int& year, int& month, int& day, int& hour, int& minute,
                         int& second);

// yearFrom2000 is the year minus 2000 (-1 = 1999). The fields add up unchecked (minute 60 is the
// next hour); a moment beyond the 32-bit range gives the range's nearest end.
std::int32_t DateTime_to_Sec2001(int yearFrom2000, int month, int day, int hour, int minute, int second);

// Degrees, minutes and seconds of the absolute values of a position; a coordinate that is not
// one (NaN, beyond 360 degrees) gives zeros.
void DecDeg_to_DegMinSec(float latitude, float longitude, int& latDeg, int& latMin, int& latSec, int& lonDeg,
                         int& lonMin, int& lonSec);
