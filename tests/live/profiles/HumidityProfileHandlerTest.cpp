// The humidity profile handler HPCWin driven as the level-2 humidity step drives it (the sample in
// RAD, then Handle_Files): the file periods whose finished HPC files carry the relative-humidity
// block (with filler records when the relative humidity starts within the period), the sample
// test, the CS file with both running means and its block, and the stability sample of each
// accepted humidity sample, stored as missing when its indices cannot be computed. Every finished
// file is read back with the program's own readers, which accept only a file exactly as long as
// its header says (H = 28 + 4k, R = 5 + 4k, block 8 + N x R).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/retrieved/STAWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/profiles/TTPBSingle1.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00
constexpr std::int32_t HPC_Bit = 0x80;
constexpr std::int32_t Code_HPC = 117343672, Code_HPC_RH = 117343673;
constexpr int K = 5;
constexpr std::int32_t Levels[K] = {0, 500, 1000, 2000, 5000};
constexpr std::int64_t H = 28 + 4 * K, R = 5 + 4 * K;
constexpr float No_RH = -1.0f;

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class HumidityHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Remove_Product_Files({".HPC", ".STA", ".TMP"});
        RAD.Meas_File_Stamp = "HUM";
        RAD.Time_Reference = 1;
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        RAD.StoringTemporaries = 0;
        RAD.Pressure[0] = 1000.0f;
        Form1->AutoViewerActive = 0;
        Form1->ProductActive[TMP_STA] = 0;
        TPBWin.NewProfile = 0;
        TPCWin.NewProfile = 0;
        RAD.HPCLevelCount = K;
        std::copy(std::begin(Levels), std::end(Levels), RAD.HPCLevels);
        w.New_File_Period();
        w.reset_file_counters();
        w.CSAveraging = 1;
        w.CSIntervalInUse = 10;
        w.CSEnabled = 1;
        STAWin.New_File_Period();
        STAWin.LastIndex = -1;
        auto& cs = *ContFileGeneration;
        cs.CSEnabled = 0;
        cs.FileOverwrite = 1;
        cs.OneSamplePerFile = 0;
        cs.MaxAltitude = 10000;
        cs.AltitudeASL = 0;
        cs.AppendRHActive = 1;
        cs.GenASCII = cs.GenBUFR = cs.GenNetCDF = 0;
    }
    void TearDown() override {
        w.Close_File_Period();
        Form1->ProductActive[TMP_STA] = 0;
        TPCWin.NewProfile = 0;
        TPBWin.NewProfile = 0;
        RAD.Pressure[0] = 1000.0f;
        RAD.RHValid = 0;
        RAD.Rain_Flag[0] = 0;
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->AppendRHActive = 0;
        RAD.New_File_Flags = 0;
        STAWin.LastIndex = -1;
    }
    // One sample as the level-2 step hands it over: absolute humidity base + 0.5 i g/m3 at level
    // i, relative humidity rh + i % when rh is given.
    void Give(std::int32_t time, float base, float rh, std::uint8_t flags = 0) {
        for (int i = 0; i < K; ++i) RAD.HPC_Profile[i] = base + 0.5f * static_cast<float>(i);
        RAD.RHValid = rh >= 0 ? 1 : 0;
        for (int i = 0; i < K; ++i) RAD.RH_Profile[i] = rh + static_cast<float>(i);
        w.SampleTime = time;
        w.SampleFlags = flags;
        w.Handle_Files();
    }
    static void New_Period() { RAD.New_File_Flags.fetch_or(HPC_Bit); }
    // A temperature profile of n levels from the ground to top (m), 288 K falling 6.5 K/km.
    static void Fill(std::int32_t n, std::int32_t top, std::int32_t* heights, float* values) {
        for (std::int32_t i = 0; i < n; ++i) {
            heights[i] = top * i / (n - 1);
            values[i] = 288.0f - 0.0065f * static_cast<float>(heights[i]);
        }
    }

    HPCWindow& w = HPCWin;
};

// A period whose relative humidity starts with its fifth sample: the finished file has the block,
// with filler records (flag 0, zeros) for the first four; the next period without relative
// humidity keeps the plain code and no block, and no staging file is left.
TEST_F(HumidityHandlerTest, EachPeriodBecomesOneHPCFileWithItsRelativeHumidityBlock) {
    New_Period();
    for (int k = 0; k < 12; ++k)
        Give(T0 + k, 5.0f + 0.1f * static_cast<float>(k), k >= 4 ? 40.0f + static_cast<float>(k) : No_RH,
             k == 5 ? 0x0B : 0);
    New_Period();
    for (int k = 12; k < 15; ++k) Give(T0 + k, 5.0f, No_RH);
    w.Close_File_Period();

    const std::vector<std::string> files = Sorted(FilesWith(Form1->DataDir, ".HPC"));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(fs::path(files[0]).filename(), "HUM_250131_080000.HPC");
    const std::string first = testsupport::ReadFileBytes(files[0]);
    EXPECT_EQ(ReadAt<std::int32_t>(first, 0), Code_HPC_RH);
    EXPECT_EQ(static_cast<std::int64_t>(first.size()), H + 2 * 12 * R + 8);
    HPC_File_Info info;
    ASSERT_TRUE(FileStore.open_HPC_file(files[0], &info));
    EXPECT_EQ(info.RHAvailable, 1);
    EXPECT_FLOAT_EQ(info.RHMin, 44.0f);
    EXPECT_FLOAT_EQ(info.RHMax, 55.0f);
    Record_Table<Profile_Record> ah, rh;
    ASSERT_TRUE(FileStore.read_profile_records(files[0], info, 0, 12, ah));
    ASSERT_TRUE(FileStore.read_RH_records(files[0], info, 0, 12, rh));
    for (std::size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ah[k].Time, T0 + static_cast<std::int32_t>(k));
        EXPECT_EQ(rh[k].Time, T0 + static_cast<std::int32_t>(k));
        EXPECT_NEAR(ah[k].Values[4], 7.0f + 0.1f * static_cast<float>(k), 1e-5);
        EXPECT_FLOAT_EQ(rh[k].Values[2], k < 4 ? 0.0f : 42.0f + static_cast<float>(k));
    }
    EXPECT_EQ(ReadAt<std::uint8_t>(first, H + 5 * R + 4), 0x0B);
    EXPECT_EQ(ReadAt<std::uint8_t>(first, H + 12 * R + 8 + 5 * R + 4), 0x0B);

    const std::string second = testsupport::ReadFileBytes(files[1]);
    EXPECT_EQ(ReadAt<std::int32_t>(second, 0), Code_HPC);
    EXPECT_EQ(static_cast<std::int64_t>(second.size()), H + 3 * R);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "RHP.TMP"));
    EXPECT_FALSE(fs::exists(Form1->TempDir + "HPC.TMP"));
}

// The sample test: a negative level is stored as 0, 1000 g/m3 passes, anything above (or no
// number at all) in either profile rejects the whole sample, which is then stored nowhere.
TEST_F(HumidityHandlerTest, TheSampleTestClampsNegativeLevelsAndRejectsAnyAboveTheLimit) {
    struct Case {
        float ah, rh;
        bool accepted;
        float storedAH, storedRH;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {-0.5f, 30.0f, true, 0.0f, 30.0f}, {1000.0f, No_RH, true, 1000.0f, 0},
        {1000.5f, No_RH, false, 0, 0},     {5.0f, 1000.5f, false, 0, 0},
        {nan, No_RH, false, 0, 0},         {5.0f, -3.0f, true, 5.0f, 0.0f},
    };
    New_Period();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ah);
        const std::int32_t before = w.FileCount;
        const std::uint8_t staged = FileStore.TMPStarted[TMP_RHP];
        w.SampleTime = T0;
        RAD.HPC_Profile[0] = c.ah;
        for (int i = 1; i < K; ++i) RAD.HPC_Profile[i] = 1.0f;
        RAD.RHValid = c.rh != No_RH ? 1 : 0;
        RAD.RH_Profile[0] = c.rh;
        w.Handle_Files();
        EXPECT_EQ(w.SampleValid, c.accepted ? 1 : 0);
        EXPECT_EQ(w.FileCount, before + (c.accepted ? 1 : 0));
        if (!c.accepted) {
            EXPECT_EQ(FileStore.TMPStarted[TMP_RHP], staged);
            continue;
        }
        EXPECT_FLOAT_EQ(w.PendingProfiles[static_cast<std::size_t>(w.PendingCount)], c.storedAH);
        EXPECT_FLOAT_EQ(RAD.HPC_Profile[0], c.storedAH);
        if (RAD.RHValid) {
            EXPECT_FLOAT_EQ(RAD.RH_Profile[0], c.storedRH);
        }
    }
}

// CS.HPC: the absolute and the relative humidity averaged together over the last five samples
// (one position per sample), the relative humidity as a second block under code 117343673 while
// "Append Rel. Humidity to HP-File" is on, and without the block under 117343672 when it is off.
TEST_F(HumidityHandlerTest, TheCurrentSampleFileCarriesBothRunningMeans) {
    ContFileGeneration->CSEnabled = 1;
    w.CSAveraging = 5;
    New_Period();
    // Samples every 100 s from 08:00:00; the one at 08:10:00 ends the first interval.
    for (int k = 0; k <= 6; ++k) Give(T0 + 100 * k, static_cast<float>(k), 10.0f * static_cast<float>(k));
    const std::string path = Form1->CSDir + "CS.HPC";
    ASSERT_TRUE(fs::exists(path));
    std::string b = testsupport::ReadFileBytes(path);
    const std::int64_t n = 7;
    ASSERT_EQ(static_cast<std::int64_t>(b.size()), H + 2 * n * R + 8);
    EXPECT_EQ(ReadAt<std::int32_t>(b, 0), Code_HPC_RH);
    EXPECT_EQ(ReadAt<std::int32_t>(b, 4), n);
    const float means[n] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
    const std::int64_t block = H + n * R;
    for (std::int64_t k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(ReadAt<float>(b, H + k * R + 5), means[k]);
        EXPECT_EQ(ReadAt<std::int32_t>(b, block + 8 + k * R), T0 + 100 * k);
        EXPECT_FLOAT_EQ(ReadAt<float>(b, block + 8 + k * R + 5), 10.0f * means[k]);
    }
    EXPECT_FLOAT_EQ(ReadAt<float>(b, block), 0.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(b, block + 4), 44.0f);

    ContFileGeneration->AppendRHActive = 0;
    for (int k = 7; k <= 12; ++k) Give(T0 + 100 * k, static_cast<float>(k), 10.0f * static_cast<float>(k));
    b = testsupport::ReadFileBytes(path);
    EXPECT_EQ(ReadAt<std::int32_t>(b, 0), Code_HPC);
    EXPECT_EQ(static_cast<std::int64_t>(b.size()), H + 6 * R);
}

// With the stability product active every accepted humidity sample stores one stability sample:
// the indices of the temperature profile and the dew points at the humidity levels (also
// TPCWin's current values), or, when they cannot be computed, missing values rather than the
// previous sample's. The stability file period follows the humidity period.
TEST_F(HumidityHandlerTest, EachAcceptedSampleStoresItsOwnStabilityIndicesOrMissingOnes) {
    Form1->ProductActive[TMP_STA] = 1;
    TPCWin.NewProfile = 1;
    TPCWin.SampleTime = T0 - 5;
    TPCWin.Levels = 11;
    for (int i = 0; i < 11; ++i) {
        TPCWin.Heights[i] = 1000 * i;
        TPCWin.Profile[i] = 288.0f - 6.5f * static_cast<float>(i);
    }
    RAD.Rain_Flag[0] = 1;
    New_Period();
    Give(T0, 6.0f, 60.0f, 0x02);
    ASSERT_EQ(STAWin.LastIndex, 0);
    for (int i = 0; i < K; ++i)
        EXPECT_FLOAT_EQ(TPBWin.DewPointProfile[i],
                        TTPBSingle1::calc_DewPoint(1, Levels[i], 60.0f + static_cast<float>(i), TPCWin.Levels,
                                                   TPCWin.Heights, TPCWin.Profile));
    for (int i = 0; i < sta::Index_Count; ++i) EXPECT_TRUE(std::isfinite(STAWin.Value(i, 0))) << i;
    EXPECT_FLOAT_EQ(STAWin.Value(sta::TTI, 0), TPCWin.CurTTI);
    EXPECT_FLOAT_EQ(STAWin.Value(sta::LI, 0), TPCWin.CurLI);
    EXPECT_EQ(STAWin.Time_At(0), T0 - 5);
    EXPECT_EQ(STAWin.Flags_At(0), 1);

    // A temperature profile of three levels is refused by the computation.
    TPCWin.Levels = 3;
    Give(T0 + 10, 6.0f, 60.0f);
    // No temperature profile at all.
    TPCWin.NewProfile = 0;
    Give(T0 + 20, 6.0f, 60.0f);
    ASSERT_EQ(STAWin.LastIndex, 2);
    for (int s = 1; s <= 2; ++s)
        for (int i = 0; i < sta::Index_Count; ++i)
            EXPECT_TRUE(std::isnan(STAWin.Value(i, s))) << s << " " << i;

    w.Close_File_Period();
    const std::vector<std::string> sta = FilesWith(Form1->DataDir, ".STA");
    ASSERT_EQ(sta.size(), 1u);
    EXPECT_EQ(fs::path(sta[0]).filename(), "HUM_250131_080000.STA");
    const std::string b = testsupport::ReadFileBytes(sta[0]);
    EXPECT_EQ(ReadAt<std::int32_t>(b, 4), 3);
    EXPECT_TRUE(std::isnan(ReadAt<float>(b, 44 + 2 * 29 + 5)));
    EXPECT_FALSE(std::isnan(ReadAt<float>(b, 44 + 5)));
}

// The first humidity sample of a period comes before any tropospheric profile: the only temperature
// profile is the boundary layer's (to 2 km), which reaches none of the indices' levels, so every
// index of that sample is missing, and the header's extremes are those of the later samples, whose
// composite profile reaches 10 km. Computed from the boundary-layer profile, the first sample's
// indices would lie outside those extremes.
TEST_F(HumidityHandlerTest, TheFirstSampleWithOnlyABoundaryLayerProfileHasNoIndicesAndNoExtremes) {
    Form1->ProductActive[TMP_STA] = 1;
    TPBWin.NewProfile = 1;
    RAD.TPBLevelCount = 11;
    Fill(11, 2000, RAD.TPBLevels, RAD.TPB_Profile);
    New_Period();
    Give(T0, 6.0f, 60.0f);
    Stability_Indices fromBoundaryLayer;
    ASSERT_TRUE(TPCWin.Calculate_Stability_Indices(&fromBoundaryLayer, 1000.0f, 11, RAD.TPBLevels,
                                                   RAD.TPB_Profile, K, Levels, TPBWin.DewPointProfile, 0));

    TPCWin.NewProfile = 1;
    TPCWin.SampleTime = T0 + 5;
    TPCWin.CmpLevels = 21;
    Fill(21, 10000, TPCWin.CmpHeights, TPCWin.CmpProfile);
    Give(T0 + 10, 6.0f, 60.0f);
    Give(T0 + 20, 8.0f, 80.0f);
    w.Close_File_Period();

    const std::vector<std::string> sta = FilesWith(Form1->DataDir, ".STA");
    ASSERT_EQ(sta.size(), 1u);
    const std::string b = testsupport::ReadFileBytes(sta[0]);
    ASSERT_EQ(ReadAt<std::int32_t>(b, 4), 3);
    const auto value = [&b](int record, int index) {
        return ReadAt<float>(
            b, 44 + 29 * static_cast<std::size_t>(record) + 5 + 4 * static_cast<std::size_t>(index));
    };
    float lo = 10000.0f, hi = -10000.0f;
    for (int i = 0; i < sta::Index_Count; ++i) {
        EXPECT_TRUE(std::isnan(value(0, i))) << i;
        for (int r = 1; r < 3; ++r) {
            ASSERT_TRUE(std::isfinite(value(r, i))) << r << " " << i;
            lo = std::min(lo, value(r, i));
            hi = std::max(hi, value(r, i));
        }
    }
    EXPECT_EQ(ReadAt<float>(b, 8), lo);
    EXPECT_EQ(ReadAt<float>(b, 12), hi);
    const sta::Index_Values first = sta::Values_Of(&fromBoundaryLayer);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](float v) { return v < lo || v > hi; }));
    // The chart's ring holds the gap as well.
    for (int i = 0; i < sta::Index_Count; ++i) EXPECT_TRUE(std::isnan(STAWin.Value(i, 0))) << i;
}

// Each index is kept only when the tropospheric profile reaches the highest level it reads: 500 hPa
// for LI, KOI, TTI, KI and SI (all read T500; a profile between 700 and 500 hPa gives none of them),
// 10 km for CAPE. The 500 hPa level lies higher over a higher surface pressure.
TEST_F(HumidityHandlerTest, AnIndexIsStoredOnlyWhereTheProfileReachesItsHighestLevel) {
    Form1->ProductActive[TMP_STA] = 1;
    TPCWin.NewProfile = 1;
    TPCWin.SampleTime = T0;
    struct Case {
        float Pressure;    // hPa at the surface; 500 hPa lies at 5539 m over 1000 hPa, 5775 m over 1030
        std::int32_t Top;  // m
        bool Five, CAPE;   // LI .. SI present, CAPE present
    };
    const Case cases[] = {
        {1000, 4000, false, false},  // between 700 hPa (2850 m) and 500 hPa
        {1000, 5500, false, false},  // just below 500 hPa
        {1000, 5600, true, false},   // just above 500 hPa
        {1030, 5600, false, false},  // below 500 hPa over the higher surface pressure
        {1000, 9900, true, false},   // above 500 hPa, below 10 km
        {1000, 10000, true, true},   // the top of the tropospheric profiles
    };
    New_Period();
    int sample = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Top);
        RAD.Pressure[0] = c.Pressure;
        TPCWin.Levels = 12;
        Fill(12, c.Top, TPCWin.Heights, TPCWin.Profile);
        Give(T0 + 10 * sample, 6.0f, 60.0f);
        ASSERT_EQ(STAWin.LastIndex, sample);
        for (int i = 0; i < sta::K_Indices; ++i)
            EXPECT_EQ(std::isfinite(STAWin.Value(i, sample)), c.Five) << i;
        EXPECT_EQ(std::isfinite(STAWin.Value(sta::CAPE, sample)), c.CAPE);
        EXPECT_EQ(std::isfinite(TPCWin.CurLI), c.Five);
        ++sample;
    }
}

}  // namespace
