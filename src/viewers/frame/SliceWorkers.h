// The threads the viewers draw their slices on, kept between drawings: a day drawn in slices
// would otherwise start (and end) a thread per slice for every picture, which costs about as much
// as reading a quarter of the day. They are started at the first drawing that asks for them (or
// when a viewer warms them as its window shows) and wait, asleep, for the next one.
//
// A thread woken from its sleep takes a tenth of a millisecond and more to run on a virtual
// machine, as long as a third of the picture itself: a viewer about to draw rouses the threads
// first, so that they wake while it checks and opens the file, and they then wait awake (for a few
// milliseconds at most) for the run. Within a run, the parts that wait for each other (at a
// meeting, or the caller for the last part) wait awake too, for a bounded time, and then sleep.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace viewer {

class Slice_Workers {
  public:
    static Slice_Workers& Shared();
    Slice_Workers() = default;
    ~Slice_Workers();  // ends and joins the threads
    Slice_Workers(const Slice_Workers&) = delete;
    Slice_Workers& operator=(const Slice_Workers&) = delete;

    // Threads enough for parts run side by side (the caller's own among them).
    void Warm(int parts);
    // Has the threads for parts wake now and wait awake for the next run for a few milliseconds;
    // a run that comes later wakes them itself.
    void Rouse(int parts);
    // work(0) .. work(parts - 1) side by side, work(0) on the calling thread; returns once all
    // have returned. One run at a time: a second caller waits for the first to end.
    void Run(int parts, const std::function<void(std::size_t)>& work);
    int Threads() const;

  private:
    void Serve(std::size_t part);
    void Signal();
    mutable std::mutex m_;              // the threads
    std::mutex run_;                    // one run at a time
    std::vector<std::thread> threads_;  // thread i runs part i + 1
    const std::function<void(std::size_t)>* work_ = nullptr;
    // The run's number in the high half, its parts in the low one: a thread left out of a run
    // reads both at once, while the next run may already be set up.
    std::atomic<std::uint64_t> task_{0};
    std::atomic<std::uint32_t> signal_{0};     // changes at every rouse, run and stop
    std::atomic<std::int64_t> awakeUntil_{0};  // steady-clock nanoseconds; 0 once a run has ended
    std::atomic<std::size_t> roused_{0};       // the parts the last rouse was for
    std::atomic<std::uint32_t> running_{0};    // the parts of the run still at work, the caller's aside
    std::atomic<bool> stop_{false};
};

// The parts of one run meeting once: each waits until all have come; the last to come runs the
// meeting's task first.
class Slice_Meeting {
  public:
    Slice_Meeting(int parts, std::function<void()> task) : left_(parts), task_(std::move(task)) {}
    void Arrive_And_Wait();

  private:
    std::atomic<int> left_;
    std::atomic<std::uint32_t> met_{0};
    std::function<void()> task_;
};

}  // namespace viewer
