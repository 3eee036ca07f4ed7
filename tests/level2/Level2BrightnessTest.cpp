// The brightness-temperature group of the level-2 cycle, run on a level-2 thread object of the
// master without its loop: the channel vector, the averaging and hand-over to BRTWin, the
// spectrum spline and the spectral quality flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "level2/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/BRTWindow.h"

namespace {

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};

class Level2BrightnessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
        RAD.BRT_Channel_Count = Channels;
        for (int c = 0; c < Channels; ++c) {
            RAD.BRT_Frequencies[c] = Frequencies[c];
            RAD.Channel_Order[c] = Channels - 1 - c;  // the instrument's order reversed
        }
        RAD.Quality_Mode = 1;
        RAD.Interference_Removal = 0;
        level2.Find_Line_Channels();
    }
    void TearDown() override {
        // Nobody stores the handed-over averages here: the gate and the request are cleared.
        BRTWin.hSyncDispBRT.Set();
        BRTWin.DispFlags = 0;
        BRTWin.Sample_Requests = 0;
        BRTWin.Avg_Samples = 1;
        RAD.Quality_Mode = -1;
    }
    // The raw package of the instrument: value of its channel i, then the angle word.
    static void Package(const float* values, float angle) {
        for (int i = 0; i < Channels; ++i) RAD.BRT_Sample[0][i] = values[Channels - 1 - i];
        RAD.BRT_Sample[0][Channels] = angle;
    }
    TLevel2Process level2{true, 0};
};

TEST_F(Level2BrightnessTest, AverageCarriesTheOrOfTheRainFlagsAndTheLastAngleWord) {
    BRTWin.Avg_Samples = 5;
    level2.Reset_Processing();
    const std::int32_t before = level2.BRT_Delivered.load();
    for (int k = 0; k < 5; ++k) {
        float values[Channels];
        for (int c = 0; c < Channels; ++c) values[c] = 250.0f + c + static_cast<float>(k);
        Package(values, 90.0f + static_cast<float>(k));
        BRTWin.Rain_Flag = k == 2 ? 1 : 0;
        RAD.Sample_Contents[0] = 0x20;
        level2.Build_TB_Vector();
        level2.Process_BRT();
        EXPECT_EQ(RAD.Sample_Contents[0], 0) << "the consumed bit is cleared with every sample";
        EXPECT_EQ(level2.BRT_Delivered.load() - before, k == 4 ? 1 : 0);
    }
    for (int c = 0; c < Channels; ++c) EXPECT_FLOAT_EQ(RAD.Avg_TB[c], 252.0f + c) << c;
    EXPECT_FLOAT_EQ(RAD.Avg_TB[Channels], 94.0f);
    EXPECT_EQ(BRTWin.RainFlag, 1);
    EXPECT_EQ(BRTWin.DispFlags & brt::Request_New_Sample, brt::Request_New_Sample);
    EXPECT_FALSE(BRTWin.hSyncDispBRT.IsSet()) << "closed until the display thread has stored it";
}

TEST_F(Level2BrightnessTest, ChannelCountsBeyondTheVectorAreRefusedWhole) {
    const std::int32_t before = level2.BRT_Refused.load();
    RAD.Rec1_Channels[0] = 20;
    RAD.Rec2_Channels[0] = 14;  // 34 values do not fit a vector of 29 channels
    level2.Build_TB_Vector();
    EXPECT_EQ(level2.BRT_Refused.load() - before, 1);
    EXPECT_EQ(level2.TB_Vector[0], 0.0f);
}

TEST_F(Level2BrightnessTest, SpectrumSplinePassesThroughTheChannelsAndFollowsALine) {
    float values[Channels];
    for (int c = 0; c < Channels; ++c) values[c] = 2.0f * Frequencies[c] + 1.0f;
    const float at[] = {22.24f, 24.0f, 31.40f, 53.0f, 58.0f};
    float out[5] = {};
    TLevel2Process::Spline_Spectrum(Frequencies, values, Channels, at, 5, out);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(out[k], 2.0f * at[k] + 1.0f, 2e-3) << at[k];
}

// The water-vapour channels' shape graded for the LWP and IWV slots (0 and 1).
TEST_F(Level2BrightnessTest, QualityFlagsGradeTheSampleAndTheModeRefusesLowQuality) {
    struct Case {
        const char* what;
        float wv[7];
        int mode;
        std::uint8_t flag;  // flag byte of the IWV average with the rain bit clear
        int stored;
    } cases[] = {
        {"clear sky", {60.0f, 56.0f, 50.0f, 40.0f, 35.5f, 28.0f, 20.0f}, 2, 0x02, 1},
        {"saturated", {250.0f, 250.0f, 250.0f, 250.0f, 250.0f, 250.0f, 250.0f}, 1, 0x16, 0},
        {"saturated, flagged only", {250.0f, 250.0f, 250.0f, 250.0f, 250.0f, 250.0f, 250.0f}, 0, 0x16, 1},
        {"checks off", {250.0f, 250.0f, 250.0f, 250.0f, 250.0f, 250.0f, 250.0f}, -1, 0x00, 1},
    };
    level2.Quality_Products = 0x03;
    level2.Quality_Base = 0x11;
    for (const Case& c : cases) {
        RAD.Quality_Mode = c.mode;
        level2.Reset_Quality(1);
        float values[Channels];
        for (int i = 0; i < Channels; ++i) values[i] = i < 7 ? c.wv[i] : 200.0f + 5.0f * i;
        Package(values, 90.0f);
        level2.Build_TB_Vector();
        level2.Track_Quality(1, true);
        std::uint8_t flag = 0;
        EXPECT_EQ(level2.Apply_Quality(1, flag, true), c.stored) << c.what;
        EXPECT_EQ(flag, c.flag) << c.what;
    }
}

TEST_F(Level2BrightnessTest, AnInstrumentWithoutSevenWaterVapourChannelsIsNotGraded) {
    RAD.BRT_Frequencies[6] = 35.0f;
    level2.Find_Line_Channels();
    EXPECT_EQ(level2.WV_Start, -1);
    EXPECT_EQ(level2.O2_Start, 7);
    std::uint8_t flag = 1;
    EXPECT_EQ(level2.Apply_Quality(1, flag, true), 1);
    EXPECT_EQ(flag, 1);
}

}  // namespace
