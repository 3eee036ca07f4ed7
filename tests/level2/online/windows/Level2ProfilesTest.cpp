// The profile steps of the level-2 cycle, run on a level-2 thread object of the master without
// its loop: the tropospheric temperature profile retrieved with the simulator's retrieval file,
// averaged over TPCWin's count and handed to the handler, which stores it; the relative humidity
// derived from the humidity and temperature profiles; and the scan inputs of the scan retrievals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "files/Files.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/RetrievalWriter.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"

namespace {

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr int K58 = 13;  // the channel the simulator's temperature retrieval takes
constexpr std::int32_t T0 = 760003200;

class Level2ProfilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The hand-overs are read here, not taken by display threads left running.
        testsupport::Stop_Program_Threads();
        testsupport::Remove_Product_Files({".TPC", ".TPB", ".TMP"});
        fixtures::Clear_Retrievals();
        RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
        RAD.BRT_Channel_Count = Channels;
        for (int c = 0; c < Channels; ++c) {
            RAD.BRT_Frequencies[c] = Frequencies[c];
            RAD.Channel_Order[c] = c;
        }
        RAD.ProductMode.fill(0);
        RAD.ProductMode[7] = 3;
        RAD.Quality_Mode = -1;
        RAD.New_File_Flags = 0;
        RAD.Meas_File_Stamp = "L2PROF";
        BRTWin.Avg_Samples = 1;
        TPBWin.NewProfile = 0;
        TPCWin.New_File_Period();
        TPCWin.NewProfile = 0;
    }
    void TearDown() override {
        BRTWin.hSyncDispBRT.Set();
        BRTWin.DispFlags = 0;
        BRTWin.Sample_Requests = 0;
        TPCWin.Avg_Samples = 1;
        TPCWin.Close_File_Period();
        RAD.MeasRetrievalCount = 0;
        RAD.ProductMode.fill(0);
        RAD.HPCLevelCount = 0;
        Form1->RetrievalList.ClearItems();
    }
    void Load_Simulator_Retrieval() {
        std::string error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(fixtures::Retrieval_Dir(),
                                                     {Frequencies, Frequencies + Channels}, error))
            << error;
        RAD.MeasRetrievalNames[0] = sim::Temperature_Retrieval_Name;
        RAD.MeasRetrievalCount = 1;
        level2.Load_Retrievals();
        level2.Reset_Processing();
    }
    void Load_Boundary_Retrieval() {
        std::string error;
        ASSERT_TRUE(sim::Write_Boundary_Retrieval(fixtures::Retrieval_Dir(),
                                                  {Frequencies, Frequencies + Channels}, error))
            << error;
        RAD.MeasRetrievalNames[0] = sim::Boundary_Retrieval_Name;
        RAD.MeasRetrievalCount = 1;
        level2.Load_Retrievals();
        level2.Reset_Processing();
    }
    // One zenith sample through the brightness-temperature group and its products.
    void Sample(float tb58, std::int32_t time, std::uint8_t rain = 0) {
        for (int c = 0; c < Channels; ++c) RAD.BRT_Sample[0][c] = 250.0f + static_cast<float>(c);
        RAD.BRT_Sample[0][K58] = tb58;
        RAD.BRT_Sample[0][Channels] = 90.0f;
        BRTWin.Rain_Flag = rain;
        BRTWin.Sample_Time = time;
        BRTWin.hSyncDispBRT.Set();
        RAD.Sample_Contents[0] = 0x20;
        level2.Build_TB_Vector();
        level2.Process_BRT();
        level2.Process_Products();
    }

    TLevel2Process level2{true, 0};
};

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

// What a temperature profile's display step found when it came: the product's state at that moment.
struct Profile_Step {
    Product Kind;
    Sample_Step Step;
    const live::Live_Display_Thread* Thread;
    std::uint8_t Requests;
    std::int32_t File_Count;
    std::uint8_t New_Profile;
    std::int32_t Shown_Levels;
    int Infrared_Source;
};

bool operator==(const Profile_Step& a, const Profile_Step& b) {
    return std::tie(a.Kind, a.Step, a.Thread, a.Requests, a.File_Count, a.New_Profile, a.Shown_Levels,
                    a.Infrared_Source) == std::tie(b.Kind, b.Step, b.Thread, b.Requests, b.File_Count,
                                                   b.New_Profile, b.Shown_Levels, b.Infrared_Source);
}

// The product side alone: with no display behind the events the step keeps the tropospheric
// sample and hands it on once kept, and no monitor shows it; the registered monitor then does.
TEST_F(Level2ProfilesTest, TheTemperatureStepKeepsItsSampleThenHandsItToTheMonitor) {
    ASSERT_NO_FATAL_FAILURE(Load_Simulator_Retrieval());
    TPCWin.Avg_Samples = 1;
    TPCWin.TPC_Received = 0;
    RAD.New_File_Flags.fetch_or(0x100);
    Form1->TPMonSamp.SetColor(plat::colors::Yellow);
    std::vector<Profile_Step> steps;
    {
        testsupport::Recording_Instrument_Events events;
        events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                std::uint8_t requests) {
            if (product != Product::TPC) return;
            steps.push_back({product, step, thread, requests, TPCWin.FileCount, TPCWin.NewProfile, 0, 0});
        };
        Sample(260.0f, T0);
        Sample(261.0f, T0 + 1);
    }
    const std::vector<Profile_Step> expected{{Product::TPC, Sample_Step::Sample, nullptr, 0, 0, 1, 0, 0},
                                             {Product::TPC, Sample_Step::Sample, nullptr, 0, 1, 1, 0, 0}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(Form1->TPMonSamp.GetColor(), plat::colors::Yellow) << "no monitor showed the samples";
    EXPECT_EQ(TPCWin.TPC_Received, 0);
    // With the program's displays the same step reaches the monitor.
    Sample(262.0f, T0 + 2);
    EXPECT_EQ(TPCWin.FileCount, 2);
    EXPECT_EQ(Form1->TPMonSamp.GetColor(), plat::colors::HighlightText);
    EXPECT_EQ(TPCWin.TPC_Received, 1);
}

// The boundary-layer step hands its product half on before the display step, also with no display:
// the profile becomes the shown one and, with no tropospheric profile, the infrared object's.
TEST_F(Level2ProfilesTest, TheBoundaryLayerStepTakesTheShownProfileBeforeItsDisplayStep) {
    ASSERT_NO_FATAL_FAILURE(Load_Boundary_Retrieval());
    const std::uint8_t savedAvailable = TPCWin.TPC_Available;
    TPCWin.TPC_Available = 0;
    TPBWin.New_File_Period();
    TPBWin.ShownLevels = 0;
    IRTWin.ProfileSource = 0;
    RAD.New_File_Flags.fetch_or(0x200);
    BLBWin.SampleTime = T0;
    BLBWin.SampleRain = 0;
    Form1->TPBMonSamp.SetColor(plat::colors::Yellow);
    std::vector<Profile_Step> steps;
    {
        testsupport::Recording_Instrument_Events events;
        events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                std::uint8_t requests) {
            if (product != Product::TPB) return;
            steps.push_back({product, step, thread, requests, TPBWin.FileCount, TPBWin.NewProfile,
                             TPBWin.ShownLevels, IRTWin.ProfileSource});
        };
        level2.Process_TPB();
    }
    const std::int32_t levels = TPBWin.Levels;
    ASSERT_GT(levels, 0);
    const std::vector<Profile_Step> expected{
        {Product::TPB, Sample_Step::Sample, nullptr, 0, 0, 1, levels, 1}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(IRTWin.ProfileLevels, levels);
    for (int i = 0; i < levels; ++i) EXPECT_FLOAT_EQ(TPBWin.ShownProfile[i], TPBWin.Profile[i]) << i;
    EXPECT_EQ(Form1->TPBMonSamp.GetColor(), plat::colors::Yellow) << "no monitor showed the sample";
    // With the program's displays the monitor shows it.
    BLBWin.SampleTime = T0 + 1;
    level2.Process_TPB();
    EXPECT_EQ(Form1->TPBMonSamp.GetColor(), plat::colors::HighlightText);
    TPBWin.Close_File_Period();
    TPBWin.NewProfile = 0;
    TPBWin.ShownLevels = 0;
    IRTWin.ProfileSource = 0;
    IRTWin.ProfileLevels = 0;
    TPCWin.TPC_Available = savedAvailable;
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
