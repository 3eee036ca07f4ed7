#include "platform/Sync.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <thread>

namespace plat {

namespace {

// The kernel's wait on a word: sleeps while *word == expected, at most timeout (null: for ever).
// Returns early on a wake, a signal or a word that differs already; the callers look again.
void Futex_Wait(std::atomic<std::uint32_t>& word, std::uint32_t expected, const struct timespec* timeout) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, expected, timeout,
            nullptr, 0);
}

void Futex_Wake(std::atomic<std::uint32_t>& word, int count) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, count, nullptr, nullptr,
            0);
}

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the kernel waits on the atomic word itself");

}  // namespace

Event::Event(bool manualReset, bool initialState)
    : manualReset_(manualReset), signaled_(initialState ? 1u : 0u) {}

void Event::Set() {
    // The store comes before the look at the sleepers, and a sleeper counts itself before it
    // looks at the signal (both sequentially consistent): either the setter sees the sleeper and
    // wakes it, or the sleeper sees the signal and does not sleep (the kernel compares the word
    // again as it puts the sleeper to sleep).
    signaled_.store(1);
    if (sleepers_.load() != 0) Futex_Wake(signaled_, manualReset_ ? INT_MAX : 1);
}

void Event::Reset() {
    signaled_.store(0);
}

bool Event::Take() {
    if (manualReset_) return signaled_.load() != 0;
    std::uint32_t set = 1;
    return signaled_.compare_exchange_strong(set, 0);
}

WaitResult Event::Wait(std::uint32_t ms) {
    if (Take()) return WaitResult::Signaled;
    using Clock = std::chrono::steady_clock;
    const bool forever = ms == Infinite;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(forever ? 0 : ms);
    for (;;) {
        struct timespec left {};
        if (!forever) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(end - Clock::now()).count();
            if (ns <= 0) return Take() ? WaitResult::Signaled : WaitResult::Timeout;
            left.tv_sec = static_cast<time_t>(ns / 1000000000);
            left.tv_nsec = static_cast<long>(ns % 1000000000);
        }
        sleepers_.fetch_add(1);
        if (Take()) {
            sleepers_.fetch_sub(1);
            return WaitResult::Signaled;
        }
        // Another waiter may have taken an auto-reset signal between the wake and this look: the
        // word is 0 again and the wait goes on.
        Futex_Wait(signaled_, 0, forever ? nullptr : &left);
        sleepers_.fetch_sub(1);
        if (Take()) return WaitResult::Signaled;
    }
}

bool Event::IsSet() const {
    return signaled_.load() != 0;
}

void DoneSignal::Signal() {
    // The exchange is the last touch of the object; the wake names only its address.
    std::uint32_t* const word = reinterpret_cast<std::uint32_t*>(&state_);
    if (state_.exchange(1) == 2) syscall(SYS_futex, word, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

void DoneSignal::Wait() {
    std::uint32_t seen = 0;
    if (!state_.compare_exchange_strong(seen, 2)) return;  // given already
    // A wake meant for an earlier object at this address only makes the loop look again.
    while (state_.load() != 1) Futex_Wait(state_, 2, nullptr);
}

void Sleep(std::uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t TickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace plat
