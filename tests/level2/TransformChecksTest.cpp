// The pieces the file transformation grades and arranges a record with: the spectral quality
// checks of one product, the oxygen-line shifts and their edit texts, the matching of channel
// lists to the standard set, and the probes' matching tests and angle words.
#include <gtest/gtest.h>

#include <vector>

#include "level2/Level1Probes.h"
#include "level2/O2LineShift.h"
#include "level2/StandardChannels.h"
#include "level2/TransformQuality.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

// Position ties a brightness to its frequency: value i of a spectrum belongs to frequency i here,
// so each spectrum in the tables lists its seven values in this ascending order.
const spectral::Line WV_F = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f};
const spectral::Line O2_F = {51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.3f, 58.0f};
// A falling, convex water-vapour line (clear sky), and one whose spread is below a tenth of its
// lowest value.
const spectral::Line Clear = {85.172f, 80.967f, 77.146f, 70.656f, 67.988f, 63.802f, 60.0f};
// The spread is 98.39 - 90 = 8.39, just under a tenth of the lowest value (9.0). Clear spreads
// 25.172 over a lowest value of 60, far above its limit of 6.
const spectral::Line Flat = {98.39f, 96.99f, 95.715f, 93.54f, 92.66f, 91.27f, 90.0f};

TEST(TransformQuality, WaterVapourRatingsOfOneProduct) {
    const std::vector<float> all(WV_F.begin(), WV_F.end());
    // A disturbed channel counts only if its frequency is in the product's list: the spectra with
    // a spike at 23.04 or a near-zero value at 27.84 rate low with the full list and high with
    // this one.
    const std::vector<float> only31 = {31.4f};
    const struct {
        const char* name;
        // The slot decides which tests apply: Flat rates low for slot 1 but high for slot 0, and
        // slot 4 stays high even with a spike in its spectrum.
        int slot;
        spectral::Line T;
        std::vector<float> uses;
        bool remove;
        // The low two bits hold the grade (1 high, 2 medium, 3 low) and the bits above them the
        // cause: 0x7 is low with cause 1, 0xB low with cause 2, 0xF low with cause 3.
        std::uint8_t code;
    } cases[] = {
        {"clear sky", 1, Clear, all, false, 0x1},
        {"interference on a used channel", 1, {30, 35, 30, 28, 27, 26, 25}, all, false, 0x7},
        {"interference removed", 1, {30, 35, 30, 28, 27, 26, 25}, all, true, 0x1},
        {"interference on an unused channel", 0, {30, 35, 30, 28, 27, 26, 25}, only31, false, 0x1},
        {"saturated, rising test", 1, {250, 250, 250, 250, 250, 250, 250}, all, false, 0xB},
        {"flat for IWV", 1, Flat, all, false, 0xB},
        {"flat for LWP is not rated", 0, Flat, all, false, 0x1},
        {"near zero on a used channel", 1, {85, 70, 75, 72, 68, 0.05f, 60}, all, false, 0xF},
        {"near zero on an unused channel", 1, {85, 70, 75, 72, 68, 0.05f, 60}, {31.4f}, false, 0x1},
        {"temperature profiles have no water-vapour check", 4, {30, 35, 30, 28, 27, 26, 25}, all, false, 0x1},
    };
    for (const auto& c : cases) {
        // The check writes into the spectrum it receives, so the const case hands over a copy.
        spectral::Line T = c.T;
        Transform_Quality q;
        WV_Quality_Check(c.slot, T, WV_F, c.uses, c.remove, q);
        EXPECT_EQ(q.Code, c.code) << c.name;
        EXPECT_EQ(q.Level, c.code & 3) << c.name;
    }
    // The suspect channel is lowered on the working copy: 35 becomes 30 + 2.98.
    spectral::Line T = {30, 35, 30, 28, 27, 26, 25};
    Transform_Quality q;
    // Removal is off in this call and the channel is lowered even so; in the table the flag shows
    // in the grade, 0x7 against 0x1.
    WV_Quality_Check(1, T, WV_F, all, false, q);
    EXPECT_FLOAT_EQ(T[1], 32.98f);
}

TEST(TransformQuality, OxygenSpansAndSpikes) {
    const struct {
        spectral::Line U;
        bool remove;
        // The span is the last value minus the first: 276 - 110 = 166 K passes, 120 K is medium
        // (0xA) and 90 K low (0xB), both with cause 2.
        std::uint8_t code;
    } cases[] = {
        {{110, 150, 220, 255, 270, 275, 276}, false, 0x1},
        {{150, 180, 230, 255, 265, 269, 270}, false, 0xA},  // span 120 K
        {{180, 200, 230, 255, 265, 269, 270}, false, 0xB},  // span 90 K
        {{110, 150, 220, 255, 270, 278, 276}, false, 0x7},  // channel 5 spikes by 2 K
        {{110, 150, 220, 255, 270, 278, 276}, true, 0x1},
    };
    for (const auto& c : cases) {
        spectral::Line U = c.U;
        Transform_Quality q;
        O2_Quality_Check(4, U, O2_F, c.remove, q);
        EXPECT_EQ(q.Code, c.code) << U[0] << " .. " << U[6];
    }
}

TEST(O2LineShift, ZeroShiftsChangeNothingAndAShortListIsLeftAlone) {
    std::vector<float> tb = {20, 110, 150, 220, 255, 270, 275, 276};
    const std::vector<float> before = tb;
    // The list holds eight values and the oxygen channels start at index 1, so the seven of them
    // take indices 1 to 7 and just fit.
    o2shift::Shift_Channels(tb.data(), 8, 1, {});
    EXPECT_EQ(tb, before);
    // Six channels behind the start: the correction would reach past the list.
    o2shift::Shift_Channels(tb.data(), 7, 1, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    // With a count of 7 only indices 1 to 6 remain; the correction is then dropped as a whole, not
    // applied to the six channels that would fit.
    EXPECT_EQ(tb, before);
    // Channel 0 with only its upper slope: 110 + (150 - 110) / 1.02 x 0.05.
    o2shift::Shift_Channels(tb.data(), 8, 1, {0.05f, 0, 0, 0, 0, 0, 0});
    // This gives about 111.96. The 20 in front belongs to no oxygen channel and must not serve as
    // a lower neighbour for the slope.
    EXPECT_FLOAT_EQ(tb[1], 110.0f + 40.0f / (52.28f - 51.26f) * 0.05f);
    EXPECT_EQ(tb[0], 20.0f);
}

TEST(O2LineShift, EditTexts) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"0.05", " 0.050 GHz"},      {"abc", " 0.000 GHz"},        {"-0.02", " -0.020 GHz"},
                 {"1234.5", " 1234.500 GHz"}, {" 0.050 GHz", " 0.050 GHz"}, {"nan", " 0.000 GHz"}};
    // Text that is no finite number becomes zero, and a text already formatted, with its leading
    // blank and unit, reads back to the same value.
    for (const auto& c : cases) EXPECT_EQ(o2shift::Text_Of(o2shift::Value_Of(c.typed)), c.shown) << c.typed;
}

TEST(StandardChannels, MatchedInOrderWithinATenthOfAGigahertz) {
    std::array<int, 15> map{};
    EXPECT_EQ(standard_channels::Match(std::vector<float>{22.24f, 22.5f, 23.04f}, map), 2);
    // The map goes from standard channel to list position: 23.04 is found at position 2, past the
    // unmatched 22.5.
    EXPECT_EQ(map[1], 2);
    // Matching stops at the first standard channel that is absent: without 23.04, the later 23.84
    // and 25.44 do not count.
    EXPECT_EQ(standard_channels::Match(std::vector<float>{22.24f, 23.84f, 25.44f}, map), 1);
    EXPECT_EQ(standard_channels::Match(std::vector<float>{22.33f}, map), 1);
    // 22.35 is 0.11 away from 22.24 and fails, while 22.33 is 0.09 away and matches.
    EXPECT_EQ(standard_channels::Match(std::vector<float>{22.35f}, map), 0);
}

TEST(Level1Probes, MatchCountsAndAngleWords) {
    // The tolerance lies between the two offsets tried on 22.24: 0.0009 still matches, 0.0015 does
    // not.
    const std::vector<float> retrieval = {22.24f, 31.4f};
    EXPECT_EQ(
        probes::Count_Matches(retrieval, std::vector<float>{22.2409f, 31.4f}, probes::Frequency_Tolerance),
        2);
    EXPECT_EQ(
        probes::Count_Matches(retrieval, std::vector<float>{22.2415f, 31.4f}, probes::Frequency_Tolerance),
        1);
    // A retrieval frequency twice in the file counts twice.
    EXPECT_EQ(probes::Count_Matches(retrieval, std::vector<float>{22.24f, 22.24f, 31.4f},
                                    probes::Frequency_Tolerance),
              3);
    EXPECT_NEAR(probes::Without_Hundreds(190.0f), 90.0f, 1e-4);
    EXPECT_NEAR(probes::Without_Hundreds(-130.5f), -30.5f, 1e-4);
    // All whole hundreds go, not just one, and the sign stays. Floats near 1090 are about 0.0001
    // apart, hence the wider margin.
    EXPECT_NEAR(probes::Without_Hundreds(1090.0f), 90.0f, 1e-3);
    EXPECT_EQ(
        probes::Count_Matches(std::vector<float>{90.0f}, std::vector<float>{90.3f}, probes::Angle_Tolerance),
        1);
    EXPECT_EQ(
        probes::Count_Matches(std::vector<float>{90.0f}, std::vector<float>{90.41f}, probes::Angle_Tolerance),
        0);
}

TEST(Level1Probes, ListsBeyondTheirBoundsAreRefused) {
    const std::string dir = testsupport::FreshDir("PROBES");
    plat::fs::ForceDirectories(dir);
    testsupport::Bytes wide;
    // The file ends right after the count of 101, so the refusal has to come from the count
    // itself, before any frequency is read.
    wide.i32(666666).i32(0).i32(1).i32(101);
    testsupport::WriteFileBytes(dir + "WIDE.BRT", wide.data);
    const probes::List_Probe p = probes::Get_Frequencies(dir + "WIDE.BRT", 0, 1, false);
    EXPECT_FALSE(p.Ok());
    EXPECT_TRUE(p.Values.empty());
    EXPECT_NE(p.Refusal.find("101 channels"), std::string::npos) << p.Refusal;
    testsupport::Bytes blb;
    blb.i32(567845848).i32(0).i32(1);
    for (int k = 0; k < 1 + 2; ++k) blb.f32(1);  // one channel: minimum, maximum, then time reference
    // The single channel's frequency must precede the angle count, or 41 would be read from the
    // wrong place.
    blb.f32(58.0f).i32(41);
    testsupport::WriteFileBytes(dir + "SCAN.BLB", blb.data);
    EXPECT_NE(probes::Get_Scan_Angles(dir + "SCAN.BLB").Refusal.find("41 scan angles"), std::string::npos);
    // A file that does not exist gives id 0.
    EXPECT_EQ(probes::Get_Id(dir + "NONE.BRT"), 0);
    // Both files exist, so presence alone does not decide: for the same requested number WIDE.BRT
    // is accepted, although it begins with 666666, and SCAN.BLB is not.
    EXPECT_TRUE(probes::Check_File_Existence(dir + "WIDE.BRT", 599658944));
    EXPECT_FALSE(probes::Check_File_Existence(dir + "SCAN.BLB", 599658944));
}

}  // namespace
