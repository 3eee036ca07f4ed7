// The time base of the simulated instrument: its clock, the moments its samples fall due and
// their times. The standalone simulator runs on the host's clock; a test hands the instrument a
// clock of its own and moves it forward, so that samples fall due without waiting.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace sim {

// Milliseconds of UTC since 2001-01-01 00:00:00, as the host (or a test) keeps them.
class SimClock {
  public:
    virtual ~SimClock() = default;
    virtual std::int64_t NowMs() const = 0;
};

// The host's UTC clock.
class SystemClock : public SimClock {
  public:
    std::int64_t NowMs() const override {
        constexpr std::int64_t kEpoch2001Ms = 978307200000;
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() -
               kEpoch2001Ms;
    }
};

// A clock that stands still until the test moves it.
class ManualClock : public SimClock {
  public:
    // 2025-01-31 07:06:40 UTC: a whole second, far from any change of day.
    static constexpr std::int64_t kDefaultStartMs = 760000000000;

    explicit ManualClock(std::int64_t startMs = kDefaultStartMs) : now_(startMs) {}
    std::int64_t NowMs() const override { return now_.load(); }
    void Advance(std::int64_t ms) { now_ += ms; }
    void AdvanceSeconds(std::int64_t s) { now_ += 1000 * s; }
    std::int32_t Seconds() const { return static_cast<std::int32_t>(now_.load() / 1000); }

  private:
    std::atomic<std::int64_t> now_;
};

}  // namespace sim
