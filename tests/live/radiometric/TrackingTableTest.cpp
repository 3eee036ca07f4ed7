// The satellite tracking table and TRK file: the table's head and rows for a channel set, its
// scrolling in a box of fixed height, and the road of tracking samples handed to IWVWin's thread
// TDispTRK by the level-2 thread's protocol into TRK.TMP, the dated TRK file and the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "live/radiometric/TrackingDisplay.h"
#include "products/radiometric/TrackingTable.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr int N = 14;
constexpr std::int64_t Header = 12 + 4 * N;
constexpr std::int64_t Record = 23 + 4 * N;            // 79 bytes with 14 channels
constexpr std::int32_t T0 = 9203 * 86400 + 12 * 3600;  // 2026-03-14 12:00:00

std::vector<float> Frequencies() {
    std::vector<float> f;
    for (int k = 0; k < N; ++k) f.push_back(22.0f + 2.5f * static_cast<float>(k));
    return f;
}

// Characters of a UTF-8 text (the degree sign counts once).
std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TEST(TrackingTableText, HeadAndRowForFourteenChannels) {
    const std::vector<float> f = Frequencies();
    const std::array<std::string, 3> head = trk_table::Head(N, f.data());
    EXPECT_EQ(head[0].substr(0, 56), "Type|No|Ye Mo Da Ho Mi Se|Elev.|Azim.|RF|W.Del.|  LWP  |");
    EXPECT_EQ(head[0].substr(56, 8), " 22.00 |");
    EXPECT_EQ(head[0].size(), 56u + 8u * N);
    EXPECT_EQ(Characters(head[1]), 56u + 8u * N);
    EXPECT_EQ(head[1].substr(head[1].size() - 8), "Atn[dB]|");
    EXPECT_EQ(head[2], std::string(56 + 8 * N, '-'));

    std::vector<float> a(N, 1.25f);
    const std::string row = trk_table::Row('G', 300, T0 + 3725, 45.67f, 120.0f, 3, 97.5f, 12.3f, N, a.data());
    const std::string fixed = "  G  300 26 03 14 13 02 05  45.7 120.0 1    97.5    12.3 ";
    EXPECT_EQ(row.substr(0, fixed.size()), fixed);
    EXPECT_EQ(row.size(), fixed.size() + 8u * N);
    EXPECT_EQ(row.substr(row.size() - 8), "  1.25  ");
    // A byte that is no letter leaves the place blank.
    EXPECT_EQ(trk_table::Row(1, 7, T0, 0, 0, 0, 0, 0, 0, nullptr).substr(0, 8), "     07 ");
}

// A table box 740 pixels high shows 49 lines: once they are full, each new row pushes the oldest
// row (line 3) out, the head stays and the newest row is the last line.
TEST(TrackingTableText, RowsScrollUnderTheHead) {
    std::vector<std::string> lines{"h1", "h2", "h3"};
    for (int i = 0; i < 46; ++i) EXPECT_TRUE(trk_table::Add_Line(lines, "r" + std::to_string(i), 740));
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_FALSE(trk_table::Add_Line(lines, "r46", 740));
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[2], "h3");
    EXPECT_EQ(lines[3], "r1");
    EXPECT_EQ(lines[48], "r46");
}

class TrackingRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        RAD.BRT_Channel_Count = N;
        const std::vector<float> f = Frequencies();
        for (int k = 0; k < N; ++k) RAD.BRT_Frequencies[k] = f[static_cast<std::size_t>(k)];
        RAD.Meas_File_Stamp = "ROADTRK";
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        for (const std::string& dir : {Form1->DataDir, Form1->TempDir}) {
            fs::create_directories(dir);
            for (const char* extension : {".TRK", ".TMP"})
                for (const std::string& path : FilesWith(dir, extension)) fs::remove(path);
        }
        Form1->ProductActive[TMP_TRK] = 1;
        IWVWin.New_Tracking_Period();
        Form1->Editor.SetBounds(Form1->Editor.Left(), Form1->Editor.Top(), 900, 800);
        IWVWin.Start_Tracking_Display();
        // The list of the pass: satellites 5 and 300.
        RAD.GPS_Sat_Count = 2;
        RAD.GPS_Sat_Number[0] = 5;
        RAD.GPS_Sat_Number[1] = 300;
    }
    void TearDown() override {
        IWVWin.Stop_Tracking_Display(10000);
        acquisition::Store_Temporary_Files();
        RAD.GPS_Sat_Count = 0;
    }

    void Hand_Over(int i, bool newMeasurement = false) {
        ASSERT_TRUE(PumpUntil([] { return IWVWin.hSyncDispTRK.IsSet(); }));
        if (newMeasurement) {
            RAD.New_File_Flags = -1;
            RAD.New_Meas_Flags = -1;
        }
        RAD.TRK_State = 'G';
        RAD.TRK_Satellite = i % 2 == 0 ? 5 : 300;
        RAD.TRK_Elevation = 30.0f + static_cast<float>(i);
        RAD.TRK_Azimuth = 100.0f;
        RAD.IWV_Value = 10.0f;
        RAD.LWP_Value = 50.0f + static_cast<float>(i);
        IWVWin.CurrentTime = T0 + 60 * i;
        IWVWin.CurrentRain = 0;
        for (int k = 0; k < N; ++k)
            ATNWin.ShownATN[static_cast<std::size_t>(k)] = 0.1f * static_cast<float>(k);
        const std::int32_t before = IWVWin.TRKThread->Steps_Run;
        live::Carry_Product_Marks(IWVWin.Sample_Requests_TRK,
                                  trk::Product_Bit);  // as the level-2 thread does
        live::Post_Request(IWVWin.DispFlagsTRK, trk::Request_New_Sample, IWVWin.hStartDispTRK);
        ASSERT_TRUE(PumpUntil([before] { return IWVWin.TRKThread->Steps_Run > before; }));
        testsupport::Pump(1);
    }
};

// The 10th buffered sample fills the buffer, which is appended at once; the end of the measurement closes
// TRK.TMP into its dated file (size H + N R). A satellite number above 255 is stored as its low byte and
// shown in full; the last satellite of the list closes its row with the dashed line.
TEST_F(TrackingRoadTest, SamplesReachTheFileAndTheTable) {
    Hand_Over(0, true);
    for (int i = 1; i < 9; ++i) Hand_Over(i);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "TRK.TMP"));
    Hand_Over(9);
    ASSERT_TRUE(fs::exists(Form1->TempDir + "TRK.TMP"));
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Form1->TempDir + "TRK.TMP")), Header + 10 * Record);
    Hand_Over(10);
    Hand_Over(11);

    acquisition::Store_Temporary_Files();
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".TRK");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::path(files[0]).filename().string(), "ROADTRK_260314_120000.TRK");
    const std::string b = testsupport::ReadFileBytes(files[0]);
    EXPECT_EQ(ReadAt<std::int32_t>(b, 0), 683403);
    ASSERT_EQ(ReadAt<std::int32_t>(b, 4), 12);
    EXPECT_EQ(ReadAt<std::int32_t>(b, 8), N);
    EXPECT_EQ(static_cast<std::int64_t>(b.size()), Header + 12 * Record);
    const std::size_t second = static_cast<std::size_t>(Header + Record);
    EXPECT_EQ(ReadAt<std::uint8_t>(b, second), 'G');
    EXPECT_EQ(ReadAt<std::uint8_t>(b, second + 1), 300 & 0xFF);
    EXPECT_EQ(ReadAt<std::int32_t>(b, second + 3), T0 + 60);
    EXPECT_FLOAT_EQ(ReadAt<float>(b, second + 15), 65.0f);  // wet delay = 6.5 x IWV
    EXPECT_FLOAT_EQ(ReadAt<float>(b, second + 19), 51.0f);
    EXPECT_FLOAT_EQ(ReadAt<float>(b, second + 23 + 4 * 13), 1.3f);

    const std::vector<std::string> lines = Form1->Editor.Lines();
    ASSERT_GE(lines.size(), 3u + 12u + 6u);
    EXPECT_EQ(lines[0].substr(0, 4), "Type");
    EXPECT_EQ(lines[3].substr(0, 8), "  G  05 ");
    EXPECT_EQ(lines[4].substr(0, 9), "  G  300 ");
    EXPECT_EQ(lines[5], std::string(56 + 8 * N, '-'));
    EXPECT_EQ(Form1->CurrSatNo.Caption(), "300");
    EXPECT_EQ(Form1->TrackFile.Caption(), "ROADTRK_260314_120000.TRK");
}

// The product side alone: with no display behind the events the thread keeps every sample in the
// TRK file, hands each one to the display with the marks it came with, and lists nothing.
TEST_F(TrackingRoadTest, TheThreadKeepsTheSamplesAndHandsThemToTheDisplay) {
    Form1->Editor.SetText("untouched");
    testsupport::Recording_Instrument_Events events;
    std::mutex lock;
    std::vector<std::pair<Sample_Step, std::uint8_t>> steps;
    events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                            std::uint8_t requests) {
        // Threads of other products that earlier tests started hand over their own steps.
        if (product != Product::TRK || step == Sample_Step::Geometry) return;
        EXPECT_EQ(thread, IWVWin.TRKThread);
        std::lock_guard<std::mutex> hold(lock);
        steps.emplace_back(step, requests);
    };
    Hand_Over(0, true);
    Hand_Over(1);
    acquisition::Store_Temporary_Files();
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".TRK");
    ASSERT_EQ(files.size(), 1u);
    const std::string b = testsupport::ReadFileBytes(files[0]);
    ASSERT_EQ(ReadAt<std::int32_t>(b, 4), 2);
    EXPECT_EQ(ReadAt<std::uint8_t>(b, Header + Record + 1), 300 & 0xFF);
    EXPECT_EQ(Form1->Editor.Lines(), std::vector<std::string>{"untouched"});
    std::lock_guard<std::mutex> hold(lock);
    const std::vector<std::pair<Sample_Step, std::uint8_t>> expected = {
        {Sample_Step::Sample, live::Carry_New_File | live::Carry_Restart}, {Sample_Step::Sample, 0}};
    EXPECT_EQ(steps, expected);
}
