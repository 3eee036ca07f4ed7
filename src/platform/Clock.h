// The host clock: UTC and local time with milliseconds, and setting the system clock.
#pragma once

#include "platform/CalendarTime.h"

namespace plat {

namespace Clock {
DateTimeParts UtcNow();
DateTimeParts LocalNow();
// Sets the system clock to the given UTC moment. Returns false when the system refuses
// (missing right) or when clock changes are switched off for this process (the environment
// variable ORLENTA_NO_CLOCK_SET, which the tests set).
bool SetSystemUtc(const DateTimeParts& utc);
// Number of calls to SetSystemUtc so far, and the last moment asked for (tests observe these).
int SetRequestCount();
DateTimeParts LastSetRequest();
}  // namespace Clock

}  // namespace plat
