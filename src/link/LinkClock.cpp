/*
 * Supplies the host-backed link clock, which counts platform ticks and leaves each wait to the
 * caller's function, and builds pauses on that same wait.
 */
#include "link/LinkClock.h"

#include "platform/Clock.h"
#include "platform/Sync.h"

namespace {

class SteadyLinkClock : public LinkClock {
  public:
    std::int64_t Now_ms() override { return static_cast<std::int64_t>(plat::TickCount()); }
    bool Wait(int ms, const std::function<bool(int)>& wait) override { return wait(ms); }
};

}  // namespace

void LinkClock::Pause(int ms) {
    // Going through Wait lets a substitute clock skip pauses too.
    Wait(ms, [](int t) {
        // Sleep takes an unsigned count, so a negative t would turn into a huge one.
        if (t > 0) plat::Sleep(static_cast<std::uint32_t>(t));
        return false;
    });
}

plat::DateTimeParts LinkClock::Utc_Now() {
    return plat::Clock::UtcNow();
}

LinkClock& Steady_Link_Clock() {
    static SteadyLinkClock clock;
    return clock;
}

void Set_Host_Clock(int year, int month, int day, int hour, int minute, int second) {
    plat::DateTimeParts t;
    t.Year = year;
    t.Month = month;
    t.Day = day;
    t.Hour = hour;
    t.Minute = minute;
    t.Second = second;
    plat::Clock::SetSystemUtc(t);  // a missing right leaves the clock as it was
}
