// Calibration, diagnostics, configuration, GPS and positioner exchanges over the network against
// the simulated radiometer PC on a loopback port, through the windows: the command routines post
// their code with the parameters of the windows' fields and read the reply with the serial
// reader, so each exchange is checked by the bytes the radiometer PC received and the values the
// windows show; an elevation move polls until arrival and a stuck axis ends at the time-out; a
// secret change without the secret held is refused in the password dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/TSlaveComs.h"
#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "link/windows/TEthernetPW.h"
#include "shell/TForm1.h"
#include "sim/SimFrame.h"
#include "support/ProgramWindows.h"
#include "support/TcpTestSupport.h"
#include "tcp/TElevEtherCombine.h"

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
        // A calibration start begins the window's spooler poll, whose requests would go out
        // between the later exchanges whenever they take longer than its interval: held at
        // interval 0 it stays enabled, as the start leaves it, but never fires on its own.
        pollInterval = AbsCal->MAAbsCalTimer.Interval();
        AbsCal->MAAbsCalTimer.SetInterval(0);
        ASSERT_TRUE(link->Start());
    }
    void TearDown() override {
        link.reset();
        AbsCal->MAAbsCalTimer.SetEnabled(false);
        AbsCal->MAAbsCalTimer.SetInterval(pollInterval);
        AcquisitionTest::TearDown();
    }
    int pollInterval = 0;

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
    std::unique_ptr<tcptest::TcpLink> link;
};

struct Case {
    const char* name;
    std::uint8_t code;
    std::function<void()> routine;
    std::function<void(TcpExchanges&)> check;
};

// One exchange of each family, its request as the radiometer PC read it and the values taken.
TEST_F(TcpExchanges, EachFamilyRoundTripsItsValues) {
    const Case cases[] = {
        {"absolute calibration start", 60,
         [] {
             AbsCal->AbsCal_Quadrant = 1;
             AbsCal->AbsCal_Integration_Time = 30;
             AbsCal->AbsCal_Use_Rec1 = 1;
             AbsCal->AbsCal_Use_Rec2 = 0;
             AbsCal->AutoPress.SetChecked(false);
             AbsCal->PressureValue.SetText("950");
             RAD.Start_AC(0);
         },
         [](TcpExchanges& t) {
             EXPECT_EQ(t.State().AbsCal.Quadrant, 1);
             EXPECT_EQ(t.State().AbsCal.IntegrationTime, 30);
             EXPECT_EQ(t.State().AbsCal.PressureRaw, 47500);
             EXPECT_FLOAT_EQ(RAD.AbsCal_LN_Temperature, 77.2f);
             EXPECT_FLOAT_EQ(RAD.Elevation_Angle[0], -90.0f);
             EXPECT_EQ(AbsCal->ACLNTemp.Caption(), "77.2 K");
             EXPECT_TRUE(AbsCal->MAAbsCalTimer.Enabled());  // the spooler poll begins
         }},
        {"sensor calibration", 47, [] { RAD.get_sensor_calibration(0); },
         [](TcpExchanges&) {
             EXPECT_EQ(Diag->Received_Calibration[0].Version, 1);
             EXPECT_FLOAT_EQ(Diag->Received_Calibration[0].PressureG, 227.0f);
             EXPECT_FLOAT_EQ(Diag->Received_Calibration[0].IRR2G, 17.0f);
         }},
        {"diagnostics monitoring", 49, [] { EXPECT_TRUE(RAD.Diagnostics_Monitoring(0)); },
         [](TcpExchanges& t) {
             EXPECT_FLOAT_EQ(RAD.Rec1_Detector_Voltages[0][0], sim::Detector_Raw(t.State(), 1, 0) * 0.0001f);
             EXPECT_GT(RAD.Pressure[0], 0.0f);
         }},
        {"Dicke switch U1", 108,
         [] {
             Diag->Dicke_Setting[0][0] = 1;
             RAD.send_Dicke_U1(0);
         },
         [](TcpExchanges& t) {
             EXPECT_EQ(t.Sent(108), Bytes{1});
             EXPECT_EQ(t.State().NoiseSwitching[0], 1);
         }},
        {"recovery state", 113,
         [] {
             Diag->RecoveryStatus.SetCaption("");
             RAD.get_Recovery(0);
         },
         [](TcpExchanges&) { EXPECT_EQ(Diag->Recovery_State[0], 1); }},
        {"GPS position", 117, [] { RAD.get_GPS_Position(0); },
         [](TcpExchanges&) {
             EXPECT_NE(Diag->GPSPos.Caption().find("N"), std::string::npos);
             EXPECT_NE(Diag->GPSPos.Caption().find("W"), std::string::npos);
         }},
        {"radiometer configuration", 48,
         [] {
             for (int b = 0; b < 22; ++b) Diag->SystemSettings[0][b]->SetItemIndex(0);
             Diag->SystemSettings[0][11]->SetItemIndex(2);  // " 30" ms
             Diag->SystemSettings[0][17]->SetItemIndex(1);  // " 20%"
             Diag->SystemSettings[0][18]->SetItemIndex(2);  // " 3"
             RAD.send_radiometer_configuration(0);
         },
         [](TcpExchanges& t) {
             const Bytes sent = t.Sent(48);
             ASSERT_EQ(sent.size(), 22u);
             EXPECT_EQ(sent[11], 30);
             EXPECT_EQ(sent[17], 20);
             EXPECT_EQ(sent[18], 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = Server().Codes().size();
        ASSERT_TRUE(Do(c.routine));
        const std::vector<int> codes = Server().Codes();
        ASSERT_GT(codes.size(), before);
        EXPECT_EQ(codes.back(), c.code);
        EXPECT_EQ(ETHCOM.Last_Reply_Code[0].load(), c.code);
        c.check(*this);
    }
}

// The elevation stepper over the network: the target, then the state polled until it rests.
TEST_F(TcpExchanges, AnElevationMovePollsUntilTheAxisRests) {
    RAD.Stepper_Status[0] = 2;
    Diag->Enable_Elevation_Buttons(0, false);
    TElevEtherCombine::Start_Sequence(0, TElevEtherCombine::Move_To_Target, 45.5f);
    TElevEtherCombine* t = TElevEtherCombine::Of(0);
    ASSERT_TRUE(t);
    ASSERT_TRUE(PumpUntil([t] { return t->hSequenceIdle.IsSet(); }));
    ASSERT_TRUE(Idle());
    plat::Application::Instance().ProcessMessages();
    EXPECT_TRUE(t->Arrived);
    Bytes target(4);
    const float sent = 45.5f;
    std::memcpy(target.data(), &sent, 4);
    EXPECT_EQ(Sent(52), target);
    const std::vector<int> codes = Server().Codes();
    EXPECT_EQ(codes.front(), 52);
    EXPECT_GE(std::count(codes.begin(), codes.end(), 51), 3);  // moving, moving, at rest, final
    EXPECT_FLOAT_EQ(RAD.Elevation_Angle[0], 45.5f);
    EXPECT_EQ(Diag->StepStat_M.Caption(), "NOT MOVING");
    EXPECT_EQ(Diag->StepPosition_M.Caption(), "   45.50°");
    EXPECT_TRUE(Diag->ButStepMove.Enabled());
}

TEST_F(TcpExchanges, AStuckElevationAxisEndsThePollAtItsTimeOut) {
    Server().WithFaults([](sim::TcpFaults& f) { f.ElevationStuck = true; });
    TElevEtherCombine::Poll_Limit_Ms = 1000;
    TElevEtherCombine::Start_Sequence(0, TElevEtherCombine::Reference_Run, 0.0f);
    TElevEtherCombine* t = TElevEtherCombine::Of(0);
    ASSERT_TRUE(t);
    ASSERT_TRUE(PumpUntil([t] { return t->hSequenceIdle.IsSet(); }));
    ASSERT_TRUE(Idle());
    plat::Application::Instance().ProcessMessages();
    EXPECT_FALSE(t->Arrived);
    EXPECT_EQ(Server().Codes().front(), 53);  // a reference run never sends a target
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Master elevation positioner: no arrival reported within 1 s!");
    EXPECT_TRUE(Diag->ButRef.Enabled());
    TElevEtherCombine::Poll_Limit_Ms = TElevEtherCombine::Default_Poll_Limit_Ms;
}

// A new user secret is taken only with the secret the radiometer PC holds; a refused change
// leaves this PC with the old one.
TEST_F(TcpExchanges, ASecretChangeWithAWrongOldSecretIsRefused) {
    Server().User_Access = kUserCode;
    ETHCOM.Previous_User_Code = 0x11111111;  // not the secret held
    ETHCOM.User_Code = 0x22222222;
    ASSERT_TRUE(tcptest::Exchange(21));
    EXPECT_EQ(Server().User_Access.load(), kUserCode);
    EXPECT_EQ(ETHCOM.User_Code, 0x11111111);
    EXPECT_EQ(EthernetPW->ConfirmUserPW.Caption(), "Your user password is not correct!");
    EthernetPW->Hide();

    ETHCOM.Use_TCP[0] = 1;
    ETHCOM.Previous_User_Code = kUserCode;
    ETHCOM.User_Code = 0x22222222;
    ASSERT_TRUE(tcptest::Exchange(21));
    EXPECT_EQ(Server().User_Access.load(), 0x22222222);
    EXPECT_EQ(ETHCOM.Last_Reply_Code[0].load(), 21);
}

}  // namespace
