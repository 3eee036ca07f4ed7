// The liquid-water profile handler LPRWin, driven as the level-2 infrared step drives it (the
// profile into LPR_Profile, time and flags, then Handle_Files): the file periods with their growing
// LPR.TMP appended in batches of thirty, the sample test that rejects without clamping, the raw
// CS buffer that only the infrared product's CS entry fills, and the CS file the infrared file
// step writes under its own stamp. Finished files are read back with the program's LPR reader,
// which accepts only a file exactly as long as its header says (H = 28 + 4k, R = 5 + 4k).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/ProfileFileReading.h"
#include "live/profiles/LPRMonitor.h"
#include "products/profiles/LPRWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/LWPWindow.h"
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
constexpr std::int32_t LPR_Bit = 0x400;
constexpr std::int32_t Code_LPR = 4567;
constexpr int Levels = 92;

std::vector<std::string> Data_Files() {
    std::vector<std::string> out = FilesWith(Form1->DataDir, ".LPR");
    std::sort(out.begin(), out.end());
    return out;
}

// The content of sample s at level i: a cloud between levels 20 and 40.
float Content(int s, int i) {
    return i >= 20 && i <= 40 ? 0.01f * static_cast<float>(s) + 0.001f * static_cast<float>(i) : 0.0f;
}

class LiquidWaterHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Remove_Product_Files({".LPR", ".TMP", ".IRT"});
        RAD.Meas_File_Stamp = "LIQ";
        RAD.Time_Reference = 1;
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        RAD.StoringTemporaries = 0;
        Form1->AutoViewerActive = 0;
        w.New_File_Period();
        w.Reset_CS_Buffer();
        w.LPRPresent = 1;
        LWPWin.RetrievalType = 2;
        IRTWin.CSEnabled = 0;
        auto& cs = *ContFileGeneration;
        cs.CSEnabled = 0;
        cs.FileOverwrite = 0;
        cs.OneSamplePerFile = 1;  // must not apply here
        cs.MaxAltitude = 1000;    // must not apply here
        cs.AltitudeASL = 0;
        cs.GenASCII = cs.GenBUFR = cs.GenNetCDF = 0;
        FileStore.MetSwissFormat = 0;
    }
    void TearDown() override {
        w.Close_File_Period();
        w.Reset_CS_Buffer();
        w.LPRPresent = 0;
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->FileOverwrite = 1;
        ContFileGeneration->OneSamplePerFile = 0;
        ContFileGeneration->MaxAltitude = 10000;
        IRTWin.CSEnabled = 0;
        RAD.StoringTemporaries = 0;
        RAD.New_File_Flags = 0;
    }
    // One sample as the level-2 infrared step hands it over.
    void Give(std::int32_t time, int s, std::uint8_t flags = 0) {
        {
            plat::Lock lock(w.Profile_Lock);
            for (int i = 0; i < LPRWindow::Max_Levels; ++i)
                w.LPR_Profile[static_cast<std::size_t>(i)] = Content(s, i);
        }
        Give_As_Is(time, flags);
    }
    void Give_As_Is(std::int32_t time, std::uint8_t flags = 0) {
        w.SampleTime = time;
        w.SampleFlags = flags;
        w.Handle_Files();
    }
    static void New_Period() { RAD.New_File_Flags.fetch_or(LPR_Bit); }
    static std::string Temporary() { return Form1->TempDir + "LPR.TMP"; }
    static void Turn_CS_On() {
        ContFileGeneration->CSEnabled = 1;
        IRTWin.CSEnabled = 1;
    }

    LPRWindow& w = LPRWin;
};

TEST_F(LiquidWaterHandlerTest, EachFilePeriodBecomesOneWholeDatedFileOnTheFixedGrid) {
    New_Period();
    for (int s = 0; s < 35; ++s) Give(T0 + 30 * s, s, static_cast<std::uint8_t>(s & 0x1F));
    New_Period();
    for (int s = 35; s < 40; ++s) Give(T0 + 30 * s, s);
    w.Close_File_Period();

    const std::vector<std::string> files = Data_Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0].find("LIQ"), std::string::npos);
    const std::array<std::int32_t, LPRWindow::Max_Levels> grid = LPRWindow::Height_Grid();
    int s = 0;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadAt<std::int32_t>(testsupport::ReadFileBytes(path), 0), Code_LPR);
        const Profile_File f = Read_Profile_File(path, VFT_LPR);
        ASSERT_EQ(f.Info.LevelCount, Levels);
        EXPECT_EQ(f.Info.RetrievalMethod, 2);  // the LWP product's retrieval type
        EXPECT_EQ(f.Info.Altitudes[16], 330);
        EXPECT_EQ(f.Info.Altitudes[91], 10000);
        for (int i = 0; i < Levels; ++i)
            EXPECT_EQ(f.Info.Altitudes[static_cast<std::size_t>(i)], grid[static_cast<std::size_t>(i)]);
        for (std::size_t r = 0; r < f.Times.size(); ++r, ++s) {
            EXPECT_EQ(f.Times[r], T0 + 30 * s);
            EXPECT_EQ(f.Flags[r], s < 35 ? (s & 0x1F) : 0);
            EXPECT_FLOAT_EQ(f.Values[r][30], Content(s, 30));
            EXPECT_FLOAT_EQ(f.Values[r][91], 0.0f);
        }
    }
    EXPECT_EQ(s, 40);
}

TEST_F(LiquidWaterHandlerTest, ThirtySamplesAreAppendedWhenTheThirtiethArrives) {
    New_Period();
    for (int s = 0; s < 29; ++s) Give(T0 + 30 * s, s);
    EXPECT_FALSE(fs::exists(Temporary()));
    EXPECT_EQ(w.PendingCount, 28);
    Give(T0 + 30 * 29, 29);
    ASSERT_TRUE(fs::exists(Temporary()));
    EXPECT_EQ(ReadAt<std::int32_t>(testsupport::ReadFileBytes(Temporary()), 4), 30);
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Temporary())), 28 + 4 * Levels + 30 * (5 + 4 * Levels));
    EXPECT_EQ(w.PendingCount, -1);
    EXPECT_EQ(w.FileCount, 29);
}

TEST_F(LiquidWaterHandlerTest, TheSampleTestRejectsOutOfRangeContentWithoutClamping) {
    New_Period();
    struct Case {
        std::int32_t time;
        int level;
        float content;
        bool accepted;
    };
    const Case cases[] = {
        {T0, 10, -0.001f, false}, {T0, 91, 50.5f, false},      {T0, 0, 50.0f, true},
        {T0, 50, 0.0f, true},     {199999999, 5, 1.0f, false}, {2000000001, 5, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        {
            plat::Lock lock(w.Profile_Lock);
            w.LPR_Profile.fill(0.5f);
            w.LPR_Profile[static_cast<std::size_t>(c.level)] = c.content;
        }
        const std::int32_t count = w.FileCount;
        Give_As_Is(c.time);
        EXPECT_EQ(w.SampleValid != 0, c.accepted);
        EXPECT_EQ(w.FileCount, count + (c.accepted ? 1 : 0));
        // Nothing is clamped: the handler's copy keeps the value as it came.
        EXPECT_FLOAT_EQ(w.Profile[c.level], c.content);
    }
}

TEST_F(LiquidWaterHandlerTest, TheInfraredCSStepWritesTheRawProfilesOfItsIntervalUnderItsOwnStamp) {
    Turn_CS_On();
    ContFileGeneration->AltitudeASL = 1;
    ContFileGeneration->StationAltitude = 250;
    IRTWin.reset_file_counters();
    IRTWin.CS_Interval_Used = 10;
    IRTWin.Channels = 1;
    New_Period();
    // Infrared samples every 100 s from 08:00:00; each is followed by its window's LPR sample,
    // as the level-2 step hands them on. The one at 08:10:00 ends the first interval.
    for (int s = 0; s <= 6; ++s) {
        IRTWin.SampleTime = T0 + 100 * s;
        IRTWin.Values[0] = -20.0f;
        IRTWin.Accumulate_Current_Sample();
        Give(T0 + 100 * s, s + 1, 0x03);
    }
    const std::string path = Form1->CSDir + "CS_250131_080500.LPR";
    ASSERT_TRUE(fs::exists(Form1->CSDir + "CS_250131_080500.IRT"));
    ASSERT_TRUE(fs::exists(path));
    // Six profiles (08:00:00 .. 08:08:20) went into it; the seventh waits for the next interval.
    EXPECT_EQ(w.CSCount, 1);
    const Profile_File f = Read_Profile_File(path, VFT_LPR);
    ASSERT_EQ(f.Info.SampleCount, 6);      // all of them, although "One Sample / File" is set
    ASSERT_EQ(f.Info.LevelCount, Levels);  // all levels, although "Max. Alt." is 1000 m
    EXPECT_EQ(f.Info.TimeReference, 1);
    EXPECT_EQ(f.Info.RetrievalMethod, 2);
    EXPECT_EQ(f.Info.Altitudes[0], 250);
    EXPECT_EQ(f.Info.Altitudes[91], 10250);
    EXPECT_FLOAT_EQ(f.Info.Minimum, 0.0f);
    EXPECT_FLOAT_EQ(f.Info.Maximum, Content(6, 40));
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(f.Times[static_cast<std::size_t>(s)], T0 + 100 * s);
        EXPECT_EQ(f.Flags[static_cast<std::size_t>(s)], 0x03);
        EXPECT_FLOAT_EQ(f.Values[static_cast<std::size_t>(s)][25], Content(s + 1, 25));  // no running mean
    }
    ContFileGeneration->AltitudeASL = 0;
}

TEST_F(LiquidWaterHandlerTest, WithTheInfraredEntryOffProfilesAreStoredButNotBuffered) {
    ContFileGeneration->CSEnabled = 1;
    IRTWin.CSEnabled = 0;
    New_Period();
    for (int s = 0; s < 3; ++s) Give(T0 + 100 * s, s);
    EXPECT_EQ(w.CSCount, 0);
    w.CS_write("CS_250131_080500.LPR");
    EXPECT_TRUE(FilesWith(Form1->CSDir, ".LPR").empty());
    w.Close_File_Period();
    ASSERT_EQ(Data_Files().size(), 1u);
    EXPECT_EQ(Read_Profile_File(Data_Files()[0], VFT_LPR).Info.SampleCount, 3);
}

TEST_F(LiquidWaterHandlerTest, TheCSBufferHoldsFourThousandProfilesAndCountsTheRest) {
    Turn_CS_On();
    ContFileGeneration->FileOverwrite = 1;
    New_Period();
    const std::int32_t dropped0 = w.LPR_CS_Dropped.load();
    for (int s = 0; s < LPRWindow::CS_Samples + 3; ++s) Give(T0 + 10 * s, s % 7);
    EXPECT_EQ(w.CSCount, LPRWindow::CS_Samples);
    EXPECT_EQ(w.LPR_CS_Dropped.load() - dropped0, 3);
    w.CS_write("CS_unused.LPR");
    EXPECT_EQ(w.CSCount, 0);
    const Profile_File f = Read_Profile_File(Form1->CSDir + "CS.LPR", VFT_LPR);
    EXPECT_EQ(f.Info.SampleCount, LPRWindow::CS_Samples);
    EXPECT_EQ(f.Times.back(), T0 + 10 * (LPRWindow::CS_Samples - 1));
}

TEST_F(LiquidWaterHandlerTest, ASampleArrivingWhileTheFilesAreClosedIsNeitherStoredNorShown) {
    Turn_CS_On();
    New_Period();
    Give(T0, 1);
    EXPECT_EQ(w.SampleValid, 1);
    RAD.StoringTemporaries = 1;
    Give(T0 + 100, 2);
    RAD.StoringTemporaries = 0;
    EXPECT_EQ(w.SampleValid, 0);
    EXPECT_EQ(w.FileCount, 0);
    EXPECT_EQ(w.CSCount, 1);
}

// ---- The monitor's rules

TEST(LiquidWaterMonitorRules, TheValueAxisEndsAtTheFirstRoundValueAboveTheProfileWithItsStep) {
    struct Case {
        float largest, end, step;
    };
    const Case cases[] = {{0.35f, 1.0f, 0.2f}, {7.0f, 10.0f, 2.0f},    {0.0f, 1.0f, 0.2f},
                          {4.2f, 10.0f, 2.0f}, {90.0f, 500.0f, 40.0f}, {0.9f, 5.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        const float end = LPR_Monitor::Value_Axis_For(c.largest);
        EXPECT_FLOAT_EQ(end, c.end);
        EXPECT_FLOAT_EQ(LPR_Monitor::Value_Step(end), c.step);
    }
    EXPECT_FLOAT_EQ(LPR_Monitor::Value_Step(0.3f), 0.06f);
}

TEST(LiquidWaterMonitorRules, OnlyTheLowestCloudIsDrawnFromTheLevelBelowItsBase) {
    const std::array<std::int32_t, LPRWindow::Max_Levels> grid = LPRWindow::Height_Grid();
    std::array<float, LPRWindow::Max_Levels> content{};
    for (int i = 5; i <= 9; ++i) content[static_cast<std::size_t>(i)] = 0.2f;
    for (int i = 30; i <= 35; ++i) content[static_cast<std::size_t>(i)] = 0.1f;
    EXPECT_EQ(LPR_Monitor::Cloud_Base_Of(content.data(), grid.data(), Levels), 80);

    std::array<std::int32_t, LPRWindow::Max_Levels> x{}, y{};
    for (int i = 0; i < Levels; ++i) {
        x[static_cast<std::size_t>(i)] = 40 + static_cast<int>(content[static_cast<std::size_t>(i)] * 100);
        y[static_cast<std::size_t>(i)] = 500 - i;
    }
    const std::vector<plat::Point> run = LPR_Monitor::Profile_Run(x.data(), y.data(), Levels);
    ASSERT_EQ(run.size(), 7u);  // the edge at level 4, levels 5 .. 9, back on the edge at level 10
    EXPECT_EQ(run.front(), (plat::Point{41, 496}));
    EXPECT_EQ(run[1], (plat::Point{61, 495}));
    EXPECT_EQ(run.back(), (plat::Point{41, 490}));

    content.fill(0.0f);
    EXPECT_EQ(LPR_Monitor::Cloud_Base_Of(content.data(), grid.data(), Levels), 10000);
    for (int i = 0; i < Levels; ++i) x[static_cast<std::size_t>(i)] = 40;
    EXPECT_TRUE(LPR_Monitor::Profile_Run(x.data(), y.data(), Levels).empty());
    // A cloud from the ground starts at the edge at the height of level 0.
    x[0] = x[1] = 60;
    content[0] = 1;
    EXPECT_EQ(LPR_Monitor::Cloud_Base_Of(content.data(), grid.data(), Levels), 0);
    const std::vector<plat::Point> ground = LPR_Monitor::Profile_Run(x.data(), y.data(), Levels);
    ASSERT_EQ(ground.size(), 3u);
    EXPECT_EQ(ground[0], (plat::Point{41, 500}));
}

}  // namespace
