#include "viewers/frame/SliceWorkers.h"

#include <chrono>

namespace viewer {

namespace {

// A rouse covers the checks and opening of a file before its drawing; the waits within a run
// cover a slice's work being uneven.
constexpr std::int64_t Roused_Ns = 5'000'000, Waiting_Awake_Ns = 2'000'000;

std::int64_t Now_Ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits awake until done() or the deadline until() gives has passed; true when done. It gives
// way to other threads now and then, where more threads than cores wait.
template <class Done, class Until>
bool Wait_Awake(Done done, Until until) {
    for (unsigned i = 0;; ++i) {
        if (done()) return true;
        if (i % 16 == 0) {
            if (Now_Ns() >= until()) return done();
            if (i > 0) std::this_thread::yield();
        }
        for (int k = 0; k < 16; ++k) Pause();
    }
}

// Waits until done(value) for the atomic's value: awake for a few milliseconds, then asleep on
// the atomic, which whoever makes it done changes and notifies.
template <class Done>
void Await(const std::atomic<std::uint32_t>& a, Done done) {
    const auto now = [&] { return done(a.load(std::memory_order_acquire)); };
    const std::int64_t until = Now_Ns() + Waiting_Awake_Ns;
    if (Wait_Awake(now, [&] { return until; })) return;
    for (std::uint32_t seen; !done(seen = a.load(std::memory_order_acquire));)
        a.wait(seen, std::memory_order_acquire);
}

std::uint64_t Task(std::uint64_t round, std::size_t parts) {
    return round << 32 | static_cast<std::uint32_t>(parts);
}

}  // namespace

Slice_Workers& Slice_Workers::Shared() {
    static Slice_Workers workers;
    return workers;
}

Slice_Workers::~Slice_Workers() {
    stop_.store(true);
    Signal();
    for (std::thread& t : threads_) t.join();
}

void Slice_Workers::Signal() {
    signal_.fetch_add(1, std::memory_order_release);
    signal_.notify_all();
}

void Slice_Workers::Warm(int parts) {
    std::lock_guard lock(m_);
    while (static_cast<int>(threads_.size()) + 1 < parts)
        threads_.emplace_back(&Slice_Workers::Serve, this, threads_.size() + 1);
}

void Slice_Workers::Rouse(int parts) {
    if (parts < 2) return;
    Warm(parts);
    roused_.store(static_cast<std::size_t>(parts), std::memory_order_relaxed);
    awakeUntil_.store(Now_Ns() + Roused_Ns, std::memory_order_relaxed);
    Signal();
}

int Slice_Workers::Threads() const {
    std::lock_guard lock(m_);
    return static_cast<int>(threads_.size());
}

void Slice_Workers::Run(int parts, const std::function<void(std::size_t)>& work) {
    if (parts < 1) return;
    std::lock_guard one(run_);
    Warm(parts);
    work_ = &work;
    running_.store(static_cast<std::uint32_t>(parts - 1), std::memory_order_relaxed);
    const std::uint64_t round = (task_.load(std::memory_order_relaxed) >> 32) + 1;
    task_.store(Task(round, static_cast<std::size_t>(parts)), std::memory_order_release);
    if (parts > 1) Signal();
    work(0);
    Await(running_, [](std::uint32_t left) { return left == 0; });
    // The threads sleep again until the next rouse or run.
    awakeUntil_.store(0, std::memory_order_relaxed);
    work_ = nullptr;
}

void Slice_Workers::Serve(std::size_t part) {
    std::uint64_t seen = 0;  // the number of the last run this thread has looked at
    for (;;) {
        const std::uint32_t signal = signal_.load(std::memory_order_acquire);
        const auto ready = [&] {
            return stop_.load(std::memory_order_relaxed) ||
                   task_.load(std::memory_order_acquire) >> 32 != seen;
        };
        const auto until = [&] {
            return part < roused_.load(std::memory_order_relaxed)
                       ? awakeUntil_.load(std::memory_order_relaxed)
                       : std::int64_t{0};
        };
        if (!Wait_Awake(ready, until)) {
            signal_.wait(signal, std::memory_order_acquire);
            continue;
        }
        if (stop_.load()) return;
        const std::uint64_t task = task_.load(std::memory_order_acquire);
        seen = task >> 32;
        if (part >= static_cast<std::uint32_t>(task)) continue;
        (*work_)(part);
        if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) running_.notify_one();
    }
}

void Slice_Meeting::Arrive_And_Wait() {
    if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        if (task_) task_();
        met_.store(1, std::memory_order_release);
        met_.notify_all();
        return;
    }
    Await(met_, [](std::uint32_t met) { return met != 0; });
}

}  // namespace viewer
