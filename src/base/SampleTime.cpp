#include "base/SampleTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/CalendarTime.h"

void Sec2001_to_DateTime(std::int32_t s, int& year, int& month, int& day, int& hour, int& minute,
                         int& second) {
    const plat::DateTimeParts t = plat::DateTimeSince2001(s);
    year = t.Year;
    month = t.Month;
    day = t.Day;
    hour = t.Hour;
    minute = t.Minute;
    second = t.Second;
}

std::int32_t DateTime_to_Sec2001(int yearFrom2000, int month, int day, int hour, int minute, int second) {
    // A moment beyond the 32-bit range gives the range's nearest end rather than wrapping into it.
    const int year = std::clamp(yearFrom2000, -100000, 100000) + 2000;
    const std::int64_t s = plat::SecondsSince2001({year, month, day, hour, minute, second});
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void DecDeg_to_DegMinSec(float latitude, float longitude, int& latDeg, int& latMin, int& latSec, int& lonDeg,
                         int& lonMin, int& lonSec) {
    auto split = [](float angle, int& d, int& m, int& s) {
        const double a = std::fabs(static_cast<double>(angle));
        // Not a coordinate (NaN, or beyond any int): no degrees to give; callers show it missing.
        if (!(a <= 360.0)) {
            d = m = s = 0;
            return;
        }
        d = static_cast<int>(a);
        const double r = (a - d) * 3600.0;
        m = static_cast<int>(r / 60.0);
        s = static_cast<int>(r - 60.0 * m);
    };
    split(latitude, latDeg, latMin, latSec);
    split(longitude, lonDeg, lonMin, lonSec);
}
