// What the network positioner threads show goes through the instrument's events, with the values
// the windows showed: the azimuth state (its angle text and status bits), the random move's target,
// the end of a sequence and a time-out's text on the master's status panel; the elevation axes'
// angles and moving mask, and the elevation buttons enabled again at the end. The threads write no
// window of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "base/TextFormat.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TcpTestSupport.h"
#include "tcp/TAziEtherCombine.h"
#include "tcp/TElevEtherCombine.h"

namespace {

using linktest::PumpUntil;
using Recorder = testsupport::Recording_Instrument_Events;
using Shown = testsupport::Recorded_Instrument_Events::Shown;

class TcpPositionerEvents : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;  // the radiometer is reached by its PC only
        RAD.Azimuth_Positioner_Type = {1, 1};
        link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
        ASSERT_TRUE(link->Start());
        Diag->AzPos_M.SetCaption("");
        Diag->StepPosition_M.SetCaption("");
    }
    void TearDown() override {
        TEtherCombine::Poll_Limit_Ms = TEtherCombine::Default_Poll_Limit_Ms;
        link.reset();
        RAD.Azimuth_Positioner_Type = {2, 2};
        RAD.Stepper_Status = {2, 2};
        RAD.IRR_Stepper_Status = {2, 2};
        AcquisitionTest::TearDown();
    }
    // Runs the slot-0 sequence of the thread class to its end, with the main thread served.
    template <typename Combine, typename... Args>
    static bool Run_Sequence(Args... args) {
        Combine::Start_Sequence(0, args...);
        Combine* t = nullptr;
        if (!PumpUntil([&] { return (t = Combine::Of(0)) && t->hSequenceIdle.IsSet(); })) return false;
        return tcptest::Idle();
    }
    static std::vector<Shown> Views_Of(Recorder& recorded, Instrument_View view) {
        std::lock_guard<std::mutex> lock(recorded->Lock);
        std::vector<Shown> found;
        for (const Shown& s : recorded->Views)
            if (s.View == view) found.push_back(s);
        return found;
    }
    static bool Sequence_End_Shown(Recorder& recorded) {
        return PumpUntil([&] { return !Views_Of(recorded, Instrument_View::Tcp_Azimuth_Ended).empty(); });
    }
    std::unique_ptr<tcptest::TcpLink> link;
};

TEST_F(TcpPositionerEvents, AnAzimuthGoToShowsEachStateAndItsEndWithTheWindowsValues) {
    // A target 100 degrees from where the positioner stands: more than one poll on the way.
    std::atomic<int> polled{0};
    std::thread poll([&] { polled = TAziEtherCombine::Poll_State(0, true) ? 1 : -1; });
    const bool answered = PumpUntil([&] { return polled != 0; });
    poll.join();
    ASSERT_TRUE(answered);
    ASSERT_EQ(polled, 1);
    const float target = std::fmod(std::round(TcpAzimuth.Azimuth_Angle[0].load()) + 100.0f, 360.0f);
    Diag->AzPos_M.SetCaption("");
    Recorder recorded;
    ETHCOM.Combined_Azimuth_Target[0] = target;
    ASSERT_TRUE(Run_Sequence<TAziEtherCombine>(TAziEtherCombine::Go_To_Target));
    ASSERT_TRUE(Sequence_End_Shown(recorded));

    const std::vector<Shown> states = Views_Of(recorded, Instrument_View::Tcp_Azimuth_State);
    ASSERT_GE(states.size(), 2u);
    const Shown& last = states.back();
    EXPECT_EQ(last.Index, 0);
    EXPECT_EQ(last.Text, Sprintf("   %-.2f°", static_cast<double>(TcpAzimuth.Azimuth_Angle[0].load())));
    EXPECT_EQ(last.Text, Sprintf("   %-.2f°", static_cast<double>(target)));
    EXPECT_EQ(last.Bits, TcpAzimuth.Azimuth_Status_Bits[0].load());
    EXPECT_EQ(last.Bits & 1, 1);  // reached
    // Before the arrival the positioner was on its way.
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const Shown& v) { return (v.Bits & 1) == 0; }));
    // Arrived: nothing on the status panel.
    EXPECT_EQ(Views_Of(recorded, Instrument_View::Tcp_Azimuth_Ended).size(), 1u);
    EXPECT_EQ(recorded->Status_Text_Of(Status_Bar::Master, 0), "");
    // The thread itself wrote no window.
    EXPECT_EQ(Diag->AzPos_M.Caption(), "");
}

TEST_F(TcpPositionerEvents, ARandomMoveShowsTheTargetItSent) {
    Recorder recorded;
    ASSERT_TRUE(Run_Sequence<TAziEtherCombine>(TAziEtherCombine::Random_Move));
    ASSERT_TRUE(Sequence_End_Shown(recorded));
    const std::vector<Shown> targets = Views_Of(recorded, Instrument_View::Tcp_Azimuth_Target);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].Index, 0);
    EXPECT_EQ(targets[0].Text,
              Sprintf("   %-.1f°", static_cast<double>(TAziEtherCombine::Of(0)->Target.load())));
}

// A positioner that never arrives: the time-out's text on the master's panel, after the end.
TEST_F(TcpPositionerEvents, AStuckPositionerNamesItsTimeOutOnTheMasterPanel) {
    TEtherCombine::Poll_Limit_Ms = 1000;
    RAD.Stepper_Status[0] = 1;
    struct Case {
        const char* axis;
        bool sim::TcpFaults::*fault;
        bool (*run)();
    } const cases[] = {
        {"azimuth", &sim::TcpFaults::AzimuthStuck,
         [] {
             ETHCOM.Combined_Azimuth_Target[0] = 90.0f;
             return Run_Sequence<TAziEtherCombine>(TAziEtherCombine::Go_To_Target);
         }},
        {"elevation", &sim::TcpFaults::ElevationStuck,
         [] { return Run_Sequence<TElevEtherCombine>(TElevEtherCombine::Move_To_Target, 45.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        const std::string before = Form1->StatusBar1.PanelText(0);
        Recorder recorded;
        link->server.WithFaults([&](sim::TcpFaults& f) { f.*c.fault = true; });
        ASSERT_TRUE(c.run());
        const std::string expected = Sprintf("Master %s positioner: no arrival reported within 1 s!", c.axis);
        ASSERT_TRUE(PumpUntil([&] { return recorded->Status_Text_Of(Status_Bar::Master, 0) == expected; }));
        link->server.WithFaults([&](sim::TcpFaults& f) { f.*c.fault = false; });
        EXPECT_EQ(Form1->StatusBar1.PanelText(0), before);
    }
}

TEST_F(TcpPositionerEvents, AnElevationMoveShowsBothAxesAndEnablesTheButtonsAtItsEnd) {
    struct Case {
        const char* what;
        std::int32_t stepper, infrared;
        std::int32_t fitted;  // the bits of the axes the radiometer has
    } const cases[] = {
        {"stepper alone", 1, 0, 0x100},
        {"infrared stepper alone", 0, 1, 0x200},
        {"both", 1, 1, 0x300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RAD.Stepper_Status[0] = c.stepper;
        RAD.IRR_Stepper_Status[0] = c.infrared;
        Recorder recorded;
        ASSERT_TRUE(Run_Sequence<TElevEtherCombine>(TElevEtherCombine::Move_To_Target, 30.0f));
        ASSERT_TRUE(PumpUntil([&] {
            std::lock_guard<std::mutex> lock(recorded->Lock);
            return !recorded->Controls.empty();
        }));
        {
            std::lock_guard<std::mutex> lock(recorded->Lock);
            ASSERT_EQ(recorded->Controls.size(), 1u);
            EXPECT_EQ(recorded->Controls[0].Which, Instrument_Control::Elevation_Buttons);
            EXPECT_EQ(recorded->Controls[0].Index, 0);
            EXPECT_TRUE(recorded->Controls[0].Enabled);
        }
        const std::vector<Shown> states = Views_Of(recorded, Instrument_View::Tcp_Elevation_State);
        ASSERT_FALSE(states.empty());
        const Shown& last = states.back();
        EXPECT_EQ(last.Index, 0);
        EXPECT_EQ(last.Bits & 0x300, c.fitted);
        EXPECT_EQ(last.Bits & 0xff, TcpElevation.Position_Mask[0].load());
        EXPECT_EQ(last.Bits & 3, 0);  // at rest
        ASSERT_EQ(last.Numbers.size(), 2u);
        EXPECT_EQ(last.Numbers[0], RAD.Elevation_Angle[0]);
        EXPECT_EQ(last.Numbers[0], 30.0f);
        EXPECT_EQ(last.Numbers[1], TcpElevation.Elevation2_Angle[0].load());
        EXPECT_EQ(recorded->Status_Text_Of(Status_Bar::Master, 0), "");
        EXPECT_EQ(Diag->StepPosition_M.Caption(), "");
    }
}

}  // namespace
