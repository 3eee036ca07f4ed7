// A timer that runs its handler on the main thread at its interval while enabled.
#pragma once

#include <functional>
#include <memory>

namespace plat {

class Timer {
  public:
    // A coarse timer may fire up to a twentieth of its interval early or late, so that the
    // system can wake for several timers at once; a precise one fires on the millisecond.
    enum class Accuracy { Coarse, Precise };

    Timer(int intervalMs = 1000, bool enabled = true, Accuracy accuracy = Accuracy::Coarse);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    Accuracy GetAccuracy() const { return accuracy_; }
    // Milliseconds until the next time-out; -1 while disabled.
    int RemainingMs() const;
    std::function<void()> OnTimer;
    // Runs the handler once now (tests drive timers this way).
    void Fire();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int interval_;
    bool enabled_;
    Accuracy accuracy_;
};

}  // namespace plat
