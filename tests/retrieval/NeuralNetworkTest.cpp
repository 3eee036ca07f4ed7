// The network evaluation against small networks computed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/SampleTime.h"
#include "level2/TAutoTrans.h"
#include "retrieval/RetrievalFixtures.h"

using namespace fixtures;

namespace {

// Each test starts from cleared retrievals and a new owner, so sizes, slopes and activation codes
// that a test writes straight into RetrievalSet cannot reach the next one.
class Network : public ::testing::Test {
  protected:
    void SetUp() override {
        Clear_Retrievals();
        owner = std::make_unique<TAutoTrans>(true);
    }
    // Parses the text directly, without the cache. Every call writes the same file name, so a
    // later load overwrites the earlier text. The result is returned so that the test itself can
    // assert on it.
    Retrieval_Load Load(int slot, const Ret_Text& t) {
        return owner->Load_Retrieval_ASCII(slot, Write_Retrieval("NN/NET.RET", t.Text()));
    }
    std::unique_ptr<TAutoTrans> owner;
};

TEST_F(Network, AnAffineNetworkComputedByHand) {
    // One input (30 K less the offset 28 gives 2), bias weight 0.5 and weight 1.5 into one linear
    // hidden node, output weights 0 (bias) and 2: 2 x (0.5 + 1.5 x 2) = 7.
    Ret_Text t;
    // ND= gives the number of hidden nodes and then the activation code, here 1 for linear. NP=
    // gives the slope.
    t.Line("RT=2").List("FR=", {23.84f}).List("AG=", {90}).Line("ND= 1 1").Line("NP= 1");
    // NS= holds input offsets, input factors, output offsets and output factors, in that order.
    // W1= starts with the bias row, W2= with the bias column.
    t.Section("NS=", {{28}, {1}, {0}, {1}}).Section("W1=", {{0.5f}, {1.5f}}).Section("W2=", {{0, 2}});
    ASSERT_EQ(Load(PS_IWV, t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    const float tb = 30;
    float x[Retrieval_Evaluator::NNX], h[Retrieval_Evaluator::NNH], y[Retrieval_Evaluator::NNY];
    owner->Neural_Network(PS_IWV, 0, &tb, x, h, y);
    EXPECT_EQ(y[0], 7.0f);
    // 90 is the only angle of the text, so the product must equal the bare network output.
    owner->SampleElevation = 90;
    EXPECT_EQ(owner->Apply_IWV_Retrieval(&tb), 7.0f);
}

TEST_F(Network, ActivationCodes) {
    // Code 4 is tanh(slope x v), so 1.5 x 0.3 gives tanh(0.45). Code 3 is logistic, code 2 a step
    // that gives 1 only above zero (0 and NaN give 0), code 1 is slope x v, and the other codes
    // tried give 0.
    const struct {
        int code;
        float slope, v;
        double expected;
    } cases[] = {
        {4, 1.5f, 0.3f, std::tanh(0.45)},
        {3, 2.0f, 0.0f, 0.5},
        {3, 1.0f, 1.0f, 1.0 / (1.0 + std::exp(-1.0))},
        {2, 1.0f, 0.0f, 0.0},
        {2, 1.0f, 0.1f, 1.0},
        {2, 1.0f, NAN, 0.0},
        {1, 2.0f, 3.0f, 6.0},
        {0, 1.0f, 5.0f, 0.0},
        {7, 1.0f, 5.0f, 0.0},
    };
    for (const auto& c : cases) {
        owner->RetrievalSet->NNActivation[PS_LWP] = static_cast<std::int8_t>(c.code);
        // The slope is set for block 3 alone and read back through block 3, which ties the second
        // argument of NN_Activation to the slope index.
        owner->RetrievalSet->NNSlope[PS_LWP][3] = c.slope;
        EXPECT_NEAR(owner->NN_Activation(PS_LWP, 3, c.v), c.expected, 1e-7) << c.code << " " << c.v;
    }
}

TEST_F(Network, ALogisticNetworkWithSensorInputsComputedByHand) {
    // Inputs: two channels, the surface temperature and the pressure (x 100 Pa); two hidden
    // nodes; two outputs (a profile of two levels).
    const Rows scale = {{200, 150, 280, 100000}, {0.01f, 0.02f, 0.05f, 1e-4f}, {290, 280}, {10, 20}};
    // Five rows are the bias and the four inputs. The two columns are the hidden nodes.
    const Rows w1 = {{0.1f, -0.2f}, {0.3f, 0.4f}, {-0.5f, 0.6f}, {0.7f, -0.8f}, {0.9f, 1.0f}};
    const Rows w2 = {{0.05f, 1.1f, -1.2f}, {-0.15f, 0.3f, 0.7f}};
    Ret_Text t;
    t.Line("RT=2")
        .Line("TS=1")
        .Line("PS=1")
        .List("FR=", {51.26f, 52.28f})
        .List("AG=", {90})
        .List("AL=", {0, 1000});
    t.Line("ND= 2 3").Line("NP= 1.7").Section("NS=", scale).Section("W1=", w1).Section("W2=", w2);
    ASSERT_EQ(Load(PS_TPT, t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    owner->SensorT = 285.5f;
    owner->SensorP = 987.25f;
    const float tb[2] = {210.5f, 165.25f};

    const double slope = 1.7;
    auto logistic = [&](double v) { return 1.0 / (1.0 + std::exp(-slope * v)); };
    const double inputs[4] = {tb[0], tb[1], 285.5, 98725.0};
    // Element 0 is the constant 1 that multiplies the bias column of w2.
    double hidden[3] = {1, 0, 0};
    for (int k = 1; k <= 2; ++k) {
        double sum = w1[0][k - 1];
        // Row 0 of w1 is the bias, hence i + 1. The first channel contributes (210.5 - 200) x 0.01
        // = 0.105 times its weight.
        for (int i = 0; i < 4; ++i) sum += (inputs[i] - scale[0][i]) * scale[1][i] * w1[i + 1][k - 1];
        hidden[k] = logistic(sum);
    }
    float out[2] = {};
    owner->Apply_TPT_Retrieval(out, tb);
    for (int o = 0; o < 2; ++o) {
        const double sum = hidden[0] * w2[o][0] + hidden[1] * w2[o][1] + hidden[2] * w2[o][2];
        // The output node passes through the logistic function too, and only then are factor and
        // offset applied, so the first value lies between 290 and 300. The tolerance allows for
        // float steps of about 3e-5 at that size.
        EXPECT_NEAR(out[o], logistic(sum) * scale[3][o] + scale[2][o], 2e-4) << o;
    }
}

TEST_F(Network, ScanInputsRunOverTheChannelsOfEachAngleAndSensorsFollow) {
    Retrieval_Set& s = *owner->RetrievalSet;
    // No file is loaded: the counts and switches that shape the input vector are set by hand. They
    // give 1 bias + 2 x 2 channels + 2 sensors + 2 seasonal terms = 9 elements.
    s.NAng[PS_HPT] = 2;
    s.NFreq[PS_HPT] = 2;
    s.UseTS[PS_HPT] = s.UsePS[PS_HPT] = s.UseDY[PS_HPT] = 1;
    owner->SensorT = 280;
    owner->SensorP = 1000;
    owner->SensorTime = DateTime_to_Sec2001(1, 1, 1, 0, 0, 0);
    const float channels[4] = {10, 11, 20, 21};  // channel f at angle a at f x 2 + a
    float x[Retrieval_Evaluator::NNX] = {};
    owner->NN_Input_Vector(PS_HPT, channels, x);
    EXPECT_EQ(std::vector<float>(x, x + 9),
              (std::vector<float>{1, 10, 20, 11, 21, 280, 100000, 0.9998518f, 0.017213358f}));
}

TEST_F(Network, EachAngleBlockHasItsOwnSlopeAndNoActivationLeavesTheOutputOffsets) {
    Ret_Text t;
    t.Line("RT=2").List("FR=", {23.84f}).List("AG=", {90, 30}).Line("ND= 1 4").Line("NP= 1").Line("NP= 3");
    // Both blocks have the same weights and scaling, so only the slopes 1 and 3 can make the two
    // angles differ. The hidden sum is 0.1 + 100 x 0.002 = 0.3 in each.
    for (int b = 0; b < 2; ++b)
        t.Section("NS=", {{0}, {1}, {5}, {2}}).Section("W1=", {{0.1f}, {0.002f}}).Section("W2=", {{0, 1}});
    ASSERT_EQ(Load(PS_LWP, t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    const float tb = 100;
    const double h0 = std::tanh(1 * 0.3), h1 = std::tanh(3 * 0.3);
    EXPECT_NEAR(owner->Evaluate_LWP_Angle(PS_LWP, 0, &tb), std::tanh(1 * h0) * 2 + 5, 1e-6);
    EXPECT_NEAR(owner->Evaluate_LWP_Angle(PS_LWP, 1, &tb), std::tanh(3 * h1) * 2 + 5, 1e-6);
    // With code 0 the activation gives 0, so the output is 0 x 2 + 5 = 5.
    owner->RetrievalSet->NNActivation[PS_LWP] = 0;
    EXPECT_EQ(owner->Evaluate_LWP_Angle(PS_LWP, 1, &tb), 5.0f);
}

}  // namespace
