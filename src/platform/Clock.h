// The host clock: UTC and local time with milliseconds, and setting the system clock.
#pragma once

#include <cstdint>

#include "platform/CalendarTime.h"

namespace plat {

namespace Clock {
DateTimeParts UtcNow();
DateTimeParts LocalNow();
// Sets the system clock to the given UTC moment. Returns false when the system refuses
// (missing right) or when clock changes are switched off for this process (the environment
// variable ORLENTA_NO_CLOCK_SET, which the tests set).
bool SetSystemUtc(const DateTimeParts& utc);
// Holds the clock that UtcNow and LocalNow read at a moment (seconds since 1970-01-01 UTC and
// milliseconds) until ReleaseHold: tests give the program a known time this way.
void HoldAt(std::int64_t unixSeconds, int millisecond = 0);
void ReleaseHold();
// Number of calls to SetSystemUtc so far, and the last moment asked for (tests observe these).
int SetRequestCount();
DateTimeParts LastSetRequest();
}  // namespace Clock

}  // namespace plat
