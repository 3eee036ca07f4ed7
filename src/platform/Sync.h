// Synchronisation primitives: events with manual or automatic reset, recursive critical
// sections with a scope guard, and sleeping.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace plat {

constexpr std::uint32_t Infinite = 0xFFFFFFFFu;

enum class WaitResult { Signaled, Timeout };

// An event object. A manual-reset event stays signalled until Reset; an auto-reset event
// releases one waiter and resets itself.
class Event {
  public:
    Event(bool manualReset, bool initialState);
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();
    // Waits up to ms milliseconds (Infinite: for ever).
    WaitResult Wait(std::uint32_t ms = Infinite);
    // True while signalled; does not consume an auto-reset signal.
    bool IsSet() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable cond_;
    bool manualReset_;
    bool signaled_;
};

// A recursive lock: the owning thread may enter again.
class CriticalSection {
  public:
    void Enter() { mutex_.lock(); }
    void Leave() { mutex_.unlock(); }
    bool TryEnter() { return mutex_.try_lock(); }

  private:
    std::recursive_mutex mutex_;
};

// Holds a critical section for the life of the scope.
class Lock {
  public:
    explicit Lock(CriticalSection& cs) : cs_(cs) { cs_.Enter(); }
    ~Lock() { cs_.Leave(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    CriticalSection& cs_;
};

void Sleep(std::uint32_t ms);

// Milliseconds of a monotonic clock, for time-outs and intervals.
std::uint64_t TickCount();

}  // namespace plat
