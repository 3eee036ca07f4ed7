// The tracking data as the windows show them: the navigation file's name and the satellites inside
// the tracking window on the main window, the messages of missing navigation data, and the
// positions the satellite buttons add to the matrix file window.
#include <gtest/gtest.h>

#include "acquisition/TrackingDataFixture.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace {

class TrackingDataTest : public tracktest::TrackingDataTest {
  protected:
    void SetUp() override {
        tracktest::TrackingDataTest::SetUp();
        if (OKMess) OKMess->Close();
    }
    void TearDown() override {
        if (OKMess) OKMess->Close();
        tracktest::TrackingDataTest::TearDown();
    }
};

using tracktest::kTime;
using tracktest::Seen;

TEST_F(TrackingDataTest, SatellitesInsideTheWindowAreSentByAzimuth) {
    Window_Navigation_Files();
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Form1->NavigationFile.Caption(), "BRUX0010.24N");
    EXPECT_EQ(Form1->SatInfo.Items(),
              (std::vector<std::string>{"Satellite Data Valid", "#12  El:45.7°   Az: 10.5°",
                                        "#99  El:50.0°   Az:100.0°", "#17  El:10.0°   Az:120.0°",
                                        "#05  El:30.0°   Az:250.0°"}));
    EXPECT_EQ(Form1->Activity.Caption(), "Tracking...");
}

TEST_F(TrackingDataTest, WithoutNavigationDataTheTrackingDefinitionIsEnded) {
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(OKMess->Label1.Caption(), "Satellite tracking RINEX file not found!");
    File("BRUX0010.24N", "navigation data\n");
    OKMess->Close();
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(OKMess->Label1.Caption(), "Satellite navigation file does not contain");
}

TEST_F(TrackingDataTest, SatelliteButtonsAddThePositionsOfTheNavigationFile) {
    // Positions for the radiometer's clock, which the command asks for first.
    ManualClock(*sim);
    const std::int32_t now = Inst().ClockSeconds();
    File("BRUX0010.24N", navtest::Header() + Seen(7, 5.0, 300.0, now));  // seen over the whole sky
    RAD.GPS_Vectors_Requested = 1;
    ASSERT_TRUE(Run(4));
    RAD.GPS_Vectors_Requested = 0;
    EXPECT_EQ(Inst().Received("A3").size(), 1u);  // the radiometer's time for the positions
    const auto lines = MatrixFile->MatrixEditor.Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "<<<<<<<<<<<<<<<<<<<<Satellite positions read from RINEX file>>>>>>>>>>>>>>>>>>>>>");
    EXPECT_EQ(lines[6], "Satno.:7, Elevation: 5.0°, Azimuth: 300.0°");
    EXPECT_TRUE(MatrixFile->Visible());
    MatrixFile->Close();
}

}  // namespace
