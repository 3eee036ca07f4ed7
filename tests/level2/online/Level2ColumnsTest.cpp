// The column products of the level-2 cycle, run on a level-2 thread object of the master without
// its loop: liquid water path and water vapour retrieved from the sample with the loaded
// retrievals, averaged, graded by the spectral quality, the LWP clear-sky offset learnt and kept
// in LWP.OFF, and the attenuation of every channel. The test opens the display gates itself, as
// the display threads do once they have stored a sample.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "sim/RetrievalWriter.h"
#include "support/InstrumentTestHelpers.h"
#include "support/TempDir.h"

namespace {

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr int K23 = 2, K31 = 6;  // the channels the retrievals take
// The retrievals: IWV = 1.5 + 0.04 TB23 - 0.02 TB31 (kg/m2) and LWP = 0.001 TB23 kg/m2, that is
// TB23 in g/m2, both for every elevation.
constexpr float IWV_Offset = 1.5f, IWV_W23 = 0.04f, IWV_W31 = -0.02f;

double Expected_IWV(float tb23, float tb31) {
    return IWV_Offset + static_cast<double>(IWV_W23) * tb23 + static_cast<double>(IWV_W31) * tb31;
}

class Level2ColumnsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hand-overs are read here, not taken by display threads left running.
        instrumenttest::Stop_Instrument_Threads();
        fixtures::Clear_Retrievals();
        Write_Column_Retrieval("IWV/IWV_T.RET", IWV_Offset, IWV_W23, IWV_W31);
        Write_Column_Retrieval("LWP/LWP_T.RET", 0.0f, 0.001f, 0.0f);
        RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
        RAD.BRT_Channel_Count = Channels;
        for (int c = 0; c < Channels; ++c) {
            RAD.BRT_Frequencies[c] = Frequencies[c];
            RAD.Channel_Order[c] = c;
        }
        RAD.MeasRetrievalNames[0] = "IWV_T.RET";
        RAD.MeasRetrievalNames[1] = "LWP_T.RET";
        RAD.MeasRetrievalCount = 2;
        RAD.ProductMode.fill(0);
        RAD.ProductMode[0] = RAD.ProductMode[1] = 3;
        RAD.Quality_Mode = -1;
        plat::fs::DeleteFile(Offset_File());
        level2.Load_Retrievals();
        BRTWin.Avg_Samples = IWVWin.AveragingCount = LWPWin.AveragingCount = 1;
        level2.Reset_Processing();
    }
    void TearDown() override {
        for (plat::Event* gate :
             {&BRTWin.hSyncDispBRT, &IWVWin.hSyncDispIWV, &LWPWin.hSyncDispLWP, &ATNWin.hSyncDispATN})
            gate->Set();
        BRTWin.DispFlags = IWVWin.DispFlags = LWPWin.DispFlags = ATNWin.DispFlags = 0;
        BRTWin.Sample_Requests = 0;
        BRTWin.Avg_Samples = IWVWin.AveragingCount = LWPWin.AveragingCount = 1;
        RAD.MeasRetrievalCount = 0;
        RAD.ProductMode.fill(0);
        RAD.Sample_Contents[0] = 0;
        plat::fs::DeleteFile(Offset_File());
    }
    static std::string Offset_File() { return Current_Settings().ProgramDir + "LWP.OFF"; }
    static void Write_Column_Retrieval(const std::string& path, float offset, float w23, float w31) {
        fixtures::Ret_Text t;
        t.Line("RT=0")
            .List("FR=", {Frequencies[K23], Frequencies[K31]})
            .List("AG=", {90.0f})
            .Section("OS=", {{offset}})
            .Section("TL=", {{w23, w31}});
        fixtures::Write_Retrieval(path, t.Text());
    }
    // One sample through the cycle's brightness-temperature group and its products, the angle
    // word being the elevation (azimuth 0). The display gates are open: the previous sample has
    // been stored.
    void Sample(float tb23, float tb31, float elevation, std::uint8_t rain = 0, std::int32_t time = 1000) {
        for (int c = 0; c < Channels; ++c) RAD.BRT_Sample[0][c] = 250.0f + static_cast<float>(c);
        RAD.BRT_Sample[0][K23] = tb23;
        RAD.BRT_Sample[0][K31] = tb31;
        RAD.BRT_Sample[0][Channels] = elevation;
        BRTWin.Rain_Flag = rain;
        BRTWin.Sample_Time = time;
        for (plat::Event* gate : {&BRTWin.hSyncDispBRT, &IWVWin.hSyncDispIWV, &LWPWin.hSyncDispLWP})
            gate->Set();
        RAD.Sample_Contents[0] = 0x20 | infrared_;
        level2.Build_TB_Vector();
        level2.Process_BRT();
        level2.Process_Products();
    }
    // A zenith sample whose liquid water path is lwp g/m2.
    void Zenith_LWP(float lwp, float elevation = 90.0f) { Sample(lwp, 260.0f, elevation); }

    TLevel2Process level2{true, 0};
    std::int32_t infrared_ = 0;
};

TEST_F(Level2ColumnsTest, IwvAndLwpAreTheRetrievalsOfTheSamplesAveragedOverTheirCounts) {
    IWVWin.AveragingCount = 3;
    LWPWin.AveragingCount = 2;
    level2.LWPOffsetOn = 0;
    const float tb23[] = {30.0f, 36.0f, 42.0f, 48.0f};
    const float tb31[] = {20.0f, 22.0f, 27.0f, 25.0f};
    double iwvSum = 0;
    for (int k = 0; k < 3; ++k) {
        Sample(tb23[k], tb31[k], 45.0f, k == 1 ? 1 : 0, 2000 + k);
        iwvSum += Expected_IWV(tb23[k], tb31[k]);
        if (k == 1) {
            // Two samples: the LWP average is delivered with the last angle word and the rain
            // flag of its interval.
            EXPECT_NEAR(RAD.LWP_Value, (tb23[0] + tb23[1]) / 2.0f, 1e-3);
            EXPECT_FLOAT_EQ(RAD.LWP_Angle, 45.0f);
            EXPECT_EQ(LWPWin.CurrentRain, 1);
            EXPECT_EQ(LWPWin.CurrentTime, 2001);
            EXPECT_TRUE(LWPWin.DispFlags & 0x02);
            EXPECT_FALSE(IWVWin.DispFlags & 0x02);
        }
    }
    EXPECT_NEAR(RAD.IWV_Value, iwvSum / 3.0, 1e-4);
    EXPECT_EQ(IWVWin.CurrentRain, 1);
    EXPECT_EQ(IWVWin.CurrentTime, 2002);
    EXPECT_TRUE(IWVWin.DispFlags & 0x02);
}

// A measurement that asks for the column products while their retrievals are missing stores
// nothing for them, instead of values evaluated from empty coefficients.
TEST_F(Level2ColumnsTest, WithoutLoadedRetrievalsNoColumnValueIsDelivered) {
    TLevel2Process without{true, 0};
    RAD.MeasRetrievalCount = 0;
    without.Load_Retrievals();
    without.Reset_Processing();
    RAD.IWV_Value = RAD.LWP_Value = -1.0f;
    for (int k = 0; k < 3; ++k) {
        for (plat::Event* gate : {&BRTWin.hSyncDispBRT, &IWVWin.hSyncDispIWV, &LWPWin.hSyncDispLWP})
            gate->Set();
        for (int c = 0; c <= Channels; ++c) RAD.BRT_Sample[0][c] = c < Channels ? 250.0f : 90.0f;
        RAD.Sample_Contents[0] = 0x20;
        without.Build_TB_Vector();
        without.Process_BRT();
        without.Process_Products();
    }
    EXPECT_FALSE(IWVWin.DispFlags & 0x02);
    EXPECT_FALSE(LWPWin.DispFlags & 0x02);
    EXPECT_EQ(RAD.IWV_Value, -1.0f);
    EXPECT_EQ(RAD.LWP_Value, -1.0f);
}

TEST_F(Level2ColumnsTest, ANonFiniteRetrievalResultStaysOutOfTheAverage) {
    IWVWin.AveragingCount = 2;
    Sample(30.0f, 20.0f, 45.0f);
    Sample(std::numeric_limits<float>::quiet_NaN(), 20.0f, 45.0f);
    EXPECT_EQ(IWVWin.DispFlags & 0x02, 0);  // the refused value did not count
    Sample(40.0f, 20.0f, 45.0f);
    EXPECT_NEAR(RAD.IWV_Value, (Expected_IWV(30.0f, 20.0f) + Expected_IWV(40.0f, 20.0f)) / 2.0, 1e-4);
    EXPECT_GE(level2.Column_Values_Refused.load(), 1);
}

TEST_F(Level2ColumnsTest, TheClearSkyOffsetIsLearntFrom600QuietZenithSamplesInARow) {
    const struct {
        const char* what;
        float elevation;
        bool learns;
    } elevations[] = {
        {"84.9 degrees", 84.9f, false}, {"95.1 degrees", 95.1f, false}, {"85.1 degrees", 85.1f, true}};
    for (const auto& e : elevations) {
        SCOPED_TRACE(e.what);
        level2.LWP_Offset = 0;
        level2.LWP_Ring.Count = 0;
        for (int k = 0; k < 600; ++k) Zenith_LWP(20.0f + (k % 2 ? 3.0f : -3.0f), e.elevation);
        EXPECT_NEAR(level2.LWP_Offset, e.learns ? 20.0f : 0.0f, 1e-3);
    }

    // 599 clear samples give nothing, the 600th the mean; a cloudy zenith sample in between (an
    // infrared sky not colder than the air by 27 K) starts the count again.
    level2.LWP_Offset = 0;
    level2.LWP_Ring.Count = 0;
    for (int k = 0; k < 599; ++k) Zenith_LWP(12.0f);
    EXPECT_EQ(level2.LWP_Offset, 0.0f);
    infrared_ = 0x40;
    level2.SensorT = 280.0f;
    level2.SensorIRT1 = -10.0f;  // only 3 K below the air: cloud
    Zenith_LWP(12.0f);
    infrared_ = 0;
    EXPECT_EQ(level2.LWP_Ring.Count, 0);
    for (int k = 0; k < 599; ++k) Zenith_LWP(12.0f);
    EXPECT_EQ(level2.LWP_Offset, 0.0f);
    Zenith_LWP(12.0f);
    EXPECT_NEAR(level2.LWP_Offset, 12.0f, 1e-3);
    EXPECT_TRUE(level2.LWP_Offset_Changed);

    // A spread above the noise limit (8 g/m2) gives no candidate.
    level2.LWP_Offset = 0;
    level2.LWP_Ring.Count = 0;
    for (int k = 0; k < 600; ++k) Zenith_LWP(k == 300 ? 40.0f : 20.0f);
    EXPECT_EQ(level2.LWP_Offset, 0.0f);

    // An LWP more than 5 g/m2 below the offset pulls it down, clouds or not.
    level2.LWP_Offset = 30.0f;
    infrared_ = 0x40;
    Zenith_LWP(10.0f);
    infrared_ = 0;
    EXPECT_NEAR(level2.LWP_Offset, 15.0f, 1e-4);
}

TEST_F(Level2ColumnsTest, TheOffsetIsSubtractedWhileTheCorrectionIsOnAndKeptWhileItIsOff) {
    level2.LWP_Offset = 7.0f;
    level2.LWPOffsetOn = 1;
    Sample(50.0f, 260.0f, 45.0f);
    EXPECT_NEAR(RAD.LWP_Value, 43.0f, 1e-3);
    level2.LWPOffsetOn = 0;
    Sample(50.0f, 260.0f, 45.0f);
    EXPECT_NEAR(RAD.LWP_Value, 50.0f, 1e-3);
    EXPECT_EQ(level2.LWP_Offset, 7.0f);  // not lost while the correction is off
}

TEST_F(Level2ColumnsTest, LwpOffReadAtTheResetAndWrittenWhenLearnt) {
    const auto stored = [] {
        const std::string b = testsupport::ReadFileBytes(Offset_File());
        return b.size() == 4 ? testsupport::ReadAt<float>(b, 0) : std::nanf("");
    };
    // No file: offset 0. A file: its offset.
    level2.LWP_Offset = 3.0f;
    level2.Reset_Processing();
    EXPECT_EQ(level2.LWP_Offset, 0.0f);
    const float twelve = 12.5f;
    testsupport::WriteFileBytes(Offset_File(), std::string(reinterpret_cast<const char*>(&twelve), 4));
    level2.Reset_Processing();
    EXPECT_EQ(level2.LWP_Offset, 12.5f);

    // Learnt during the run (also with the correction off): written at the next reset.
    level2.LWPOffsetOn = 0;
    for (int k = 0; k < 600; ++k) Zenith_LWP(21.0f);
    ASSERT_NEAR(level2.LWP_Offset, 21.0f, 1e-3);
    level2.Reset_Processing();
    EXPECT_NEAR(stored(), 21.0f, 1e-3);

    // 500 g/m2 or more is never written; a file holding 600 is still read.
    level2.LWP_Offset = 600.0f;
    level2.Reset_Processing();
    EXPECT_NEAR(stored(), 21.0f, 1e-3);
    const float six_hundred = 600.0f;
    testsupport::WriteFileBytes(Offset_File(), std::string(reinterpret_cast<const char*>(&six_hundred), 4));
    level2.LWP_Offset_Changed = 0;
    level2.Reset_Processing();
    EXPECT_EQ(level2.LWP_Offset, 600.0f);
}

TEST_F(Level2ColumnsTest, QualityDecidesWhetherAnAverageIsKeptAtHighElevations) {
    RAD.Quality_Mode = 1;  // level 3 ("LOW") is refused
    level2.Find_Line_Channels();
    ASSERT_GE(level2.WV_Start, 0);
    // Every sample graded LOW for water vapour and LWP by the spectral tests.
    const auto low_sample = [&](float tb23, float elevation) {
        for (int c = 0; c < Channels; ++c) RAD.BRT_Sample[0][c] = 250.0f + static_cast<float>(c);
        RAD.BRT_Sample[0][K23] = tb23;
        RAD.BRT_Sample[0][Channels] = elevation;
        for (plat::Event* gate : {&BRTWin.hSyncDispBRT, &IWVWin.hSyncDispIWV, &LWPWin.hSyncDispLWP})
            gate->Set();
        RAD.Sample_Contents[0] = 0x20;
        level2.Build_TB_Vector();
        level2.Process_BRT();
        level2.Quality_Word = 0x3 | (0x3 << 4);
        level2.Process_Products();
    };
    level2.LWPOffsetOn = 0;
    low_sample(30.0f, 80.0f);
    EXPECT_NEAR(RAD.LWP_Value, 30.0f, 1e-3);  // the first average after a reset is kept
    low_sample(40.0f, 80.0f);
    EXPECT_NEAR(RAD.LWP_Value, 30.0f, 1e-3);        // refused at 70 degrees or more: the previous value
    EXPECT_EQ((LWPWin.CurrentRain >> 1) & 0x3, 3);  // the flag byte carries the level
    low_sample(50.0f, 69.9f);
    EXPECT_NEAR(RAD.LWP_Value, 50.0f, 1e-3);  // kept below 70 degrees whatever its quality
}

// The files the simulated radiometer writes for its channels load as the measurement's retrievals
// and give the values of their coefficients.
TEST_F(Level2ColumnsTest, TheSimulatorsRetrievalFilesGiveTheValuesOfTheirCoefficients) {
    fixtures::Clear_Retrievals();
    std::string error;
    ASSERT_TRUE(
        sim::Write_Column_Retrievals(fixtures::Retrieval_Dir(), {Frequencies, Frequencies + Channels}, error))
        << error;
    RAD.MeasRetrievalNames[0] = "IWV_TEST.RET";
    RAD.MeasRetrievalNames[1] = "LWP_TEST.RET";
    level2.Load_Retrievals();
    level2.LWPOffsetOn = 0;
    const float tb23 = 252.7f, tb31 = 257.1f;
    Sample(tb23, tb31, 45.0f);
    for (const sim::Column_Retrieval& r : sim::Column_Retrievals()) {
        SCOPED_TRACE(r.Product);
        const double kgm2 = r.Offset + r.Weight[0] * tb23 + r.Weight[1] * tb31;
        if (std::string(r.Product) == "IWV")
            EXPECT_NEAR(RAD.IWV_Value, kgm2, 1e-3);
        else
            EXPECT_NEAR(RAD.LWP_Value, 1000.0 * kgm2, 1e-2);  // g/m2
    }
}

// The attenuation of a channel in dB from its brightness temperature and the mean radiating
// temperature, evaluated here in double precision: 10 log10((J(Tmr) - J(2.7)) / (J(Tmr) - J(TB)))
// with the Planck-equivalent brightness J(T) = x / (exp(x / T) - 1), x = 0.048 K/GHz times f.
double Expected_Attenuation(double f, double tmr, double tb) {
    const double x = 0.048 * f;
    auto J = [x](double t) { return x / (std::exp(x / t) - 1.0); };
    return 10.0 * std::log10((J(tmr) - J(2.7)) / (J(tmr) - J(tb)));
}

TEST_F(Level2ColumnsTest, AttenuationIsAveragedWithTheBrightnessTemperaturesCount) {
    RAD.ProductMode[2] = 3;
    BRTWin.Avg_Samples = 2;
    // The surface sensors of the cycle, as its start takes them from the package.
    level2.SensorT = 283.0f;
    level2.SensorRH = 70.0f;
    level2.SensorP = 1000.0f;
    std::array<double, Channels> sum{};
    for (int k = 0; k < 2; ++k) {
        ATNWin.hSyncDispATN.Set();
        const float tb23 = 30.0f + 5.0f * static_cast<float>(k);
        Sample(tb23, 40.0f, 45.0f, k == 0 ? 1 : 0, 3000 + k);
        for (int c = 0; c < Channels; ++c) {
            const float tb = c == K23 ? tb23 : c == K31 ? 40.0f : 250.0f + static_cast<float>(c);
            const double tmr = level2.Interpolate_Tmr(Frequencies[c]);
            ASSERT_GT(tmr, tb) << c;  // every test temperature lies below the atmosphere's
            sum[static_cast<std::size_t>(c)] += Expected_Attenuation(Frequencies[c], tmr, tb);
        }
    }
    ASSERT_TRUE(ATNWin.DispFlags & 0x02);
    for (int c = 0; c < Channels; ++c) {
        const double expected = sum[static_cast<std::size_t>(c)] / 2.0;
        EXPECT_GT(expected, 0.01) << c;
        EXPECT_NEAR(ATNWin.CurrentSample[static_cast<std::size_t>(c)], expected, 1e-3 + 1e-4 * expected) << c;
    }
    EXPECT_FLOAT_EQ(ATNWin.CurrentSample[Channels], 45.0f);  // the angle word
    EXPECT_EQ(ATNWin.CurrentRain, 1);
    EXPECT_EQ(ATNWin.CurrentTime, 3001);
}

TEST_F(Level2ColumnsTest, ADisplayThatStaysBusyCostsTheHandOverNotTheCycle) {
    plat::Event gate{true, false};
    const std::int32_t before = live::Skipped_Hand_Overs().load();
    EXPECT_FALSE(live::Wait_For_Gate(
        gate, [] { return false; }, nullptr, 300));
    EXPECT_EQ(live::Skipped_Hand_Overs().load(), before + 1);
    gate.Set();
    EXPECT_TRUE(live::Hand_Over_Gate(gate, [] { return false; }));
    EXPECT_EQ(gate.Wait(0), plat::WaitResult::Timeout);  // closed for the hand-over
}

// A slave that stays silent costs the pair's sample, counted, not the level-2 thread.
TEST_F(Level2ColumnsTest, ASilentSlaveCostsThePairsSampleNotTheCycle) {
    level2.Slave_Limit_Ms = 300;
    RAD.Slave_Connected = 1;
    RAD.hSlaveLevel2Done[1].Reset();
    const std::int32_t skipped = live::Skipped_Hand_Overs().load();
    EXPECT_FALSE(level2.Slave_Half_Arrived(1));
    EXPECT_EQ(level2.Slave_Halves_Missed.load(), 1);
    EXPECT_EQ(live::Skipped_Hand_Overs().load(), skipped);  // no display hand-over was given up
    RAD.hSlaveLevel2Done[1].Set();
    EXPECT_TRUE(level2.Slave_Half_Arrived(1));
    EXPECT_EQ(level2.Slave_Halves_Missed.load(), 1);
    RAD.Slave_Connected = 0;
    EXPECT_TRUE(level2.Slave_Half_Arrived(0));  // without a slave nothing is awaited
}

}  // namespace
