/*
 * Reads the host clock as calendar parts and asks the system to change it. Both readers take their
 * moment from Now, which answers with the held moment while a hold is on, and differ only in
 * converting to UTC or local time. A hold does not reach SetSystemUtc, which addresses the real
 * clock.
 */
#include "platform/Clock.h"

#include <time.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace plat::Clock {
namespace {

std::atomic<int> gSetRequests{0};
std::mutex gLastMutex;
DateTimeParts gLastRequest;
// A held clock: its moment, and whether it is held.
std::atomic<bool> gHeld{false};
std::atomic<std::int64_t> gHeldSeconds{0};
std::atomic<int> gHeldMillisecond{0};

struct timespec Now() {
    struct timespec ts;
    if (gHeld.load()) {
        ts.tv_sec = static_cast<time_t>(gHeldSeconds.load());
        ts.tv_nsec = static_cast<long>(gHeldMillisecond.load()) * 1000000L;
        return ts;
    }
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}

DateTimeParts FromTm(const struct tm& t, long nanos) {
    DateTimeParts p;
    // A struct tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes
    // January 2024.
    p.Year = t.tm_year + 1900;
    p.Month = t.tm_mon + 1;
    p.Day = t.tm_mday;
    p.Hour = t.tm_hour;
    p.Minute = t.tm_min;
    p.Second = t.tm_sec;
    // Cut, not rounded: 999999999 ns gives 999, so the value stays below 1000.
    p.Millisecond = static_cast<int>(nanos / 1000000);
    p.DayOfWeek = t.tm_wday;
    return p;
}

}  // namespace

DateTimeParts UtcNow() {
    const struct timespec ts = Now();
    struct tm t;
    gmtime_r(&ts.tv_sec, &t);
    return FromTm(t, ts.tv_nsec);
}

DateTimeParts LocalNow() {
    const struct timespec ts = Now();
    struct tm t;
    localtime_r(&ts.tv_sec, &t);
    return FromTm(t, ts.tv_nsec);
}

bool SetSystemUtc(const DateTimeParts& utc) {
    // Counted and recorded before anything can refuse, so a failed request still shows in
    // SetRequestCount and LastSetRequest.
    ++gSetRequests;
    {
        std::lock_guard<std::mutex> lock(gLastMutex);
        gLastRequest = utc;
    }
    if (std::getenv("ORLENTA_NO_CLOCK_SET")) return false;
    struct tm t = {};
    t.tm_year = utc.Year - 1900;
    t.tm_mon = utc.Month - 1;
    t.tm_mday = utc.Day;
    t.tm_hour = utc.Hour;
    t.tm_min = utc.Minute;
    t.tm_sec = utc.Second;
    const time_t secs = timegm(&t);
    if (secs == static_cast<time_t>(-1)) return false;
    struct timespec ts = {secs, static_cast<long>(utc.Millisecond) * 1000000L};
    return clock_settime(CLOCK_REALTIME, &ts) == 0;
}

void HoldAt(std::int64_t unixSeconds, int millisecond) {
    gHeldSeconds = unixSeconds;
    gHeldMillisecond = millisecond;
    // Raised last, so a reader that finds the hold on also finds a moment stored.
    gHeld = true;
}

void ReleaseHold() {
    gHeld = false;
}

int SetRequestCount() {
    return gSetRequests.load();
}

DateTimeParts LastSetRequest() {
    std::lock_guard<std::mutex> lock(gLastMutex);
    return gLastRequest;
}

}  // namespace plat::Clock
