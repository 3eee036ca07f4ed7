// What the main window and the matrix file window show of the utility worker's status and GPS
// commands against the simulated radiometer, and the main window's online timer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "acquisition/AcquisitionTestSupport.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "sim/SimFrame.h"

namespace {

using StatusCommandsTest = acqtest::Attached_Acquisition_Test;

TEST_F(StatusCommandsTest, GroupStatusThenMeasurementStatusFillTheMonitorPanels) {
    Inst().Config.GPSFixTime = 700000000;
    Inst().Config.Latitude = -12.5f;
    Inst().Config.Longitude = -70.25f;
    Inst().OperationMode = 3;
    ASSERT_TRUE(Run(8));
    EXPECT_EQ(Inst().CommandLetters(), "M2 V3");
    EXPECT_NEAR(RAD.Rec2_Temperature[0], 303.25f, 1e-3);
    EXPECT_NEAR(RAD.Pressure[0], 1013.0f, 1e-3);
    EXPECT_EQ(RAD.Rain_Flag[0], 1);
    EXPECT_FLOAT_EQ(RAD.Azimuth[0], 180.0f);
    EXPECT_EQ(RAD.Operation_Mode[0], 3);
    EXPECT_EQ(Form1->MRain.Caption(), "RAINING");
    EXPECT_EQ(Form1->GPSPos_M.Caption(), "12°30'00\" S, 70°15'00\" W");
    EXPECT_EQ(Form1->MADOMCap.Caption(), "500000");
    EXPECT_EQ(Form1->OnlineTransActive_M.GetColor(), plat::colors::Black);
}

// A garbled GPS reply: a position that is not a number shows as missing, with its fix time.
TEST_F(StatusCommandsTest, AGpsPositionThatIsNotANumberShowsAsMissing) {
    Inst().Config.GPSFixTime = 700000000;
    Inst().Config.Latitude = NAN;
    Inst().Config.Longitude = 1e30f;
    ASSERT_TRUE(Run(8));
    EXPECT_EQ(Form1->GPSPos_M.Caption(), "---------");
    EXPECT_NE(Form1->UpdatePos_M.Caption(), "---------");
}

TEST_F(StatusCommandsTest, TheOnlineTimerPollsTheStatusEachTickAndClearsTheCalibrationIndicators) {
    Form1->IGain.SetColor(plat::colors::Green);
    Form1->MGainCal.SetCaption("CALIBRATING");
    Form1->TimerOnline.SetEnabled(true);
    Form1->TimerOnline.Fire();
    EXPECT_TRUE(Form1->TimerOnline.Enabled());  // on again after the tick
    Form1->TimerOnline.SetEnabled(false);       // no second tick while the replies are awaited
    EXPECT_EQ(Form1->IGain.GetColor(), plat::colors::White);
    EXPECT_EQ(Form1->MGainCal.Caption(), "INACTIVE");
    EXPECT_EQ(Form1->MNoiseCal.Caption(), "INACTIVE");
    EXPECT_TRUE(linktest::PumpUntil([this] { return Inst().CommandLetters() == "M2 V3"; }));
}

TEST_F(StatusCommandsTest, SatelliteListOfTheGpsClockIsShown) {
    ASSERT_TRUE(Run(4));
    EXPECT_EQ(RAD.GPS_Sat_Count, 2);
    EXPECT_FLOAT_EQ(RAD.GPS_Sat_Elevation[1], 40.0f);
    const auto lines = MatrixFile->MatrixEditor.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Number of GPS Satellites: 2");
    EXPECT_EQ(lines[3], "Satno.:17, Elevation: 40.0°, Azimuth: 180.0°");
    MatrixFile->Close();
}

}  // namespace
