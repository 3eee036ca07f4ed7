// Exchanges over the network against the simulated radiometer PC on a loopback port: the utility
// thread's exchanges read their replies before they go on, a reply cut short changes nothing, and
// the pair's slave takes its move and reports its readiness.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/TSlaveComs.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TcpTestSupport.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using sim::Bytes;
using tcptest::Idle;

constexpr std::int32_t kUserCode = 0x04030201;

class TcpExchanges : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;  // the radiometer is reached by its PC only
        link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
        ETHCOM.User_Code = kUserCode;
        // The absolute calibration window's settings, as the application fills them when the
        // start runs (with none, the network start has nothing to send).
        events->Fill = [](Parameter_Set set, int) {
            if (set == Parameter_Set::Abs_Cal)
                RAD.AbsCal_Params = {true, 1, 30, 1, 0, false, "", false, "950"};
        };
        ASSERT_TRUE(link->Start());
    }
    void TearDown() override {
        link.reset();
        RAD.AbsCal_Params = {};
        AcquisitionTest::TearDown();
    }

  public:
    sim::TcpServer& Server() { return link->server; }
    sim::DiagnosticsState& State() { return Inst().Diag; }
    // The parameters of the last request with the code (after the code and the access value).
    Bytes Sent(std::uint8_t code) {
        const Bytes r = Server().Last(code);
        return r.size() < 5 ? Bytes{} : Bytes(r.begin() + 5, r.end());
    }
    // Runs a command routine and waits until the link has carried out what it posted and the
    // main thread has shown what the reply brought.
    bool Do(const std::function<void()>& routine) {
        routine();
        const bool idle = Idle();
        plat::Application::Instance().ProcessMessages();
        return idle;
    }
    // What the link showed, from the start of the test on.
    testsupport::Recording_Instrument_Events events;
    std::unique_ptr<tcptest::TcpLink> link;
};

// The utility thread's exchanges wait for their reply and go on as after a serial one.
TEST_F(TcpExchanges, UtilityExchangesReadTheirRepliesBeforeTheyGoOn) {
    RAD.Radiometer_Time[0] = 0;
    ASSERT_TRUE(Run(1) && Idle());  // the radiometer time (79)
    EXPECT_NE(RAD.Radiometer_Time[0], 0);

    // The stored calibration record (64): the window's tables are filled from it.
    std::fill(std::begin(RAD.Cal_Gain[0]), std::end(RAD.Cal_Gain[0]), 0.0f);
    ASSERT_TRUE(Run(26) && Idle());
    EXPECT_EQ(Server().Codes().back(), 64);
    EXPECT_NE(RAD.Cal_Gain[0][0], 0.0f);

    // The sky-tip period (68): the period, the four criteria and the daytime flag.
    ETHCOM.TCP_Param1 = 0;
    RAD.Post_Utility_Command(25, 0);
    ASSERT_TRUE(PumpUntil([this] { return !Sent(68).empty(); }));
    EXPECT_EQ(Sent(68).size(), 21u);
}

// A reply cut in half is refused whole: nothing of it is taken, nor older buffer contents.
TEST_F(TcpExchanges, ACutReplyChangesNothing) {
    const struct {
        const char* name;
        std::uint8_t code;
        std::function<void()> routine;
        std::function<bool()> unchanged;
    } cases[] = {
        {"sensor calibration", 47, [] { RAD.get_sensor_calibration(0); },
         [] { return RAD.Sensor_Calibration_Received[0].PressureG == -1.0f; }},
        {"absolute calibration start", 60, [] { RAD.Start_AC(0); },
         [] { return RAD.AbsCal_LN_Temperature == -1.0f && RAD.Elevation_Angle[0] == -1.0f; }},
        {"monitoring", 49, [] { EXPECT_FALSE(RAD.Diagnostics_Monitoring(0)); },
         [] { return RAD.Pressure[0] == -1.0f; }},
    };
    // A full reply of each first, so that the reply buffer holds what a careless reader would take.
    ASSERT_TRUE(Do([] { RAD.get_sensor_calibration(0); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RAD.Sensor_Calibration_Received[0].PressureG = -1.0f;
        RAD.AbsCal_LN_Temperature = RAD.Elevation_Angle[0] = RAD.Pressure[0] = -1.0f;
        Server().WithFaults([](sim::TcpFaults& f) { f.CutReplies = 1; });
        ASSERT_TRUE(Do(c.routine));
        EXPECT_TRUE(c.unchanged());
        EXPECT_EQ(ETHCOM.Last_Reply_Code[0].load(), -1);
        EXPECT_NE(events->Status_Text_Of(Status_Bar::Network, 0).find("Reply incomplete!"),
                  std::string::npos);
    }
}

// The pair's exchanges on the slave's link: the axis move carries the angles x 50 (truncated),
// the readiness is awaited and taken from the reply.
TEST_F(TcpExchanges, ThePairsSlaveTakesItsMoveAndReportsItsReadiness) {
    tcptest::TcpLink slave(Inst(), sim->Log());
    ASSERT_TRUE(slave.Start(1));
    std::string routine;
    std::vector<std::uint8_t> move{'V', '4'};
    payload::Put_Angle(move, 45.5f, 50.0);
    payload::Put_Angle(move, -0.01f, 50.0);
    ASSERT_TRUE(Pair_Command(1, move, 84, "TSlaveComs::Move_Slave_Axis", routine));
    ASSERT_TRUE(Idle(1));
    EXPECT_EQ(slave.server.Last(84), (Bytes{84, 0x01, 0x02, 0x03, 0x04, 0xE3, 0x08, 0x00, 0x00}));
    EXPECT_EQ(Inst().Meas.SlaveTargetElevation, 2275);
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.Ready = 7;
    }
    std::uint8_t ready = 0;
    ASSERT_TRUE(Pair_Command(1, {'V', '5'}, 86, "TMeasMS::Get_Slave_Readyness", routine, &ready));
    EXPECT_EQ(ready, 7);
}

}  // namespace
