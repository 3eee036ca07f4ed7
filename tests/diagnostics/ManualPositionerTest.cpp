// The positioners moved by hand from the "Elevation / Azimuth" page against the simulated
// radiometer: the bytes of the azimuth moves, the elevation targets over the zenith, the entries
// brought into their ranges, and the moves refused without a link.
#include <gtest/gtest.h>

#include "diagnostics/TDiag.h"
#include "link/LinkTestSupport.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"
#include "support/ProgramWindows.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::Received;
using sim::Hex;

class ManualPositioner : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        // The position watch and the package thread an earlier test's measurement left running
        // would take part in the exchanges with this test's radiometer.
        testsupport::Stop_Program_Threads();
        Attach(0, sim::LineMode::TwoWire, 3);
        Diag->Selected_Radiometer = 0;         // the master's page, whichever an earlier test showed
        RAD.Azimuth_Positioner_Type = {1, 1};  // the radiometer's own positioner
        Diag->Enable_Azimuth_Buttons(0, true);
        Diag->Enable_Elevation_Buttons(0, true);
        OKMess->Close();
    }
    void TearDown() override {
        RAD.Azimuth_Positioner_Type = {2, 2};
        Diag->Enable_Azimuth_Buttons(0, true);
        Diag->Enable_Elevation_Buttons(0, true);
        OpenLink::TearDown();
    }
    TDiag::Positioner_Controls& P() { return Diag->Positioner[0]; }
};

TEST_F(ManualPositioner, RelativeAzimuthMovesSendTheTargetAndStopAtZeroInsteadOfWrapping) {
    const struct {
        const char* position;
        const char* steps;
        bool cw;
        const char* bytes;  // "HB" with the azimuth in hundredths of a degree
        const char* shown;
    } cases[] = {
        {"100.0°", "10", true, "48 42 28 23", "   90.0°"},
        {"100.0°", "10", false, "48 42 F8 2A", "   110.0°"},
        {"355.0°", "10", false, "48 42 00 00", "   0.0°"},
        {"5.0°", "10", true, "48 42 00 00", "   0.0°"},
    };
    for (const auto& c : cases) {
        Diag->AzPos_M.SetCaption(c.position);
        P().AziSteps->SetText(c.steps);
        (c.cw ? P().CWRB : P().CCWRB)->SetChecked(true);
        Diag->Enable_Azimuth_Buttons(0, true);
        Diag->AziMovBut.Click();
        ASSERT_FALSE(Received(*sim, "HB").empty());
        EXPECT_EQ(Hex(Received(*sim, "HB").back()), c.bytes) << c.position << " " << c.cw;
        EXPECT_EQ(P().AziTarget->Text(), c.shown);
        EXPECT_FALSE(Diag->AziGoToBut.Enabled());  // until the link reports the end
    }
    P().AziTarget->SetText("360");
    Diag->Check_Azi_Target(0);
    EXPECT_EQ(P().AziTarget->Text(), "   0.0°");
}

TEST_F(ManualPositioner, AnElevationTargetBelowTheZenithIsTakenOverItFromAzimuth180) {
    const struct {
        const char* entry;
        float sent;
    } cases[] = {{"30", 150}, {"-90", 270}, {"120", 120}};
    P().Azi180->SetChecked(true);
    for (const auto& c : cases) {
        P().Target->SetText(c.entry);
        Diag->Enable_Elevation_Buttons(0, true);
        Diag->ButStepGoto.Click();
        EXPECT_FLOAT_EQ(RAD.Manual_Elevation_Target, c.sent) << c.entry;
        EXPECT_FALSE(Diag->ButStepMove.Enabled());
    }
    P().Azi0->SetChecked(true);
    // Relative moves stay within -90 .. 180.
    Diag->StepPosition_M.SetCaption("170.00°");
    P().Steps->SetText("20");
    P().DirCW->SetChecked(true);
    Diag->Enable_Elevation_Buttons(0, true);
    Diag->ButStepMove.Click();
    EXPECT_FLOAT_EQ(RAD.Manual_Elevation_Target, 180);
    for (auto [entry, shown] : {std::pair{"0", "  1.0"}, std::pair{"500", " 90.0"}}) {
        P().Steps->SetText(entry);
        Diag->Check_Elev_Steps(0);
        EXPECT_EQ(P().Steps->Text(), shown);
    }
}

TEST_F(ManualPositioner, ElevationMovesWithoutALinkSayNotConnectedAndLeaveTheButtons) {
    RAD.Connected = 0;
    Diag->ButStepMove.Click();
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_TRUE(Diag->ButStepMove.Enabled());
    OKMess->Close();
    RAD.Connected = 1;
}

// The external elevation drive's command exists on the serial line alone: over the network the
// window says why it cannot move the drive and sends nothing.
TEST_F(ManualPositioner, TheExternalElevationDriveGoesOverTheSerialLineAndOverTcpSaysWhyNot) {
    const std::int32_t fitted = RAD.External_Elevation[0];
    RAD.External_Elevation[0] = 1;
    Diag->Elev2TargetPos.SetText("45.5");
    Diag->Elev2Go.Click();
    ASSERT_TRUE(linktest::PumpUntil([this] { return !Received(*sim, "FA").empty(); }));
    EXPECT_EQ(Hex(Received(*sim, "FA").back()), "46 41 C6 11");  // 45.5 degrees in hundredths
    EXPECT_FALSE(OKMess->Visible());

    RAD.Connected = 0;
    ETHCOM.Use_TCP[0] = 1;
    Diag->Elev2Go.Click();
    int pending = 0;
    ETHCOM.Pending(0, pending);
    EXPECT_EQ(pending, 0);
    ASSERT_TRUE(OKMess->Visible());
    EXPECT_EQ(OKMess->Label1.Caption(), "The external elevation drive is not available over TCP/IP:");
    EXPECT_EQ(OKMess->Label2.Caption(), "the radiometer PC has no command for it.");
    OKMess->Close();

    // A radiometer without the drive: nothing, and no message.
    RAD.External_Elevation[0] = 0;
    Diag->Elev2Go.Click();
    EXPECT_FALSE(OKMess->Visible());
    ETHCOM.Use_TCP[0] = 0;
    RAD.Connected = 1;
    RAD.External_Elevation[0] = fitted;
    EXPECT_EQ(Received(*sim, "FA").size(), 1u);
}

}  // namespace

namespace {

// Opens the window with the elevation at the angle shown, moves it by hand elsewhere (as the
// position reports show it), and closes it with "Reset Position" ticked or not.
class ResetPosition : public ManualPositioner {
  protected:
    void SetUp() override {
        // The position watch's event is read here, not taken by a positioning thread an earlier
        // test's measurement left waiting on it (the base stops it).
        ManualPositioner::SetUp();
    }
    void Open_Move_Close(const char* atShow, bool ticked) {
        Diag->StepPosition_M.SetCaption(atShow);
        Diag->ShowForm();
        Diag->StepPosition_M.SetCaption("60.00°");
        Diag->ResPos.SetChecked(ticked);
        RAD.hPositioning[0].Reset();
        Diag->Close();
    }
    void TearDown() override {
        Diag->ResPos.SetChecked(false);
        RAD.hPositioning[0].Reset();
        ManualPositioner::TearDown();
    }
};

TEST_F(ResetPosition, ClosingTickedDrivesTheElevationBackToWhereItStoodAtOpening) {
    const struct {
        const char* atShow;
        const char* bytes;  // "H1" with the angle in hundredths of a degree
        int raw;
    } cases[] = {
        {"-45.50°", "48 31 3A EE", -4550},
        {"90.00°", "48 31 28 23", 9000},
        {"--------", "48 31 00 00", 0},  // no angle known at opening: the horizon
    };
    for (const auto& c : cases) {
        const std::size_t before = Received(*sim, "H1").size();
        Open_Move_Close(c.atShow, true);
        ASSERT_EQ(Received(*sim, "H1").size(), before + 1) << c.atShow;
        EXPECT_EQ(Hex(Received(*sim, "H1").back()), c.bytes) << c.atShow;
        EXPECT_EQ(sim->Inst().BeamTarget, c.raw) << c.atShow;
        // The position watch is woken to show the way back.
        EXPECT_TRUE(RAD.hPositioning[0].IsSet()) << c.atShow;
    }
}

TEST_F(ResetPosition, ClosingUntickedOrWithoutAStepperLeavesTheElevationWhereItIs) {
    Open_Move_Close("-45.50°", false);
    RAD.Stepper_Status[0] = 0;  // not responding
    Open_Move_Close("-45.50°", true);
    RAD.Stepper_Status[0] = 2;
    EXPECT_TRUE(Received(*sim, "H1").empty());
    EXPECT_FALSE(RAD.hPositioning[0].IsSet());
    EXPECT_FALSE(OKMess->Visible());
}

TEST_F(ResetPosition, OverTcpTheResetGoesToTheNetworkAndTheWindowStillCloses) {
    RAD.Connected = 0;
    ETHCOM.Use_TCP[0] = 1;
    Open_Move_Close("-45.50°", true);
    ETHCOM.Use_TCP[0] = 0;
    RAD.Connected = 1;
    EXPECT_FALSE(Diag->Visible());
    EXPECT_FALSE(OKMess->Visible());
    EXPECT_TRUE(Received(*sim, "H1").empty());
}

}  // namespace
