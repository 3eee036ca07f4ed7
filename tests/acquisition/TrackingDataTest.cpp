// Tracking data for a satellite-tracking measurement: the navigation file of the "Tracking"
// folder, the satellites inside the tracking window sorted by azimuth and sent with "L7", the
// hourly reload, and the end of the tracking definition when there are no navigation data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "retrieval/TMatrixFile.h"
#include "shell/TOKMess.h"
#include "sim/SimFrame.h"

namespace {

using acqtest::AcquisitionTest;
using sim::Bytes;

// An ephemeris table whose records carry the position their satellite is seen at.
class Fake_Navigation : public acquisition::Navigation_Table {
  public:
    struct Record {
        std::int32_t satellite, time;
        float elevation, azimuth;
    };
    std::vector<Record> File;  // what a navigation file adds
    std::vector<std::string> Reads;

    void Clear() override { table_.clear(); }
    void read_RINEX(const std::string& path, std::int32_t) override {
        Reads.push_back(path);
        table_.insert(table_.end(), File.begin(), File.end());
    }
    int Count() const override { return static_cast<int>(table_.size()); }
    std::int32_t Satellite(int r) const override { return table_[static_cast<std::size_t>(r)].satellite; }
    std::int32_t Reference_Time(int r) const override { return table_[static_cast<std::size_t>(r)].time; }
    void Satellite_Position(int r, float& elevation, float& azimuth, std::int32_t) const override {
        elevation = table_[static_cast<std::size_t>(r)].elevation;
        azimuth = table_[static_cast<std::size_t>(r)].azimuth;
    }

  private:
    std::vector<Record> table_;
};

constexpr std::int32_t kTime = 760000000;

class TrackingDataTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        acquisition::Navigation = &nav;
        dir = Form1->ProgramDir + "Tracking/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Track_All_Satellites = 1;
        RAD.Track_Min_Elevation = 10.0f;
        RAD.Track_Azimuth_Min = 0.0f;
        RAD.Track_Azimuth_Max = 250.0f;
        RAD.Sample_Time[0] = kTime;
        if (OKMess) OKMess->Close();
    }
    void TearDown() override {
        acquisition::Navigation = nullptr;
        std::filesystem::remove_all(dir);
        RAD.Nav_Load_Time = 0;
        RAD.Track_All_Satellites = 1;
        RAD.Track_Satellite_No = 0;
        RAD.Track_Min_Elevation = RAD.Track_Azimuth_Min = 0.0f;
        RAD.Track_Azimuth_Max = 359.99f;
        if (OKMess) OKMess->Close();
        AcquisitionTest::TearDown();
    }
    void File(const std::string& name) { std::ofstream(dir + name) << "navigation data"; }
    Fake_Navigation nav;
    std::string dir;
};

TEST_F(TrackingDataTest, SatellitesInsideTheWindowAreSentByAzimuth) {
    // The year digits decide: 99 is no navigation file of this program, nor is a hidden file.
    File("ABCD0010.99N");
    File(".hidden.24N");
    File("BRUX0010.24N");
    nav.File = {
        {5, kTime, 30.0f, 250.0f},        // on the upper azimuth bound: kept
        {12, kTime + 5000, 1.0f, 1.0f},   // a record of satellite 12 farther in time ...
        {12, kTime - 10, 45.67f, 10.5f},  // ... the nearer one is used
        {17, kTime, 10.0f, 120.0f},       // on the lowest elevation: kept
        {20, kTime, 9.99f, 200.0f},       // below the window
        {23, kTime, 50.0f, 250.01f},      // beyond the azimuth range
        {120, kTime, 50.0f, 100.0f},      // no satellite number of the tracking
    };
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(nav.Reads, std::vector<std::string>{dir + "BRUX0010.24N"});
    EXPECT_EQ(RAD.Nav_Load_Time, kTime);
    EXPECT_EQ(Form1->NavigationFile.Caption(), "BRUX0010.24N");

    // "L7": count, numbers, elevations and azimuths x 50 (truncated), by ascending azimuth.
    const auto sent = Inst().Received("L7");
    ASSERT_EQ(sent.size(), 1u);
    sim::Packer expected;
    expected.u8('L').u8('7').u8(3).u8(12).u8(17).u8(5);
    expected.i16(2283).i16(500).i16(1500).i16(525).i16(6000).i16(12500);
    EXPECT_EQ(sim::Hex(sent[0]), sim::Hex(expected.data));
    EXPECT_EQ(Form1->SatInfo.Items(),
              (std::vector<std::string>{"Satellite Data Valid", "#12  El:45.7°   Az: 10.5°",
                                        "#17  El:10.0°   Az:120.0°", "#05  El:30.0°   Az:250.0°"}));
    EXPECT_EQ(Form1->Activity.Caption(), "Tracking...");

    // Within the hour the table in memory serves; an hour later the file is read again.
    RAD.Track_All_Satellites = 0;
    RAD.Track_Satellite_No = 17;
    RAD.Sample_Time[0] = kTime + 3599;
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(nav.Reads.size(), 1u);
    ASSERT_EQ(Inst().Received("L7").size(), 2u);
    EXPECT_EQ(Inst().Received("L7")[1][2], 1);
    RAD.Sample_Time[0] = kTime + 3600;
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(nav.Reads.size(), 2u);

    // A selected satellite the table does not know: nothing is sent.
    RAD.Track_Satellite_No = 31;
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Inst().Received("L7").size(), 3u);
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
    File("BRUX0010.24N");
    OKMess->Close();
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Inst().Received("O5").size(), 2u);
    EXPECT_EQ(OKMess->Label1.Caption(), "Satellite navigation file does not contain");
    EXPECT_TRUE(Inst().Received("L7").empty());
    EXPECT_EQ(RAD.Nav_Load_Time, 0);
}

TEST_F(TrackingDataTest, SatelliteButtonsAddThePositionsOfTheNavigationFile) {
    File("BRUX0010.24N");
    nav.File = {{7, kTime, 5.0f, 300.0f}};  // seen over the whole sky, not the tracking window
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
