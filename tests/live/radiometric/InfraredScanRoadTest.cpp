// The roads of the infrared samples and of the boundary-layer scans against the simulated
// radiometer: data package, level-2 thread (infrared averaging with the cloud base height, the
// scan in the combined channel order), the display threads of IRTWin and BLBWin, the growing IRT,
// CBH and BLB files with their dated names at each file period and at the end, and the
// current-sample files CS.IRT, CS.CBH and CS.BLB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "level2/online/TLevel2Process.h"
#include "live/radiometric/SensorChartDrawing.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr int Channels = 14;
const std::vector<float> Scan_Angles = {90.0f, 42.0f, 30.0f, 19.2f, 10.2f, 5.4f};
constexpr int M = 6;
// Infrared files: code, N, min, max, time reference, p, p wavelengths; records of time, flag, p
// values and the angle. Two channels.
constexpr std::int64_t IRT_Header = 24 + 4 * 2, IRT_Record = 9 + 4 * 2;
constexpr std::int64_t CBH_Header = 20, CBH_Record = 9;
constexpr std::int64_t BLB_Header = 20 + 12 * Channels + 4 * M, BLB_Record = 5 + 4 * Channels * (M + 1);
constexpr float Rise = 0.01f;  // °C the infrared temperatures rise per package

// The temperature profile that the profile handlers would copy in: 288 K at the ground, 6.5 K/km
// less above, every 500 m up to 10 km.
void Copy_Profile() {
    IRTWin.ProfileLevels = 21;
    for (int i = 0; i < 21; ++i) {
        IRTWin.ProfileHeights[static_cast<std::size_t>(i)] = 500.0f * static_cast<float>(i);
        IRTWin.ProfileTemps[static_cast<std::size_t>(i)] = 288.0f - 3.25f * static_cast<float>(i);
    }
    IRTWin.ProfileSource = 1;
}

// Cloud base of that profile for an infrared temperature (°C).
float Expected_Cloud_Base(float irt) {
    return (288.0f - (irt + 273.15f)) / 0.0065f;
}

struct File_Bytes {
    std::string b;
    std::int32_t I32(std::size_t at) const { return ReadAt<std::int32_t>(b, at); }
    float F32(std::size_t at) const { return ReadAt<float>(b, at); }
    std::int64_t Size() const { return static_cast<std::int64_t>(b.size()); }
};

File_Bytes Read(const std::string& path) {
    return {testsupport::ReadFileBytes(path)};
}

class InfraredScanRoadTest : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0840);  // infrared and boundary-layer scan blocks
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            sim::MeasurementState& m = Inst().Meas;
            m.ProductModes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0};
            m.ProfileAngles = Scan_Angles;
            m.InfraredStep = Rise;
            m.InfraredAveraging = 2;
        }
        RAD.IR_Wavelengths[0][0] = 10.5f;
        RAD.IR_Wavelengths[0][1] = 9.6f;
        roadtest::Set_Channel_Ladder(Channels);
        testsupport::Remove_Product_Files({".IRT", ".CBH", ".BLB", ".TMP"});
        ContFileGeneration->CSEnabled = 0;
        irt0_ = IRTWin.Samples_Stored.load();
        blb0_ = BLBWin.Samples_Stored.load();
        blbRejected0_ = BLBWin.Samples_Rejected.load();
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        ContFileGeneration->CSEnabled = 0;
        IRTWin.CSEnabled = 0;
        IRTWin.CSInterval = BLBWin.CSInterval = 10;
        IRTWin.ProfileSource = 0;
        TPCWin.FreezingLevel = 15000.0f;
        Road_Test::TearDown();
    }

    void Packages(int count, int newPeriodAt = -1) {
        for (int k = 0; k < count; ++k) {
            if (k == newPeriodAt) Mark_New_File();
            ASSERT_TRUE(Cycle());
        }
    }
    bool Stored(int infrared, int scans) {
        return PumpUntil([&] {
            return IRTWin.Samples_Stored.load() - irt0_ >= infrared &&
                   BLBWin.Samples_Stored.load() - blb0_ >= scans;
        });
    }
    // Channel 1 of the average of packages k and k + 1.
    float Channel1(int k) const { return -20.5f + Rise * (static_cast<float>(k) + 0.5f); }

    std::int32_t irt0_ = 0, blb0_ = 0, blbRejected0_ = 0;
};

TEST_F(InfraredScanRoadTest, AMeasurementAcrossAFilePeriodStoresEveryProductOnceInValidFiles) {
    const int packages = 460, newPeriodAt = 440;
    Launch();
    Copy_Profile();
    TPCWin.FreezingLevel = 1234.5f;  // as the temperature monitor drew it
    Packages(packages, newPeriodAt);
    ASSERT_TRUE(Stored(packages / 2, packages));
    // Each cloud base is stored with the freezing level of the drawn temperature profile.
    EXPECT_EQ(TPCWin.FreezingLevelHistory[static_cast<std::size_t>(IRTWin.HistCount % irt::History_Size)],
              1234.5f);
    // The cloud-base chart's thread, woken by the infrared display thread, shows the newest value.
    const float newest = Expected_Cloud_Base(Channel1(packages - 2));
    EXPECT_TRUE(PumpUntil([newest] {
        const std::string shown = Form1->CBH_CBH.Caption();
        return !shown.empty() && std::fabs(static_cast<float>(std::atoi(shown.c_str())) - newest) < 3.0f;
    })) << Form1->CBH_CBH.Caption();
    // Every infrared sample since the last display restart came with a cloud base.
    EXPECT_EQ(CBHWin.LastIndex, IRTWin.HistCount);
    End();

    // Infrared: two periods of 220 and 10 averaged samples (the first appended once at its 201st
    // sample), named after the measurement and their first sample.
    const std::vector<std::string> irt = FilesWith(Form1->DataDir, ".IRT");
    ASSERT_EQ(irt.size(), 2u);
    EXPECT_EQ(fs::path(irt[0]).filename().string().rfind("MEASTEST_", 0), 0u);
    std::map<int, int> seen;
    int expectedCount[2] = {newPeriodAt / 2, (packages - newPeriodAt) / 2};
    for (std::size_t p = 0; p < 2; ++p) {
        const File_Bytes f = Read(irt[p]);
        SCOPED_TRACE(irt[p]);
        EXPECT_EQ(f.I32(0), 671112496);
        const std::int32_t n = f.I32(4);
        EXPECT_EQ(n, expectedCount[p]);
        EXPECT_EQ(f.I32(20), 2);
        EXPECT_FLOAT_EQ(f.F32(24), 10.5f);
        EXPECT_FLOAT_EQ(f.F32(28), 9.6f);
        ASSERT_EQ(f.Size(), IRT_Header + n * IRT_Record);
        float lo = 1e9f, hi = -1e9f;
        for (std::int32_t i = 0; i < n; ++i) {
            const std::size_t at = static_cast<std::size_t>(IRT_Header + i * IRT_Record);
            const int k = f.I32(at) - first_ - 1;  // the average carries the time of its second package
            ASSERT_EQ(k % 2, 0) << i;
            ++seen[k / 2];
            EXPECT_NEAR(f.F32(at + 5), Channel1(k), 1e-4) << k;
            EXPECT_NEAR(f.F32(at + 9), Channel1(k) - 0.5f, 1e-4) << k;
            for (std::size_t c : {5u, 9u}) {
                lo = std::min(lo, f.F32(at + c));
                hi = std::max(hi, f.F32(at + c));
            }
        }
        EXPECT_FLOAT_EQ(f.F32(8), lo);
        EXPECT_FLOAT_EQ(f.F32(12), hi);
    }
    for (int j = 0; j < packages / 2; ++j) EXPECT_EQ(seen[j], 1) << "infrared sample " << j;

    // Cloud base heights: one record per infrared sample in files of the same periods, the mean
    // of the samples' heights, found crossing from the ground (odd metres).
    const std::vector<std::string> cbh = FilesWith(Form1->DataDir, ".CBH");
    ASSERT_EQ(cbh.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        const File_Bytes f = Read(cbh[p]);
        SCOPED_TRACE(cbh[p]);
        EXPECT_EQ(f.I32(0), 67777499);
        const std::int32_t n = f.I32(4);
        EXPECT_EQ(n, expectedCount[p]);
        ASSERT_EQ(f.Size(), CBH_Header + n * CBH_Record);
        float lo = 1e9f, hi = -1e9f;
        for (std::int32_t i = 0; i < n; ++i) {
            const std::size_t at = static_cast<std::size_t>(CBH_Header + i * CBH_Record);
            const int k = f.I32(at) - first_ - 1;
            const float height = f.F32(at + 5);
            EXPECT_NEAR(height, Expected_Cloud_Base(Channel1(k)), 2.0f) << k;
            lo = std::min(lo, height);
            hi = std::max(hi, height);
        }
        EXPECT_FLOAT_EQ(f.F32(8), lo);
        EXPECT_FLOAT_EQ(f.F32(12), hi);
    }

    // Scans: every package's scan once, in periods of 440 and 20.
    const std::vector<std::string> blb = FilesWith(Form1->DataDir, ".BLB");
    ASSERT_EQ(blb.size(), 2u);
    std::map<int, int> scans;
    for (std::size_t p = 0; p < 2; ++p) {
        const File_Bytes f = Read(blb[p]);
        SCOPED_TRACE(blb[p]);
        EXPECT_EQ(f.I32(0), 567845848);
        const std::int32_t n = f.I32(4);
        EXPECT_EQ(n, p == 0 ? newPeriodAt : packages - newPeriodAt);
        EXPECT_EQ(f.I32(8), Channels);
        EXPECT_EQ(f.I32(16 + 12 * Channels), M);
        // Each scan angle carries its elevation and the azimuth the scan pointed at (the
        // instrument's 180 degrees).
        float elevation = 0, azimuth = 0;
        Decode_Pointing_Angle(f.F32(20 + 12 * Channels + 4 * 3), elevation, azimuth);
        EXPECT_NEAR(elevation, 19.2f, 0.02f);  // a float of six digits
        EXPECT_FLOAT_EQ(azimuth, 180.0f);
        ASSERT_EQ(f.Size(), BLB_Header + n * BLB_Record);
        for (int c = 0; c < Channels; ++c) {
            // The instrument's scan: 260 K + channel + 0.5 K per angle, the further value included.
            EXPECT_FLOAT_EQ(f.F32(12 + 4 * static_cast<std::size_t>(c)), 260.0f + static_cast<float>(c));
            EXPECT_FLOAT_EQ(f.F32(12 + 4 * static_cast<std::size_t>(Channels + c)),
                            263.0f + static_cast<float>(c));
        }
        for (std::int32_t i = 0; i < n; ++i) {
            const std::size_t at = static_cast<std::size_t>(BLB_Header + i * BLB_Record);
            ++scans[f.I32(at) - first_];
            EXPECT_FLOAT_EQ(f.F32(at + 5 + 4 * (3 * (M + 1) + 2)), 264.0f);  // channel 3, angle 2
        }
    }
    for (int k = 0; k < packages; ++k) EXPECT_EQ(scans[k], 1) << "scan " << k;
    for (const char* name : {"IRT.TMP", "CBH.TMP", "BLB.TMP"})
        EXPECT_FALSE(fs::exists(Form1->TempDir + name)) << name;
}

TEST_F(InfraredScanRoadTest, CurrentSampleFilesHoldTheirIntervalsSamplesWithinTheirCapacity) {
    {
        // A count of 0 from the measurement status averages nothing: every package is delivered.
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.InfraredAveraging = 0;
    }
    ContFileGeneration->CSEnabled = 1;
    ContFileGeneration->FileOverwrite = 1;
    ContFileGeneration->ShiftSamples[11] = 1;
    IRTWin.CSEnabled = BLBWin.CSEnabled = 1;
    IRTWin.CSInterval = BLBWin.CSInterval = 1;
    Launch();
    Copy_Profile();
    // Packages one second apart: the one-minute boundaries lie at packages 20 and 80, the package
    // at a boundary belonging to the file written there.
    const int n = 85;
    Packages(n);
    ASSERT_TRUE(Stored(n, n));

    const File_Bytes irt = Read(Form1->CSDir + "CS.IRT");
    EXPECT_EQ(irt.I32(0), 671112496);
    ASSERT_EQ(irt.I32(4), 60);
    EXPECT_FLOAT_EQ(irt.F32(28), 9.6f);
    EXPECT_EQ(irt.Size(), IRT_Header + 60 * IRT_Record);
    EXPECT_EQ(irt.I32(IRT_Header), first_ + 21);
    EXPECT_NEAR(irt.F32(8), -20.5f + Rise * 21, 1e-3);  // the channel-1 extremes
    EXPECT_NEAR(irt.F32(12), 0.0f, 1e-6);               // no value above the start of 0
    EXPECT_NEAR(irt.F32(IRT_Header + 59 * IRT_Record + 5), -20.5f + Rise * 80, 1e-3);

    const File_Bytes cbh = Read(Form1->CSDir + "CS.CBH");
    EXPECT_EQ(cbh.I32(0), 67777499);
    ASSERT_EQ(cbh.I32(4), 60);
    EXPECT_EQ(cbh.Size(), CBH_Header + 60 * CBH_Record);
    EXPECT_NEAR(cbh.F32(CBH_Header + 5), Expected_Cloud_Base(-20.5f + Rise * 21), 2.0f);

    // One interval holds at most 40 scans: the first 40 of the 60 are written, the rest counted.
    const File_Bytes blb = Read(Form1->CSDir + "CS.BLB");
    EXPECT_EQ(blb.I32(0), 567845848);
    ASSERT_EQ(blb.I32(4), 40);
    EXPECT_EQ(blb.Size(), BLB_Header + 40 * BLB_Record);
    EXPECT_EQ(blb.I32(BLB_Header + 39 * BLB_Record), first_ + 60);
    EXPECT_FLOAT_EQ(blb.F32(12), 260.0f);
    EXPECT_FLOAT_EQ(blb.F32(12 + 4 * Channels), 263.0f);
    EXPECT_EQ(BLBWin.CS_Dropped, 20);
    EXPECT_EQ(IRTWin.CS_Count, 4);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "CS.IRT.TMP"));
    End();
}

TEST_F(InfraredScanRoadTest, AScanBeyondTheTablesIsRefusedAndTheRoadGoesOn) {
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.ProfileAngles.assign(blb::Max_Angles + 1, 45.0f);  // 30 angles: the chart takes 29
        Inst().Meas.InfraredAveraging = 1;
    }
    Launch();
    Packages(5);
    ASSERT_TRUE(Stored(5, 0));
    ASSERT_TRUE(PumpUntil([&] { return BLBWin.Samples_Rejected.load() - blbRejected0_ >= 5; }));
    // The display thread opens its gate once it has finished with the refused scan.
    EXPECT_TRUE(PumpUntil([] { return BLBWin.hSyncDispBLB.IsSet(); }));
    End();
    EXPECT_TRUE(FilesWith(Form1->DataDir, ".BLB").empty());
    EXPECT_EQ(FilesWith(Form1->DataDir, ".IRT").size(), 1u);
    // No profile: no cloud base file.
    EXPECT_TRUE(FilesWith(Form1->DataDir, ".CBH").empty());
}

// ---- The rules of the steps

TEST(CloudBaseHeight, TheProfileCrossingRuleMarksHowTheBaseWasFound) {
    // 288 K at the ground falling 6.5 K/km; an inversion of +4 K at 1,500 m.
    const float heights[] = {0, 500, 1000, 1500, 2000, 3000, 4000, 5000};
    const float plain[] = {288.0f, 284.75f, 281.5f, 278.25f, 275.0f, 268.5f, 262.0f, 255.5f};
    const float inversion[] = {288.0f, 284.0f, 280.0f, 284.0f, 281.0f, 274.5f, 268.0f, 261.5f};
    struct Case {
        const char* what;
        const float* profile;
        float irt;
        float expected;
    } const cases[] = {
        {"crossing from the ground: odd metres", plain, 272.0f - 273.15f, 2461.001f},
        {"warmer than the whole profile: the warmest level", plain, 20.0f, 0.0f},
        {"colder than the whole profile: none", plain, 250.0f - 273.15f, 10000.0f},
        {"below -80.5 C: none", plain, -81.0f, 10000.0f},
        {"below the inversion: even metres", inversion, 282.0f - 273.15f, 1250.001f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TLevel2Process::Calc_Cloud_Base_Height(c.irt, c.profile, heights, 8), c.expected, 1.0f)
            << c.what;
    const float odd = TLevel2Process::Calc_Cloud_Base_Height(272.0f - 273.15f, plain, heights, 8);
    EXPECT_EQ(static_cast<int>(odd) % 2, 1);
    const float even = TLevel2Process::Calc_Cloud_Base_Height(282.0f - 273.15f, inversion, heights, 8);
    EXPECT_EQ(static_cast<int>(even) % 2, 0);
}

TEST(InfraredPlausibility, TheBoundsThemselvesAreValid) {
    const float ok[] = {-200.0f, 1000.0f};
    const float cold[] = {-200.5f, 0.0f};
    const float nan[] = {0.0f, std::nanf("")};
    EXPECT_TRUE(IRTWindow::Sample_Valid(200000000, ok, 2));
    EXPECT_FALSE(IRTWindow::Sample_Valid(199999999, ok, 2));
    EXPECT_FALSE(IRTWindow::Sample_Valid(760000000, cold, 1));
    EXPECT_FALSE(IRTWindow::Sample_Valid(760000000, nan, 2));
    EXPECT_TRUE(IRTWindow::Sample_Valid(760000000, nan, 1));  // channel 2 not in use
}

TEST(ShiftingAverageOfInfrared, MeansTheSamplesSoFarThenSlidesOverTheLength) {
    Shifting_Average s;
    std::vector<float> out;
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) out.push_back(s.Next(v, 3));
    EXPECT_EQ(out, (std::vector<float>{1.0f, 1.5f, 2.0f, 3.0f}));
}

TEST(ScanChartRange, TheRangeAndTheStepsFollowTheScan) {
    const float values[] = {281.3f, 285.0f, 290.2f, 288.0f};
    const float angles[] = {105.4f, 30.0f, -130.0f};
    const std::vector<sensor_charts::BLB_Point> points = sensor_charts::Scan_Points(values, angles, 3, 0);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[0].Elevation, 5.4f, 1e-4);  // whole hundreds removed
    EXPECT_NEAR(points[2].Elevation, -30.0f, 1e-4);
    EXPECT_EQ(points[3].Elevation, 0.0f);  // the further value
    std::int32_t lo = 0, hi = 0;
    sensor_charts::Scan_Range(points, lo, hi);
    EXPECT_EQ(lo, 276);
    EXPECT_EQ(hi, 296);
    const std::vector<sensor_charts::BLB_Point> flat{{0, 288.0f}, {10, 288.0f}};
    sensor_charts::Scan_Range(flat, lo, hi);
    EXPECT_EQ(lo, 287);
    EXPECT_EQ(hi, 289);
    sensor_charts::Scan_Range({{0, 0.5f}, {5, 3.0f}}, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(sensor_charts::BLB_Value_Step(20, false), 8);
    EXPECT_EQ(sensor_charts::IRT_Value_Step(70, false), 20);
    EXPECT_EQ(sensor_charts::IRT_Value_Step(160, true), 500);
}

}  // namespace
