// The cloud base from an infrared temperature and a temperature profile, as the chart object's
// rule gives it to the file viewers, and where the level-2 rule of a running measurement differs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "products/retrieved/CBHWindow.h"
#include "retrieval/CloudBaseRule.h"

namespace {

constexpr float Kelvin = 273.15f;

struct Profile {
    std::vector<float> T;
    std::vector<std::int32_t> H;
    float Chart(float TbKelvin) const { return Chart_Irt(TbKelvin - Kelvin); }
    float Chart_Irt(float irt) const {
        return CBHWin.Calc_Cloud_Base_Height(irt, T.data(), H.data(), static_cast<std::int32_t>(T.size()));
    }
    float Level2(float TbKelvin) const {
        return Cloud_Base_From_Profile(TbKelvin - Kelvin, T.data(), H.data(),
                                       static_cast<std::int32_t>(T.size()), Cloud_Base_Variant::Level2);
    }
};

}  // namespace

TEST(CloudBaseRule, TheWorkedExamplesGiveTheirHeights) {
    // Falling from the ground: the crossing at 800 m, made odd.
    EXPECT_NEAR(Profile({{288, 283, 278, 273}, {0, 500, 1000, 1500}}).Chart(280.0f), 801.001f, 0.002f);
    // Below the inversion at 200 m: 80 m, even; the crossing from the ground would be 81.001.
    EXPECT_NEAR(Profile({{280, 285, 278, 270}, {0, 200, 500, 1000}}).Chart(282.0f), 80.001f, 0.002f);
}

TEST(CloudBaseRule, EdgesOfTheChartRule) {
    const Profile falling{{288, 283, 278, 273}, {0, 500, 1000, 1500}};
    EXPECT_EQ(falling.Chart_Irt(-80.6f), 10000.0f);
    EXPECT_NE(Profile({{200, 190, 180, 150}, {0, 500, 1000, 1500}}).Chart_Irt(-80.5f), 10000.0f);
    EXPECT_EQ(Profile({{}, {}}).Chart(280.0f), 10000.0f);
    EXPECT_EQ(Profile({{280}, {120}}).Chart(280.0f), 10000.0f);  // as cold as the only level
    EXPECT_EQ(Profile({{280}, {120}}).Chart(281.0f), 120.0f);
    // The warmest level is not the lowest: a cloud at least that warm lies at its altitude, whole.
    EXPECT_EQ(Profile({{280, 290, 285, 270}, {0, 300, 600, 900}}).Chart(295.0f), 300.0f);
    // Two levels at exactly the cloud temperature: the lower level's altitude, whole.
    EXPECT_EQ(Profile({{280, 280, 290, 270}, {50, 400, 700, 1000}}).Chart(280.0f), 50.0f);
    // A crossing above 10 km is capped by the chart's rule.
    EXPECT_EQ(Profile({{300, 299, 298, 250}, {0, 9000, 10000, 12000}}).Chart(270.0f), 10000.0f);
    // Two levels never take the inversion branch.
    EXPECT_NEAR(Profile({{280, 270}, {0, 1000}}).Chart(275.0f), 501.001f, 0.002f);
}

TEST(CloudBaseRule, OnlyTheFirstInversionTopDecides) {
    // The first top (level 1) is not warmer than the cloud: the search runs from the ground even
    // though the higher top at level 4 would qualify.
    const Profile twoTops{{280, 281, 276, 279, 283, 270, 260}, {0, 100, 400, 700, 1000, 2000, 3000}};
    const float z = twoTops.Chart(282.0f);
    EXPECT_EQ(static_cast<std::int64_t>(z) % 2, 1) << z;
}

TEST(CloudBaseRule, TheLevel2RuleComputesTheColdestLevelAndDoesNotCap) {
    const Profile falling{{288, 283, 278, 273}, {0, 500, 1000, 1500}};
    EXPECT_EQ(falling.Chart(273.0f), 10000.0f);
    EXPECT_NEAR(falling.Level2(273.0f), 1501.001f, 0.002f);  // interpolated, made odd
    const Profile high{{300, 299, 298, 250}, {0, 9000, 10000, 12000}};
    EXPECT_GT(high.Level2(270.0f), 10000.0f);
    EXPECT_NEAR(falling.Level2(280.0f), falling.Chart(280.0f), 0.0f);
}
