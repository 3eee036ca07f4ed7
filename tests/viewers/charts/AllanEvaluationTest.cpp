// The stability evaluation of ALN files: the normal Allan deviation of the NIST SP 1065 test set,
// white noise falling as one over the root of the averaging time, the averaging lengths and
// frequency groups, the spacing taken from the records' times, files whose header promises more
// than they hold or more than the tables take, and files larger than a stability run writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "viewers/charts/AllanEvaluation.h"

namespace {

constexpr std::int32_t T0 = 394727400;

// The 1000-point test series of NIST SP 1065: n0 = 1234567890 is the first point.
std::vector<float> Nist_Series() {
    std::vector<float> x;
    std::uint64_t n = 1234567890;
    for (int i = 0; i < 1000; ++i) {
        x.push_back(static_cast<float>(static_cast<double>(n) / 2147483647.0));
        n = (16807 * n) % 2147483647;
    }
    return x;
}

allan::Aln_Data One_Channel(const std::vector<float>& x, std::uint8_t target, std::int32_t spacing = 1) {
    allan::Aln_Data d;
    d.Frequencies = {23.84f};
    d.Target = target;
    d.Name = "TEST-RADIOMETER";
    for (std::size_t i = 0; i < x.size(); ++i) {
        d.Times.push_back(T0 + spacing * static_cast<std::int32_t>(i));
        d.Brightness.push_back(x[i]);
        d.Load.push_back(0.0f);
    }
    return d;
}

double Deviation_At(const allan::Evaluation& e, const std::vector<float>& table, std::int32_t m) {
    for (std::size_t q = 0; q < e.Lengths.size(); ++q)
        if (e.Lengths[q] == m) return table[q];
    ADD_FAILURE() << "no averaging length " << m;
    return 0;
}

TEST(AllanEvaluation, NistTestSetGivesThePublishedNormalAllanDeviation) {
    // Read back from the file's bytes, as a loaded file is, with the mean removal of the external
    // target and with the internal target's load at 0 K.
    for (std::uint8_t target : {1, 0}) {
        allan::Aln_Data d;
        std::string why;
        ASSERT_TRUE(allan::Parse_Aln(allan::Aln_Bytes(One_Channel(Nist_Series(), target)), d, why)) << why;
        ASSERT_EQ(d.Records(), 1000);
        EXPECT_EQ(d.Name, "TEST-RADIOMETER");
        const allan::Evaluation e = allan::Evaluate(d);
        EXPECT_NEAR(Deviation_At(e, e.ADEV[0], 1), 2.922319e-01, 2.922319e-01 * 3e-7);
        EXPECT_NEAR(Deviation_At(e, e.ADEV[0], 10), 9.965736e-02, 9.965736e-02 * 3e-7);
        EXPECT_NEAR(Deviation_At(e, e.STD[0], 1), 2.884664e-01, 2.884664e-01 * 1e-5);
        EXPECT_DOUBLE_EQ(e.Spacing, 1.0);
        EXPECT_FALSE(e.Spacing_Varies);
        // With the mean removed the lowest bin holds no leak of the mean through the window.
        ASSERT_EQ(e.PSD[0].size(), 120u);
        if (target == 1) {
            EXPECT_NEAR(e.PSD[0][0], 3.83e-06, 0.01e-06);
        }
    }
}

TEST(AllanEvaluation, WhiteNoiseFallsAsOneOverTheRootOfTheAveragingTime) {
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 0.25f);
    std::vector<float> x;
    for (int i = 0; i < 20000; ++i) x.push_back(80.0f + noise(rng));
    const allan::Evaluation e = allan::Evaluate(One_Channel(x, 1, 2));
    EXPECT_DOUBLE_EQ(e.Spacing, 2.0);
    for (std::int32_t m : {1, 10, 100}) {
        const double adev = Deviation_At(e, e.ADEV[0], m);
        EXPECT_NEAR(adev * std::sqrt(static_cast<double>(m)), 0.25, 0.25 * (0.03 + 0.02 * std::sqrt(m))) << m;
    }
    EXPECT_DOUBLE_EQ(e.Tau(9), 2.0 * e.Lengths[9]);  // seconds from the records' spacing
}

// The mean power of the spectrum's groups whose frequencies lie in [from, to) Hz.
double Mean_Power(const allan::Evaluation& e, double from, double to) {
    double sum = 0;
    int count = 0;
    for (std::size_t k = 0; k < e.Group_Frequency.size(); ++k)
        if (e.Group_Frequency[k] >= from && e.Group_Frequency[k] < to) sum += e.PSD[0][k], ++count;
    EXPECT_GT(count, 0) << from << " .. " << to;
    return count > 0 ? sum / count : 0;
}

// White noise has the same power at every frequency: the spectrum of a white channel is flat from
// its lowest decade to its highest, whatever mean the channel keeps (the internal load's offset
// from its physical temperature, or a short run's whole brightness temperature), and whatever
// length the run has.
TEST(AllanEvaluation, TheSpectrumOfAWhiteChannelIsFlat) {
    struct Case {
        const char* Name;
        int Records;
        float Brightness, Load;
    };
    for (const Case& c : {Case{"internal load 7 K above its sensor", 20000, 300.0f, 293.0f},
                          Case{"a run of a power of two", 8192, 300.0f, 293.0f},
                          Case{"too short to be normalised", 90, 80.0f, 293.0f}}) {
        SCOPED_TRACE(c.Name);
        std::mt19937 rng(5);
        std::normal_distribution<float> noise(0.0f, 0.25f);
        std::vector<float> x;
        for (int i = 0; i < c.Records; ++i) x.push_back(c.Brightness + noise(rng));
        allan::Aln_Data d = One_Channel(x, 0);
        std::fill(d.Load.begin(), d.Load.end(), c.Load);
        const allan::Evaluation e = allan::Evaluate(d);
        const double low = Mean_Power(e, 0.0, 10 * e.Group_Frequency.front()),
                     high = Mean_Power(e, 0.05, 0.5);
        EXPECT_LT(low / high, 3.0);
        EXPECT_GT(low / high, 1 / 3.0);
    }
}

// An internal-target run without housekeeping records no load temperature (0 K): there is no
// TB - load to take, and the evaluation says so and takes each channel about its mean, as a run
// on the external target is taken; records with and without one give no step in between.
TEST(AllanEvaluation, AnInternalRunWithoutLoadTemperaturesIsTakenAboutItsMeanAndSaysSo) {
    std::mt19937 rng(9);
    std::normal_distribution<float> noise(0.0f, 0.25f);
    std::vector<float> x;
    for (int i = 0; i < 6000; ++i) x.push_back(300.0f + noise(rng));
    const allan::Evaluation external = allan::Evaluate(One_Channel(x, 1));
    EXPECT_EQ(external.Records_Without_Load, 0);
    struct Case {
        const char* Name;
        int Without;  // the first records that have no load temperature
    };
    for (const Case& c : {Case{"none has one", 6000}, Case{"the first half has none", 3000}}) {
        SCOPED_TRACE(c.Name);
        allan::Aln_Data d = One_Channel(x, 0);
        for (std::size_t i = static_cast<std::size_t>(c.Without); i < d.Load.size(); ++i) d.Load[i] = 293.0f;
        const allan::Evaluation e = allan::Evaluate(d);
        EXPECT_EQ(e.Records_Without_Load, c.Without);
        ASSERT_EQ(e.Lengths, external.Lengths);
        for (std::size_t q = 0; q < e.Lengths.size(); ++q) {
            EXPECT_NEAR(e.ADEV[0][q], external.ADEV[0][q], 1e-4) << e.Lengths[q];
            EXPECT_NEAR(e.STD[0][q], external.STD[0][q], 1e-4) << e.Lengths[q];
        }
    }
    // With the load in every record the run is TB - load, as before.
    allan::Aln_Data d = One_Channel(x, 0);
    std::fill(d.Load.begin(), d.Load.end(), 293.0f);
    EXPECT_EQ(allan::Evaluate(d).Records_Without_Load, 0);
}

TEST(AllanEvaluation, AveragingLengthsAndFrequencyGroups) {
    const std::vector<std::int32_t> lengths = allan::Averaging_Lengths(1000);
    ASSERT_EQ(lengths.size(), 131u);
    EXPECT_EQ(std::vector<std::int32_t>(lengths.begin(), lengths.begin() + 11),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(std::vector<std::int32_t>(lengths.end() - 4, lengths.end()),
              (std::vector<std::int32_t>{310, 317, 325, 333}));
    EXPECT_EQ(allan::Averaging_Lengths(20000).back(), 6904);
    EXPECT_EQ(allan::Spectrum_Length(1000), 1024);
    EXPECT_EQ(allan::Spectrum_Length(1024), 1024);
    EXPECT_EQ(allan::Spectrum_Length(1030), 2048);
    const std::vector<std::int32_t> edges = allan::Group_Edges(512);
    ASSERT_EQ(edges.size(), 120u);
    EXPECT_EQ(std::vector<std::int32_t>(edges.end() - 3, edges.end()),
              (std::vector<std::int32_t>{481, 496, 511}));
    EXPECT_EQ(allan::Group_Edges(1024).size(), 131u);
}

TEST(AllanEvaluation, GapsDoNotChangeTheRecordSpacingAndAStuckChannelGivesZero) {
    std::vector<float> x(300, 42.0f);  // a stuck channel
    allan::Aln_Data d = One_Channel(x, 1);
    for (std::size_t i = 150; i < d.Times.size(); ++i) d.Times[i] += 600;  // a halt of ten minutes
    const allan::Evaluation e = allan::Evaluate(d);
    EXPECT_DOUBLE_EQ(e.Spacing, 1.0);
    EXPECT_TRUE(e.Spacing_Varies);
    for (float v : e.ADEV[0]) EXPECT_EQ(v, 0.0f);
}

TEST(AllanEvaluation, FilesAreBoundedByWhatTheyHoldAndWhatTheTablesTake) {
    const std::vector<std::uint8_t> good = allan::Aln_Bytes(One_Channel(Nist_Series(), 1));
    auto with = [&](std::size_t at, std::int32_t v) {
        std::vector<std::uint8_t> b = good;
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        return b;
    };
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        bool Accepted;
        std::int32_t Records;
    };
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 12 * 400 - 5);
    const std::vector<Case> cases = {
        {"wrong file code", with(0, 86339045), false, 0},
        {"a count far beyond the records", with(4, 0x7FFFFFFF), true, 1000},
        {"cut short", cut, true, 599},
        {"negative count", with(4, -1), false, 0},
        {"five records", with(4, 5), false, 0},
        {"31 channels", with(8, 31), false, 0},
        {"no channels", with(8, 0), false, 0},
        {"name longer than the file", with(17, 1 << 30), false, 0},
        {"empty name", with(17, 0), false, 0},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 10), false, 0},
    };
    for (const Case& c : cases) {
        allan::Aln_Data d;
        std::string why;
        EXPECT_EQ(allan::Parse_Aln(c.Bytes, d, why), c.Accepted) << c.Name;
        EXPECT_EQ(d.Records(), c.Records) << c.Name;
        EXPECT_EQ(why.empty(), c.Accepted) << c.Name;
    }
}

// The longest run of the most channels with the longest name is read whole; a byte more is no
// file a run writes, and is refused before it is read.
TEST(AllanEvaluation, AFileIsReadUpToTheSizeOfTheLongestRun) {
    allan::Aln_Data d;
    d.Name = std::string(allan::Most_Name - 1, 'R');
    d.Frequencies.assign(allan::Most_Channels, 23.0f);
    d.Times.resize(allan::Most_Run_Records);
    for (std::int32_t i = 0; i < allan::Most_Run_Records; ++i) d.Times[static_cast<std::size_t>(i)] = T0 + i;
    d.Brightness.assign(d.Times.size() * d.Frequencies.size(), 80.0f);
    d.Load.assign(d.Times.size(), 293.0f);
    const std::vector<std::uint8_t> bytes = allan::Aln_Bytes(d);
    ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), allan::Largest_Aln_File);
    const std::string dir = testsupport::FreshDir("allan-size");
    const std::string path = dir + "LONGEST.ALN";
    testsupport::WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
    allan::Aln_Data read;
    std::string why;
    EXPECT_TRUE(allan::Read_Aln(path, read, why)) << why;
    EXPECT_EQ(read.Records(), allan::Most_Run_Records);
    testsupport::WriteFileBytes(path, std::string(bytes.begin(), bytes.end()) + '\0');
    EXPECT_FALSE(allan::Read_Aln(path, read, why));
    EXPECT_EQ(why, "the file is larger than a stability run writes");
}

}  // namespace
