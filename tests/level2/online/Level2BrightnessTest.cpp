// The brightness-temperature group of the level-2 cycle, run on a level-2 thread object of the
// master without its loop: the channel vector, the averaging and hand-over to BRTWin, the
// spectrum (spline or spectrum retrieval per elevation) and the spectral quality flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/radiometric/BRTWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "support/InstrumentTestHelpers.h"

namespace {

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};

class Level2BrightnessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hand-over is read here, not taken by a display thread left running.
        instrumenttest::Stop_Instrument_Threads();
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

// A spectrum retrieval of three levels at four angles, loaded as the running measurement names
// it; each sample's spectrum comes from the angles around its elevation.
class Level2SpectrumTest : public Level2BrightnessTest {
  protected:
    static constexpr int Levels = 3;
    static constexpr float Angles[4] = {60.0f, 30.0f, 10.0f, -10.0f};
    static constexpr float Inputs[2] = {23.84f, 51.26f};  // channels 2 and 7

    void SetUp() override {
        Level2BrightnessTest::SetUp();
        fixtures::Clear_Retrievals();
        fixtures::Ret_Text t;
        t.Line("RT=0")
            .List("FR=", {Inputs[0], Inputs[1]})
            .List("AG=", {Angles[0], Angles[1], Angles[2], Angles[3]})
            .List("AL=", {50.0f, 52.0f, 54.0f});
        for (int a = 0; a < 4; ++a) {
            fixtures::Rows offsets, weights;
            for (int l = 0; l < Levels; ++l) {
                offsets.push_back({Offset(a, l)});
                weights.push_back({Weight(a, l, 0), Weight(a, l, 1)});
            }
            t.Section("OS=", offsets).Section("TL=", weights);
        }
        fixtures::Write_Retrieval("SPC/SPC_T.RET", t.Text());
        RAD.Spectrum_Present = 0;
        RAD.MeasRetrievalNames[0] = "SPC_T.RET";
        RAD.MeasRetrievalCount = 1;
        level2.Load_Retrievals();
        RAD.Spectrum_Active = 1;
        BRTWin.Avg_Samples = 1;
        level2.Reset_Processing();
    }
    void TearDown() override {
        RAD.MeasRetrievalCount = 0;
        RAD.SPC_Channel_Count = 0;
        RAD.SPCRetrievalActive = 0;
        RAD.Spectrum_Active = 0;
        RAD.Spectrum_Available = 0;
        Level2BrightnessTest::TearDown();
    }
    static float Offset(int a, int l) { return 10.0f * static_cast<float>(a) + static_cast<float>(l); }
    static float Weight(int a, int l, int i) {
        return 0.25f * static_cast<float>(a + 1) + 0.125f * static_cast<float>(l - i);
    }
    static float Tb(float frequency) { return 2.0f * frequency + 1.0f; }
    // Level l of the retrieval at angle index a, worked out from the coefficients.
    static double At_Angle(int a, int l) {
        return Offset(a, l) + Weight(a, l, 0) * Tb(Inputs[0]) + Weight(a, l, 1) * Tb(Inputs[1]);
    }
    static double Air_Mass(double elevation) {
        return elevation > 0 ? 1.0 / std::sin(elevation * M_PI / 180.0) : 35.0;
    }
    // One sample through the channel vector and the brightness-temperature step; the spectrum
    // handed over with its average.
    std::vector<float> Spectrum_Of_Sample(float elevation) {
        float values[Channels];
        for (int c = 0; c < Channels; ++c) values[c] = Tb(Frequencies[c]);
        Package(values, elevation);  // azimuth 0: the angle word is the elevation
        BRTWin.hSyncDispBRT.Set();
        RAD.Sample_Contents[0] = 0x20;
        level2.Build_TB_Vector();
        level2.Process_BRT();
        return {RAD.Avg_Spectrum, RAD.Avg_Spectrum + Levels};
    }
};

TEST_F(Level2SpectrumTest, TheSpectrumRetrievalIsInterpolatedInAirMassBetweenTheAnglesAroundTheElevation) {
    ASSERT_EQ(RAD.SPC_Channel_Count, Levels);
    const struct {
        const char* what;
        float elevation;
        int from, to;  // retrieval angles around the elevation (equal: that angle alone)
    } cases[] = {
        {"above the first angle", 90.0f, 0, 0},      {"exactly a retrieval angle", 30.0f, 0, 1},
        {"between the first two", 45.0f, 0, 1},      {"between two inner angles", 20.0f, 1, 2},
        {"at the horizon: air mass 35", 0.0f, 2, 3}, {"below the last angle", -20.0f, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> spectrum = Spectrum_Of_Sample(c.elevation);
        const double weight = c.from == c.to ? 0.0
                                             : (Air_Mass(c.elevation) - Air_Mass(Angles[c.from])) /
                                                   (Air_Mass(Angles[c.to]) - Air_Mass(Angles[c.from]));
        for (int l = 0; l < Levels; ++l) {
            const double expected = At_Angle(c.from, l) + weight * (At_Angle(c.to, l) - At_Angle(c.from, l));
            EXPECT_NEAR(spectrum[static_cast<std::size_t>(l)], expected, 2e-3) << "level " << l;
        }
    }
    // An elevation on a retrieval angle gives that angle's own spectrum.
    EXPECT_NEAR(Spectrum_Of_Sample(30.0f)[0], At_Angle(1, 0), 2e-3);
}

TEST_F(Level2SpectrumTest, AnInstrumentWithItsOwnSpectrumChannelsTakesTheSplineThroughAllChannels) {
    RAD.Spectrum_Available = 1;
    const std::vector<float> spectrum = Spectrum_Of_Sample(45.0f);
    for (int k = 0; k < Levels; ++k)
        EXPECT_NEAR(spectrum[static_cast<std::size_t>(k)], Tb(RAD.SPC_Frequencies[k]), 2e-3) << k;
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
