// The main window's measurement commands against the simulated radiometer, each through the path
// a person takes: connecting to a radiometer that measures already, the radiometer ending its
// measurement by itself, ending it with the question answered, halting with the blinking
// Continue button, and cutting the connection.
#include <gtest/gtest.h>

#include "acquisition/AcquisitionTestSupport.h"
#include "link/windows/TDefComPorts.h"
#include "products/radiometric/BRTWindow.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using linktest::WaitForLinkThreads;
using mainwindow::Answered;

class MeasurementControl : public AcquisitionTest {
  protected:
    void TearDown() override {
        if (YesNoDialog && YesNoDialog->Modal()) YesNoDialog->No.Click();
        AcquisitionTest::TearDown();
        slave.reset();
    }
    // A radiometer on COM<com> as the port scan finds it (no port opened yet).
    static std::unique_ptr<sim::RadiometerSim> Put(int com, int model = 3) {
        auto s = std::make_unique<sim::RadiometerSim>(model, sim::LineMode::TwoWire);
        s->AttachPort(com, plat::SimCable::TwoWire);
        return s;
    }
    // The main window's Connect command and everything it starts.
    static void Connect() {
        DefComPorts->AutoConn.SetChecked(false);
        Form1->Connect.SetEnabled(true);  // as an unconnected program offers it
        ASSERT_TRUE(Form1->Connect.Execute());
        ASSERT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
        ASSERT_EQ(RAD.Connected, 1);
    }
    // A measurement launched from the main window on the radiometer attached as the master.
    void Launch() {
        FastSamples();
        // No retrievals named: their "not found" message would arrive at any time and hide the
        // messages these tests look for.
        Inst().Meas.Retrievals.clear();
        Form1->LaunchMeasurement.SetEnabled(true);  // as the end of a batch transfer does
        ASSERT_TRUE(Form1->LaunchMeasurement.Execute());
        ASSERT_TRUE(PumpUntil([this] { return Inst().Received("A2").size() >= 2; }))
            << Inst().CommandLetters();
    }
    static std::string Bar(int panel) { return Form1->StatusBar1.PanelText(panel); }
    // A panel's text without its prefix (which depends on the pair setting).
    static std::string Unprefixed(int panel) {
        const std::string text = Bar(panel);
        const std::size_t colon = text.find(": ");
        return colon == std::string::npos ? text : text.substr(colon + 2);
    }
    static std::string ModeWord() { return Unprefixed(1); }
    static std::string Message() {
        return OKMess->Visible() ? OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() : std::string();
    }
    // No message of an earlier step stays on the screen.
    static void Forget_Messages() {
        OKMess->Hide();
        Form1->StatusBar1.SetPanelText(0, "");
    }
    std::unique_ptr<sim::RadiometerSim> slave;
};

// ---- Joining a running measurement

TEST_F(MeasurementControl, ConnectingToAMeasuringRadiometerJoinsWithoutStartingIt) {
    sim = Put(1);
    Inst().Meas.DefinitionNames = {"CLOUDS.MDF"};
    Inst().OperationMode = 1;
    FastSamples();
    Connect();

    // The detectors' parameters, then the definition list; no start command.
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("A2").size() >= 1; })) << Inst().CommandLetters();
    const std::string letters = Inst().CommandLetters();
    const std::size_t status = letters.find("V3"), detectors = letters.find("V1"), list = letters.find("F8");
    ASSERT_NE(list, std::string::npos) << letters;
    EXPECT_LT(status, detectors) << letters;
    EXPECT_LT(detectors, list) << letters;
    EXPECT_EQ(letters.find("J8"), std::string::npos) << letters;
    EXPECT_EQ(Inst().Received("A4").size(), 1u);  // the first package brings the status block
    EXPECT_EQ(Form1->ResumeCount, 1);
    EXPECT_TRUE(PumpUntil([] { return Form1->MDFList.Items() == std::vector<std::string>{"CLOUDS.MDF"}; }));
    // Packages instead of status polling; the running measurement's commands.
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    EXPECT_FALSE(Form1->TimerOnline.Enabled());
    EXPECT_FALSE(Form1->Online.Enabled());
    EXPECT_FALSE(Form1->Offline.Enabled());
    EXPECT_TRUE(Form1->StopMeasurement.Enabled());
    EXPECT_TRUE(Form1->EndMeasurement.Enabled());
    EXPECT_FALSE(Form1->CutConnection.Enabled());
    EXPECT_FALSE(Form1->Connect.Enabled());
    EXPECT_EQ(ModeWord(), "MEASUREMENT RUNNING");
}

TEST_F(MeasurementControl, ConnectingToAMeasuringPairStartsOnlyTheSlave) {
    sim = Put(1, 3);
    slave = Put(2, 8);
    Inst().OperationMode = 1;
    Inst().Meas.PairMode = true;
    slave->Inst().Meas.Slave = true;
    RAD.ComPortNumber = {1, 2};
    RAD.SlaveEnabled = 1;
    Connect();
    ASSERT_EQ(RAD.Slave_Connected, 1);

    auto& s = slave->Inst();
    ASSERT_TRUE(PumpUntil([&s, this] { return !Inst().Received("F8").empty() && !s.Received("J8").empty(); }))
        << Inst().CommandLetters() << " / " << s.CommandLetters();
    EXPECT_EQ(Inst().Received("J8").size(), 0u);  // the master measures already
    EXPECT_EQ(s.Received("F8").size(), 0u);
    // The detectors of both radiometers, asked by the master's side before its list.
    ASSERT_TRUE(PumpUntil([&s] { return s.Received("V1").size() == 1; }));
    const std::string master = Inst().CommandLetters();
    EXPECT_LT(master.find("V1"), master.find("F8")) << master;
    // The pair thread paces both, and needs no start event from the master's start command.
    EXPECT_EQ(RAD.Pair_Meas_State, 1);
    EXPECT_TRUE(RAD.hMeasStarted[0].IsSet());
    EXPECT_TRUE(PumpUntil([] { return RAD.MS_Thread_Running != 0; }));
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(PumpUntil([this] { return !Inst().Received("A4").empty(); })) << Inst().CommandLetters();
}

TEST_F(MeasurementControl, AnIdleRadiometerStaysConnectedInStandby) {
    sim = Put(1);
    Connect();
    EXPECT_EQ(ModeWord(), "CONNECTED");  // its status report (0) changes no word
    EXPECT_EQ(Form1->LastMeasStatus, 0);
    EXPECT_EQ(Form1->ResumeCount, 0);
    EXPECT_TRUE(Form1->CutConnection.Enabled());
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    // Status polling shows the standby word.
    ASSERT_TRUE(Form1->Online.Execute());
    EXPECT_TRUE(PumpUntil([this] { return !Inst().Received("M2").empty(); }));
    EXPECT_TRUE(PumpUntil([] { return ModeWord() == "STANDBY"; }));
}

// ---- The end of a measurement

TEST_F(MeasurementControl, TheRadiometersOwnEndIsShownConfirmedOnceAndPollingTakesOver) {
    Attach(0, sim::LineMode::TwoWire);
    Inst().Meas.EndAfterSamples = 3;
    Launch();
    // The package after the third sample reports the end: standby with the termination byte.
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K4").size() == 1; })) << Inst().CommandLetters();
    EXPECT_TRUE(Inst().Received("K3").empty());  // the master gets no end command
    EXPECT_EQ(Message(), "Measurement finished!| ");
    EXPECT_EQ(Form1->MessagePanel.Caption(), "Measurement finished!");
    EXPECT_EQ(Bar(0), "Master Message: Measurement finished!");
    EXPECT_EQ(Bar(1), "Master Mode: STANDBY");
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    EXPECT_FALSE(Form1->EndMeasurement.Enabled());
    EXPECT_EQ(Form1->MeasFinished, 0);
    EXPECT_EQ(Form1->SkipEndCommand, 0);
    // Status polling runs: the radiometer is asked for its status, which stays standby.
    EXPECT_TRUE(Form1->TimerOnline.Enabled());
    EXPECT_FALSE(Form1->Online.Enabled());
    EXPECT_TRUE(Form1->Offline.Enabled());
    const std::size_t polled = Inst().Received("V3").size();
    ASSERT_TRUE(PumpUntil([this, polled] { return Inst().Received("V3").size() > polled; }));
    EXPECT_EQ(Bar(1), "Master Mode: STANDBY");
    EXPECT_EQ(Form1->LastMeasStatus, 0);

    // A later report of the same end (standby with the termination byte) is no new end.
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.Termination = 123;
    }
    ASSERT_TRUE(Run(7));
    EXPECT_EQ(RAD.Termination_Code, 123);
    ASSERT_TRUE(Run(7));
    EXPECT_EQ(Inst().Received("K4").size(), 1u);
    EXPECT_EQ(Inst().Received("K3").size(), 0u);
}

TEST_F(MeasurementControl, EndingWithYesTerminatesAndPollsUntilTheStandbyIsReported) {
    Attach(0, sim::LineMode::TwoWire);
    Launch();
    ASSERT_TRUE(
        PumpUntil([] { return Form1->StatusBar1.PanelText(1) == "Master Mode: MEASUREMENT RUNNING"; }));

    // No keeps the measurement running.
    EXPECT_TRUE(Answered(Form1->EndMeasurement, false));
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(Form1->EndMeasurement.Enabled());
    EXPECT_EQ(Form1->SkipEndQuery, 0);

    Forget_Messages();
    {
        // The line stays taken until the checks below: the end command cannot have been taken
        // meanwhile, however long the end waits for the last sample to settle.
        plat::Lock line(RAD.csSerial[0]);
        EXPECT_TRUE(Answered(Form1->EndMeasurement, true));
        EXPECT_EQ(Form1->SkipEndQuery, 0);
        EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
        EXPECT_EQ(Bar(1), "Master Mode: STANDBY");
        EXPECT_TRUE(Form1->TimerOnline.Enabled());
        EXPECT_TRUE(Form1->CutConnection.Enabled());
        // The end command is only queued: nothing claims the end yet.
        EXPECT_EQ(Form1->MessagePanel.Caption(), "");
        EXPECT_EQ(Message(), "");
        EXPECT_NE(Bar(0), "Master Message: Measurement terminated!");
    }
    // Reported once the radiometer has taken the end command.
    ASSERT_TRUE(PumpUntil([] { return Message() == "Measurement terminated!| "; }));
    EXPECT_EQ(Inst().Received("K3").size(), 1u);
    EXPECT_EQ(Bar(0), "Master Message: Measurement terminated!");
    EXPECT_EQ(Form1->MessagePanel.Caption(), "Measurement terminated!");
    // The first status poll after the end finds the radiometer in standby.
    const std::size_t polled = Inst().Received("V3").size();
    ASSERT_TRUE(PumpUntil([this, polled] { return Inst().Received("V3").size() > polled; }));
    ASSERT_TRUE(PumpUntil([] { return Form1->LastMeasStatus == 0; }));
    // The online timer shows the mode last reported before its poll is answered, so the word may
    // lag the reply by one tick.
    EXPECT_TRUE(PumpUntil([] { return Bar(1) == "Master Mode: STANDBY"; }));
    EXPECT_EQ(Inst().OperationMode, 0);
    EXPECT_TRUE(Inst().Received("K4").empty());
    EXPECT_EQ(ErrorWindowRoutine(), "");

    // The next measurement runs: the end of this one is no longer reported.
    Launch();
    ASSERT_TRUE(
        PumpUntil([] { return Form1->StatusBar1.PanelText(1) == "Master Mode: MEASUREMENT RUNNING"; }));
    EXPECT_EQ(Bar(0), "Master Message: ");
    EXPECT_EQ(Form1->MessagePanel.Caption(), "");
}

TEST_F(MeasurementControl, AnEndTheRadiometerNeverTookIsNotReportedAsTerminated) {
    Attach(0, sim::LineMode::TwoWire);
    Launch();
    ASSERT_TRUE(
        PumpUntil([] { return Form1->StatusBar1.PanelText(1) == "Master Mode: MEASUREMENT RUNNING"; }));
    sim->WithFaults([](sim::Faults& f) { f.GiveUpCommand = "K3"; });

    Forget_Messages();
    EXPECT_TRUE(Answered(Form1->EndMeasurement, true));
    ASSERT_TRUE(PumpUntil([] { return ErrorWindowRoutine().find("End_Measurement") != std::string::npos; }))
        << ErrorWindowRoutine();
    // The host's side is ended, but the radiometer measures on and no one says otherwise.
    EXPECT_TRUE(Inst().Received("K3").empty());
    EXPECT_EQ(Inst().OperationMode, 1);
    // The failed answer closes the end's report without a word.
    EXPECT_TRUE(PumpUntil([] { return Form1->EndReportPending == 0; }));
    EXPECT_NE(Form1->MessagePanel.Caption(), "Measurement terminated!");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Bar(0), "");
}

// The answer to the end command can come while the end waits for the last sample to settle: a
// refusal that came then is not turned into a report of the end.
TEST_F(MeasurementControl, AnEndRefusedWhileTheLastSampleSettlesIsNotReportedAsTerminated) {
    Attach(0, sim::LineMode::TwoWire);
    Launch();
    ASSERT_TRUE(
        PumpUntil([] { return Form1->StatusBar1.PanelText(1) == "Master Mode: MEASUREMENT RUNNING"; }));
    sim->WithFaults([](sim::Faults& f) { f.GiveUpCommand = "K3"; });
    // The brightness display looks busy, so that the end waits its whole settling time.
    struct Held_Gate {
        Held_Gate() { BRTWin.hSyncDispBRT.Reset(); }
        ~Held_Gate() { BRTWin.hSyncDispBRT.Set(); }
    } held;

    Forget_Messages();
    EXPECT_TRUE(Answered(Form1->EndMeasurement, true));
    ASSERT_TRUE(PumpUntil([] { return ErrorWindowRoutine().find("End_Measurement") != std::string::npos; }))
        << ErrorWindowRoutine();
    EXPECT_EQ(Inst().OperationMode, 1);
    EXPECT_TRUE(PumpUntil([] { return Form1->EndReportPending == 0; }));
    EXPECT_NE(Form1->MessagePanel.Caption(), "Measurement terminated!");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Bar(0), "");
}

// ---- Halt and continue

TEST_F(MeasurementControl, TheContinueButtonBlinksWhileTheMeasurementIsHalted) {
    Attach(0, sim::LineMode::TwoWire);
    Launch();
    ASSERT_NE(Form1->ContButton, nullptr);
    // No keeps the measurement running and paced.
    ASSERT_TRUE(Answered(Form1->StopMeasurement, false));
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(Form1->StopMeasurement.Enabled());
    EXPECT_FALSE(Form1->Blink.Enabled());
    ASSERT_TRUE(Answered(Form1->StopMeasurement, true));
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(Form1->TimerOnline.Enabled());  // the status is polled while halted
    EXPECT_TRUE(Form1->ContinueMeasurement.Enabled());
    EXPECT_TRUE(Form1->Blink.Enabled());
    ASSERT_TRUE(PumpUntil([] { return Form1->ContButton->Highlighted(); }));
    EXPECT_EQ(Form1->ContButtonImage, TForm1::ContinueBlinkImage);
    ASSERT_TRUE(PumpUntil([] { return !Form1->ContButton->Highlighted(); }));
    EXPECT_EQ(Form1->ContButtonImage, TForm1::ContinueImage);
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K1").size() == 1; }));
    ASSERT_TRUE(
        PumpUntil([] { return Form1->StatusBar1.PanelText(1) == "Master Mode: MEASUREMENT HALTED"; }));

    ASSERT_TRUE(PumpUntil([] { return Form1->ContButton->Highlighted(); }));
    ASSERT_TRUE(Form1->ContButton->Click());  // the tool button runs Continue
    EXPECT_FALSE(Form1->Blink.Enabled());
    EXPECT_FALSE(Form1->ContButton->Highlighted());
    EXPECT_EQ(Form1->ContButtonImage, TForm1::ContinueImage);
    EXPECT_FALSE(Form1->TimerOnline.Enabled());
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K2").size() == 1; }));
}

// ---- Cutting the connection

TEST_F(MeasurementControl, CuttingTheConnectionLetsGoOfTheRadiometerAndConnectingAgainWorks) {
    sim = Put(1);
    Connect();
    ASSERT_TRUE(Form1->Online.Execute());
    ASSERT_TRUE(Form1->CutConnection.Enabled());

    // No keeps the link.
    EXPECT_TRUE(Answered(Form1->CutConnection, false));
    EXPECT_EQ(RAD.Connected, 1);
    EXPECT_EQ(RAD.PortOpen[0], 1);
    EXPECT_TRUE(Form1->TimerOnline.Enabled());

    EXPECT_TRUE(Answered(Form1->CutConnection, true));
    EXPECT_EQ(Form1->SkipEndQuery, 0);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(RAD.PortOpen[0], 0);  // the port is given back
    EXPECT_FALSE(RAD.hComPort[0]);
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    EXPECT_FALSE(Form1->TimerOnline.Enabled());
    EXPECT_EQ(RAD.Pair_Meas_State, 3);
    EXPECT_EQ(ModeWord(), "DISCONNECTED");
    EXPECT_EQ(Unprefixed(0), "Radiometer disconnected by user!");
    EXPECT_EQ(Form1->MessagePanel.Caption(), "Radiometer disconnected by user!");
    for (plat::Action* off : {&Form1->CutConnection, &Form1->SendCFG, &Form1->Online, &Form1->Offline,
                              &Form1->AbsolutCal, &Form1->EndMeasurement, &Form1->StopMeasurement})
        EXPECT_FALSE(off->Enabled());
    EXPECT_TRUE(Form1->Connect.Enabled());
    // A status request still queued reaches nobody and is no communication error.
    const std::string sent = Inst().CommandLetters();
    ASSERT_TRUE(Run(8));
    EXPECT_EQ(Inst().CommandLetters(), sent);
    EXPECT_EQ(ErrorWindowRoutine(), "");

    // Meanwhile the radiometer starts a measurement of its own; connecting again joins it.
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().OperationMode = 1;
    }
    FastSamples();
    Connect();
    EXPECT_EQ(Form1->ResumeCount, 1);
    EXPECT_TRUE(
        PumpUntil([this] { return !Inst().Received("F8").empty() && !Inst().Received("A2").empty(); }));
    EXPECT_TRUE(Inst().Received("J8").empty());
    EXPECT_FALSE(Form1->CutConnection.Enabled());  // not while the measurement runs
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

}  // namespace
