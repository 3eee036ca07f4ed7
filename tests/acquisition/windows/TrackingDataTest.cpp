// Tracking data for a satellite-tracking measurement: the navigation file of the "Tracking"
// folder, the satellites inside the tracking window sorted by azimuth and sent with "L7", the
// hourly reload, and the end of the tracking definition when there are no navigation data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "acquisition/AcquisitionTestSupport.h"
#include "files/Files.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"
#include "support/NavigationFileFixture.h"

namespace {

using acqtest::AcquisitionTest;
using sim::Bytes;

constexpr std::int32_t kTime = 760000000;
constexpr double kLat = 50.5, kLon = 7.25;

// A record of the navigation file that puts its satellite at the elevation and azimuth seen
// from the station at the time.
std::string Seen(int satellite, double elevation, double azimuth, std::int32_t time = kTime) {
    return navtest::Record(navtest::Seen_At(satellite, kLat, kLon, elevation, azimuth, time));
}

class TrackingDataTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        dir = Form1->ProgramDir + "Tracking/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Nav_Record_Count = 0;
        // A navigation file without leap seconds keeps those of the last one read, which an
        // earlier test may have set.
        FileStore.Leap_Seconds = 0;
        RAD.GPS_Latitude[0] = static_cast<float>(kLat);
        RAD.GPS_Longitude[0] = static_cast<float>(kLon);
        RAD.Track_All_Satellites = 1;
        RAD.Track_Min_Elevation = 10.0f;
        RAD.Track_Azimuth_Min = 0.0f;
        RAD.Track_Azimuth_Max = 250.0f;
        RAD.Sample_Time[0] = kTime;
        if (OKMess) OKMess->Close();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Nav_Record_Count = 0;
        RAD.GPS_Latitude[0] = RAD.GPS_Longitude[0] = 0.0f;
        RAD.Track_All_Satellites = 1;
        RAD.Track_Satellite_No = 0;
        RAD.Track_Min_Elevation = RAD.Track_Azimuth_Min = 0.0f;
        RAD.Track_Azimuth_Max = 359.99f;
        if (OKMess) OKMess->Close();
        AcquisitionTest::TearDown();
    }
    void File(const std::string& name, const std::string& text) { std::ofstream(dir + name) << text; }
    std::string dir;
};

TEST_F(TrackingDataTest, SatellitesInsideTheWindowAreSentByAzimuth) {
    // The year digits decide: 99 is no navigation file of this program, nor is a hidden file.
    File("ABCD0010.99N", navtest::Header() + Seen(30, 40, 40));
    File(".hidden.24N", navtest::Header() + Seen(31, 40, 40));
    File("BRUX0010.24N",
         navtest::Header() + Seen(5, 30.01, 249.99) +  // just inside the upper azimuth bound
             Seen(12, 1.0, 1.0, kTime + 5000) +        // a record of satellite 12 farther in time ...
             Seen(12, 45.67, 10.51) +                  // ... gives way to the nearer one
             Seen(17, 10.01, 120.01) +                 // just above the lowest elevation
             Seen(20, 9.99, 200.0) +                   // below the window
             Seen(23, 50.0, 250.01) +                  // beyond the azimuth range
             Seen(99, 50.01, 100.01) +                 // the highest satellite number tracked
             Seen(120, 50.0, 100.0));                  // no satellite number of the tracking
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(RAD.Nav_Load_Time, kTime);
    EXPECT_EQ(RAD.Nav_Record_Count, 7);
    EXPECT_EQ(Form1->NavigationFile.Caption(), "BRUX0010.24N");

    // "L7": count, numbers, elevations and azimuths x 50 (truncated), by ascending azimuth.
    const auto sent = Inst().Received("L7");
    ASSERT_EQ(sent.size(), 1u);
    sim::Packer expected;
    expected.u8('L').u8('7').u8(4).u8(12).u8(99).u8(17).u8(5);
    expected.i16(2283).i16(2500).i16(500).i16(1500).i16(525).i16(5000).i16(6000).i16(12499);
    EXPECT_EQ(sim::Hex(sent[0]), sim::Hex(expected.data));
    EXPECT_EQ(Form1->SatInfo.Items(),
              (std::vector<std::string>{"Satellite Data Valid", "#12  El:45.7°   Az: 10.5°",
                                        "#99  El:50.0°   Az:100.0°", "#17  El:10.0°   Az:120.0°",
                                        "#05  El:30.0°   Az:250.0°"}));
    EXPECT_EQ(Form1->Activity.Caption(), "Tracking...");

    // The bounds belong to the window: a satellite exactly on them stays in the list.
    RAD.Track_Min_Elevation = RAD.GPS_Sat_Elevation[2];
    RAD.Track_Azimuth_Max = RAD.GPS_Sat_Azimuth[3];
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(RAD.GPS_Sat_Count, 4);

    // Within the hour the table in memory serves; an hour later the file is read again, and its
    // record nearer to the new time replaces the old one.
    RAD.Track_All_Satellites = 0;
    RAD.Track_Satellite_No = 17;
    RAD.Track_Min_Elevation = -90.0f;
    RAD.Track_Azimuth_Min = 0.0f;
    RAD.Track_Azimuth_Max = 360.0f;
    File("BRUX0010.24N", navtest::Header() + Seen(17, 33.0, 44.0, kTime + 3600));
    RAD.Sample_Time[0] = kTime + 3599;
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(RAD.Nav_Load_Time, kTime);
    ASSERT_EQ(Inst().Received("L7").size(), 3u);
    EXPECT_EQ(Inst().Received("L7")[2][2], 1);
    RAD.Sample_Time[0] = kTime + 3600;
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(RAD.Nav_Load_Time, kTime + 3600);
    ASSERT_EQ(RAD.GPS_Sat_Count, 1);
    EXPECT_NEAR(RAD.GPS_Sat_Elevation[0], 33.0f, 0.001f);
    EXPECT_NEAR(RAD.GPS_Sat_Azimuth[0], 44.0f, 0.001f);

    // A selected satellite the table does not know: nothing is sent.
    RAD.Track_Satellite_No = 31;
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Inst().Received("L7").size(), 4u);
    EXPECT_EQ(RAD.GPS_Sat_Count, 0);
    EXPECT_TRUE(Inst().Received("O5").empty());
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

TEST_F(TrackingDataTest, WithoutNavigationDataTheTrackingDefinitionIsEnded) {
    // No file at all.
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Inst().Received("O5").size(), 1u);
    EXPECT_EQ(OKMess->Label1.Caption(), "Satellite tracking RINEX file not found!");
    EXPECT_EQ(RAD.Nav_Load_Time, 0);
    // A file without records.
    File("BRUX0010.24N", "navigation data\n");
    OKMess->Close();
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Inst().Received("O5").size(), 2u);
    EXPECT_EQ(OKMess->Label1.Caption(), "Satellite navigation file does not contain");
    EXPECT_TRUE(Inst().Received("L7").empty());
    EXPECT_EQ(RAD.Nav_Load_Time, 0);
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
