// The temperature profile handler TPCWin on the profile handlers' scheme, driven as the level-2
// step drives it (sample fields, then Handle_Files): the file periods with their growing TPC.TMP
// appended in batches of ten, the sample test, the current-sample files with their running mean
// and bounded buffer, and the composite profile joined from the boundary-layer copy in TPBWin
// with its own temporary data file and CS file. Every finished file is read back with the
// program's own profile-file reader, which accepts only a file exactly as long as its header says
// (H = 28 + 4k for k levels, R = 5 + 4k).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/ProfileFileReading.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using livetest::Profile_File;
using livetest::Read_Profile_File;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00
constexpr std::int32_t TPC_Bit = 0x100;
constexpr std::int32_t Code_TPC = 780798065;

// The data files of a kind in DATA: plain TPC files, or the composite ones.
std::vector<std::string> Data_Files(bool composite) {
    std::vector<std::string> out;
    for (const std::string& path : FilesWith(Form1->DataDir, ".TPC"))
        if ((path.find(".CMP.TPC") != std::string::npos) == composite) out.push_back(path);
    std::sort(out.begin(), out.end());
    return out;
}

class TemperatureHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Remove_Product_Files({".TPC", ".TMP"});
        RAD.Meas_File_Stamp = "PROF";
        RAD.Time_Reference = 1;
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        RAD.StoringTemporaries = 0;
        Form1->AutoViewerActive = 0;
        TPBWin.NewProfile = 0;
        w.New_File_Period();
        w.reset_file_counters();
        w.CmpFileOpen = 0;
        w.CSAveraging = 1;
        w.CSIntervalInUse = 10;
        Set_Levels({0, 500, 1000, 2000, 5000});
        auto& cs = *ContFileGeneration;
        // The heights of the current-sample files as they were: later tests write them too.
        altitudes_ = {cs.MaxAltitude, cs.AltitudeASL, cs.StationAltitude};
        cs.CSEnabled = 0;
        cs.FileOverwrite = 0;
        cs.OneSamplePerFile = 0;
        cs.MaxAltitude = 10000;
        cs.AltitudeASL = 0;
        cs.GenASCII = cs.GenBUFR = cs.GenNetCDF = 0;
        FileStore.MetSwissFormat = 0;
    }
    void TearDown() override {
        w.Close_File_Period();
        TPBWin.NewProfile = 0;
        TPBWin.LockedLevels = 0;
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->FileOverwrite = 1;
        std::tie(ContFileGeneration->MaxAltitude, ContFileGeneration->AltitudeASL,
                 ContFileGeneration->StationAltitude) = altitudes_;
        RAD.StoringTemporaries = 0;
        RAD.New_File_Flags = 0;
    }
    static void Set_Levels(const std::vector<std::int32_t>& heights) {
        TPCWin.Levels = static_cast<std::int32_t>(heights.size());
        std::copy(heights.begin(), heights.end(), TPCWin.Heights);
    }
    // One sample as the level-2 step hands it over: level i holds base + i K.
    void Give(std::int32_t time, float base, std::uint8_t flags = 0) {
        w.SampleTime = time;
        w.SampleFlags = flags;
        for (int i = 0; i < w.Levels; ++i) w.Profile[i] = base + static_cast<float>(i);
        w.LockedLevels = w.Levels;
        std::copy_n(w.Profile, w.Levels, w.LockedProfile);
        std::copy_n(w.Heights, w.Levels, w.LockedHeights);
        w.Handle_Files();
    }
    static void New_Period() { RAD.New_File_Flags.fetch_or(TPC_Bit); }
    static std::string Temporary() { return Form1->TempDir + "TPC.TMP"; }

    TPCWindow& w = TPCWin;
    std::tuple<std::int32_t, std::int32_t, std::int32_t> altitudes_;
};

TEST_F(TemperatureHandlerTest, EachFilePeriodBecomesOneWholeDatedFileWithEverySampleOnce) {
    New_Period();
    for (int k = 0; k < 13; ++k) Give(T0 + k, 250.0f + static_cast<float>(k), k == 3 ? 0x0B : 0);
    New_Period();
    for (int k = 13; k < 17; ++k) Give(T0 + k, 250.0f + static_cast<float>(k));
    w.Close_File_Period();

    const std::vector<std::string> files = Data_Files(false);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(fs::path(files[0]).filename(), "PROF_250131_080000.TPC");
    EXPECT_EQ(fs::path(files[1]).filename(), "PROF_250131_080013.TPC");
    int k = 0;
    for (const std::string& path : files) {
        const Profile_File f = Read_Profile_File(path, VFT_TPC);
        EXPECT_EQ(f.Info.LevelCount, 5);
        EXPECT_EQ(f.Info.Altitudes[3], 2000);
        EXPECT_EQ(f.Info.TimeReference, 1);
        for (std::size_t i = 0; i < f.Times.size(); ++i, ++k) {
            EXPECT_EQ(f.Times[i], T0 + k);
            EXPECT_FLOAT_EQ(f.Values[i][4], 254.0f + static_cast<float>(k));
        }
    }
    EXPECT_EQ(k, 17);
    EXPECT_FALSE(fs::exists(Temporary()));
    // The flag byte is stored as it came.
    const std::string b = testsupport::ReadFileBytes(files[0]);
    EXPECT_EQ(ReadAt<std::uint8_t>(b, 48 + 3 * 25 + 4), 0x0B);
}

TEST_F(TemperatureHandlerTest, TenSamplesAreAppendedWithTheTenthAndARejectedOneCountsNot) {
    New_Period();
    for (int k = 0; k < 9; ++k) Give(T0 + k, 260.0f);
    Give(0, 260.0f);  // rejected by its time
    EXPECT_EQ(w.SampleValid, 0);
    EXPECT_FALSE(fs::exists(Temporary()));
    Give(T0 + 9, 260.0f);
    ASSERT_TRUE(fs::exists(Temporary()));
    const std::string b = testsupport::ReadFileBytes(Temporary());
    EXPECT_EQ(ReadAt<std::int32_t>(b, 0), Code_TPC);
    EXPECT_EQ(ReadAt<std::int32_t>(b, 4), 10);
    EXPECT_EQ(static_cast<std::int64_t>(b.size()), 48 + 10 * 25);

    // While the periods of all products are closed a sample is neither stored nor counted.
    RAD.StoringTemporaries = 1;
    Give(T0 + 20, 260.0f);
    EXPECT_EQ(w.FileCount, 9);
    RAD.StoringTemporaries = 0;
}

TEST_F(TemperatureHandlerTest, TheSampleTestClampsNegativeLevelsAndRejectsHugeOnesAndTimesOutOfRange) {
    struct Case {
        std::int32_t Time;
        float Level;
        bool Accepted;
        float Kept;
    };
    const Case cases[] = {{T0, -5.0f, true, 0.0f},
                          {T0, 10000.0f, true, 10000.0f},
                          {T0, 10000.5f, false, 10000.5f},
                          {199999999, 280.0f, false, 280.0f},
                          {2000000001, 280.0f, false, 280.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        w.SampleTime = c.Time;
        std::fill_n(w.Profile, w.Levels, 270.0f);
        w.Profile[2] = c.Level;
        EXPECT_EQ(w.check_Sample(), c.Accepted);
        EXPECT_FLOAT_EQ(w.Profile[2], c.Kept);
    }
}

// A ten-minute interval whose first sample comes at 08:03:20 ends at 08:10:00; the file of that
// interval is named after 08:05:00 and holds the running means (shifting average 5) of the
// interval's samples, cut at "Max. Alt." on the heights above sea level.
TEST_F(TemperatureHandlerTest, TheCurrentSampleFileHoldsTheRunningMeansOfItsIntervalUpToMaxAltitude) {
    auto& cs = *ContFileGeneration;
    cs.CSEnabled = 1;
    cs.MaxAltitude = 1500;
    cs.AltitudeASL = 1;
    cs.StationAltitude = 500;
    w.CSEnabled = 1;
    w.CSAveraging = 5;
    New_Period();
    std::vector<float> sums;
    for (int k = 0; k < 8; ++k) Give(T0 + 200 + 60 * k, 200.0f + static_cast<float>(k));
    EXPECT_EQ(w.CSCount, 0);
    const std::string path = Form1->CSDir + "CS_250131_080500.TPC";
    ASSERT_TRUE(fs::exists(path));
    Product_File_Info info;
    ASSERT_TRUE(FileStore.open_TPC_file(path, &info));
    EXPECT_EQ(info.LevelCount, 3);  // 500, 1000 and 1500 m above sea level
    EXPECT_EQ(info.Altitudes[0], 500);
    EXPECT_EQ(info.Altitudes[2], 1500);
    ASSERT_EQ(info.SampleCount, 8);
    Record_Table<Profile_Record> records;
    ASSERT_TRUE(FileStore.read_profile_records(path, info, 0, 8, records));
    const float expected[8] = {200.0f, 200.5f, 201.0f, 201.5f, 202.0f, 203.0f, 204.0f, 205.0f};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(records[static_cast<std::size_t>(k)].Time, T0 + 200 + 60 * k);
        EXPECT_FLOAT_EQ(records[static_cast<std::size_t>(k)].Values[0], expected[k]) << k;
    }
    EXPECT_FLOAT_EQ(info.Minimum, 200.0f);
    EXPECT_FLOAT_EQ(info.Maximum, 207.0f);
}

TEST_F(TemperatureHandlerTest, TheCurrentSampleBufferIsBoundedAndAnUnusableShiftingLengthPassesProfiles) {
    auto& cs = *ContFileGeneration;
    cs.CSEnabled = 1;
    cs.FileOverwrite = 1;
    w.CSEnabled = 1;
    const std::int32_t dropped0 = w.CS_Dropped.load();
    New_Period();
    // 205 samples within one ten-minute interval: the buffer keeps 200.
    for (int k = 0; k < 205; ++k) Give(T0 + k, 250.0f);
    EXPECT_EQ(w.CSCount, 200);
    EXPECT_EQ(w.CS_Dropped.load() - dropped0, 5);
    Give(T0 + 600, 250.0f);
    EXPECT_EQ(w.CSCount, 0);
    Product_File_Info info;
    ASSERT_TRUE(FileStore.open_TPC_file(Form1->CSDir + "CS.TPC", &info));
    EXPECT_EQ(info.SampleCount, 200);

    for (std::int32_t length : {0, -3, 201, 5000}) {
        SCOPED_TRACE(length);
        w.CSAveraging = length;
        w.reset_file_counters();
        float in[5] = {1, 2, 3, 4, 5}, out[5] = {};
        w.shift_Average(in, out);
        w.shift_Average(in, out);
        EXPECT_FLOAT_EQ(out[4], 5.0f);
    }
}

TEST_F(TemperatureHandlerTest, ThreePressesOfTheUnitButtonReturnToKelvin) {
    TPCMonitor.TempUnit = 1;
    const char* captions[3] = {"F", "K", "C"};
    for (int press = 0; press < 3; ++press) {
        TPCMonitor.change_Temperature_Unit();
        EXPECT_EQ(TPBMonitor.TempUnit, TPCMonitor.TempUnit);
        EXPECT_STREQ(TPC_Monitor::Unit_Button_Caption(TPCMonitor.TempUnit), captions[press]);
    }
    EXPECT_EQ(TPCMonitor.TempUnit, 1);
    // A unit outside the three (a damaged configuration) comes back to kelvin.
    TPCMonitor.TempUnit = 7;
    TPCMonitor.change_Temperature_Unit();
    EXPECT_EQ(TPCMonitor.TempUnit, 1);
}

// ---- The composite profile

std::vector<float> Line(const std::vector<std::int32_t>& h, float t0, float lapse) {
    std::vector<float> t;
    for (std::int32_t x : h) t.push_back(t0 - lapse * static_cast<float>(x));
    return t;
}

std::vector<std::int32_t> Steps(std::int32_t from, std::int32_t step, int count) {
    std::vector<std::int32_t> h;
    for (int i = 0; i < count; ++i) h.push_back(from + step * i);
    return h;
}

TEST(CompositeMerge, BoundaryLayerBelow2000mTroposphereAboveAndASplineBetween) {
    const std::vector<std::int32_t> hb = Steps(0, 50, 41);   // 0 .. 2000 m
    const std::vector<std::int32_t> ht = Steps(0, 250, 41);  // 0 .. 10000 m
    const std::vector<float> tb = Line(hb, 290.0f, 0.006f), tt = Line(ht, 289.0f, 0.0065f);
    float out[200];
    std::int32_t hout[200], n = 0;
    TPCWindow::merge_TPB_TPC_Profile(tt.data(), ht.data(), 41, tb.data(), hb.data(), 41, out, hout, n);
    ASSERT_EQ(n, 40 + 33);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(hout[i]);
        ASSERT_TRUE(std::isfinite(out[i]));
        if (i < 40) {
            EXPECT_EQ(hout[i], 50 * i);
        }
        if (hout[i] <= 1200) {
            EXPECT_FLOAT_EQ(out[i], tb[static_cast<std::size_t>(i)]);
        }
        if (hout[i] >= 2000) {
            EXPECT_FLOAT_EQ(out[i], 289.0f - 0.0065f * static_cast<float>(hout[i]));
        }
        // Between the two the spline runs from one profile to the other.
        if (hout[i] > 1200 && hout[i] < 2000) {
            EXPECT_LE(out[i], 290.0f - 0.006f * 1200.0f + 0.2f);
            EXPECT_GE(out[i], 289.0f - 0.0065f * 2000.0f - 0.2f);
        }
    }
    EXPECT_EQ(hout[40], 2000);
}

TEST(CompositeMerge, EdgeCasesKeepTheTablesAndGiveNoDivisionByZero) {
    float out[200];
    std::int32_t hout[200], n = -7;
    const std::vector<std::int32_t> h = Steps(0, 100, 10);
    const std::vector<float> t = Line(h, 280.0f, 0.006f);
    // A profile of no levels or of more than 100 leaves the outputs as they were.
    for (std::int32_t nb : {0, 101}) {
        std::fill_n(out, 200, -1.0f);
        TPCWindow::merge_TPB_TPC_Profile(t.data(), h.data(), 10, t.data(), h.data(), nb, out, hout, n);
        EXPECT_EQ(n, -7);
        EXPECT_FLOAT_EQ(out[0], -1.0f);
    }
    // A tropospheric profile whose top lies below 2000 m gives only its top level.
    TPCWindow::merge_TPB_TPC_Profile(t.data(), h.data(), 10, t.data(), h.data(), 10, out, hout, n);
    EXPECT_EQ(n, 11);
    EXPECT_EQ(hout[10], 900);
    // Knots at one height (a repeated level at 1000 m and at 2000 m) divide by no zero.
    const std::vector<std::int32_t> hb = {0, 500, 1000, 1000, 1400, 1800};
    const std::vector<std::int32_t> ht = {0, 2000, 2000, 3000};
    const std::vector<float> tb = Line(hb, 290.0f, 0.006f), tt = Line(ht, 289.0f, 0.0065f);
    TPCWindow::merge_TPB_TPC_Profile(tt.data(), ht.data(), 4, tb.data(), hb.data(), 6, out, hout, n);
    ASSERT_EQ(n, 9);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(std::isfinite(out[i])) << i;
    // The largest composite: 100 boundary-layer levels below 2000 m and 100 tropospheric ones.
    const std::vector<std::int32_t> hb2 = Steps(0, 19, 100), ht2 = Steps(2000, 100, 100);
    const std::vector<float> tb2 = Line(hb2, 290.0f, 0.006f), tt2 = Line(ht2, 289.0f, 0.0065f);
    TPCWindow::merge_TPB_TPC_Profile(tt2.data(), ht2.data(), 100, tb2.data(), hb2.data(), 100, out, hout, n);
    EXPECT_EQ(n, 200);
    EXPECT_EQ(hout[199], 11900);
}

// With a boundary-layer profile shown the composite of up to 200 levels goes to its own
// temporary file (completed with the TPC file) and its own CS file, and to the infrared object.
TEST_F(TemperatureHandlerTest, TheCompositeOf200LevelsFillsItsDataFileAndItsCurrentSampleFile) {
    const std::vector<std::int32_t> hb = Steps(0, 19, 100), ht = Steps(2000, 100, 100);
    Set_Levels(ht);
    TPBWin.LockedLevels = 100;
    const std::vector<float> tb = Line(hb, 290.0f, 0.006f);
    std::copy(hb.begin(), hb.end(), TPBWin.LockedHeights);
    std::copy(tb.begin(), tb.end(), TPBWin.LockedProfile);
    TPBWin.NewProfile = 1;
    auto& cs = *ContFileGeneration;
    cs.CSEnabled = 1;
    cs.FileOverwrite = 1;
    cs.MaxAltitude = 20000;
    w.CSEnabled = 1;
    New_Period();
    for (int k = 0; k < 3; ++k) Give(T0 + 300 * k, 270.0f);  // the third sample ends the interval
    EXPECT_EQ(w.CmpLevels, 200);
    EXPECT_EQ(IRTWin.ProfileSource, 2);
    EXPECT_EQ(IRTWin.ProfileLevels, 100);
    EXPECT_FLOAT_EQ(IRTWin.ProfileTemps[0], 290.0f);

    Product_File_Info info;
    ASSERT_TRUE(FileStore.open_TPC_file(Form1->CSDir + "CS.CMP.TPC", &info));
    EXPECT_EQ(info.LevelCount, 200);
    EXPECT_EQ(info.SampleCount, 3);
    EXPECT_EQ(info.Altitudes[199], 11900);

    w.Close_File_Period();
    const std::vector<std::string> composite = Data_Files(true);
    ASSERT_EQ(composite.size(), 1u);
    EXPECT_EQ(fs::path(composite[0]).filename(), "PROF_250131_080000.CMP.TPC");
    const Profile_File f = Read_Profile_File(composite[0], VFT_TPC);
    EXPECT_EQ(f.Info.LevelCount, 200);
    ASSERT_EQ(f.Times.size(), 3u);
    EXPECT_EQ(f.Times[2], T0 + 600);
    EXPECT_FLOAT_EQ(f.Values[0][199], 270.0f + 99.0f);
    EXPECT_EQ(w.CmpFileOpen, 0);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "CMP.TPC.TMP"));
    ASSERT_EQ(Data_Files(false).size(), 1u);
}

}  // namespace
