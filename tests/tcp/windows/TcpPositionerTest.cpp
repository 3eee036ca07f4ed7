// The internal azimuth positioner and the sun scan over the network against the simulated
// radiometer PC: the diagnostics window's random movement and go-to run on the slot's azimuth
// thread (state, move, state polled until the position is reached within 0.2 degrees), a stuck
// positioner ends at the time-out, and the azimuth adjustment window's scan moves the positioner
// step by step and takes each step's sample itself; a short sample reply gives no result.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/AstroPositions.h"
#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "platform/Clock.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TcpTestSupport.h"
#include "tcp/TAziEtherCombine.h"
#include "tcp/TElevEtherCombine.h"

namespace {

using linktest::PumpUntil;
using mainwindow::Notice_Text;
using sim::Bytes;
using tcptest::Idle;

class TcpPositioner : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;  // the radiometer is reached by its PC only
        RAD.Azimuth_Positioner_Type = {1, 1};
        link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
        ASSERT_TRUE(link->Start());
    }
    void TearDown() override {
        TEtherCombine::Poll_Limit_Ms = TEtherCombine::Default_Poll_Limit_Ms;
        link.reset();
        RAD.Azimuth_Positioner_Type = {2, 2};
        AcquisitionTest::TearDown();
    }
    sim::TcpServer& Server() { return link->server; }
    // The codes the radiometer PC received since the mark.
    std::vector<int> Codes_Since(std::size_t mark) {
        const std::vector<int> c = Server().Codes();
        return std::vector<int>(c.begin() + static_cast<long>(std::min(mark, c.size())), c.end());
    }
    static float Target_Sent(const Bytes& request) {
        return request.size() >= 9 ? sim::F32(request, 5) : -1.0f;
    }
    // Waits until the slot's azimuth sequence has ended and the link is idle.
    static bool Sequence_Ended() {
        TAziEtherCombine* t = TAziEtherCombine::Of(0);
        if (!t || !PumpUntil([t] { return t->hSequenceIdle.IsSet(); })) return false;
        return Idle();
    }
    std::unique_ptr<tcptest::TcpLink> link;
};

TEST_F(TcpPositioner, TheRandomMovementReachesEachOfItsTargets) {
    Diag->RandMovBut_M.Click();
    ASSERT_TRUE(Diag->RandAzMov_M.Enabled());
    EXPECT_FALSE(Diag->AziGoToBut.Enabled());
    for (int move = 0; move < 3; ++move) {
        const std::size_t mark = Server().Codes().size();
        Diag->RandAzMov_M.OnTimer();  // the movement timer's tick
        ASSERT_TRUE(Sequence_Ended());
        // A tick while nothing moves starts the next move; its target is a whole degree.
        const float target = Target_Sent(Server().Last(37));
        EXPECT_GE(target, 0.0f);
        EXPECT_LT(target, 360.0f);
        EXPECT_EQ(target, std::floor(target));
        const std::vector<int> codes = Codes_Since(mark);
        ASSERT_GE(codes.size(), 3u);
        EXPECT_EQ(codes[0], 50);  // the state before the move
        EXPECT_EQ(codes[1], 37);
        EXPECT_EQ(codes.back(), 50);
        EXPECT_TRUE(TAziEtherCombine::Of(0)->Arrived);
        EXPECT_FLOAT_EQ(Server().Azimuth_Angle(), target);
        EXPECT_EQ(ETHCOM.Azi_Move_Done[0].load(), 1);
        EXPECT_EQ(Diag->Positioner[0].AziTarget->Text(), Sprintf("   %-.1f°", static_cast<double>(target)));
        EXPECT_EQ(Diag->AzPos_M.Caption(), Sprintf("   %-.2f°", static_cast<double>(target)));
        EXPECT_EQ(Diag->AzStatus_M.Caption(), "NOT MOVING");
        // The azimuth buttons stay off while the movement runs.
        EXPECT_FALSE(Diag->AziGoToBut.Enabled());
    }
    Diag->System[0].StopRandom->Click();
    EXPECT_TRUE(Diag->AziGoToBut.Enabled());
}

// The arrival test: within 0.2 degrees of the target with the position reached ends the wait at
// once (the state, the move, one final state); 0.25 degrees polls once more.
TEST_F(TcpPositioner, AGoToNearTheAngleLastReceivedEndsWithinItsTolerance) {
    Diag->Positioner[0].AziTarget->SetText("100.0");
    Diag->AziGoToBut.Click();
    ASSERT_TRUE(Sequence_Ended());
    ASSERT_FLOAT_EQ(Server().Azimuth_Angle(), 100.0f);
    const struct {
        float target;
        std::vector<int> codes;
    } cases[] = {{100.2f, {50, 37, 50}}, {100.45f, {50, 37, 50, 50}}};
    for (const auto& c : cases) {
        const std::size_t mark = Server().Codes().size();
        Diag->Positioner[0].AziTarget->SetText(Sprintf("%.2f", static_cast<double>(c.target)));
        Diag->AziGoToBut.Click();
        ASSERT_TRUE(Sequence_Ended());
        EXPECT_EQ(Codes_Since(mark), c.codes) << c.target;
        EXPECT_FLOAT_EQ(Target_Sent(Server().Last(37)), c.target);
        EXPECT_TRUE(Diag->AziGoToBut.Enabled());
        EXPECT_TRUE(Diag->ButStepMove.Enabled());
    }
}

// Reference, Reset and Get Status are single requests, not combined moves: each reaches the
// radiometer PC as its own code, with no move of its own, although no serial link is open (the
// reference run used to be refused then as "not connected").
TEST_F(TcpPositioner, ReferenceResetAndStatusAreEachOneRequest) {
    const struct {
        const char* name;
        plat::Button* button;
        int code;
    } cases[] = {{"Reference", Diag->Positioner[0].AziReference, 41},
                 {"Reset", &Diag->AziReset, 42},
                 {"Get Status", &Diag->AziGetStat, 38}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t mark = Server().Codes().size();
        OKMess->Hide();
        // The reference run's position watch keeps the azimuth buttons off until it has ended.
        ASSERT_TRUE(PumpUntil([&] { return c.button->Enabled(); }));
        c.button->Click();
        ASSERT_TRUE(PumpUntil([&] {
            const std::vector<int> codes = Codes_Since(mark);
            return std::find(codes.begin(), codes.end(), c.code) != codes.end();
        }));
        ASSERT_TRUE(Idle());
        const std::vector<int> codes = Codes_Since(mark);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 37), 0);
        EXPECT_FALSE(OKMess->Visible()) << OKMess->Label1.Caption();
    }
}

TEST_F(TcpPositioner, AStuckAzimuthPositionerEndsThePollAtItsTimeOut) {
    Server().WithFaults([](sim::TcpFaults& f) { f.AzimuthStuck = true; });
    TEtherCombine::Poll_Limit_Ms = 1000;
    Diag->Positioner[0].AziTarget->SetText("90.0");
    Diag->AziGoToBut.Click();
    ASSERT_TRUE(Sequence_Ended());
    EXPECT_FALSE(TAziEtherCombine::Of(0)->Arrived);
    const std::vector<int> codes = Server().Codes();
    EXPECT_GT(std::count(codes.begin(), codes.end(), 50), 3);
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Master azimuth positioner: no arrival reported within 1 s!");
    EXPECT_EQ(ETHCOM.Azi_Move_Done[0].load(), 1);
    EXPECT_TRUE(Diag->AziGoToBut.Enabled());
    // The next go-to is taken again.
    Server().WithFaults([](sim::TcpFaults& f) { f.AzimuthStuck = false; });
    Diag->AziGoToBut.Click();
    ASSERT_TRUE(Sequence_Ended());
    EXPECT_TRUE(TAziEtherCombine::Of(0)->Arrived);
}

// ---- The sun scan over the network

class TcpSunScan : public TcpPositioner {
  protected:
    static constexpr std::int64_t Held_Unix_Seconds = 1781000000;  // a June morning, Sun up in Europe
    void SetUp() override {
        TcpPositioner::SetUp();
        // The Sun's place depends on the moment: the clock is held, so that the program and the
        // test compute the same Sun however long the sweep takes and whenever the test runs.
        plat::Clock::HoldAt(Held_Unix_Seconds);
        RAD.GPS_Status[0] = 1;
        ASSERT_GT(RAD.Rec1_Channels[0], 2);
        TAzimuthAdjustment& w = *AzimuthAdjustment;
        w.Selected_MS = 0;
        w.Rec.ClearItems();
        for (int i = 0; i < RAD.Rec1_Channels[0]; ++i)
            w.Rec.AddItem(Sprintf("%-.2f GHz", static_cast<double>(RAD.Rec1_Frequencies[0][i])));
        w.Rec.SetItemIndex(2);
        w.AziScanSpan.SetItemIndex(0);  // 4 degrees: 41 steps of 0.1
        w.Sun_Elevation = 30.0f;
        w.MisAlign.SetCaption("");
        OKMess->Close();
    }
    void TearDown() override {
        RAD.GPS_Status[0] = -1;
        plat::Clock::ReleaseHold();
        TcpPositioner::TearDown();
    }
    // Places the simulated Sun where the program will compute it, starts a scan and waits for
    // its end; the positioner azimuth the sweep starts at.
    float Scan() {
        float el = 0.0f, az = 0.0f;
        Sun_Position(&el, &az);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().SunScan.SunAzimuth = az;
            Inst().SunScan.Misalignment = 0.8f;
        }
        AzimuthAdjustment->StartScan.Click();
        EXPECT_TRUE(PumpUntil([] { return AzimuthAdjustment->StartScan.Enabled(); }));
        Idle();
        return az - 2.0f < 0.0f ? az + 358.0f : az - 2.0f;
    }
};

TEST_F(TcpSunScan, EveryStepIsMovedToAndSampledAndThePeakGivesTheMisalignment) {
    const float start = Scan();
    ASSERT_EQ(AzimuthAdjustment->Scan_Steps, 41);
    // One sample per step, each where the step put the positioner.
    const std::vector<float> at = Server().Sampled_Azimuths();
    ASSERT_EQ(at.size(), 41u);
    for (std::size_t k = 0; k < at.size(); ++k)
        // The difference taken in -180..180, so that a step just below the start stays near 0.
        EXPECT_NEAR(std::fmod(at[k] - start + 540.0f, 360.0f) - 180.0f, 0.1f * static_cast<float>(k), 0.11f)
            << k;
    // Both noise diodes off before the first move.
    const std::vector<int> codes = Server().Codes();
    const auto first_move = std::find(codes.begin(), codes.end(), 37);
    EXPECT_EQ(std::count(codes.begin(), first_move, 35), 2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 35), 2);
    // The beam meets the Sun 0.8 degrees before it: the positioner turns that much clockwise.
    const std::string shown = AzimuthAdjustment->MisAlign.Caption();
    EXPECT_NE(shown.find("(turn CW)"), std::string::npos) << shown;
    EXPECT_NEAR(std::strtod(shown.c_str(), nullptr), 0.8, 0.15) << shown;
    EXPECT_GT(AzimuthAdjustment->Chart_Range, 1.0f);
    EXPECT_FALSE(OKMess->Visible());
}

TEST_F(TcpSunScan, AShortSampleReplyEndsTheScanWithoutAResult) {
    Server().WithFaults([](sim::TcpFaults& f) { f.DropCode = 118; });
    Scan();
    EXPECT_EQ(AzimuthAdjustment->MisAlign.Caption(), "");
    EXPECT_EQ(Notice_Text(),
              "The radiometer sent no valid channel values.|Scan aborted, no misalignment determined...|Scan "
              "Failed");
    EXPECT_FALSE(Server().Sampled_Azimuths().empty());
}

TEST_F(TcpSunScan, APositionerThatNeverArrivesEndsTheScanAtItsTimeOut) {
    Server().WithFaults([](sim::TcpFaults& f) { f.AzimuthStuck = true; });
    TEtherCombine::Poll_Limit_Ms = 1000;
    Scan();
    EXPECT_EQ(AzimuthAdjustment->MisAlign.Caption(), "");
    EXPECT_NE(Notice_Text().find("Scan Time-out"), std::string::npos);
    EXPECT_TRUE(Server().Sampled_Azimuths().empty());
}

// ---- What the threads show goes through the instrument's events, with the values the windows
// showed: the azimuth state (its angle text and status bits), the random move's target, the end of
// a sequence and a time-out's text on the master's status panel; the elevation axes' angles and
// moving mask, and the elevation buttons enabled again at the end. The threads write no window of
// their own.

using Recorder = testsupport::Recording_Instrument_Events;
using Shown = testsupport::Recorded_Instrument_Events::Shown;

class TcpPositionerEvents : public TcpPositioner {
  protected:
    void SetUp() override {
        TcpPositioner::SetUp();
        Diag->AzPos_M.SetCaption("");
        Diag->StepPosition_M.SetCaption("");
    }
    void TearDown() override {
        RAD.Stepper_Status = {2, 2};
        RAD.IRR_Stepper_Status = {2, 2};
        TcpPositioner::TearDown();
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
        Form1->StatusBar1.SetPanelText(0, "");  // an earlier test's time-out may stand there
        Recorder recorded;
        Server().WithFaults([&](sim::TcpFaults& f) { f.*c.fault = true; });
        ASSERT_TRUE(c.run());
        const std::string expected = Sprintf("Master %s positioner: no arrival reported within 1 s!", c.axis);
        ASSERT_TRUE(PumpUntil([&] { return recorded->Status_Text_Of(Status_Bar::Master, 0) == expected; }));
        Server().WithFaults([&](sim::TcpFaults& f) { f.*c.fault = false; });
        // The thread wrote no status bar of its own.
        EXPECT_EQ(Form1->StatusBar1.PanelText(0).find(expected), std::string::npos);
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
        // The buttons, among the client's connect animations of each exchange.
        const auto buttons = [&] {
            std::lock_guard<std::mutex> lock(recorded->Lock);
            std::vector<testsupport::Recorded_Instrument_Events::Control> found;
            for (const auto& control : recorded->Controls)
                if (control.Which == Instrument_Control::Elevation_Buttons) found.push_back(control);
            return found;
        };
        ASSERT_TRUE(PumpUntil([&] { return !buttons().empty(); }));
        {
            const auto found = buttons();
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].Index, 0);
            EXPECT_TRUE(found[0].Enabled);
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
        // No time-out on the master panel: at most the blank of the client's first direct reply,
        // which makes this PC the host client.
        const std::string master = recorded->Status_Text_Of(Status_Bar::Master, 0);
        EXPECT_TRUE(master.empty() || master == " ") << master;
        EXPECT_EQ(Diag->StepPosition_M.Caption(), "");
    }
}

}  // namespace
