// Tracking data for a satellite-tracking measurement: the navigation file of the "Tracking"
// folder, the satellites inside the tracking window sorted by azimuth and sent with "L7", the
// hourly reload, and the end of the tracking definition when there are no navigation data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acquisition/TrackingDataFixture.h"
#include "base/Notices.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RecordedNotices.h"

namespace {

using namespace tracktest;

// The texts of the views of this kind the instrument showed.
std::vector<std::string> Shown_Texts(const testsupport::Recorded_Instrument_Events& events,
                                     Instrument_View view) {
    std::lock_guard<std::mutex> lock(events.Lock);
    std::vector<std::string> texts;
    for (const auto& shown : events.Views)
        if (shown.View == view) texts.push_back(shown.Text);
    return texts;
}

TEST_F(TrackingDataTest, SatellitesInsideTheWindowAreSentByAzimuth) {
    Window_Navigation_Files();
    testsupport::Recording_Instrument_Events events;
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(RAD.Nav_Load_Time, kTime);
    EXPECT_EQ(RAD.Nav_Record_Count, 7);
    // The name shown last (the reading blanks it first).
    const std::vector<std::string> names = Shown_Texts(*events, Instrument_View::Navigation_File);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "BRUX0010.24N");

    // "L7": count, numbers, elevations and azimuths x 50 (truncated), by ascending azimuth.
    const auto sent = Inst().Received("L7");
    ASSERT_EQ(sent.size(), 1u);
    sim::Packer expected;
    expected.u8('L').u8('7').u8(4).u8(12).u8(99).u8(17).u8(5);
    expected.i16(2283).i16(2500).i16(500).i16(1500).i16(525).i16(5000).i16(6000).i16(12499);
    EXPECT_EQ(sim::Hex(sent[0]), sim::Hex(expected.data));
    // The satellites shown, by ascending azimuth.
    EXPECT_EQ(Shown_Texts(*events, Instrument_View::Tracked_Satellites).size(), 1u);
    ASSERT_EQ(RAD.GPS_Sat_Count, 4);
    EXPECT_EQ(std::vector<std::int32_t>(RAD.GPS_Sat_Number, RAD.GPS_Sat_Number + 4),
              (std::vector<std::int32_t>{12, 99, 17, 5}));
    const float elevations[4] = {45.67f, 50.01f, 10.01f, 30.01f},
                azimuths[4] = {10.51f, 100.01f, 120.01f, 249.99f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(RAD.GPS_Sat_Elevation[k], elevations[k], 0.005f) << k;
        EXPECT_NEAR(RAD.GPS_Sat_Azimuth[k], azimuths[k], 0.005f) << k;
    }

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
    testsupport::Recorded_Notices told;
    Notices* before = Installed_Notices();
    Install_Notices(&told);
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Inst().Received("O5").size(), 1u);
    EXPECT_EQ(RAD.Nav_Load_Time, 0);
    // A file without records.
    File("BRUX0010.24N", "navigation data\n");
    ASSERT_TRUE(Run(30));
    EXPECT_EQ(Inst().Received("O5").size(), 2u);
    EXPECT_TRUE(Inst().Received("L7").empty());
    EXPECT_EQ(RAD.Nav_Load_Time, 0);
    linktest::PumpUntil([&told] { return told.Told.size() >= 2; });
    Install_Notices(before);
    ASSERT_EQ(told.Told.size(), 2u);
    EXPECT_EQ(told.Told[0].Text,
              "Satellite tracking RINEX file not found!|Tracking MDF terminated...|No File");
    EXPECT_EQ(told.Told[1].Text,
              "Satellite navigation file does not contain|valid entries. Tracking MDF aborted...|No File");
}

}  // namespace
