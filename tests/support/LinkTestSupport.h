// Helpers of the link tests: a clean link state, a simulated radiometer on a COM port, and waiting
// for the link's threads while the main thread keeps serving them. They use the instrument alone;
// a test program above it installs the windows' part (the program's windows made, and the link's
// windows and the main window's timers put back) through Window_Hooks().
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "link/LinkClock.h"
#include "link/Radiometer.h"
#include "sim/RadiometerSim.h"

namespace linktest {

// What a test program with windows adds to the link tests' steps; empty in a program of the
// instrument alone.
struct Link_Window_Hooks {
    std::function<void()> Make_Windows;                 // before a link test's reset
    std::function<void()> Before_Ring_Drain;            // a reset: before the utility rings run out
    std::function<void()> Put_Back;                     // a reset: the windows and the main window's timers
    std::function<void()> Start_Master_Threads;         // as the main window starts them
    std::function<void()> Stop_Pulse;                   // the main window's measurement timer stopped
    std::function<std::string()> Error_Window_Routine;  // the routine the error window names
};
Link_Window_Hooks& Window_Hooks();

// Runs the main thread's work until pred holds or timeoutMs passed; pred's last value. The
// default bounds only a test that fails: a busy machine may take long for what it waits for.
bool PumpUntil(const std::function<bool()>& pred, int timeoutMs = 30000);
// Waits until no port-scan, connection or post-connection thread runs.
bool WaitForLinkThreads(int timeoutMs = 60000);
// Puts RAD, ETHCOM (and, with windows, the link windows) back into the state of a fresh start.
void ResetLink();
// The link's clock in the tests: simulated time, paced by the simulated instruments. It stands
// while an instrument works, however long the machine takes for it, and jumps over the rest of
// a wait once every instrument waits for the host: a time-out then means that the instrument had
// nothing more to say, never that the machine was busy, and it costs no real time. Each thread
// of the link has a time of its own, so that one thread's time-out does not move another's. The
// simulated instruments wait for the link in the same way: their time-outs pass only once the
// link has given up a wait of its own (see sim::SetHostGiveUpCount).
class PacedClock : public LinkClock {
  public:
    std::int64_t Now_ms() override;
    bool Wait(int ms, const std::function<bool(int)>& wait) override;
    // Starts every thread's time anew at startMs.
    void Restart(std::int64_t startMs = 0);
    // The time jumped over so far, by all threads.
    std::int64_t Jumped_ms() const { return jumped_.load(); }
    // The waits that ended without what they waited for, by all threads, since the program began.
    std::int64_t Give_Ups() const { return giveUps_.load(); }

  private:
    std::int64_t& Own();
    std::mutex mutex_;
    std::int64_t start_ = 0;
    std::map<std::thread::id, std::int64_t> passed_;
    std::atomic<std::int64_t> jumped_{0};
    std::atomic<std::int64_t> giveUps_{0};
};
// The clock ResetLink gives the link.
PacedClock& TestClock();
// Payloads of the commands the instrument received with the letters.
std::vector<sim::Bytes> Received(sim::RadiometerSim& s, const std::string& letters);

// A test with a clean link (and the program's windows, in a program with windows).
class LinkTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A radiometer simulated on COM<port> whose port is open as slot ms of RAD, as after a scan
// (with the scan's handshake time-out).
class OpenLink : public LinkTest {
  protected:
    void Attach(int ms, sim::LineMode mode, int model = 3, int port = 7);
    std::unique_ptr<sim::RadiometerSim> sim;
};

}  // namespace linktest
