// The grade of the water-vapour line against cases worked by hand: spikes removed and graded,
// falling lines, flat, opaque and dipping spectra, and the liquid-water test.
#include <gtest/gtest.h>

#include <array>

#include "files/Files.h"
#include "viewers/spectral/WaterVapourLineQuality.h"

namespace {

using namespace wvl_quality;

constexpr std::array<float, Channels> Even = {22, 23, 24, 25, 26, 27, 28};  // GHz, evenly spaced

struct Graded {
    std::int32_t quality;
    std::int32_t checks;
    std::array<float, Channels> line;  // after the evaluation
};

Graded Grade(std::array<float, Channels> p, const std::array<float, Channels>& f = Even) {
    Evaluation e(p, f);
    const std::int32_t q = e.Evaluate();
    return {q, e.CheckCount, p};
}

TEST(WaterVapourLineQuality, HandWorkedLines) {
    struct Case {
        const char* what;
        std::array<float, Channels> p;
        std::int32_t quality;
    };
    const Case cases[] = {
        {"strictly falling", {60, 55, 50, 45, 40, 35, 30}, High},
        {"rising: nothing falls", {40, 42, 44, 46, 48, 50, 52}, Low | LWP_Too_High},
        {"opaque and flat", {230, 230, 230, 230, 230, 230, 230}, Low | LWP_Too_High},
        {"spike in channel 3, large", {60, 55, 50, 70, 40, 35, 30}, Low | Interference},
        // p3 165 lies 5 K above 160; the line is 60 K deep: r = 0.083.
        {"spike in channel 3, small", {200, 190, 170, 165, 150, 140, 130}, Medium | Interference},
        // Dip at channel 2, 10 % deep below p1, the wing rises above p1.
        {"deep dip", {52, 50, 45, 47, 49, 52, 58}, Medium | LWP_Too_High},
        // Dip 2 % deep.
        {"shallow dip", {52, 50, 49, 49.5f, 51, 54, 58}, Low | LWP_Too_High},
        // The far wing stays below p1.
        {"dip with a low wing", {52, 50, 45, 46, 47, 48, 49}, High},
        // A spike on a line warmer than 220 K throughout: the liquid-water test decides at once.
        {"spike on a warm line", {230, 230, 230, 240, 230, 230, 230}, Low | LWP_Too_High},
    };
    for (const Case& c : cases) EXPECT_EQ(Grade(c.p).quality, c.quality) << c.what;
}

TEST(WaterVapourLineQuality, ASpikeIsRemovedInPlace) {
    const Graded g = Grade({60, 55, 50, 70, 40, 35, 30});
    EXPECT_FLOAT_EQ(g.line[3], 45.0f);
    EXPECT_EQ(g.checks, 1);
    // The first pair: t = (110 - 2.7) * 0.1 = 10.73 K, so p1 becomes 110.73 K (excess 9.27 K).
    const Graded pair = Grade({100, 120, 115, 110, 105, 100, 95});
    EXPECT_NEAR(pair.line[1], 110.73f, 1e-4);
    EXPECT_FLOAT_EQ(pair.line[0], 100.0f);
    // r = 9.27 / (110.73 - 95) = 0.59.
    EXPECT_EQ(pair.quality, Low | Interference);
}

TEST(WaterVapourLineQuality, AShallowLineMakesAnySpikeLarge) {
    // After the spike is removed p1 - low = 0.4 K: r = 10 whatever the excess.
    const Graded g = Grade({50.2f, 50.0f, 49.9f, 50.2f, 49.7f, 49.64f, 49.6f});
    EXPECT_NEAR(g.line[3], 49.8f, 1e-4);
    EXPECT_EQ(g.quality, Low | Interference);
}

TEST(WaterVapourLineQuality, UnequalSpacingInterpolatesByFrequency) {
    const std::array<float, Channels> kBand = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f};
    // Channel 3 (25.44 GHz) between 23.84 and 26.24 GHz: v = 40 + 1.6 / 2.4 * (30 - 40) = 33.33 K.
    const Graded g = Grade({60, 55, 40, 36, 30, 25, 20}, kBand);
    EXPECT_NEAR(g.line[3], 33.3333f, 1e-3);
    EXPECT_EQ(g.quality, Medium | Interference);  // r = 2.67 / 35 = 0.076
}

TEST(WaterVapourLineQuality, TheWorkFieldsAreGradedFromTheIndexAndNeverPastThem) {
    Files store;
    store.QualTB.fill(-1.0f);
    store.QualFrequ.fill(0.0f);
    const std::array<float, Channels> p = {60, 55, 50, 70, 40, 35, 30};
    for (int i = 0; i < Channels; ++i) {
        store.QualTB[static_cast<std::size_t>(10 + i)] = p[static_cast<std::size_t>(i)];
        store.QualFrequ[static_cast<std::size_t>(10 + i)] = Even[static_cast<std::size_t>(i)];
    }
    store.WVLQualIndex = 10;
    std::int32_t checks = -1;
    EXPECT_EQ(Evaluate_WVL_Quality(store, &checks), Low | Interference);
    EXPECT_EQ(checks, 1);
    EXPECT_FLOAT_EQ(store.QualTB[13], 45.0f);
    EXPECT_FLOAT_EQ(store.QualTB[9], -1.0f);

    const auto before = store.QualTB;
    for (std::int32_t k : {-1, 94, 100, 1 << 30}) {
        store.WVLQualIndex = k;
        EXPECT_EQ(Evaluate_WVL_Quality(store, &checks), 0) << k;
        EXPECT_EQ(checks, 0);
    }
    EXPECT_EQ(store.QualTB, before);
    for (std::size_t i = 93; i < 100; ++i) store.QualFrequ[i] = Even[i - 93];
    store.WVLQualIndex = 93;  // the last seven slots
    EXPECT_NE(Evaluate_WVL_Quality(store), 0);
}

}  // namespace
