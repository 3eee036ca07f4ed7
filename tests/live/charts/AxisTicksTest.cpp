// The ticks every chart axis draws: the values a loop "first, first + step, ... up to last"
// gives for a sound axis, and never more than the axis can show for a span a damaged file or a
// wild sample gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "live/charts/AxisTicks.h"

namespace {

using axis_ticks::Most_Ticks;
using axis_ticks::Ticks;

TEST(AxisTicks, ASoundAxisHasTheTicksOfItsSteppingLoop) {
    struct Case {
        double first, step, last;
        int count;
    } const cases[] = {
        {0, 5, 20, 5},                             // both ends on a tick
        {0, 5, 19.9, 4},                           // the last end short of a tick
        {-10, 4, 10, 6},                           // across zero
        {0.1, 0.1, 0.3 + 1e-9, 3},                 // a step that does not add up exactly in binary
        {7, 1, 7, 1},                              // one tick
        {8, 1, 7, 0},                              // an empty axis
        {757382400, 3600, 757382400 + 86400, 25},  // a day of hours, far from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " by " << c.step << " to " << c.last);
        const axis_ticks::Run r = Ticks(c.first, c.step, c.last);
        ASSERT_EQ(r.Count, c.count);
        for (int i = 0; i < r.Count; ++i) EXPECT_LE(r[i], c.last);
        if (r.Count > 0) {
            EXPECT_DOUBLE_EQ(r[0], c.first);
            EXPECT_GT(r[r.Count - 1] + r.Step, c.last);
        }
    }
    EXPECT_EQ(Ticks(757382400, 3600, 757382400 + 86400).Whole(24), 757382400 + 86400);
}

TEST(AxisTicks, AHugeSpanIsDrawnWithAWholeMultipleOfItsStepAndAtMostTheMostTicks) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Case {
        double first, step, last;
    } const cases[] = {
        {18, 5, 1.1e11},        // a channel frequency of 1.1e11 GHz
        {-3.4e38, 10, 3.4e38},  // float limits
        {0, 1e-300, 1},         // a step too small for the span's quotient
        {-2147000000, 1, 2147000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " by " << c.step << " to " << c.last);
        const axis_ticks::Run r = Ticks(c.first, c.step, c.last);
        EXPECT_GT(r.Count, Most_Ticks / 2);
        EXPECT_LE(r.Count, Most_Ticks);
        EXPECT_LE(r[r.Count - 1], c.last);
        const double multiple = r.Step / c.step;
        if (c.step >= 1) {
            EXPECT_EQ(multiple, std::floor(multiple));
        }
    }
    // Nothing to draw: an end that is not a number or infinite, a step that is not positive.
    for (const Case& c : {Case{nan, 1, 10}, Case{0, 1, inf}, Case{0, 0, 10}, Case{0, -1, 10},
                          Case{0, nan, 10}, Case{-inf, 1, 0}})
        EXPECT_EQ(Ticks(c.first, c.step, c.last).Count, 0);
}

}  // namespace
