// The boundary-layer temperature profile handler TPBWin, driven as the level-2 step drives it
// (sample fields, Handle_Files, then update_Display on the main thread): its file periods with
// TPB.TMP appended every three samples, the sample test, the current-sample file CS.TPB with its
// running mean of at most 50 samples, and the monitor on TPBMonPB with its axes, read-outs,
// dew-point curve and panels. Finished files are read back with the program's own profile-file
// reader, which accepts only a file exactly as long as its header says (H = 28 + 4k, R = 5 + 4k).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/ProfileFileReading.h"
#include "live/profiles/TPBMonitor.h"
#include "platform/Snapshot.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/profiles/TTPBSingle1.h"

namespace {

namespace fs = std::filesystem;
using livetest::Profile_File;
using livetest::Read_Profile_File;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00
constexpr std::int32_t TPB_Bit = 0x200;
constexpr std::int32_t Code_TPB = 459769847;

class BoundaryLayerHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The monitor draws only while its page is shown.
        Form1->MainRegister.SetActivePage(&Form1->TabSheet5);
        testsupport::Remove_Product_Files({".TPB", ".TMP"});
        RAD.Meas_File_Stamp = "BLPROF";
        RAD.Time_Reference = 1;
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        RAD.StoringTemporaries = 0;
        RAD.HPCLevelCount = 0;
        Form1->AutoViewerActive = 0;
        HPCWin.NewProfile = 0;
        TPCWin.TPC_Available = 0;
        w.New_File_Period();
        w.reset_file_counters();
        w.CSAveraging = 1;
        w.CSIntervalInUse = 10;
        m.TempUnit = 1;
        w.RetrievalType = 0;
        Set_Levels({0, 250, 500, 1000, 2000});
        auto& cs = *ContFileGeneration;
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
        w.NewProfile = 0;
        w.ShownLevels = 0;
        m.TempUnit = 1;
        m.clear_Profile(1);
        HPCWin.NewProfile = 0;
        RAD.HPCLevelCount = 0;
        RAD.RHValid = 0;
        IRTWin.ProfileSource = 0;
        IRTWin.ProfileLevels = 0;
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->FileOverwrite = 1;
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        RAD.Time_Reference = 0;
    }
    void Set_Levels(const std::vector<std::int32_t>& heights) {
        w.Levels = static_cast<std::int32_t>(heights.size());
        std::copy(heights.begin(), heights.end(), w.Heights);
    }
    // One sample as the level-2 step hands it over: level i holds base + i K.
    void Give(std::int32_t time, float base, std::uint8_t flags = 0) {
        std::vector<float> p;
        for (int i = 0; i < w.Levels; ++i) p.push_back(base + static_cast<float>(i));
        Give(time, p, flags);
    }
    void Give(std::int32_t time, const std::vector<float>& profile, std::uint8_t flags = 0) {
        w.SampleTime = time;
        w.SampleFlags = flags;
        std::copy(profile.begin(), profile.end(), w.Profile);
        w.Handle_Files();
    }
    static void New_Period() { RAD.New_File_Flags.fetch_or(TPB_Bit); }
    static std::string Temporary() { return Form1->TempDir + "TPB.TMP"; }

    // The display step as the level-2 step hands it on: the product's half, then the monitor.
    void Display_Step() {
        w.Take_Shown_Sample();
        m.update_Display();
    }

    TPBWindow& w = TPBWin;
    TPB_Monitor& m = TPBMonitor;
};

// Appended every three samples (at the third), at the new-file bit the pending ones at once; a
// negative level is stored as 0 and the flag byte as it came.
TEST_F(BoundaryLayerHandlerTest, EachFilePeriodBecomesOneDatedTPBFileAppendedEveryThreeSamples) {
    New_Period();
    for (int k = 0; k < 2; ++k) Give(T0 + k, {270.0f, -3.0f, 272.0f, 273.0f, 274.0f}, k == 1 ? 0x0B : 0);
    EXPECT_FALSE(fs::exists(Temporary()));
    // The third sample fills the batch, which goes to the file at once.
    Give(T0 + 2, {270.0f, -3.0f, 272.0f, 273.0f, 274.0f});
    {
        const std::string b = testsupport::ReadFileBytes(Temporary());
        EXPECT_EQ(ReadAt<std::int32_t>(b, 0), Code_TPB);
        EXPECT_EQ(ReadAt<std::int32_t>(b, 4), 3);
        EXPECT_EQ(static_cast<std::int64_t>(b.size()), 48 + 3 * 25);
    }
    Give(T0 + 3, 280.0f);
    Give(T0 + 4, 280.0f);
    New_Period();
    for (int k = 5; k < 7; ++k) Give(T0 + k, 290.0f);
    w.Close_File_Period();

    std::vector<std::string> files = FilesWith(Form1->DataDir, ".TPB");
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(fs::path(files[0]).filename(), "BLPROF_250131_080000.TPB");
    EXPECT_EQ(fs::path(files[1]).filename(), "BLPROF_250131_080005.TPB");
    const Profile_File first = Read_Profile_File(files[0], VFT_TPB),
                       second = Read_Profile_File(files[1], VFT_TPB);
    EXPECT_EQ(first.Info.LevelCount, 5);
    EXPECT_EQ(first.Info.Altitudes[4], 2000);
    ASSERT_EQ(first.Times.size(), 5u);
    ASSERT_EQ(second.Times.size(), 2u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(first.Times[static_cast<std::size_t>(k)], T0 + k);
    EXPECT_FLOAT_EQ(first.Values[1][1], 0.0f);
    EXPECT_FLOAT_EQ(first.Values[3][4], 284.0f);
    EXPECT_EQ(second.Times[1], T0 + 6);
    EXPECT_FLOAT_EQ(second.Values[1][0], 290.0f);
    EXPECT_EQ(ReadAt<std::uint8_t>(testsupport::ReadFileBytes(files[0]), 48 + 25 + 4), 0x0B);
    EXPECT_FALSE(fs::exists(Temporary()));
}

// An accepted sample marks the boundary-layer profile shown (the composite is then made) with its
// flag byte; a level above 10000 K refuses the sample: nothing stored, the sample panel red, the
// monitor keeps the accepted profile.
TEST_F(BoundaryLayerHandlerTest, ARefusedSampleIsNotStoredAndTurnsTheSamplePanelRed) {
    New_Period();
    Give(T0, 280.0f, 0x05);
    Display_Step();
    EXPECT_EQ(w.SampleValid, 1);
    EXPECT_EQ(w.NewProfile, 1);
    EXPECT_EQ(w.AcceptedFlags, 0x05);
    EXPECT_EQ(Form1->TPBMonSamp.GetColor(), plat::colors::HighlightText);
    EXPECT_EQ(Form1->TPBMonSamp.Caption(), "1");

    Give(T0 + 1, {281.0f, 10001.0f, 283.0f, 284.0f, 285.0f}, 0x01);
    Display_Step();
    EXPECT_EQ(w.SampleValid, 0);
    EXPECT_EQ(w.FileCount, 0);
    EXPECT_EQ(w.AcceptedFlags, 0x05);
    EXPECT_EQ(Form1->TPBMonSamp.GetColor(), plat::colors::Red);
    EXPECT_FLOAT_EQ(w.ShownProfile[1], 281.0f);
    w.Close_File_Period();
    std::vector<std::string> files = FilesWith(Form1->DataDir, ".TPB");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(Read_Profile_File(files[0], VFT_TPB).Times.size(), 1u);
}

// Without a tropospheric profile the boundary-layer profile gives the infrared object its cloud
// base; with one the infrared object keeps the tropospheric profile.
TEST_F(BoundaryLayerHandlerTest, TheInfraredObjectTakesTheProfileOnlyWithoutATroposphericOne) {
    New_Period();
    IRTWin.ProfileSource = 0;
    TPCWin.TPC_Available = 1;
    Give(T0, 280.0f);
    Display_Step();
    EXPECT_EQ(IRTWin.ProfileSource, 0);
    TPCWin.TPC_Available = 0;
    Give(T0 + 1, 285.0f);
    Display_Step();
    EXPECT_EQ(IRTWin.ProfileSource, 1);
    ASSERT_EQ(IRTWin.ProfileLevels, 5);
    EXPECT_FLOAT_EQ(IRTWin.ProfileTemps[4], 289.0f);
    EXPECT_FLOAT_EQ(IRTWin.ProfileHeights[3], 1000.0f);
}

// A ten-minute interval whose first sample comes at 08:03:20 ends at 08:10:00 and is named after
// 08:05:00; its file holds the running means (shifting average 5) in the TPB layout. The ring
// holds 50 samples: a longer shifting length passes each profile through.
TEST_F(BoundaryLayerHandlerTest, TheCurrentSampleFileHoldsRunningMeansOfAtMostFiftySamples) {
    auto& cs = *ContFileGeneration;
    cs.CSEnabled = 1;
    w.CSEnabled = 1;
    w.CSAveraging = 5;
    New_Period();
    for (int k = 0; k < 8; ++k) Give(T0 + 200 + 60 * k, 200.0f + static_cast<float>(k));
    const std::string path = Form1->CSDir + "CS_250131_080500.TPB";
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(ReadAt<std::int32_t>(testsupport::ReadFileBytes(path), 0), Code_TPB);
    const Profile_File f = Read_Profile_File(path, VFT_TPB);
    ASSERT_EQ(f.Times.size(), 8u);
    const float expected[8] = {200.0f, 200.5f, 201.0f, 201.5f, 202.0f, 203.0f, 204.0f, 205.0f};
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(f.Values[static_cast<std::size_t>(k)][0], expected[k]) << k;

    for (std::int32_t length : {50, 51}) {
        SCOPED_TRACE(length);
        w.CSAveraging = length;
        w.reset_file_counters();
        float in[5] = {1, 2, 3, 4, 5}, out[5] = {};
        w.shift_Average(in, out);
        in[4] = 7;
        w.shift_Average(in, out);
        EXPECT_FLOAT_EQ(out[4], length == 50 ? 6.0f : 7.0f);
    }
}

// ---- The monitor

class BoundaryLayerMonitorTest : public BoundaryLayerHandlerTest {
  protected:
    void SetUp() override {
        BoundaryLayerHandlerTest::SetUp();
        layout_.emplace();
        caption_ = Form1->TPBGB.Caption();
        m.clear_Profile(1);
    }
    void TearDown() override {
        BoundaryLayerHandlerTest::TearDown();
        Form1->TPBMaxHeight = 2000;
        Form1->TPBGB.SetCaption(caption_);
        layout_.reset();
    }
    std::string caption_;
    static plat::Color Pixel(int x, int y) { return Form1->TPBMonHidden.Picture()->Image().Pixel(x, y); }
    std::optional<livetest::Reference_Layout> layout_;
};

// A period closed at the end of a measurement leaves the plot field white and empty at the next
// drawing (a re-layout), until the next period's first sample.
TEST_F(BoundaryLayerMonitorTest, BeforeTheFirstSampleOfAPeriodThePlotFieldIsWhiteAndEmpty) {
    const int W = Form1->TPBMonPB.Width(), H = Form1->TPBMonPB.Height();
    auto blue = [W, H] {
        int n = 0;
        for (int x = 41; x < W - 1; ++x)
            for (int y = 1; y < H - 31; ++y) n += Pixel(x, y) == plat::colors::Blue;
        return n;
    };
    New_Period();
    Give(T0, 280.0f);
    Display_Step();
    EXPECT_GT(blue(), 50);
    w.Close_File_Period();
    m.draw_Profile();
    for (int x = 41; x < W - 1; x += 2)
        for (int y = 1; y < H - 31; y += 2) ASSERT_EQ(Pixel(x, y), plat::colors::White) << x << " " << y;
    EXPECT_EQ(Pixel(10, 10), plat::colors::Aqua);
}

// A profile from 280.4 to 291.7 K on an axis of 245 .. 305 K rescales it to 278 .. 294 K; a
// profile within 1 to 3 K of the ends leaves it. Every level is listed in the unit of the monitor.
TEST_F(BoundaryLayerMonitorTest, TheTemperatureAxisFollowsTheVisibleProfileAndTheReadOutsItsUnit) {
    Set_Levels({0, 250, 500, 1000, 1500, 3000});
    New_Period();
    Give(T0, {291.7f, 289.0f, 290.15f, 285.0f, 280.4f, 200.0f});
    Display_Step();
    EXPECT_EQ(m.TAxisMin, 278);
    EXPECT_EQ(m.TAxisMax, 294);
    Give(T0 + 1, {292.5f, 289.0f, 290.15f, 285.0f, 279.6f, 200.0f});
    Display_Step();
    EXPECT_EQ(m.TAxisMin, 278);
    EXPECT_EQ(m.TAxisMax, 294);

    m.TempUnit = 2;
    m.draw_Profile();
    const std::vector<std::string> lines = Form1->RichTPBMon.Lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[1], "Temperature");
    EXPECT_EQ(lines[5],
              " 500 m:  17.00\xC2\xB0"
              "C");
    EXPECT_EQ(lines[8],
              " 3000 m: -73.15\xC2\xB0"
              "C");  // listed though above the plot
    m.TempUnit = 3;
    m.draw_Profile();
    EXPECT_EQ(Form1->RichTPBMon.Lines()[5],
              " 500 m:  62.60\xC2\xB0"
              "F");
}

// The display restart limits the chosen height to the retrieval's top level and names the range
// in the group's caption; rescaling needs a shown sample.
TEST_F(BoundaryLayerMonitorTest, TheHeightRangeReachesNoHigherThanTheTopLevel) {
    Form1->TPBMaxHeight = 3000;
    w.SampleValid = 0;
    m.rescale();
    EXPECT_EQ(m.HAxisMax, 2000);
    EXPECT_EQ(Form1->TPBMaxHeight, 3000);
    New_Period();
    RAD.New_Meas_Flags.fetch_or(TPB_Bit);
    Give(T0, 280.0f);
    Display_Step();
    EXPECT_EQ(Form1->TPBMaxHeight, 2000);
    EXPECT_EQ(m.HAxisMax, 2000);
    EXPECT_EQ(Form1->TPBGB.Caption(), "Temperature Profiles (Boundary Layer)  <0-2000 m>");
    Form1->TPBMaxHeight = 1000;
    m.rescale();
    EXPECT_EQ(m.HAxisMax, 1000);
    EXPECT_EQ(Form1->TPBGB.Caption(), "Temperature Profiles (Boundary Layer)  <0-1000 m>");
    // A range of 100 m or less falls back to 0 .. 2000 m.
    Form1->TPBMaxHeight = 50;
    m.rescale();
    EXPECT_EQ(m.HAxisMax, 2000);
}

// With a humidity profile the monitor draws the dew point at the humidity levels (from the
// relative humidity when there is one) and keeps it for the other monitors. The picture is
// compared with its reference ("BoundaryLayerMonitor.png", looked at: blue profile with the
// inversion, green dew-point curve, height strip in km, temperature strip in K, panels).
TEST_F(BoundaryLayerMonitorTest, TheDewPointCurveAndThePanelsOfOneProfile) {
    Set_Levels({0, 100, 200, 300, 400, 500, 700, 1000, 1300, 1600, 2000});
    RAD.HPCLevelCount = 6;
    const std::int32_t hh[6] = {0, 200, 400, 800, 1200, 1800};
    const float ah[6] = {8.0f, 7.8f, 7.6f, 6.8f, 6.0f, 5.4f};
    for (int j = 0; j < 6; ++j) {
        RAD.HPCLevels[j] = hh[j];
        RAD.HPC_Profile[j] = ah[j];
    }
    RAD.RHValid = 0;
    HPCWin.NewProfile = 1;
    New_Period();
    for (int k = 0; k < 3; ++k) Give(T0 + 600 * k, 280.0f);
    RAD.New_Meas_Flags.fetch_or(TPB_Bit);  // the group names its height range
    Give(T0 + 1800, {283.0f, 282.5f, 283.5f, 284.5f, 285.0f, 284.0f, 282.5f, 280.5f, 278.5f, 276.5f, 274.0f},
         0x0D);
    Display_Step();
    for (int j = 0; j < 6; ++j)
        EXPECT_FLOAT_EQ(w.DewPointProfile[j], TTPBSingle1::calc_DewPoint(0, hh[j], ah[j], w.ShownLevels,
                                                                         w.ShownHeights, w.ShownProfile))
            << j;
    EXPECT_LT(w.DewPointProfile[0], 283.0f);
    const std::vector<std::string> lines = Form1->RichTPBMon.Lines();
    ASSERT_EQ(lines.size(), 3u + 11u + 3u + 6u);
    EXPECT_EQ(lines[15], "Dewpoint");

    const TForm1& f = *Form1;
    EXPECT_EQ(f.TPBMonTime.Caption(), "08:30:00 (U)");
    EXPECT_EQ(f.TPBMonDate.Caption(), "31-01-2025");
    EXPECT_EQ(f.TPBMonSamp.Caption(), "4");
    EXPECT_EQ(f.TPBMonitorRF.GetColor(), plat::colors::Navy);
    EXPECT_EQ(f.TPBQual.Caption(), "MEDIUM");
    EXPECT_EQ(f.TPBReas.Caption(), "external interference");
    EXPECT_EQ(f.TPBMonRet.Caption(), "LR");

    Form1->MainRegister.SetActivePage(&Form1->TabSheet5);
    testsupport::Pump(20);
    plat::Bitmap group;
    ASSERT_TRUE(plat::GrabToBitmap(Form1->TPBGB, group));
    livetest::Expect_Matches_Reference(group, "BoundaryLayerMonitor.png");

    // Relative humidity, when there is one, gives the dew point.
    RAD.RHValid = 1;
    for (int j = 0; j < 6; ++j) RAD.RH_Profile[j] = 100.0f;
    m.draw_Profile();
    EXPECT_NEAR(w.DewPointProfile[2], 285.0f, 0.3f);
}

}  // namespace
