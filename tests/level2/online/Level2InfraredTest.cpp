// The infrared step of the level-2 cycle, run on a level-2 thread object of the master without its
// loop: the cloud base of each interval from the temperature profile that the profile handlers
// copy into IRTWin (by the profile-crossing rule, or by the infrared cloud model while the water
// vapour is retrieved), its freezing level, and the liquid-water profile handed to LPRWin. The
// test opens IRTWin's gate itself, as its display thread does once it has stored a sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/profiles/LPRWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "support/InstrumentTestHelpers.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

// The shape's integral per g/m3 of content: the path (g/m2) of a 1000 m thick cloud.
constexpr float Shape_Path = 613.75f;
constexpr std::int32_t Time = 700000000;

// The temperature profile as the profile handlers copy it in: 288 K at the ground, 6.5 K/km less
// above, every 500 m up to 10 km.
void Copy_Profile() {
    IRTWindow& w = IRTWin;
    w.ProfileLevels = 21;
    for (int i = 0; i < 21; ++i) {
        w.ProfileHeights[static_cast<std::size_t>(i)] = 500.0f * static_cast<float>(i);
        w.ProfileTemps[static_cast<std::size_t>(i)] = 288.0f - 3.25f * static_cast<float>(i);
    }
    w.ProfileSource = 1;
}

// The sky temperature (°C) of a cloud whose base lies at height m in that profile.
float Sky_At(float height) {
    return 288.0f - 0.0065f * height - 273.15f;
}

int Level_Of(std::int32_t height) {
    const std::int32_t* h = LPRWin.Heights;
    return static_cast<int>(std::find(h, h + LPRWin.Levels, height) - h);
}

class Level2InfraredTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hand-overs are read here, not taken by display threads left running.
        instrumenttest::Stop_Instrument_Threads();
        RAD.ProductMode.fill(0);
        RAD.IRR_Count[0] = 1;
        RAD.LWMRetrievalLoaded = 1;
        IRTWin.Avg_Samples = 1;
        Copy_Profile();
        LPRWin.LPR_Profile.fill(0.0f);
        LPRWin.LPRPresent = 0;
    }
    void TearDown() override {
        IRTWin.hSyncDispIRT.Set();
        IRTWin.DispFlags = 0;
        IRTWin.Sample_Requests = 0;
        IRTWin.ProfileSource = 0;
        RAD.LWMRetrievalLoaded = 0;
        RAD.ProductMode.fill(0);
        RAD.Sample_Contents[0] = 0;
        RAD.LWP_Value = RAD.IWV_Value = 0;
    }
    // One infrared package whose interval ends with it; the LWP sample of time lwpTime had the
    // path lwp and the liquid-water content lwm.
    void Interval(float sky, float lwp, float lwm, std::int32_t lwpTime = Time) {
        RAD.IRT_Temperature[0] = sky;
        RAD.LWP_Value = lwp;
        level2.LWM_Average = lwm;
        LWPWin.CurrentTime = lwpTime;
        LWPWin.CurrentRain = 0x05;
        IRTWin.Sample_Time = Time;
        IRTWin.hSyncDispIRT.Set();
        RAD.Sample_Contents[0] = 0x40;
        level2.Process_IRT();
    }
    bool Has_Content() const {
        return std::any_of(LPRWin.LPR_Profile.begin(), LPRWin.LPR_Profile.end(),
                           [](float v) { return v > 0; });
    }

    TLevel2Process level2{true, 0};
};

// The cloud is the fixed shape stretched to the path: a path equal to the shape's integral makes
// it 1000 m thick with the largest content 700 m above the base; twice the path, twice as thick.
TEST_F(Level2InfraredTest, TheLiquidWaterProfileStretchesTheCloudToThePath) {
    const std::int32_t base = 1000;
    std::array<float, LPRWindow::Max_Levels> c{};
    const struct {
        float path;
        std::int32_t peak, top, inside;
    } cases[] = {{Shape_Path * 0.5f, 1700, 2000, 1900}, {Shape_Path, 2400, 3000, 2900}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.path);
        TLevel2Process::Liquid_Water_Profile(0.5f, k.path, base, LPRWin.Levels, LPRWin.Heights, c.data());
        EXPECT_FLOAT_EQ(c[static_cast<std::size_t>(Level_Of(k.peak))], 0.5f);
        EXPECT_GT(c[static_cast<std::size_t>(Level_Of(k.inside))], 0.0f);
        EXPECT_EQ(c[static_cast<std::size_t>(Level_Of(k.top))], 0.0f);
        for (int i = 0; i <= Level_Of(base); ++i) EXPECT_EQ(c[static_cast<std::size_t>(i)], 0.0f) << i;
        // The integral over the grid comes back to the path (the grid is coarse: within 10 %).
        double integral = 0;
        for (int i = 1; i < LPRWin.Levels; ++i) {
            const auto a = static_cast<std::size_t>(i - 1), b = static_cast<std::size_t>(i);
            integral += (c[a] + c[b]) * 0.5 * (LPRWin.Heights[b] - LPRWin.Heights[a]);
        }
        EXPECT_NEAR(integral, k.path, 0.1 * k.path);
    }
}

// A path or a content of nothing puts all the shape's points at one height, or leaves nothing to
// stretch: the profile is empty, never a division by a zero distance.
TEST_F(Level2InfraredTest, ACloudWithoutThicknessOrContentGivesAnEmptyProfile) {
    std::array<float, LPRWindow::Max_Levels> c{};
    for (const auto& [lwm, lwp] : {std::pair{0.5f, 0.0f}, std::pair{0.0f, 100.0f}}) {
        c.fill(9.0f);
        TLevel2Process::Liquid_Water_Profile(lwm, lwp, 1000.0f, LPRWin.Levels, LPRWin.Heights, c.data());
        for (float v : c) EXPECT_EQ(v, 0.0f);
    }
}

// Each interval's cloud base goes to LPRWin; the profile is made from it only for a thick enough
// cloud of enough content whose base is low and steady, with the content raised to 0.3 g/m3.
TEST_F(Level2InfraredTest, TheProfileIsMadeOnlyForASteadyLowCloudOfEnoughWater) {
    const struct {
        const char* what;
        float lwp, lwm, previous, base;
        bool made;
        float used;
    } cases[] = {
        {"made", 200.0f, 0.5f, 1000.0f, 1000.0f, true, 0.5f},
        {"content raised", 200.0f, 0.1f, 1000.0f, 1000.0f, true, 0.3f},
        {"path too small", 39.9f, 0.5f, 1000.0f, 1000.0f, false, 0.5f},
        {"content too small", 200.0f, 0.019f, 1000.0f, 1000.0f, false, 0.019f},
        {"base jumped", 200.0f, 0.5f, 780.0f, 1000.0f, false, 0.5f},
        {"base too high", 200.0f, 0.5f, 9000.0f, 9000.0f, false, 0.5f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        LPRWin.LPR_Profile.fill(7.0f);
        Interval(Sky_At(k.base), k.lwp, k.lwm);
        level2.Previous_CBH = k.previous;
        LPRWin.LPR_Profile.fill(7.0f);
        Interval(Sky_At(k.base), k.lwp, k.lwm);
        EXPECT_NEAR(LPRWin.CloudBase, k.base, 2.0f);
        EXPECT_FLOAT_EQ(level2.LWM_Average, k.used);
        EXPECT_EQ(Has_Content(), k.made);
        EXPECT_EQ(LPRWin.LPR_Profile[0], 0.0f);  // below the cloud, or no cloud
        EXPECT_EQ(LPRWin.SampleTime, Time);
        EXPECT_EQ(LPRWin.SampleFlags, 0x05);
        EXPECT_EQ(LPRWin.LPRPresent, 1);
    }
}

// An LWP sample 3 s or more away from the infrared one does not belong to it: the previous
// profile is handed over again with the new time.
TEST_F(Level2InfraredTest, AnLwpSampleOfAnotherTimeLeavesThePreviousProfile) {
    LPRWin.LPR_Profile.fill(7.0f);
    level2.Previous_CBH = 1000.0f;
    Interval(Sky_At(1000.0f), 200.0f, 0.5f, Time - 3);
    EXPECT_TRUE(
        std::all_of(LPRWin.LPR_Profile.begin(), LPRWin.LPR_Profile.end(), [](float v) { return v == 7.0f; }));
    EXPECT_EQ(LPRWin.SampleTime, Time);
    Interval(Sky_At(1000.0f), 200.0f, 0.5f, Time + 2);
    EXPECT_EQ(LPRWin.LPR_Profile[0], 0.0f);
    EXPECT_TRUE(Has_Content());
}

// Samples 30 s apart, the infrared averaged over nine and the LWP over two of them: the LWP of an
// interval is the one averaged while its samples were taken, 30 s before its end or at it, and
// every interval of a steady cloud gets its profile. An LWP averaged before the interval's first
// sample still leaves the previous profile.
TEST_F(Level2InfraredTest, AnIntervalTakesTheLwpAveragedDuringItsSamples) {
    IRTWin.Avg_Samples = 9;
    level2.Previous_CBH = 1000.0f;
    constexpr std::int32_t Spacing = 30;
    auto interval = [&](std::int32_t end, std::int32_t lwpTime) {
        LPRWin.LPR_Profile.fill(7.0f);
        for (std::int32_t k = 8; k >= 0; --k) {
            RAD.IRT_Temperature[0] = Sky_At(1000.0f);
            RAD.LWP_Value = 200.0f;
            level2.LWM_Average = 0.5f;
            LWPWin.CurrentTime = std::min(lwpTime, end - Spacing * k);
            LWPWin.CurrentRain = 0;
            IRTWin.Sample_Time = end - Spacing * k;
            IRTWin.hSyncDispIRT.Set();
            RAD.Sample_Contents[0] = 0x40;
            level2.Process_IRT();
        }
    };
    for (const std::int32_t lwpBefore : {Spacing, 0}) {
        SCOPED_TRACE(lwpBefore);
        interval(Time, Time - lwpBefore);
        EXPECT_EQ(LPRWin.SampleTime, Time);
        EXPECT_NEAR(LPRWin.CloudBase, 1000.0f, 2.0f);
        EXPECT_EQ(LPRWin.LPR_Profile[0], 0.0f);
        EXPECT_TRUE(Has_Content());
    }
    interval(Time, Time - 9 * Spacing);
    EXPECT_TRUE(
        std::all_of(LPRWin.LPR_Profile.begin(), LPRWin.LPR_Profile.end(), [](float v) { return v == 7.0f; }));
    IRTWin.Avg_Samples = 1;
}

// Without a liquid-water retrieval the cloud base still reaches LPRWin and the infrared sample;
// no liquid-water sample is made.
TEST_F(Level2InfraredTest, WithoutALiquidWaterRetrievalOnlyTheCloudBaseIsHandedOver) {
    RAD.LWMRetrievalLoaded = 0;
    Interval(Sky_At(2000.0f), 200.0f, 0.5f);
    EXPECT_NEAR(LPRWin.CloudBase, 2000.0f, 2.0f);
    EXPECT_EQ(IRTWin.CBH_Valid, 1);
    EXPECT_EQ(IRTWin.Latest_CBH, LPRWin.CloudBase);
    EXPECT_EQ(LPRWin.LPRPresent, 0);
    EXPECT_FALSE(Has_Content());
}

// The infrared cloud model while the water vapour is retrieved: it gives whole metres near the
// crossing of the profile, and above 200 kg/m2 it does not apply and the profile rule is used.
TEST_F(Level2InfraredTest, TheInfraredModelGivesWayToTheProfileRuleAboveItsRange) {
    RAD.LWMRetrievalLoaded = 0;
    RAD.ProductMode[1] = 3;
    std::array<std::int32_t, 21> heights{};
    for (int i = 0; i < 21; ++i) heights[static_cast<std::size_t>(i)] = 500 * i;
    const float* T = IRTWin.ProfileTemps.data();

    // Dry air adds no emission below 7 km, and its transmission above 1 makes the levels look a
    // few kelvin warmer: the model's base lies above the profile's, by less than 1 km.
    const std::int32_t dry = TLevel2Process::Calc_CBH_IR_Model(21, heights.data(), T, 0.0f, Sky_At(3000.0f));
    EXPECT_GT(dry, 3000);
    EXPECT_LT(dry, 4000);
    // A sky warmer than every model level is the warmest level, the ground.
    EXPECT_EQ(TLevel2Process::Calc_CBH_IR_Model(21, heights.data(), T, 0.0f, 30.0f), 0);
    EXPECT_EQ(TLevel2Process::Calc_CBH_IR_Model(21, heights.data(), T, 200.5f, Sky_At(3000.0f)), -1);

    RAD.IWV_Value = 20.0f;
    Interval(Sky_At(3000.0f), 0, 0);
    const float model = IRTWin.Latest_CBH;
    EXPECT_EQ(model, std::trunc(model));
    EXPECT_EQ(model, static_cast<float>(
                         TLevel2Process::Calc_CBH_IR_Model(21, heights.data(), T, 20.0f, Sky_At(3000.0f))));
    RAD.IWV_Value = 250.0f;
    Interval(Sky_At(3000.0f), 0, 0);
    EXPECT_EQ(IRTWin.Latest_CBH,
              TLevel2Process::Calc_Cloud_Base_Height(Sky_At(3000.0f), T, IRTWin.ProfileHeights.data(), 21));
}

}  // namespace

// The profile's display step is the application's: handed on the main thread once per interval,
// after the file step accepted the interval's profile (an empty one when the cloud had too little
// water).
TEST_F(Level2InfraredTest, AMadeProfileIsHandedToItsDisplayAfterItsFileStep) {
    testsupport::Recording_Instrument_Events events;
    struct Step {
        Sample_Step What;
        bool Main_Thread;
        std::uint8_t Accepted;
    };
    std::vector<Step> steps;
    events->On_Sample = [&steps](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                 std::uint8_t) {
        if (product == Product::LPR) steps.push_back({step, thread == nullptr, LPRWin.SampleValid});
    };
    level2.Previous_CBH = 1000.0f;
    Interval(Sky_At(1000.0f), 200.0f, 0.5f);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].What, Sample_Step::Sample);
    EXPECT_TRUE(steps[0].Main_Thread);
    EXPECT_EQ(steps[0].Accepted, 1);
    LPRWin.SampleValid = 0;
    Interval(Sky_At(1000.0f), 39.9f, 0.5f);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].What, Sample_Step::Sample);
    EXPECT_EQ(steps[1].Accepted, 1);
    EXPECT_FALSE(Has_Content());
}
