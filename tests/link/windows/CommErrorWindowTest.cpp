// The communication-error window: the countdown that suspends the link, "COMM.ERR", resuming
// and going offline; and the connecting-status window.
#include <gtest/gtest.h>

#include "diagnostics/TDiag.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TConnStatus.h"
#include "shell/TForm1.h"
#include "support/LayoutChecks.h"
#include "support/TempDir.h"

namespace {

using linktest::LinkTest;
using linktest::OpenLink;

// The fixture raises a break through RAD just as a failing routine does, then steps the countdown
// by calling Timer1Timer itself. One call is one tick, so a test decides exactly how far the
// countdown has run before it looks at the window, the timers and "COMM.ERR".
class CommError : public LinkTest {
  protected:
    TCommunicationError& W() { return *CommunicationError; }
    std::string CommErr() { return testsupport::ReadFileBytes(Form1->ProgramDir + "COMM.ERR"); }
    // The routine name is passed bare; the window adds the "()" itself, so "HK" is shown as
    // "HK()".
    void Break(const std::string& routine) { RAD.Report_Comm_Error(routine); }
};

TEST_F(CommError, ABreakSuspendsTheLinkStopsThePollingAndRecordsTheMoment) {
    // All three timers are switched on before the break, so that finding them off afterwards
    // proves the break stopped them, and finding them on again proves the resume restored them.
    Form1->TimerOnline.SetEnabled(true);
    Form1->MeasurementTimer.SetEnabled(true);
    Diag->DiagTimerMA.SetEnabled(true);
    RAD.Connected = 1;
    Break("Get_Local_Azimuth_Status");
    EXPECT_TRUE(W().Visible());
    EXPECT_EQ(W().RoutineName.Caption(), "Get_Local_Azimuth_Status()");
    // The counter starts at 2 while the label already reads 1, so two ticks are needed to reach 0.
    EXPECT_EQ(RAD.Com_Error_Countdown, 2);
    EXPECT_EQ(W().Seconds.Caption(), "1 Seconds");
    EXPECT_FALSE(Form1->TimerOnline.Enabled());
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    EXPECT_FALSE(Diag->DiagTimerMA.Enabled());
    EXPECT_EQ(W().ClientWidth(), 353);
    EXPECT_EQ(W().ClientHeight(), 143);
    const std::string text = W().BreakTime.Caption();
    // Searching from the end with position 0 can match only at the very start, so this is a prefix
    // test and the moment that follows is free to vary.
    EXPECT_EQ(text.rfind("(Break detected on ", 0), 0u);
    EXPECT_EQ(CommErr(), text);  // 8-bit text, no line end

    // The first tick shows "1 Seconds" again; the second resumes and restores the timers.
    RAD.Operation_Mode[0] = 1;
    W().Timer1Timer();
    EXPECT_EQ(W().Seconds.Caption(), "1 Seconds");
    EXPECT_TRUE(W().Visible());
    W().Timer1Timer();
    EXPECT_EQ(RAD.Com_Error_Countdown, 0);
    EXPECT_FALSE(W().Visible());
    EXPECT_TRUE(Form1->TimerOnline.Enabled());
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(Diag->DiagTimerMA.Enabled());
    // The window's own timer must stop with the countdown, or it would go on ticking behind a
    // closed window.
    EXPECT_FALSE(W().Timer1.Enabled());
}

// The longest routine name a break reports, in the window's default font: every line whole,
// inside the window, none on another.
TEST_F(CommError, EveryLineIsShownWholeInsideTheWindow) {
    Break("get_complete_MASTER_data_package");
    const std::vector<const plat::Control*> controls = {&W().Label1,      &W().BreakTime, &W().Label3,
                                                        &W().RoutineName, &W().Label2,    &W().Seconds,
                                                        &W().Button1,     &W().Button2};
    // The list holds labels only, so the two buttons are tested for position and overlap below but
    // not for whole text.
    for (const plat::Label* l :
         {&W().Label1, &W().BreakTime, &W().Label3, &W().RoutineName, &W().Label2, &W().Seconds})
        layout::Expect_Whole_Text(*l);
    for (const plat::Control* c : controls) layout::Expect_Within(*c, W().ClientWidth(), W().ClientHeight());
    layout::Expect_Apart(controls);
    // The window refuses to close while the countdown runs, so the counter is set to 0 by hand;
    // otherwise it would stay open after this test.
    RAD.Com_Error_Countdown = 0;
    W().Close();
}

TEST_F(CommError, TheWindowCannotBeClosedWhileTheCountdownRuns) {
    Break("HK");
    W().Close();
    EXPECT_TRUE(W().Visible());
    W().Button2Click();  // "&Resume Immediately"
    // One tick after the button is enough to close the window, where an undisturbed countdown
    // needs two.
    W().Timer1Timer();
    EXPECT_FALSE(W().Visible());
}

TEST_F(CommError, GoingOfflineEndsTheLinkAndSaysSo) {
    Form1->Set_StatusBar_Captions(false);  // one radiometer: its panels say "Message:" and "Mode:"
    RAD.Connected = 1;
    Break("set_ND");
    W().Button1Click();
    W().Timer1Timer();
    EXPECT_FALSE(W().Visible());
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(RAD.Com_Error_Countdown, 0);
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Message: Radiometer disconnected by user!");
    EXPECT_EQ(Form1->StatusBar1.PanelText(1), "Mode: DISCONNECTED");
    EXPECT_FALSE(Form1->TimerOnline.Enabled());
}

// Both buttons are pressed before the tick, going offline first, so the tick meets two requests at
// once. Connected staying at 1 shows which of them it followed.
TEST_F(CommError, ResumeWinsOverGoOfflineOnTheSameTick) {
    RAD.Connected = 1;
    Break("set_ND");
    W().Button1Click();
    W().Button2Click();
    W().Timer1Timer();
    EXPECT_FALSE(W().Visible());
    EXPECT_EQ(RAD.Connected, 1);
}

TEST_F(CommError, WithASlaveTheMeasurementTimerStaysOff) {
    // Operation mode 1 and a running timer are what the first test had too; the connected slave is
    // the difference that keeps the timer off.
    RAD.Slave_Connected = 1;
    RAD.Operation_Mode[0] = 1;
    Form1->MeasurementTimer.SetEnabled(true);
    Break("Send_UTC_Time");
    W().Button2Click();
    W().Timer1Timer();
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
}

class RepeatedFailures : public OpenLink {};

TEST_F(RepeatedFailures, OnlyTheLatestBreakStaysInCommErrAndTheSuspendedLinkRaisesNoSecondWindow) {
    Attach(0, sim::LineMode::TwoWire);
    // Two refusals are queued, one for each exchange that reaches the instrument. The suspended
    // call in between sends nothing and so uses none up.
    sim->WithFaults([](sim::Faults& f) { f.BlockAnswers = {4, 4}; });
    EXPECT_FALSE(RAD.Reset_Local_Azimuth(0));
    EXPECT_FALSE(RAD.Get_Local_Azimuth_Status(0));  // suspended: nothing sent, window unchanged
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "Reset_Local_Azimuth()");
    CommunicationError->Button2Click();
    CommunicationError->Timer1Timer();
    // The old text is long on purpose: if a break wrote over the file without cutting it first, a
    // tail of this text would remain and the comparison below would fail.
    testsupport::WriteFileBytes(Form1->ProgramDir + "COMM.ERR",
                                "an older and much longer break text ...........");
    EXPECT_FALSE(RAD.Get_Local_Azimuth_Status(0));
    EXPECT_EQ(CommunicationError->RoutineName.Caption(), "Get_Local_Azimuth_Status()");
    EXPECT_EQ(testsupport::ReadFileBytes(Form1->ProgramDir + "COMM.ERR"),
              CommunicationError->BreakTime.Caption());
}

TEST_F(CommError, ConnectingStatusClearsItsPanelsAndCentresOverTheMainWindow) {
    // Two panels get a text first, so that clearing has something to remove.
    ConnStatus->MasterAction.SetCaption("x");
    ConnStatus->AzimuthMessage.SetCaption("y");
    ConnStatus->Clear_Status();
    for (plat::Panel* p : {&ConnStatus->ScanCOMs, &ConnStatus->MasterAction, &ConnStatus->MasterMessage,
                           &ConnStatus->SlaveAction, &ConnStatus->SlaveMessage, &ConnStatus->AzimuthAction,
                           &ConnStatus->AzimuthMessage})
        EXPECT_EQ(p->Caption(), "");
    ConnStatus->ShowForm();
    EXPECT_EQ(ConnStatus->ClientWidth(), 426);
    // Half the difference of the widths is added to the main window's left edge: at left 100 and
    // width 1000, a status window 400 wide starts at 100 + 600 / 2 = 400.
    EXPECT_EQ(ConnStatus->Left(), Form1->Left() + (Form1->Width() - ConnStatus->Width()) / 2);
    ConnStatus->Close();
}

}  // namespace
