// Linear and quadratic regression against values computed here from the formulas: a table of
// retrievals with and without each sensor term and the seasonal terms, for the column products,
// the single-angle profiles and the scan profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/SampleTime.h"
#include "level2/TAutoTrans.h"
#include "retrieval/RegressionCases.h"

using namespace regression;

namespace {

class Regression : public ::testing::Test {
  protected:
    void SetUp() override { Clear_Retrievals(); }
};

TEST_F(Regression, EveryCaseGivesTheValueOfItsFormula) {
    const Sensors sensors;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Retrieval r(c);
        TAutoTrans owner(true);
        ASSERT_EQ(owner.Load_Retrieval_ASCII(c.slot, Write_Retrieval("X/CASE.RET", r.Text())),
                  Retrieval_Load::Loaded)
            << owner.LastRefusal.Reason;
        Set_Sensors(owner, sensors);
        const bool column = c.slot <= 2 || c.slot == 7;
        const std::vector<float> ch = Channels(r.Scan() ? c.nF * c.nA : c.nF);
        const int outputs = column ? c.nA : c.nL;
        for (int i = 0; i < (column ? c.nA : 1); ++i) {
            std::vector<float> out(static_cast<std::size_t>(c.nL) + 2, -777.0f);
            if (c.type == 0)
                owner.Linear_Regression(c.slot, i, out.data(), ch.data());
            else
                owner.Quadratic_Regression(c.slot, i, out.data(), ch.data());
            for (int k = 0; k < (column ? 1 : outputs); ++k) {
                const auto [value, size] = r.Row(column ? i : k, sensors, ch);
                EXPECT_NEAR(out[k], value, 3e-6 * size + 1e-6) << "row " << (column ? i : k);
            }
            // Elements beyond the output keep their values.
            EXPECT_EQ(out[column ? 1 : outputs], -777.0f);
        }
    }
}

TEST_F(Regression, TheSeasonalTermsFollowTheDayOfTheYear) {
    const struct {
        int year, month, day;
        float cos, sin;
    } cases[] = {
        {1, 1, 1, 0.9998518f, 0.017213358f},  // day 1 of a common year
        {1, 12, 31, 1.0f, 1.7484555e-07f},    // day 365 of 365
        {4, 12, 31, 1.0f, 1.7484555e-07f},    // day 366 of a leap year
        {4, 3, 1, static_cast<float>(std::cos(61 * 2 * kPi / 366)),
         static_cast<float>(std::sin(61 * 2 * kPi / 366))},
        {5, 3, 1, static_cast<float>(std::cos(60 * 2 * kPi / 365)),
         static_cast<float>(std::sin(60 * 2 * kPi / 365))},
        // Before 2001: 2000 is a leap year, 1999 is not.
        {0, 12, 31, 1.0f, 1.7484555e-07f},
        {0, 3, 1, static_cast<float>(std::cos(61 * 2 * kPi / 366)),
         static_cast<float>(std::sin(61 * 2 * kPi / 366))},
        {-1, 3, 1, static_cast<float>(std::cos(60 * 2 * kPi / 365)),
         static_cast<float>(std::sin(60 * 2 * kPi / 365))},
    };
    for (const auto& c : cases) {
        float terms[2];
        Retrieval_Evaluator::Day_Of_Year_Terms(DateTime_to_Sec2001(c.year, c.month, c.day, 23, 59, 59),
                                               terms);
        EXPECT_NEAR(terms[0], c.cos, 2e-7) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_NEAR(terms[1], c.sin, 2e-7) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(Regression, AScanHumidityProfileTakesChannelFAtAngleAFromIndexFTimesAnglesPlusA) {
    // 3 channels at 4 angles; only the coefficient of channel 2 at angle 1 is set.
    Ret_Text t;
    t.Line("RT=0")
        .List("FR=", {22.24f, 23.04f, 23.84f})
        .List("AG=", {90, 42, 30, 19.2f})
        .List("AL=", {0, 500});
    t.Section("OS=", {{10}, {20}});
    for (int f = 0; f < 3; ++f) t.Section("TL=", {{0, f == 2 ? 1.0f : 0, 0, 0}, {0, 0, 0, 0}});
    TAutoTrans owner(true);
    ASSERT_EQ(owner.Load_Retrieval_ASCII(PS_HPT, Write_Retrieval("HPROFILE/HPT_S.RET", t.Text())),
              Retrieval_Load::Loaded);
    const std::vector<float> ch = Channels(12);
    float out[2] = {};
    owner.Linear_Regression(PS_HPT, 7, out, ch.data());  // the angle index has no effect on profiles
    EXPECT_EQ(out[0], 10 + ch[9]);
    EXPECT_EQ(out[1], 20);
}

TEST_F(Regression, CombinationsWithoutAComputingPathLeaveTheOutputUntouched) {
    const Retrieval tpt(kCases[7]), tpb(kCases[9]);
    TAutoTrans owner(true);
    ASSERT_EQ(owner.Load_Retrieval_ASCII(PS_TPT, Write_Retrieval("A/TPT.RET", tpt.Text())),
              Retrieval_Load::Loaded);
    ASSERT_EQ(owner.Load_Retrieval_ASCII(PS_TPB, Write_Retrieval("A/TPB.RET", tpb.Text())),
              Retrieval_Load::Loaded);
    const std::vector<float> ch = Channels(12);
    const auto untouched = [&](int slot) {
        std::vector<float> out(8, -5.0f);
        owner.Linear_Regression(slot, 0, out.data(), ch.data());
        return out == std::vector<float>(8, -5.0f);
    };
    owner.RetrievalSet->NAng[PS_TPT] = 2;  // a temperature profile with several angles
    EXPECT_TRUE(untouched(PS_TPT));
    owner.RetrievalSet->NAng[PS_TPB] = 1;  // a boundary-layer profile with one angle
    EXPECT_TRUE(untouched(PS_TPB));
    EXPECT_TRUE(untouched(PS_SPC));
    EXPECT_TRUE(untouched(PS_RHA));
}

}  // namespace
