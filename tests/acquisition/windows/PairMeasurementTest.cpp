// A master and a slave radiometer measuring as a pair: the master's settings relayed to the
// slave, both packages paced by the pair thread, and each step the master announces started on
// both after the slave reports ready.
#include <gtest/gtest.h>

#include <cmath>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/TMeasMS.h"
#include "platform/SerialPort.h"
#include "products/radiometric/SLHKDWindow.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "sim/SimFrame.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;

class PairMeasurementTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        ASSERT_NO_FATAL_FAILURE(Attach_Slave_Line(slave));
        RAD.Radiometer_Type[1] = 3;
        RAD.Set_Radiometer_Type(1);
        RAD.Rec1_Channels[1] = RAD.Rec2_Channels[1] = 7;  // as the slave's configuration reports
        RAD.Start_Acquisition_Threads();
        RAD.Slave_Connected = 1;
        Inst().Meas.PairMode = true;
        slave->Inst().Meas.Slave = true;
        slave->Inst().Meas.Contents = 0x0028;  // housekeeping and brightness temperatures
    }
    void TearDown() override {
        RAD.Pair_Meas_State = 3;
        EXPECT_TRUE(PumpUntil([] { return RAD.MS_Thread_Running == 0; }));
        AcquisitionTest::TearDown();
        slave.reset();
    }
    std::unique_ptr<sim::RadiometerSim> slave;
};

TEST_F(PairMeasurementTest, SlaveFollowsEveryStepTheMasterAnnounces) {
    const auto masterClock = ManualClock(*sim), slaveClock = ManualClock(*slave);
    auto& s = slave->Inst();
    s.Meas.NotReadyPolls = 1;  // the slave is busy at the first readiness poll
    Inst().Meas.RequestElevation = 12.34f;
    Inst().Meas.RequestAzimuth = 123.46f;

    // The launch from the main window in pair mode: the pair thread paces the packages, not
    // the measurement timer.
    Form1->LaunchMeasurement.SetEnabled(true);
    ASSERT_TRUE(Form1->LaunchMeasurement.Execute());
    EXPECT_EQ(RAD.Pair_Meas_State, 1);
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    RAD.Start_Master_Slave_Measurement();  // a second start while one runs does nothing
    ASSERT_TRUE(RAD.MS_Thread_Running);
    ASSERT_TRUE(
        PumpUntil([&s, this] { return !s.Received("J8").empty() && !Inst().Received("J8").empty(); }));
    EXPECT_EQ(Inst().Received("V1").size(), 1u);  // the detectors of both radiometers
    EXPECT_EQ(s.Received("V1").size(), 1u);

    // The status block of the master's first package goes on to the slave as its settings.
    ASSERT_TRUE(PumpUntil([&s] { return !s.Received("V6").empty(); })) << s.CommandLetters();
    const sim::Bytes settings = s.Received("V6").front();
    ASSERT_EQ(settings.size(), 53u + 4u * 2u);  // two sky-dip angles, no scan angles
    EXPECT_FLOAT_EQ(sim::F32(settings, 5), 90.0f);
    EXPECT_EQ(settings[13], 1);  // the pair-mode tail follows the angles
    EXPECT_EQ(settings[13 + 32], 0x21);
    EXPECT_EQ(settings[13 + 34], 0x10 & 0x0F);  // the low four settings bits
    EXPECT_EQ(sim::I32(settings, 13 + 36), 0x01020304);
    EXPECT_EQ(settings[13 + 42], 10);  // gain-calibration integration time

    // Samples of both radiometers a second after the start, the slave's housekeeping under its
    // own bit.
    masterClock->AdvanceSeconds(1);
    slaveClock->AdvanceSeconds(1);
    // (The contents word handed to level 2: the slave's level-2 step consumes the housekeeping
    // bit as soon as it has handed the sample on.)
    ASSERT_TRUE(PumpUntil([] { return Handed(1) == 0x10020; }));
    EXPECT_FLOAT_EQ(RAD.BRT_Sample[1][3],
                    253.0f + 0.1f * static_cast<float>(RAD.Sample_Time[1] - s.Meas.FirstSampleTime));
    EXPECT_FLOAT_EQ(SlaveHKDWin.HK_Latitude, 50.5f);

    // The master announces positions, a one-point calibration, a scan and an integration.
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.RequestWords.push_back(0x0001 | 0x0004 | 0x0020 | 0x0002 | (7 << 8));
    }
    ASSERT_TRUE(PumpUntil([&s] { return !s.Received("VD").empty(); })) << s.CommandLetters();
    ASSERT_TRUE(PumpUntil([&s] { return !s.Received("V4").empty(); }));
    const std::string slaveSteps = s.CommandLetters();
    const std::size_t firstReady = slaveSteps.find("V5");
    ASSERT_NE(firstReady, std::string::npos);
    EXPECT_NE(slaveSteps.find("V5 V5"), std::string::npos);  // polled again after "not ready"
    EXPECT_LT(slaveSteps.find("V7"), slaveSteps.find("VA"));
    EXPECT_LT(slaveSteps.find("VA"), slaveSteps.find("VD"));
    const std::string masterSteps = Inst().CommandLetters();
    EXPECT_LT(masterSteps.find("VE"), masterSteps.find("VB"));
    EXPECT_LT(masterSteps.find("VB"), masterSteps.find("VC"));
    EXPECT_EQ(s.Meas.SlaveIntegration, 7);
    EXPECT_EQ(s.Meas.SlaveTargetElevation, static_cast<int>(std::trunc(RAD.Target_Elevation * 50.0)));
    EXPECT_EQ(s.Meas.SlaveTargetAzimuth, static_cast<int>(std::trunc(RAD.TargetAzimuth * 50.0)));
    EXPECT_TRUE(PumpUntil([] { return (RAD.Host_Request_Word & 0x3E) == 0; }));  // the steps are cleared

    // Halting stops the packages of both radiometers; ending ends the thread.
    ASSERT_TRUE(mainwindow::Answered(Form1->StopMeasurement, true));
    EXPECT_EQ(RAD.Pair_Meas_State, 2);
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K1").size() == 1; }));
    plat::Sleep(300);
    const std::size_t masterAsked = Requests(*sim), slaveAsked = Requests(*slave);
    EXPECT_FALSE(PumpUntil(
        [&] { return Requests(*sim) > masterAsked + 1 || Requests(*slave) > slaveAsked + 1; }, 500));
    Form1->SkipEndQuery = 1;
    ASSERT_TRUE(Form1->EndMeasurement.Execute());
    EXPECT_EQ(RAD.Pair_Meas_State, 3);
    EXPECT_TRUE(PumpUntil([] { return RAD.MS_Thread_Running == 0; }));
    EXPECT_TRUE(
        PumpUntil([&s, this] { return Inst().Received("K3").size() == 1 && s.Received("K3").size() == 1; }));
    // Reported once both radiometers took the end command.
    EXPECT_TRUE(PumpUntil([] { return Form1->MessagePanel.Caption() == "Measurement terminated!"; }));
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

}  // namespace
