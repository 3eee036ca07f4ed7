// Helpers of the link tests: the program's windows, a clean link state, a simulated radiometer
// on a COM port, and waiting for the link's threads while the main thread keeps serving them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "link/Radiometer.h"
#include "sim/RadiometerSim.h"

namespace linktest {

// Runs the main thread's work until pred holds or timeoutMs passed; pred's last value.
bool PumpUntil(const std::function<bool()>& pred, int timeoutMs = 5000);
// Waits until no port-scan, connection or post-connection thread runs.
bool WaitForLinkThreads(int timeoutMs = 10000);
// Puts RAD, ETHCOM and the link windows back into the state of a fresh start.
void ResetLink();
// A one-second clock that ticks every 20 ms, so that the poll budget is measured in 60 ms.
std::time_t FastClock(std::time_t*);
// Polls of a modem line that take about ms milliseconds on this host (for six-wire budgets).
std::int32_t PollsFor(int ms);
// Payloads of the commands the instrument received with the letters.
std::vector<sim::Bytes> Received(sim::RadiometerSim& s, const std::string& letters);

// A test with the program's windows and a clean link.
class LinkTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A radiometer simulated on COM<port> whose port is open as slot ms of RAD, as after a scan.
class OpenLink : public LinkTest {
  protected:
    void Attach(int ms, sim::LineMode mode, int model = 3, int port = 7);
    std::unique_ptr<sim::RadiometerSim> sim;
};

}  // namespace linktest
