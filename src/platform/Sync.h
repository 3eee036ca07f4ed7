// Synchronisation primitives: events with manual or automatic reset, recursive critical
// sections with a scope guard, and sleeping.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace plat {

constexpr std::uint32_t Infinite = 0xFFFFFFFFu;

enum class WaitResult { Signaled, Timeout };

// An event object. A manual-reset event stays signalled until Reset; an auto-reset event
// releases one waiter and resets itself. Setting an event nobody waits on, and a wait that finds
// it set, cost no system call; a wait that sleeps costs one, and so does waking it (a lock and
// condition would cost one more: the woken waiter takes the lock back as if it were contended,
// and hands it on with a system call when it lets it go).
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
    // Takes the signal as a waiter that finds it: an auto-reset event resets.
    bool Take();

    const bool manualReset_;
    std::atomic<std::uint32_t> signaled_;  // the word the sleepers wait on: 1 while signalled
    std::atomic<std::uint32_t> sleepers_{0};
};

// A signal given once to one waiter, who may destroy it as soon as Wait returns: Signal touches
// nothing of it after the moment the waiter can see it (a hand-over whose waiter keeps it on its
// stack). Costs the signaller a system call only when the waiter sleeps already.
class DoneSignal {
  public:
    DoneSignal() = default;
    DoneSignal(const DoneSignal&) = delete;
    DoneSignal& operator=(const DoneSignal&) = delete;

    void Signal();
    void Wait();

  private:
    std::atomic<std::uint32_t> state_{0};  // 0 not yet, 1 given, 2 the waiter sleeps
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
