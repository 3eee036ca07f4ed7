// The main window's measurement commands over the network, each through the path a person
// takes, against the simulated radiometer PC (which reports no measurement until it has been
// told to start one): the launch, whose data packages are asked only once the start has been
// taken; a launched measurement whose radiometer reported no measurement yet, polled on after a
// failed package; and the end with its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/TcpTestSupport.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using mainwindow::Answered;

constexpr int kList = 74, kStart = 75, kEnd = 78, kPackage = 116;

class TcpMeasurementControl : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;  // the serial line stays unused: the radiometer is reached by its PC
        link = std::make_unique<tcptest::TcpLink>(Inst(), sim->Log());
        ASSERT_TRUE(link->Start());
        Inst().Meas.DefinitionNames = {"CLOUDS.MDF"};
        // No retrievals named: their "not found" message would hide the messages looked for.
        Inst().Meas.Retrievals.clear();
        FastSamples();
    }
    void TearDown() override {
        if (YesNoDialog && YesNoDialog->Modal()) YesNoDialog->No.Click();
        if (Form1) Form1->MeasurementTimer.SetEnabled(false);
        if (CommunicationError && CommunicationError->Visible()) CommunicationError->Close();
        RAD.Com_Error_Countdown = 0;
        tcptest::Idle();
        link.reset();
        AcquisitionTest::TearDown();
    }
    std::vector<int> Codes() const { return link->server.Codes(); }
    std::size_t Count(int code) const {
        const std::vector<int> c = Codes();
        return static_cast<std::size_t>(std::count(c.begin(), c.end(), code));
    }
    // The launch from the main window. Until the timer has ticked the client holds every
    // request back: a package asked by a tick during the launch would reach the radiometer PC
    // before the start command.
    void Launch() {
        ETHCOM.Stop(0);
        Form1->LaunchMeasurement.SetEnabled(true);  // as the end of a batch transfer does
        ASSERT_TRUE(Form1->LaunchMeasurement.Execute());
        for (int i = 0; i < 3; ++i) Form1->MeasurementTimer.Fire();
        ETHCOM.Start(0);
    }
    // Waits until the radiometer PC has answered more packages and a sample was handed on.
    bool Samples_Arrive() {
        const std::size_t asked = Count(kPackage);
        Forget_Handed();
        return PumpUntil([this, asked] { return Count(kPackage) >= asked + 3 && Handed() != 0; });
    }
    static std::string Message() {
        return OKMess->Visible() ? OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() : std::string();
    }
    std::unique_ptr<tcptest::TcpLink> link;
};

TEST_F(TcpMeasurementControl, PackagesAreAskedOnlyOnceTheRadiometerPCTookTheStart) {
    Launch();
    ASSERT_TRUE(Samples_Arrive()) << ::testing::PrintToString(Codes());
    const std::vector<int> codes = Codes();
    const auto start = std::find(codes.begin(), codes.end(), kStart);
    ASSERT_NE(start, codes.end());
    EXPECT_EQ(std::find(codes.begin(), start, kPackage), start) << ::testing::PrintToString(codes);
    EXPECT_LT(std::find(codes.begin(), codes.end(), kList), start);
    // The first package after the start asked for the measurement's status block.
    EXPECT_EQ(RAD.A4_Request, 0);
    EXPECT_EQ(RAD.Meas_Name_Text, "MEASTEST");
    EXPECT_EQ(Inst().OperationMode, 1);
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

// A launched measurement whose radiometer still reports no measurement is polled on: a failed
// package pauses the polling only until the communication-error window resumes the link.
TEST_F(TcpMeasurementControl, ANotMeasuringReplyNeverStopsThePollingOfALaunchedMeasurement) {
    const sim::Bytes notMeasuring = *Inst().Handle({'A', '2'});
    Launch();
    ASSERT_TRUE(Samples_Arrive()) << ::testing::PrintToString(Codes());
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        // Not measuring, then a package cut after its first byte, then not measuring again
        // for the packages asked before the error window stops the timer.
        Inst().Meas.Scripted.push_back(notMeasuring);
        Inst().Meas.Scripted.push_back({0x00});
        for (int i = 0; i < 3; ++i) Inst().Meas.Scripted.push_back(notMeasuring);
    }
    ASSERT_TRUE(PumpUntil([] { return ErrorWindowRoutine() == "get_complete_MASTER_data_package()"; }))
        << ErrorWindowRoutine();
    EXPECT_EQ(RAD.Operation_Mode[0], 0);
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    while (CommunicationError->Visible()) CommunicationError->Timer1.Fire();
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(Samples_Arrive()) << ::testing::PrintToString(Codes());
    EXPECT_EQ(RAD.Operation_Mode[0], 1);
}

// Ended while the communication-error window counts down, the measurement stays unpolled when
// the window resumes the link.
TEST_F(TcpMeasurementControl, AMeasurementEndedDuringTheErrorCountdownIsNotPolledAgain) {
    Launch();
    ASSERT_TRUE(Samples_Arrive()) << ::testing::PrintToString(Codes());
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.Scripted.push_back({0x00});  // cut after its first byte
    }
    ASSERT_TRUE(PumpUntil([] { return ErrorWindowRoutine() == "get_complete_MASTER_data_package()"; }))
        << ErrorWindowRoutine();
    EXPECT_TRUE(Answered(Form1->EndMeasurement, true));
    while (CommunicationError->Visible()) CommunicationError->Timer1.Fire();
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    ASSERT_TRUE(PumpUntil([this] { return Count(kEnd) == 1 && Form1->EndReportPending == 0; }));
}

TEST_F(TcpMeasurementControl, EndingReportsTheTerminationOnceTheRadiometerPCTookIt) {
    Launch();
    ASSERT_TRUE(Samples_Arrive()) << ::testing::PrintToString(Codes());
    OKMess->Hide();
    Form1->StatusBar1.SetPanelText(0, "");
    EXPECT_TRUE(Answered(Form1->EndMeasurement, true));
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    ASSERT_TRUE(PumpUntil([] { return Message() == "Measurement terminated!| "; })) << Message();
    EXPECT_EQ(Count(kEnd), 1u);
    EXPECT_EQ(Inst().OperationMode, 0);
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Master Message: Measurement terminated!");
    EXPECT_EQ(Form1->MessagePanel.Caption(), "Measurement terminated!");
    EXPECT_EQ(Form1->EndReportPending, 0);
}

}  // namespace
