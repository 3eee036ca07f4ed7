// A replayed sample reaches RAD and the live objects through the package thread's own parse:
// every block lands where a measured one does, channels are placed by frequency among the file's
// own channels, and a block whose layout does not fit the configuration is refused whole.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "acquisition/TGetDataPackage.h"
#include "filemgmt/replay/ReplayPackage.h"
#include "link/Radiometer.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"

namespace {

constexpr Sample_Time T0 = 760000000;

class ReplayPackage : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_rec1 = RAD.Rec1_Channels;
        saved_rec2 = RAD.Rec2_Channels;
        saved_angles = RAD.Profile_Angle_Count;
        RAD.Rec1_Channels[0] = 3;
        RAD.Rec2_Channels[0] = 0;
        RAD.Profile_Angle_Count = 1;
        RAD.New_File_Flags = 0;  // no period of an earlier test still counts as new
    }
    void TearDown() override {
        RAD.Rec1_Channels = saved_rec1;
        RAD.Rec2_Channels = saved_rec2;
        RAD.Profile_Angle_Count = saved_angles;
    }
    // Parses the package as the master's package thread parses a measured one.
    TGetDataPackage::Package_Kind Parse(const std::vector<std::uint8_t>& bytes) {
        EXPECT_LE(bytes.size(), sizeof thread.Rx_Payload);
        std::copy(bytes.begin(), bytes.end(), thread.Rx_Payload);
        return thread.Parse_Package(static_cast<int>(bytes.size()));
    }
    TGetDataPackage thread{true, 0};
    std::array<std::int32_t, 2> saved_rec1{}, saved_rec2{};
    std::int32_t saved_angles = 0;
    const std::array<float, 3> configured{22.24f, 23.04f, 51.26f};
};

TEST_F(ReplayPackage, EveryBlockLandsWhereAMeasuredSampleLeavesIt) {
    // The file lists its channels in another order, with one the instrument does not have.
    const std::array<float, 4> fileFreq{51.25f, 22.24f, 90.0f, 23.0f};
    const std::array<float, 4> tb{260.5f, 280.25f, 150.0f, 275.0f};
    BRT_Record brt{T0, 1, tb, 90.0f};
    // Three configured channels of two angles each in the scan; the file has two of them.
    const std::array<float, 2> scanFreq{23.04f, 51.26f};
    const std::array<float, 4> scan{270.0f, 271.5f, 280.0f, 281.25f};
    BLB_Record blb{T0, 4, scan};
    MET_Record met{T0, 0, {1013.5f, 288.15f, 55.5f, NAN, NAN}};
    IRT_Record irt{T0, 0, {-21.0f, NAN, NAN}, 90.0f};
    HKD_Record hkd{};
    hkd.Time = T0;
    hkd.GPS = {7.25f, 50.5f};
    hkd.Flash = 123456;
    replay::Replay_Sample s;
    s.Time = T0;
    s.Brightness = &brt;
    s.Brightness_Frequencies = fileFreq;
    s.Scan = &blb;
    s.Scan_Frequencies = scanFreq;
    s.Scan_Angle_Count = 1;
    s.Meteo = &met;
    s.Infrared = &irt;
    s.Housekeeping = &hkd;
    s.Housekeeping_Columns = 0x09;
    const replay::Package_Layout layout{configured, 1};
    ASSERT_EQ(Parse(replay::Encode_Sample_Package(s, layout)), TGetDataPackage::Package_Kind::Sample);

    EXPECT_EQ(RAD.Sample_Time[0], T0);
    EXPECT_EQ(BRTWin.Sample_Time, T0);
    EXPECT_EQ(BRTWin.Rain_Flag, 1);
    EXPECT_EQ(RAD.BRT_Sample[0][0], 280.25f);
    EXPECT_EQ(RAD.BRT_Sample[0][1], 275.0f);
    EXPECT_EQ(RAD.BRT_Sample[0][2], 260.5f);
    EXPECT_EQ(RAD.BRT_Sample[0][3], 90.0f);
    EXPECT_EQ(BLBWin.Sample_Time, T0);
    EXPECT_EQ(RAD.BLB_Sample[0][0], 0.0f);  // no such channel in the file: missing
    EXPECT_NEAR(RAD.BLB_Sample[0][2], 270.0f, 1e-3);
    EXPECT_NEAR(RAD.BLB_Sample[0][5], 281.25f, 1e-3);
    EXPECT_NEAR(METWin.MET_Pressure, 1013.5f, 0.01);
    EXPECT_NEAR(METWin.MET_Temperature, 288.15f, 0.005);
    EXPECT_NEAR(METWin.MET_Humidity, 55.5f, 0.005);
    EXPECT_EQ(RAD.IRR_Count[0], 1);
    EXPECT_NEAR(RAD.IRT_Temperature[0], -21.0f, 0.005);
    EXPECT_EQ(HKDWin.Sample_Time, T0);
    EXPECT_EQ(HKDWin.Column_Mask, 0x09);
    EXPECT_FLOAT_EQ(HKDWin.HK_Latitude, 50.5f);
    EXPECT_EQ(HKDWin.HK_Flash, 123456);
}

TEST_F(ReplayPackage, AScanOfOtherAnglesOrNoSampleIsNotHandedOn) {
    const std::array<float, 3> scanFreq{22.24f, 23.04f, 51.26f};
    const std::array<float, 9> scan{};
    BLB_Record blb{T0, 0, scan};
    replay::Replay_Sample s;
    s.Time = T0;
    s.Scan = &blb;
    s.Scan_Frequencies = scanFreq;
    s.Scan_Angle_Count = 2;  // the configuration has one angle
    EXPECT_TRUE(replay::Encode_Sample_Package(s, {configured, 1}).empty());
    EXPECT_TRUE(replay::Encode_Sample_Package(replay::Replay_Sample{}, {configured, 1}).empty());
}

TEST(ReplayChannelMap, SearchesOnlyTheFilesChannelsWithinATenthOfAGigahertz) {
    const std::array<float, 3> configured{22.24f, 23.04f, 31.4f};
    const std::array<float, 2> file{31.45f, 22.0f};
    EXPECT_EQ(replay::Channel_Map(configured, file), (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(replay::Channel_Map(configured, std::span<const float>{}), (std::vector<int>{-1, -1, -1}));
}

}  // namespace
