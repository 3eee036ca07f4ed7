// Products at the sample's elevation: the elevation of an angle value, the choice of retrieval
// angles, the interpolation in air mass, the scaling of each product and the spectrum.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "level2/TAutoTrans.h"
#include "retrieval/RetrievalFixtures.h"

using namespace fixtures;

namespace {

// The factor is 1 at 90 degrees and 2 at 30. At or below the horizon the sine is zero or negative,
// so a fixed 35 stands in for the quotient.
double Air_Mass(double elevation) {
    return elevation > 0 ? 1.0 / std::sin(elevation * M_PI / 180) : 35.0;
}

// A column retrieval whose value at angle index i is offsets[i] (no channel, no sensor term).
Ret_Text Column(const std::vector<float>& angles, const std::vector<float>& offsets,
                const char* extra = nullptr) {
    // The offsets need one value per angle, because each of them becomes one row of both OS= and
    // TL=.
    Ret_Text t;
    t.Line("RT=0").List("FR=", {23.84f}).List("AG=", angles);
    if (extra) t.Line(extra);
    Rows os, tl;
    // The zero coefficient cancels the single channel, so tests can pass any finite brightness
    // temperature and still get the offset back.
    for (float o : offsets) {
        os.push_back({o});
        tl.push_back({0});
    }
    return t.Section("OS=", os).Section("TL=", tl);
}

// The angles descend, so index 0 is the highest elevation and index 3 the lowest. The tests below
// rely on this order and on the pairing with kValues.
const std::vector<float> kAngles = {90, 42, 30, 19.2f};
const std::vector<float> kValues = {0.05f, 0.08f, 0.11f, 0.17f};

// Gives each test two ways to evaluate a retrieval: the owner, which loads and computes by itself,
// and the interface pair, where a file is loaded through set and evaluated through copy.
class Application : public ::testing::Test {
  protected:
    void SetUp() override {
        Clear_Retrievals();
        owner = std::make_unique<TAutoTrans>(true);
    }
    // A failed ASSERT here leaves only this helper and not the calling test, which then goes on
    // with the slot not loaded.
    void Load(int slot, const Ret_Text& t) {
        ASSERT_EQ(owner->Load_Retrieval_ASCII(slot, Write_Retrieval("A/A.RET", t.Text())),
                  Retrieval_Load::Loaded)
            << owner->LastRefusal.Reason;
    }
    std::unique_ptr<TAutoTrans> owner;
    Interface_Retrievals interface;
};

// What remains is the signed remainder after division by 100: 1090 gives 90, and -130 gives -30
// rather than 70.
TEST_F(Application, TheElevationOfAnAngleValueDropsItsWholeHundreds) {
    const std::pair<float, float> cases[] = {{90, 90},       {190, 90}, {1090, 90},     {-130, -30},
                                             {45.5f, 45.5f}, {0, 0},    {230.4f, 30.4f}};
    for (const auto& [value, elevation] : cases)
        EXPECT_NEAR(Retrieval_Evaluator::Elevation_Of(value), elevation, 1e-4) << value;
    // Values of a damaged file: no integer conversion overflows, a non-number stays one.
    EXPECT_TRUE(std::isfinite(Retrieval_Evaluator::Elevation_Of(3e12f)));
    EXPECT_TRUE(std::isnan(Retrieval_Evaluator::Elevation_Of(NAN)));
}

TEST_F(Application, TheTwoRetrievalAnglesAroundAnElevation) {
    Load(PS_IWV, Column(kAngles, kValues));
    // Elevations above the first or below the last angle give that angle twice, so nothing is
    // extrapolated. 42 matches an angle but still returns the pair 0 and 1, where the
    // interpolation lands on the value of index 1.
    const struct {
        float e;
        int lo, hi;
    } cases[] = {
        {95, 0, 0}, {90, 0, 0},    {60, 0, 1}, {42, 0, 1},
        {35, 1, 2}, {36, 1, 2},  // 36: equally near 42 and 30
        {25, 2, 3}, {19.2f, 3, 3}, {10, 3, 3}, {-30, 3, 3},
    };
    for (const auto& c : cases) {
        // The start value -1 is no valid index, so a result that was left unset would show up in
        // the comparisons.
        int lo = -1, hi = -1;
        EXPECT_TRUE(owner->Choose_Angles(PS_IWV, c.e, lo, hi)) << c.e;
        EXPECT_EQ(lo, c.lo) << c.e;
        EXPECT_EQ(hi, c.hi) << c.e;
    }
    // The files' missing value as the pointing angle: no angle, and no row outside the list.
    int lo = -1, hi = -1;
    EXPECT_FALSE(owner->Choose_Angles(PS_IWV, NAN, lo, hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
}

TEST_F(Application, AColumnProductWithoutAUsableElevationIsNotANumber) {
    Load(PS_IWV, Column(kAngles, kValues));
    const float none = 0;
    owner->SampleElevation = NAN;
    EXPECT_TRUE(std::isnan(owner->Apply_IWV_Retrieval(&none)));
    EXPECT_TRUE(std::isnan(owner->Column_At(PS_IWV, NAN, &none)));
    // Beside usable samples in one batch: only that sample goes without.
    Retrieval_Inputs in[3];
    in[0].SampleElevation = 90;
    in[1].SampleElevation = NAN;
    in[2].SampleElevation = 35;
    const float channels[3] = {};
    // Starting from -1 shows that each output is written, including the NaN of the middle sample.
    float out[3] = {-1, -1, -1};
    Sample_Batch b;
    b.Count = 3;
    b.Inputs = in;
    b.Channels = channels;
    // One frequency means one channel value per sample, so consecutive samples lie one float
    // apart.
    b.Stride = 1;
    b.Out = out;
    b.OutStride = 1;
    owner->Column_Batch(PS_IWV, b);
    EXPECT_FLOAT_EQ(out[0], kValues[0]);
    EXPECT_TRUE(std::isnan(out[1]));
    // At 35 degrees the air mass is about 1.743, between 1.494 at 42 and 2 at 30. The weight is
    // 0.249 / 0.506 = 0.49 and the value about 0.0948, while interpolating in degrees would give
    // 0.0975.
    EXPECT_NEAR(out[2],
                kValues[1] +
                    (Air_Mass(35) - Air_Mass(42)) * (kValues[2] - kValues[1]) / (Air_Mass(30) - Air_Mass(42)),
                1e-6);
}

TEST_F(Application, ColumnProductsInterpolateInAirMassAndScaleLiquidWater) {
    Load(PS_LWP, Column(kAngles, kValues));
    Load(PS_IWV, Column(kAngles, kValues));
    const float none = 0;
    const struct {
        float e;
        double iwv;
    } cases[] = {
        {90, kValues[0]},
        {35, kValues[1] +
                 (Air_Mass(35) - Air_Mass(42)) * (kValues[2] - kValues[1]) / (Air_Mass(30) - Air_Mass(42))},
        {10, kValues[3]},  // below the lowest angle: no extrapolation
        {30, kValues[2]},
    };
    for (const auto& c : cases) {
        owner->SampleElevation = c.e;
        EXPECT_NEAR(owner->Apply_IWV_Retrieval(&none), c.iwv, 1e-6) << c.e;
        // Liquid water is the same column value times 1000, so 0.05 becomes 50, and the tolerance
        // grows by the same factor. The second argument 0 selects PS_LWP here; 1 selects PS_LWM.
        EXPECT_NEAR(owner->Apply_LWP_Retrieval(&none, 0), 1000 * c.iwv, 1e-3) << c.e;
    }
}

TEST_F(Application, TheInterfaceCopyTakesTheAngleValueOfTheSample) {
    const std::string lwp = Write_Retrieval("LWP/LWP_UI.RET", Column({90, 30}, {0.05f, 0.2f}).Text());
    const std::string atn = Write_Retrieval("ATTENUATION/ATN_UI.RET", Column({90}, {0.3f}).Text());
    ASSERT_EQ(interface.set.fill_retrieval_arrays(PS_LWP, lwp), Retrieval_Load::Loaded);
    ASSERT_EQ(interface.set.fill_retrieval_arrays(PS_ATN, atn), Retrieval_Load::Loaded);
    const float none = 0;
    // In the interface copy the second argument is the angle value, not the kind of liquid water:
    // 190 is reduced to elevation 90, which gives 0.05 x 1000 = 50.
    EXPECT_FLOAT_EQ(interface.copy.Apply_LWP_Retrieval(&none, 190.0f), 50.0f);
    EXPECT_FLOAT_EQ(interface.copy.Apply_LWP_Retrieval(&none, -130.0f),
                    200.0f);  // elevation -30: the lowest angle
    interface.copy.SensorP = 1000;
    float out[3] = {};
    interface.copy.Apply_ATN_Retrieval(&none, out, 90);
    // The three outputs are 6.5 times the retrieved value (1.95), a term of 2.28 x pressure x air
    // mass (2280 at the zenith), and their sum.
    EXPECT_FLOAT_EQ(out[0], 6.5f * 0.3f);
    EXPECT_FLOAT_EQ(out[1], 2280.0f);
    EXPECT_FLOAT_EQ(out[2], 6.5f * 0.3f + 2280.0f);
    interface.copy.Apply_ATN_Retrieval(&none, out, 30);
    // At 30 degrees the air mass is 2, so the pressure term doubles to about 4560.
    EXPECT_NEAR(out[1], 2.28 * 1000 * Air_Mass(30), 1e-2);
}

TEST_F(Application, TheSecondLiquidWaterKindIsScaledOnlyWithItsSwitch) {
    const float none = 0;
    owner->SampleElevation = 90;
    Load(PS_LWM, Column({90}, {0.25f}));
    EXPECT_FLOAT_EQ(owner->Apply_LWP_Retrieval(&none, 1), 0.25f);
    // Loading again replaces the text in the same slot. For this product NV=1 turns on the factor
    // 1000, whereas in a scan profile the same line selects the section layout by angle.
    Load(PS_LWM, Column({90}, {0.25f}, "NV=1"));
    EXPECT_FLOAT_EQ(owner->Apply_LWP_Retrieval(&none, 1), 250.0f);
}

TEST_F(Application, ProfilesUseAngleZeroAndOnlyTheThreadScanVariantsClearNegativeLevels) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {22.24f}).List("AG=", {90}).List("AL=", {0, 500, 1000});
    // All coefficients are zero, so the levels equal the offsets, and the first one is negative on
    // purpose. Only the owner's scan variant turns -0.3 into 0; its plain variant and the
    // interface copy's scan variant keep it.
    t.Section("OS=", {{-0.3f}, {0}, {4}}).Section("TL=", {{0}, {0}, {0}});
    const std::string path = Write_Retrieval("HPROFILE/HPT_N.RET", t.Text());
    ASSERT_EQ(owner->Load_Retrieval_ASCII(PS_HPT, path), Retrieval_Load::Loaded);
    ASSERT_EQ(interface.set.fill_retrieval_arrays(PS_HPT, path), Retrieval_Load::Loaded);
    const float tb = 250;
    float plain[3], scan[3], ui[3];
    owner->SampleElevation = 19;  // a low sample is still evaluated at angle index 0
    owner->Apply_HPT_Retrieval(plain, &tb);
    owner->Apply_HPT_Retrieval_Scan(scan, &tb);
    interface.copy.Apply_HPT_Retrieval_Scan(ui, &tb);
    EXPECT_EQ(std::vector<float>(plain, plain + 3), (std::vector<float>{-0.3f, 0, 4}));
    EXPECT_EQ(std::vector<float>(scan, scan + 3), (std::vector<float>{0, 0, 4}));
    EXPECT_EQ(std::vector<float>(ui, ui + 3), (std::vector<float>{-0.3f, 0, 4}));
}

TEST_F(Application, TheSpectrumIsInterpolatedLevelByLevelBetweenItsAngleBlocks) {
    Ret_Text t;
    t.Line("RT=1").Line("TS=1").List("FR=", {51.26f}).List("AG=", {90, 30}).List("AL=", {51.26f, 52.28f});
    const Rows sensorQuad = {{1e-5f}, {2e-5f}};
    // All sections of one angle come before those of the next. The second block has offsets 11 and
    // 22, and its second level has the coefficient 0.5 instead of 0.25.
    for (int a = 0; a < 2; ++a)
        t.Section("OS=", {{10.0f + a}, {20.0f + 2 * a}})
            .Section("SL=", {{0.01f}, {0.02f}})
            .Section("SQ=", sensorQuad)
            .Section("TL=", {{0.5f}, {0.25f * (a + 1)}})
            .Section("TQ=", {{1e-4f}, {0}});
    Load(PS_SPC, t);
    owner->SensorT = 280;
    const float tb = 100;
    auto at = [&](int a, int l) {
        const double os[2][2] = {{10, 20}, {11, 22}};
        const double sl[2] = {0.01, 0.02}, sq[2] = {1e-5, 2e-5}, tl[2] = {0.5, 0.25 * (a + 1)},
                     tq[2] = {1e-4, 0};
        // For the first level at angle 0 this gives 10 + 2.8 + 0.784 + 50 + 1 = 64.584.
        return os[a][l] + 280 * sl[l] + 280.0 * 280 * sq[l] + 100 * tl[l] + 1e4 * tq[l];
    };
    float one[2];
    owner->Apply_SPC_Retrieval_Angle(one, &tb, 1);
    EXPECT_NEAR(one[0], at(1, 0), 1e-4);
    EXPECT_NEAR(one[1], at(1, 1), 1e-4);
    owner->SampleElevation = 45;
    // The retrieval has two levels, so the third element must keep its -1.
    float out[3] = {0, 0, -1};
    owner->Apply_SPC_Retrieval(out, &tb);
    // The air mass of 90 degrees is 1, so at 45 degrees the weight of the second block is 0.414 /
    // 1 = 0.414, the same for both levels.
    const double w = (Air_Mass(45) - 1) / (Air_Mass(30) - 1);
    for (int l = 0; l < 2; ++l) EXPECT_NEAR(out[l], at(0, l) + w * (at(1, l) - at(0, l)), 1e-4) << l;
    EXPECT_EQ(out[2], -1);
}

TEST_F(Application, ARetrievalSlotThatHoldsNothingGivesZero) {
    const float tb = 250;
    // RetType -1 marks an empty slot. It gives 0, unlike a loaded slot with an unusable elevation,
    // which gives NaN.
    owner->RetrievalSet->RetType[PS_IWV] = -1;
    owner->SampleElevation = 90;
    EXPECT_EQ(owner->Apply_IWV_Retrieval(&tb), 0.0f);
}

}  // namespace
