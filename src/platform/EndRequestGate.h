// How the system's end signals are taken. The first one is the request to end the program in
// order. Signals that come together with it (a tool that signals the process and its group
// sends two within microseconds) are the same request, as is any signal before the orderly end
// has begun or within SameRequestMs of the first. Only a signal that comes later, while the
// orderly end runs, ends the process at once: someone who asks again after a while does not
// want to wait. The time is passed in (milliseconds of a clock that never goes back), so that
// the rules can be checked without waiting.
#pragma once

#include <atomic>
#include <cstdint>

namespace plat {

class EndRequestGate {
  public:
    enum class Decision {
        Request,      // the first: end the program in order
        SameRequest,  // part of the first: nothing more to do
        EndAtOnce     // asked again while the orderly end runs
    };
    static constexpr std::uint64_t SameRequestMs = 2000;

    // A signal that came at nowMs. Called by one thread only (the one that waits for signals).
    Decision Arrived(std::uint64_t nowMs);
    // The main thread has begun the orderly end. Callable from any thread.
    void OrderlyEndBegun() { begun_.store(true); }
    bool Begun() const { return begun_.load(); }

  private:
    std::atomic<bool> begun_{false};
    bool requested_ = false;
    std::uint64_t firstMs_ = 0;
};

}  // namespace plat
