// The profile steps of the level-2 cycle, run on a level-2 thread object of the master without
// its loop: the tropospheric temperature profile retrieved with the simulator's retrieval file,
// averaged over TPCWin's count and handed to the handler, which stores it; the relative humidity
// derived from the humidity and temperature profiles; and the scan inputs of the scan retrievals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "level2/online/Level2ProfilesFixture.h"

namespace {

using namespace level2test;
using Level2ProfilesTest = Level2ProfilesFixture;

TEST_F(Level2ProfilesTest, TheTemperatureProfileIsTheSimulatorsRetrievalAveragedOverItsCount) {
    ASSERT_NO_FATAL_FAILURE(Load_Simulator_Retrieval());
    const sim::Temperature_Retrieval r =
        sim::Temperature_Profile_Retrieval({Frequencies, Frequencies + Channels});
    ASSERT_DOUBLE_EQ(r.Frequency, 58.0);
    TPCWin.Avg_Samples = 3;
    RAD.New_File_Flags.fetch_or(0x100);
    const float tb[3] = {260.0f, 262.0f, 267.0f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(TPCWin.FileCount, -1) << "nothing is handed over before the third sample";
        Sample(tb[k], T0 + k, k == 1 ? 1 : 0);
    }
    ASSERT_EQ(TPCWin.Levels, static_cast<std::int32_t>(r.Altitudes.size()));
    EXPECT_EQ(TPCWin.FileCount, 0);
    EXPECT_EQ(TPCWin.SampleTime, T0 + 2);
    EXPECT_EQ(TPCWin.SampleFlags & 0x01, 1);  // a rain flag within the average
    EXPECT_EQ(TPCWin.RetrievalType, 0);
    EXPECT_EQ(TPCWin.NewProfile, 1);
    for (std::size_t i = 0; i < r.Altitudes.size(); ++i) {
        EXPECT_EQ(TPCWin.Heights[i], static_cast<std::int32_t>(r.Altitudes[i]));
        EXPECT_NEAR(TPCWin.Profile[i], r.Offsets[i] + r.Weight * 263.0, 1e-3) << i;
        EXPECT_FLOAT_EQ(TPCWin.LockedProfile[i], TPCWin.Profile[i]);
    }
    // The newest profile is the infrared object's for the cloud base height.
    EXPECT_EQ(IRTWin.ProfileSource, 1);
    EXPECT_EQ(IRTWin.ProfileLevels, TPCWin.Levels);
}

TEST(RelativeHumidityConversion, ValuesAndTheirLimits) {
    struct Case {
        float T, AH, RH;
    };
    const Case cases[] = {{100.0f, 5.0f, 0.0f},    {340.0f, 5.0f, 0.0f},    {290.0f, -0.1f, 0.0f},
                          {290.0f, 0.0f, 0.0f},    {280.0f, 50.0f, 100.0f}, {293.15f, 10.0f, 57.85f},
                          {263.15f, 1.0f, 42.67f}, {330.0f, 1.0f, 0.89f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.T) + " K, " + std::to_string(c.AH) + " g/m3");
        EXPECT_NEAR(TLevel2Process::Calc_Relative_Humidity(c.T, c.AH), c.RH, 0.1f);
    }
}

// The temperature at each humidity level comes from the tropospheric profile, linear between its
// levels and its end values beyond them; the result is kept within 0 .. 100 %.
TEST_F(Level2ProfilesTest, TheRelativeHumidityTakesTheTemperatureProfileAtTheHumidityLevels) {
    TPCWin.NewProfile = 1;
    TPCWin.Levels = 3;
    const std::int32_t th[3] = {100, 1000, 3000};
    const float tt[3] = {290.0f, 281.0f, 270.0f};
    std::copy_n(th, 3, TPCWin.Heights);
    std::copy_n(tt, 3, TPCWin.Profile);
    RAD.HPCLevelCount = 4;
    const std::int32_t hh[4] = {0, 550, 3000, 5000};
    const float ah[4] = {8.0f, 6.0f, 2.0f, 50.0f};
    std::copy_n(hh, 4, RAD.HPCLevels);
    std::copy_n(ah, 4, RAD.HPC_Profile);
    level2.Derive_Relative_Humidity();
    ASSERT_EQ(RAD.RHValid, 1);
    const float expectedT[4] = {290.0f, 285.5f, 270.0f, 270.0f};
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(RAD.RH_Profile[k], TLevel2Process::Calc_Relative_Humidity(expectedT[k], ah[k])) << k;
    EXPECT_FLOAT_EQ(RAD.RH_Profile[3], 100.0f);

    // Without a temperature profile there is no relative humidity.
    TPCWin.NewProfile = 0;
    level2.Derive_Relative_Humidity();
    EXPECT_EQ(RAD.RHValid, 0);
}

// A scan retrieval takes each input channel within 0.02 GHz, and its angles in the scan's order.
TEST_F(Level2ProfilesTest, ScanInputsMatchChannelsWithin20MHzAndAnglesInScanOrder) {
    BLBWindow& b = BLBWin;
    b.Channels = 2;
    b.Frequencies[0] = 51.26f;
    b.Frequencies[1] = 52.28f;
    b.Angle_Count = 3;
    b.Angles[0] = 90.0f;
    b.Angles[1] = 30.0f;
    b.Angles[2] = 19.2f;
    for (int c = 0; c < 2; ++c)
        for (int a = 0; a < 4; ++a) b.Scan[static_cast<std::size_t>(c * 4 + a)] = 100.0f * (c + 1) + a;
    Retrieval_Set& s = *level2.RetrievalSet;
    s.NFreq[PS_TPB] = 2;
    s.Freq[PS_TPB][0] = 51.279f;  // 0.019 GHz away: matches
    s.Freq[PS_TPB][1] = 52.301f;  // 0.021 GHz away: no match
    s.NAng[PS_TPB] = 2;
    s.Ang[PS_TPB][0] = 90.0f;
    s.Ang[PS_TPB][1] = 19.2f;
    float inputs[4] = {-1, -1, -1, -1};
    level2.Select_Scan_Inputs(PS_TPB, inputs);
    EXPECT_FLOAT_EQ(inputs[0], 100.0f);  // channel 0 at 90 degrees
    EXPECT_FLOAT_EQ(inputs[1], 102.0f);  // channel 0 at 19.2 degrees
    EXPECT_FLOAT_EQ(inputs[2], -1.0f);
    EXPECT_FLOAT_EQ(inputs[3], -1.0f);
    // Retrieval angles in another order than the scan's: the first is found, the second, which
    // the scan had before it, is not.
    s.Ang[PS_TPB][0] = 19.2f;
    s.Ang[PS_TPB][1] = 90.0f;
    std::fill_n(inputs, 4, -1.0f);
    level2.Select_Scan_Inputs(PS_TPB, inputs);
    EXPECT_FLOAT_EQ(inputs[0], 102.0f);
    EXPECT_FLOAT_EQ(inputs[1], -1.0f);
}

}  // namespace
