// The three owners of a retrieval set (the batch transformation, the transformation's evaluator of
// the measurement definition's set, and the online level-2 thread) evaluate one regression alike,
// each with its own sensor inputs.
#include <gtest/gtest.h>

#include <vector>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "retrieval/MeasDefRetrievals.h"
#include "retrieval/RegressionCases.h"
#include "retrieval/TransformRetrievals.h"

using namespace regression;

namespace {

class Regression : public ::testing::Test {
  protected:
    void SetUp() override { Clear_Retrievals(); }
};

TEST_F(Regression, TheThreeOwnersEvaluateTheirOwnSetWithTheirOwnInputs) {
    const Case c = kCases[5];  // every sensor term, with the season
    const Retrieval r(c);
    const std::string path = Write_Retrieval("IWV/IWV_ALL.RET", r.Text());
    const Sensors s;
    const std::vector<float> ch = Channels(c.nF);
    const double expected = r.Row(1, s, ch).first;

    ASSERT_EQ(Definition_Retrievals().fill_retrieval_arrays(PS_IWV, path), Retrieval_Load::Loaded);
    Transform_Retrievals transform([] { return &Definition_Retrievals(); });
    Set_Sensors(transform, s);
    float ui = 0;
    transform.Quadratic_Regression(PS_IWV, 1, &ui, ch.data());
    EXPECT_TRUE(Near(ui, expected, 1e-5)) << ui << " " << expected;

    // The online owner takes infrared channel 2 and the master's sample time from RAD.
    TLevel2Process level2(true, 1);
    RAD.BRT_Channel_Count = 0;  // no instrument channels known (earlier tests set some): any retrieval fits
    ASSERT_EQ(level2.Load_Retrieval_ASCII(PS_IWV, path), Retrieval_Load::Loaded);
    Set_Sensors(level2, s);
    level2.SensorIRT2 = 99;
    level2.SensorTime = 0;
    RAD.IRT_Temperature[1] = s.IRT2;
    RAD.Sample_Time[0] = s.Time;
    float online = 0;
    level2.Quadratic_Regression(PS_IWV, 1, &online, ch.data());
    EXPECT_EQ(online, ui);
    RAD.IRT_Temperature[1] = 0;
    RAD.Sample_Time[0] = 0;
}

}  // namespace
