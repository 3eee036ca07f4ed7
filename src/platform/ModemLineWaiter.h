// Waits for the modem-status lines of a serial device to change, as the driver reports it
// (TIOCMIWAIT), so that a six-wire handshake sleeps until its line moves instead of reading the
// lines once a millisecond. The driver's wait has no time-out, so one thread per port sits in it
// and counts the changes; a caller waits on that count with its own time-out. A driver that
// refuses the wait, or accepts it and then never reports a change the lines show, leaves the
// caller on the millisecond poll.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace plat {

class ModemLineWaiter {
  public:
    explicit ModemLineWaiter(int fd);
    ~ModemLineWaiter();
    ModemLineWaiter(const ModemLineWaiter&) = delete;
    ModemLineWaiter& operator=(const ModemLineWaiter&) = delete;

    // The changes the driver has reported so far; taken before the lines are read, so that a
    // change after the reading ends the wait that follows.
    std::uint64_t Changes();
    // Blocks until the driver reports a change beyond seen or ms have passed; false without one.
    bool WaitBeyond(std::uint64_t seen, int ms);
    // Whether the driver's reports can be waited on; false means the caller polls.
    bool Usable() const { return usable_.load(); }
    // The caller found the lines changed although no report came in a whole wait.
    void NoteMissedChange();

  private:
    void Run();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t changes_ = 0;
    int missed_ = 0;
    std::atomic<bool> usable_{true};
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    std::thread thread_;
};

}  // namespace plat
