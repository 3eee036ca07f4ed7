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
    Wait(ms, [](int t) {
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
