// Many samples at once against one at a time: random coefficients and random samples (sensors,
// times over many years, elevations between and on the retrieval angles) for each retrieval kind
// and form, at every instruction set this machine has. The results must be equal bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

#include "level2/TAutoTrans.h"

namespace {

struct Case {
    const char* name;
    int slot;
    int type;  // 0 linear, 1 quadratic, 2 network
    bool TS, HS, PS, I1, I2, DY;
    int nF, nA, nL;
    int activation = 4;
    int hidden = 20;
};

const Case kCases[] = {
    {"TPT quadratic profile, every term", PS_TPT, 1, 1, 1, 1, 1, 1, 1, 14, 1, 93},
    {"HPT linear profile, pressure and season", PS_HPT, 0, 0, 0, 1, 0, 0, 1, 7, 1, 39},
    {"RHP quadratic profile, no sensors", PS_RHP, 1, 0, 0, 0, 0, 0, 0, 3, 1, 5},
    {"TPT network profile, logistic", PS_TPT, 2, 1, 1, 1, 0, 0, 1, 14, 1, 93, 3},
    {"HPT network profile, tanh, infrared", PS_HPT, 2, 0, 1, 0, 1, 1, 0, 9, 1, 13, 4},
    {"LWP quadratic column, three angles", PS_LWP, 1, 1, 1, 1, 1, 0, 1, 5, 3, 0},
    {"IWV linear column, one angle", PS_IWV, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0},
    {"ATN quadratic column, two angles", PS_ATN, 1, 0, 0, 1, 0, 0, 1, 6, 2, 0},
    {"IWV network column, two angles", PS_IWV, 2, 1, 1, 1, 0, 0, 1, 4, 2, 0, 4},
    {"LWP network column, linear activation", PS_LWP, 2, 0, 0, 0, 0, 0, 1, 3, 3, 0, 1},
};

// Each is taken where this machine has it.
const Batch_ISA kIsas[] = {Batch_ISA::Baseline, Batch_ISA::AVX2, Batch_ISA::AVX512};

class Batch_Evaluation : public ::testing::Test {
  protected:
    void SetUp() override { owner = std::make_unique<TAutoTrans>(true); }

    // Random coefficients of every table the case reads.
    void Fill(const Case& c) {
        Retrieval_Set& s = *owner->RetrievalSet;
        const int slot = c.slot;
        s.RetType[slot] = static_cast<std::int8_t>(c.type);
        s.UseTS[slot] = c.TS;
        s.UseHS[slot] = c.HS;
        s.UsePS[slot] = c.PS;
        s.UseI1[slot] = c.I1;
        s.UseI2[slot] = c.I2;
        s.UseDY[slot] = c.DY;
        s.NFreq[slot] = c.nF;
        s.NAng[slot] = c.nA;
        s.NAlt[slot] = c.nL;
        for (int a = 0; a < c.nA; ++a) s.Ang[slot][a] = 90.0f - 25.0f * a;
        std::uniform_real_distribution<float> u(-1, 1);
        for (int r = 0; r < rs::Rows; ++r) {
            s.Offset[slot][r] = 200 * u(rng);
            for (int k = 0; k < rs::SensorTerms; ++k) {
                s.SensLin[slot][r][k] = 0.1f * u(rng);
                s.SensQuad[slot][r][k] = 1e-5f * u(rng);
            }
            for (int j = 0; j < rs::TBCoefs; ++j) {
                s.TBLin[slot][r][j] = u(rng);
                s.TBQuad[slot][r][j] = 1e-3f * u(rng);
            }
        }
        if (c.type != 2) return;
        const int inputs = c.nF + c.TS + c.HS + c.PS + c.I1 + c.I2 + 2 * c.DY;
        const int outputs = c.nL ? c.nL : 1, hidden = c.hidden;
        s.NNInputs[slot] = inputs;
        s.NNOutputs[slot] = outputs;
        s.NNHidden[slot] = hidden;
        s.NNActivation[slot] = static_cast<std::int8_t>(c.activation);
        for (int b = 0; b < std::max(c.nA, 1); ++b) {
            s.NNSlope[slot][b] = 0.5f + 0.5f * u(rng) * u(rng) + 0.5f;
            for (int i = 0; i < rs::NNScaleValues; ++i) {
                s.NNScale[slot][b][0][i] = 100 * u(rng);
                s.NNScale[slot][b][1][i] = 0.01f * u(rng);
                s.NNScale[slot][b][2][i] = 250 + 10 * u(rng);
                s.NNScale[slot][b][3][i] = 20 * u(rng);
            }
            for (int j = 0; j <= inputs; ++j)
                for (int k = 0; k < hidden; ++k) s.NNW1[slot][b][j][k] = u(rng);
            for (int o = 0; o < outputs; ++o)
                for (int k = 0; k <= hidden; ++k) s.NNW2[slot][b][o][k] = u(rng);
        }
    }

    // Random samples: channels, sensors, times from 2001 to 2040, elevations on and between
    // the retrieval angles and below the horizon.
    void Samples(int count, int nF) {
        std::uniform_real_distribution<float> tb(2.7f, 320.0f), t(230, 320), rh(0, 100), p(600, 1050),
            ir(-80, 30), e(-5, 95);
        std::uniform_int_distribution<std::int32_t> time(0, 40 * 365 * 86400);
        inputs.assign(static_cast<std::size_t>(count), Retrieval_Inputs{});
        channels.assign(static_cast<std::size_t>(count * nF), 0.0f);
        for (int i = 0; i < count; ++i) {
            Retrieval_Inputs& in = inputs[static_cast<std::size_t>(i)];
            in.SensorT = t(rng);
            in.SensorRH = rh(rng);
            in.SensorP = p(rng);
            in.SensorIRT1 = ir(rng);
            in.SensorIRT2 = ir(rng);
            in.SensorTime = time(rng);
            in.SampleElevation = i % 5 == 0 ? 90.0f : i % 7 == 0 ? 65.0f : e(rng);
            for (int j = 0; j < nF; ++j) channels[static_cast<std::size_t>(i * nF + j)] = tb(rng);
        }
    }

    // The batch's results of the first count samples at one instruction set.
    std::vector<float> Batch(const Case& c, int count, Batch_ISA isa) {
        const int width = std::max(c.nL, 1);
        std::vector<float> got(static_cast<std::size_t>(count * width), -7.0f);
        Sample_Batch b;
        b.Count = count;
        b.Inputs = inputs.data();
        b.Channels = channels.data();
        b.Stride = c.nF;
        b.Out = got.data();
        b.OutStride = width;
        if (c.nL)
            owner->Profile_Batch(c.slot, b, isa);
        else
            owner->Column_Batch(c.slot, b, isa);
        return got;
    }

    // The one-sample road's results of the first count samples.
    std::vector<float> One_At_A_Time(const Case& c, int count) {
        const int width = std::max(c.nL, 1);
        std::vector<float> expected(static_cast<std::size_t>(count * width), -7.0f);
        for (int i = 0; i < count; ++i) One(c, i, expected.data() + i * width);
        return expected;
    }

    // The one-sample road's result of sample i.
    void One(const Case& c, int i, float* out) {
        const Retrieval_Inputs& in = inputs[static_cast<std::size_t>(i)];
        owner->SensorT = in.SensorT;
        owner->SensorRH = in.SensorRH;
        owner->SensorP = in.SensorP;
        owner->SensorIRT1 = in.SensorIRT1;
        owner->SensorIRT2 = in.SensorIRT2;
        owner->SensorTime = in.SensorTime;
        const float* ch = channels.data() + static_cast<std::ptrdiff_t>(i) * c.nF;
        if (c.nL)
            owner->Profile(c.slot, out, ch, false);
        else
            out[0] = owner->Column_At(c.slot, in.SampleElevation, ch);
    }

    std::mt19937 rng{20261219};
    std::unique_ptr<TAutoTrans> owner;
    std::vector<Retrieval_Inputs> inputs;
    std::vector<float> channels;
};

TEST_F(Batch_Evaluation, EqualsOneAtATimeBitForBitAtEveryInstructionSet) {
    constexpr int Count = 61;  // not a whole number of lanes
    for (const Case& c : kCases) {
        Fill(c);
        Samples(Count, c.nF);
        const int width = std::max(c.nL, 1);
        const std::vector<float> expected = One_At_A_Time(c, Count);
        for (Batch_ISA isa : kIsas) {
            if (!Retrieval_Evaluator::ISA_Available(isa)) continue;
            const std::vector<float> got = Batch(c, Count, isa);
            for (int i = 0; i < Count; ++i)
                ASSERT_EQ(0, std::memcmp(got.data() + i * width, expected.data() + i * width,
                                         sizeof(float) * static_cast<std::size_t>(width)))
                    << c.name << ", instruction set " << static_cast<int>(isa) << ", sample " << i << ": "
                    << got[static_cast<std::size_t>(i * width)] << " against "
                    << expected[static_cast<std::size_t>(i * width)];
            // The owner's own fields are left as the last sample set them.
            EXPECT_EQ(owner->SensorTime, inputs.back().SensorTime);
        }
    }
}

// The batch takes the hyperbolic tangent of a whole tile in lanes and the library's tangent only
// where its own might round otherwise: over many samples and slopes that put the nodes near zero
// (and below the lanes' range), across the curve and deep in saturation, every output bit is the
// one-sample road's.
TEST_F(Batch_Evaluation, ATangentNetworkEqualsOneAtATimeOverTheWholeCurve) {
    constexpr int Count = 2003;
    const Case c{"TPT network profile, tanh", PS_TPT, 2, 1, 1, 1, 0, 0, 1, 14, 1, 93, 4};
    Fill(c);
    Samples(Count, c.nF);
    const int width = c.nL;
    for (const float slope : {3e-9f, 2e-4f, 0.03f, 0.4f, 1.0f, 2.5f, 40.0f}) {
        owner->RetrievalSet->NNSlope[c.slot][0] = slope;
        const std::vector<float> expected = One_At_A_Time(c, Count);
        for (Batch_ISA isa : kIsas) {
            if (!Retrieval_Evaluator::ISA_Available(isa)) continue;
            const std::vector<float> got = Batch(c, Count, isa);
            for (std::size_t k = 0; k < got.size(); ++k)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(got[k]), std::bit_cast<std::uint32_t>(expected[k]))
                    << "slope " << slope << ", instruction set " << static_cast<int>(isa) << ", sample "
                    << k / static_cast<std::size_t>(width) << ", level "
                    << k % static_cast<std::size_t>(width) << ": " << got[k] << " against " << expected[k];
        }
    }
}

// A tile's lanes beyond the samples, the rows left after the blocks of levels or nodes kept in
// flight at once, and a hidden layer that is no whole number of blocks: every remainder at every
// instruction set.
TEST_F(Batch_Evaluation, TheTailsOfTilesAndBlocksEqualOneAtATime) {
    for (const int levels : {1, 2, 3, 4, 5, 6, 7, 8, 11, 13}) {
        const Case cases[] = {
            {"TPT quadratic profile", PS_TPT, 1, 1, 1, 1, 0, 0, 1, 6, 1, levels},
            {"HPT linear profile", PS_HPT, 0, 0, 1, 0, 1, 1, 0, 4, 1, levels},
            {"TPT network profile", PS_TPT, 2, 1, 1, 1, 0, 0, 1, 6, 1, levels, 4, 7},
            {"RHP network profile, linear activation", PS_RHP, 2, 0, 1, 0, 0, 0, 0, 5, 1, levels, 1, 13},
        };
        for (const Case& c : cases) {
            Fill(c);
            Samples(33, c.nF);
            for (const int count : {1, 3, 5, 9, 16, 17, 33}) {
                const std::vector<float> expected = One_At_A_Time(c, count);
                for (Batch_ISA isa : kIsas) {
                    if (!Retrieval_Evaluator::ISA_Available(isa)) continue;
                    const std::vector<float> got = Batch(c, count, isa);
                    ASSERT_EQ(0, std::memcmp(got.data(), expected.data(), sizeof(float) * got.size()))
                        << c.name << ", " << levels << " levels, " << count << " samples, instruction set "
                        << static_cast<int>(isa);
                }
            }
        }
    }
}

// A network of fewer outputs than the profile has levels gives zero at the levels beyond them.
TEST_F(Batch_Evaluation, TheLevelsBeyondANetworksOutputsAreZero) {
    const Case c{"TPT network profile", PS_TPT, 2, 1, 1, 1, 0, 0, 1, 6, 1, 12};
    Fill(c);
    owner->RetrievalSet->NNOutputs[c.slot] = 7;
    Samples(9, c.nF);
    const std::vector<float> expected = One_At_A_Time(c, 9);
    ASSERT_EQ(expected[11], 0.0f);
    for (Batch_ISA isa : kIsas) {
        if (!Retrieval_Evaluator::ISA_Available(isa)) continue;
        const std::vector<float> got = Batch(c, 9, isa);
        ASSERT_EQ(0, std::memcmp(got.data(), expected.data(), sizeof(float) * got.size()))
            << "instruction set " << static_cast<int>(isa);
    }
}

// A regression whose offsets and coefficients are negative zeros gives a negative zero at every
// level for positive inputs, one sample at a time: the batch starts its sums from the same zero.
TEST_F(Batch_Evaluation, ANegativeZeroSumKeepsItsSign) {
    for (const int type : {0, 1}) {
        const Case c{"TPT profile of negative zeros", PS_TPT, type, 1, 1, 1, 0, 0, 0, 5, 1, 9};
        Fill(c);
        Retrieval_Set& s = *owner->RetrievalSet;
        for (int r = 0; r < rs::Rows; ++r) {
            s.Offset[c.slot][r] = -0.0f;
            std::fill(std::begin(s.SensLin[c.slot][r]), std::end(s.SensLin[c.slot][r]), -0.0f);
            std::fill(std::begin(s.SensQuad[c.slot][r]), std::end(s.SensQuad[c.slot][r]), -0.0f);
            std::fill(std::begin(s.TBLin[c.slot][r]), std::end(s.TBLin[c.slot][r]), -0.0f);
            std::fill(std::begin(s.TBQuad[c.slot][r]), std::end(s.TBQuad[c.slot][r]), -0.0f);
        }
        Samples(11, c.nF);
        const std::vector<float> expected = One_At_A_Time(c, 11);
        ASSERT_TRUE(std::signbit(expected[0]) && expected[0] == 0);
        for (Batch_ISA isa : kIsas) {
            if (!Retrieval_Evaluator::ISA_Available(isa)) continue;
            const std::vector<float> got = Batch(c, 11, isa);
            for (std::size_t k = 0; k < got.size(); ++k)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(got[k]), std::bit_cast<std::uint32_t>(expected[k]))
                    << "type " << type << ", instruction set " << static_cast<int>(isa) << ", value " << k;
        }
    }
}

TEST_F(Batch_Evaluation, TheWidestInstructionSetCanBeNarrowed) {
    Retrieval_Evaluator::Limit_Batch_ISA(Batch_ISA::Baseline);
    EXPECT_EQ(Retrieval_Evaluator::Best_ISA(), Batch_ISA::Baseline);
    Retrieval_Evaluator::Limit_Batch_ISA(Batch_ISA::AVX512);
    const Batch_ISA best = Retrieval_Evaluator::Best_ISA();
    EXPECT_TRUE(Retrieval_Evaluator::ISA_Available(best));
    if (Retrieval_Evaluator::ISA_Available(Batch_ISA::AVX2)) {
        EXPECT_NE(best, Batch_ISA::Baseline);
    }
}

// Every test above leaves out an instruction set the processor lacks. A run that must take one (on
// an emulated processor that has it, say) names it, and fails where it is missing.
TEST(Batch_Instruction_Sets, TheOneARunAsksForIsThere) {
    const char* asked = std::getenv("ORLENTA_REQUIRE_BATCH_ISA");
    if (!asked) GTEST_SKIP() << "this run asks for no instruction set";
    const std::pair<std::string_view, Batch_ISA> names[] = {
        {"Baseline", Batch_ISA::Baseline}, {"AVX2", Batch_ISA::AVX2}, {"AVX512", Batch_ISA::AVX512}};
    const auto named =
        std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return n.first == asked; });
    ASSERT_NE(named, std::end(names)) << "no instruction set is named " << asked;
    EXPECT_TRUE(Retrieval_Evaluator::ISA_Available(named->second)) << asked << " is not there";
    EXPECT_EQ(Retrieval_Evaluator::Best_ISA(), named->second);
}

}  // namespace
