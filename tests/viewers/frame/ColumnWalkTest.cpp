// The columns of a drawing: the last time of a record's column is the latest time whose column
// ends where the record's does, every time between them ending there too, for the columns of a
// day on wide and narrow pictures, a window of a few seconds (many pixels a second), times outside
// the window and far off, and a field too narrow to have columns going right.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "viewers/frame/ColourField.h"

namespace {

TEST(ColumnWalk, LastTimeOfAColumnIsTheLatestTimeEndingThere) {
    struct Case {
        int Width;
        std::int32_t Start, End;
    };
    const Case cases[] = {
        {1920, 0, 86400}, {1920, 1'700'000'000, 1'700'086'400}, {300, -500, 86'000}, {1920, 100, 107},
        {1920, 5, 5},  // no span: a hundred seconds
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.Width << " " << k.Start << " .. " << k.End);
        const viewer::Column_Walk walk({k.Width, 600}, viewer::View{k.Start, k.End, 0, 1});
        const std::int64_t span = std::int64_t{k.End} - k.Start;
        for (std::int64_t u = k.Start - span / 10 - 3; u <= k.End + span / 10 + 3; u += 1 + span / 997) {
            const auto t = static_cast<std::int32_t>(u);
            const std::int32_t last = walk.Last_Time_At(t);
            ASSERT_GE(last, t) << t;
            for (std::int64_t v = t; v <= last; ++v)
                ASSERT_EQ(walk.X_Of(static_cast<std::int32_t>(v)), walk.X_Of(t));
            ASSERT_NE(walk.X_Of(last + 1), walk.X_Of(t)) << t;
        }
    }
}

TEST(ColumnWalk, LastTimeOfAFarOffOrBackwardsColumn) {
    constexpr std::int32_t Latest = std::numeric_limits<std::int32_t>::max();
    // Far past the window the columns are held at one edge: its last time is the latest there is.
    const viewer::Column_Walk day({1920, 600}, viewer::View{0, 86400, 0, 1});
    EXPECT_EQ(day.Last_Time_At(Latest - 5), Latest);
    EXPECT_EQ(day.Last_Time_At(2'000'000'000), Latest);
    // A field narrower than its value strip has its columns going left: each time is its own.
    const viewer::Column_Walk narrow({20, 600}, viewer::View{0, 86400, 0, 1});
    EXPECT_EQ(narrow.Last_Time_At(1234), 1234);
}

}  // namespace
