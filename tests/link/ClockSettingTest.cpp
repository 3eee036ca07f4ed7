// Setting a radiometer's clock: the time goes out as read once the slot's line is taken, so that
// an exchange ahead of it on the line (a whole time-out, at worst) cannot make it stale; both
// senders of "C6", the connection results and the utility worker.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <string>

#include "link/LinkTestSupport.h"
#include "link/TCollectResults.h"
#include "sim/SimFrame.h"

namespace {

using linktest::OpenLink;
using linktest::PumpUntil;

// The link's clock as the tests run it, whose calendar time notes whether the master's line was
// taken when it was read, as another thread finds the line.
class Line_Watching_Clock : public linktest::PacedClock {
  public:
    plat::DateTimeParts Utc_Now() override {
        const bool free = std::async(std::launch::async, [] {
                              if (!RAD.csSerial[0].TryEnter()) return false;
                              RAD.csSerial[0].Leave();
                              return true;
                          }).get();
        lineTakenAtRead = !free;
        ++reads;
        plat::DateTimeParts t;
        t.Year = 2024;
        t.Month = 2;
        t.Day = 29;
        t.Hour = 23;
        t.Minute = 59;
        t.Second = 58;
        return t;
    }
    std::atomic<bool> lineTakenAtRead{false};
    std::atomic<int> reads{0};
};

class ClockSetting : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Link_Clock = &clock;
    }
    void TearDown() override {
        RAD.Link_Clock = &linktest::TestClock();
        OpenLink::TearDown();
    }
    Line_Watching_Clock clock;
};

TEST_F(ClockSetting, TheTimeIsReadWithTheLineTaken) {
    const struct {
        const char* sender;
        std::function<void()> send;
    } cases[] = {
        {"connection results", [] { EXPECT_EQ(TCollectResults(true).Send_UTC_Time(0), 1); }},
        {"utility worker", [] { RAD.Post_Utility_Command(5, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        {
            std::lock_guard<std::recursive_mutex> lock(sim->Inst().Mutex);
            sim->Inst().Commands.clear();
        }
        clock.reads = 0;
        c.send();
        ASSERT_TRUE(PumpUntil([this] { return sim->Inst().Received("C6").size() == 1; }));
        EXPECT_EQ(clock.reads, 1);
        EXPECT_TRUE(clock.lineTakenAtRead);
        EXPECT_EQ(sim::Hex(sim->Inst().Received("C6")[0]), "43 36 18 02 1D 17 3B 3A");
    }
}

}  // namespace
