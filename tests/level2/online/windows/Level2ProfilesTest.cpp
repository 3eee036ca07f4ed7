// The profile steps' hand-over to the program's monitors: with no display behind the events the
// step keeps its sample and no monitor shows it; with the program's displays the monitor does.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "level2/online/Level2ProfilesFixture.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using namespace level2test;

class Level2ProfilesTest : public Level2ProfilesFixture {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Stop_Program_Threads();
        Level2ProfilesFixture::SetUp();
    }
    void TearDown() override {
        Level2ProfilesFixture::TearDown();
        Form1->RetrievalList.ClearItems();
    }
};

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

}  // namespace
