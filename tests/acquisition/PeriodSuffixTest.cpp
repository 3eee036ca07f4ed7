#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "acquisition/SampleMoment.h"
#include "files/DataFileFrame.h"

namespace {

// The direct suffix writer must give the general formatter's text for every sample time: a
// field of one digit gets its zero, a year before 2000 its minus sign without one.
TEST(PeriodSuffix, EveryTimeGivesTheFormattersText) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t edges[] = {0,        1,        -1,        59,        60,        3599,
                                  86399,    86400,    -86400,    31535999,  kMin,      kMax,
                                  kMin + 1, kMax - 1, -31622400, -31622401, 946598400, 946684799};
    std::string out = "a longer text that the suffix must replace whole";
    for (const std::int32_t t : edges) {
        acquisition::Put_Period_Suffix(t, out);
        EXPECT_EQ(out, Period_Time_Suffix(t)) << t;
    }
    // The whole range, in steps that land on every field's values over the years.
    for (std::int64_t t = kMin; t <= kMax; t += 104729) {
        const auto s = static_cast<std::int32_t>(t);
        acquisition::Put_Period_Suffix(s, out);
        ASSERT_EQ(out, Period_Time_Suffix(s)) << s;
    }
}

}  // namespace
