// The axis rules of the brightness-temperature panels and the angle filter.
#include <gtest/gtest.h>

#include "live/radiometric/BRTPanelDrawing.h"

namespace {

using namespace brt_drawing;

// The narrowest span is 10 for several channels and 20 for one: 280 to 285 has its centre at
// 282.5, giving 277.5 to 287.5 or 272.5 to 292.5. Where that would go below zero, as for 0.3 to 2,
// the range starts at 0 and keeps its full span.
TEST(BRTAxisRules, NarrowRangesAreWidenedAroundTheirCentre) {
    const struct {
        float min, max;
        int channels;
        float wantMin, wantMax;
        bool changed;
    } cases[] = {{280, 285, 7, 277.5f, 287.5f, true}, {280, 285, 1, 272.5f, 292.5f, true},
                 {0.3f, 2, 7, 0, 10, true},           {2, 4, 1, 0, 20, true},
                 {200, 290, 7, 200, 290, false},      {280, 290, 14, 280, 290, true}};
    for (const auto& c : cases) {
        const Value_Range r = Widen_Value_Range(c.min, c.max, c.channels);
        EXPECT_FLOAT_EQ(r.Min, c.wantMin) << c.min << " " << c.max;
        EXPECT_FLOAT_EQ(r.Max, c.wantMax);
        // The last row spans exactly 10, so it reports a change although both limits stay the
        // same.
        EXPECT_EQ(r.Changed, c.changed);
    }
}

TEST(BRTAxisRules, ValueTicksTakeTheSmallestStepOfAQuarterSpan) {
    // 10 / 4 = 2.5, and the next step in the table is 5.
    EXPECT_FLOAT_EQ(Value_Tick_Step(10), 5);
    EXPECT_FLOAT_EQ(Value_Tick_Step(90), 50);
    EXPECT_FLOAT_EQ(Value_Tick_Step(0.03f), 0.01f);
    // Beyond the table the largest step holds.
    EXPECT_FLOAT_EQ(Value_Tick_Step(1e6f), 500);
    EXPECT_FLOAT_EQ(First_Value_Tick(0, 5), 0);
    EXPECT_FLOAT_EQ(First_Value_Tick(277.5f, 5), 280);
    EXPECT_FLOAT_EQ(First_Value_Tick(280.04f, 5), 280);  // within 1 % of a step
    // Labels carry four significant digits.
    EXPECT_EQ(Value_Tick_Label(5), "5.000");
    EXPECT_EQ(Value_Tick_Label(10), "10.00");
    EXPECT_EQ(Value_Tick_Label(285), "285.0");
}

TEST(BRTAxisRules, TimeTicksFollowTheStepTable) {
    // 1000 / 5 = 200 is rounded up to the next entry.
    EXPECT_EQ(Time_Tick_Step(1000, 5), 300);  // the table has no 200
    EXPECT_EQ(Time_Tick_Step(3, 5), 1);       // a quotient of 0 counts as 1
    EXPECT_EQ(Time_Tick_Step(3600, 5), 1200);
    EXPECT_EQ(Time_Tick_Step(10000000, 5), 86400);
    EXPECT_EQ(First_Time_Tick(43200, 200), 43200);
    // A start already on a multiple is kept; one second later moves to the next, 217 * 200.
    EXPECT_EQ(First_Time_Tick(43201, 200), 43400);
    EXPECT_EQ(First_Time_Tick(0, 300), 0);
}

TEST(BRTAxisRules, TheAngleFilterKeepsTheSelectedElevationAndTheNoiseDiodeRule) {
    // The code is azimuth * 1000 + elevation.
    const float zenith = 90, minus90 = -90, mirrored = 180000 + 30;  // azimuth 180: elevation 150
    const Sample_Filter all{};
    EXPECT_TRUE(all.Passes(minus90, 450));
    const Sample_Filter ninety{true, 90, false};
    EXPECT_TRUE(ninety.Passes(zenith, 280));
    EXPECT_FALSE(ninety.Passes(45, 280));
    // At -90 the third member selects which side of a limit passes; the upper value belongs to the
    // diode being on.
    const Sample_Filter diodeOff{true, -90, false}, diodeOn{true, -90, true};
    EXPECT_TRUE(diodeOff.Passes(minus90, 400));
    EXPECT_FALSE(diodeOff.Passes(minus90, 450));
    EXPECT_TRUE(diodeOn.Passes(minus90, 450));
    EXPECT_FALSE(diodeOn.Passes(minus90, 300));
    // Mirroring gives 180 - 30.
    EXPECT_FLOAT_EQ(Angle_Code_Elevation(mirrored, true), 150);
    EXPECT_FLOAT_EQ(Angle_Code_Elevation(mirrored, false), 30);
    EXPECT_FLOAT_EQ(Angle_Code_Azimuth(mirrored), 180);
}

}  // namespace
