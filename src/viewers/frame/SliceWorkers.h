// The threads the viewers draw their slices on, kept between drawings: a day drawn in slices
// would otherwise start (and end) a thread per slice for every picture, which costs about as much
// as reading a quarter of the day. They are started at the first drawing that asks for them (or
// when a viewer warms them as its window shows) and wait, asleep, for the next one.
#pragma once

#include <condition_variable>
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
    // work(0) .. work(parts - 1) side by side, work(0) on the calling thread; returns once all
    // have returned. One run at a time: a second caller waits for the first to end.
    void Run(int parts, const std::function<void(std::size_t)>& work);
    int Threads() const;

  private:
    void Serve(std::size_t part);
    mutable std::mutex m_;
    std::mutex run_;  // one run at a time
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;  // thread i runs part i + 1
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t parts_ = 0;
    std::uint64_t round_ = 0;
    std::size_t running_ = 0;
    bool stop_ = false;
};

}  // namespace viewer
