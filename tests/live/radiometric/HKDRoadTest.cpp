// The road of a housekeeping and a level-0 sample against the simulated radiometer: data package,
// level-2 thread, HKDWin's two display threads, the growing HKD and LV0 files, their dated names
// at each file period and at the end, and the current-sample file CS.HKD. Every sample the
// instrument sent (one second apart) must be found exactly once in the data files, each file must
// be as long as its header says, and a record layout that changes mid-period begins a new file.
// The charts of the "Housekeeping" page: a sample draws only its own segment and band, a value
// out of range or a sample at the window's edge redraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "live/LiveTestSupport.h"
#include "live/radiometric/HKDChart.h"
#include "live/radiometric/HKDCharts.h"
#include "platform/Files.h"
#include "platform/PageControl.h"
#include "platform/Pictures.h"
#include "platform/Snapshot.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/TDispHKD.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

#ifndef ORLENTA_LIVE_TEST_DIR
#error "the test needs the folder of its reference pictures"
#endif

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr int Channels = 14;

// Record length of a housekeeping file (and CS.HKD) for a content word.
std::int64_t HKD_Record(std::int32_t columns) {
    const int group[6] = {8, 16, 8, 4, 4, 4};
    std::int64_t r = 5;
    for (int g = 0; g < 6; ++g)
        if (columns & (1 << g)) r += group[g];
    return r;
}

struct HKD_File {
    std::int32_t Code = 0, Count = 0, TimeReference = 0, Columns = 0;
    std::int64_t Size = 0;
    std::vector<std::int32_t> Times;
    std::vector<float> Rec1Temps;  // receiver 1 temperature of each record (with column 0x02)
    std::vector<float> Amb2Temps;  // ambient target 2 temperature of each record (with column 0x02)
};

HKD_File Read_HKD(const std::string& path) {
    HKD_File f;
    const std::string b = testsupport::ReadFileBytes(path);
    f.Size = static_cast<std::int64_t>(b.size());
    f.Code = ReadAt<std::int32_t>(b, 0);
    f.Count = ReadAt<std::int32_t>(b, 4);
    f.TimeReference = ReadAt<std::int32_t>(b, 8);
    f.Columns = ReadAt<std::int32_t>(b, 12);
    const auto r = static_cast<std::size_t>(HKD_Record(f.Columns));
    const std::size_t rec1 = 5 + ((f.Columns & 0x01) ? 8 : 0) + 8;
    for (std::size_t at = 16; at + r <= b.size(); at += r) {
        f.Times.push_back(ReadAt<std::int32_t>(b, at));
        if (f.Columns & 0x02) {
            f.Rec1Temps.push_back(ReadAt<float>(b, at + rec1));
            f.Amb2Temps.push_back(ReadAt<float>(b, at + rec1 - 4));
        }
    }
    return f;
}

struct LV0_File {
    std::int32_t Code = 0, Count = 0, Channels = 0, IR = 0, SlaveType = 0;
    std::int64_t Size = 0, Header = 0, Record = 0;
    std::vector<std::int32_t> Times;
    std::vector<float> FirstVoltages, LastIRTs;
};

LV0_File Read_LV0(const std::string& path) {
    LV0_File f;
    const std::string b = testsupport::ReadFileBytes(path);
    f.Size = static_cast<std::int64_t>(b.size());
    f.Code = ReadAt<std::int32_t>(b, 0);
    f.Count = ReadAt<std::int32_t>(b, 4);
    f.SlaveType = ReadAt<std::int32_t>(b, 12);
    f.Channels = ReadAt<std::int32_t>(b, 20);
    const auto n = static_cast<std::size_t>(std::clamp(f.Channels, 0, 40));
    f.IR = ReadAt<std::int32_t>(b, 24 + 4 * n);
    const auto m = static_cast<std::size_t>(std::clamp(f.IR, 0, 3));
    f.Header = static_cast<std::int64_t>(36 + 12 * n + 4 * m);
    f.Record = static_cast<std::int64_t>(32 + 16 * n + 4 * m + (f.SlaveType ? 8 : 0));
    for (auto at = static_cast<std::size_t>(f.Header); at + static_cast<std::size_t>(f.Record) <= b.size();
         at += static_cast<std::size_t>(f.Record)) {
        f.Times.push_back(ReadAt<std::int32_t>(b, at));
        f.FirstVoltages.push_back(ReadAt<float>(b, at + 4));
        if (m > 0) f.LastIRTs.push_back(ReadAt<float>(b, at + static_cast<std::size_t>(f.Record) - 4));
    }
    return f;
}

class HKDRoadTest : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0008 | 0x8000);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.InfraredCount = 1;
        }
        roadtest::Set_Channel_Ladder(Channels);
        RAD.IRR_Count[0] = 1;
        testsupport::Remove_Product_Files({".HKD", ".LV0", ".IRT", ".CBH", ".TMP"});
        Form1->ProductActive[TMP_HKD] = Form1->ProductActive[TMP_LV0] = 1;
        HKDWin.CSInterval = 1;
        HKDWin.CSEnabled = 1;
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->FileOverwrite = 0;
        stored0_ = HKDWin.Samples_Stored.load();
        lv0Stored0_ = HKDWin.LV0_Samples_Stored.load();
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->FileOverwrite = 1;
        HKDWin.CSInterval = 10;
        HKDWin.CSEnabled = 0;
        RAD.IRR_Count[0] = 0;
        Road_Test::TearDown();
    }

    // Waits until both display threads have stored count samples of this test.
    bool Stored(int count) {
        return PumpUntil([&] {
            return HKDWin.Samples_Stored.load() - stored0_ >= count &&
                   HKDWin.LV0_Samples_Stored.load() - lv0Stored0_ >= count;
        });
    }
    // Times of the records of every file of an extension, as sample numbers, counted.
    template <class Reader>
    std::map<int, int> Samples_In(const std::string& extension, Reader read) {
        std::map<int, int> seen;
        for (const std::string& path : FilesWith(Form1->DataDir, extension))
            for (std::int32_t t : read(path).Times) ++seen[t - first_];
        return seen;
    }
    static void Expect_Each_Once(const std::map<int, int>& seen, int count, const char* what) {
        EXPECT_EQ(static_cast<int>(seen.size()), count) << what;
        for (int k = 0; k < count; ++k) {
            auto it = seen.find(k);
            EXPECT_TRUE(it != seen.end() && it->second == 1) << what << " sample " << k;
        }
    }

    std::int32_t stored0_ = 0, lv0Stored0_ = 0;
};

TEST_F(HKDRoadTest, MeasurementAcrossAFilePeriodStoresHousekeepingAndVoltagesOnceWithCurrentSampleFiles) {
    ContFileGeneration->CSEnabled = 1;
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.HKDTempStep = 0.5;
        // With infrared blocks: the instrument sends the detector-voltage block's infrared
        // values in the count of an infrared block the host has received.
        Inst().Meas.Contents |= 0x0040;
    }
    const int n = 100, newPeriodAt = 40;
    Launch();
    for (int k = 0; k < n; ++k) {
        if (k == newPeriodAt) Mark_New_File();
        Sample();
        if (k == 30) {
            // The 31st sample appends the batch of 30 to each growing file.
            ASSERT_TRUE(Stored(31));
            EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Form1->TempDir + "HKD.TMP")),
                      16 + 30 * HKD_Record(0x2F));
            EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Form1->TempDir + "LV0.TMP")),
                      36 + 12 * Channels + 4 + 30 * (32 + 16 * Channels + 4));
        }
    }
    ASSERT_TRUE(Stored(n));
    End();

    // Housekeeping: two dated files of 40 and 60 records, as long as their headers say.
    const std::vector<std::string> hkd = FilesWith(Form1->DataDir, ".HKD");
    ASSERT_EQ(hkd.size(), 2u);
    EXPECT_EQ(fs::path(hkd[0]).filename().string(), "MEASTEST_250131_070640.HKD");
    const int counts[2] = {newPeriodAt, n - newPeriodAt};
    for (std::size_t i = 0; i < 2; ++i) {
        const HKD_File f = Read_HKD(hkd[i]);
        EXPECT_EQ(f.Code, 837854832);
        EXPECT_EQ(f.Columns, 0x2F);
        EXPECT_EQ(f.TimeReference, RAD.Time_Reference);
        ASSERT_EQ(f.Count, counts[i]);
        EXPECT_EQ(f.Size, 16 + f.Count * HKD_Record(f.Columns));
        // The receiver-1 temperature rises 0.5 K a sample (within the package's 0.01 K steps).
        for (std::size_t r = 0; r < f.Times.size(); ++r)
            EXPECT_NEAR(f.Rec1Temps[r], 303.15f + 0.5f * static_cast<float>((f.Times[r] - first_) % 60),
                        0.006f);
    }
    Expect_Each_Once(Samples_In(".HKD", Read_HKD), n, "HKD");

    // Level 0: the same periods; records of 14 voltages and one infrared temperature.
    const std::vector<std::string> lv0 = FilesWith(Form1->DataDir, ".LV0");
    ASSERT_EQ(lv0.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const LV0_File f = Read_LV0(lv0[i]);
        EXPECT_EQ(f.Code, 111112);
        EXPECT_EQ(f.Channels, Channels);
        EXPECT_EQ(f.IR, 1);
        ASSERT_EQ(f.Count, counts[i]);
        EXPECT_EQ(f.Record, 260);
        EXPECT_EQ(f.Size, f.Header + f.Count * f.Record);
        EXPECT_NEAR(f.FirstVoltages.front(), 1.0f, 1e-4);
        EXPECT_NEAR(f.LastIRTs.back(), -20.5f, 1e-4);
    }
    Expect_Each_Once(Samples_In(".LV0", Read_LV0), n, "LV0");
    for (const char* tmp : {"HKD.TMP", "LV0.TMP", "CS.HKD.TMP"})
        EXPECT_FALSE(fs::exists(Form1->TempDir + tmp));

    // CS.HKD every minute: samples 0 .. 20 in the file of 07:06:30 (the middle of its interval),
    // samples 21 .. 80 in that of 07:07:30; 81 .. 99 wait for the next boundary.
    const std::vector<std::string> cs = FilesWith(Form1->CSDir, ".HKD");
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_EQ(fs::path(cs[0]).filename().string(), "CS_250131_070630.HKD");
    const int from[2] = {0, 21}, to[2] = {20, 80};
    for (std::size_t i = 0; i < 2; ++i) {
        const HKD_File f = Read_HKD(cs[i]);
        EXPECT_EQ(f.Code, 837854832);
        EXPECT_EQ(f.Columns, 0x2F);
        ASSERT_EQ(f.Count, to[i] - from[i] + 1);
        EXPECT_EQ(f.Size, 16 + f.Count * HKD_Record(0x2F));
        EXPECT_EQ(f.Times.front(), first_ + from[i]);
        EXPECT_EQ(f.Times.back(), first_ + to[i]);
    }
    EXPECT_EQ(HKDWin.CS_Count, n - 81);
}

// The product side alone: with no display behind the events the housekeeping thread keeps every
// sample in its file and leaves the page as it was, and hands each sample on as one step with the
// requests it came with; the level-0 thread keeps its samples and hands nothing on.
TEST_F(HKDRoadTest, TheThreadKeepsTheSamplesAndHandsEachOneToTheDisplay) {
    const std::string caption = Form1->HKD_Samples.Caption();
    testsupport::Recording_Instrument_Events events;
    std::mutex lock;
    std::vector<std::pair<Sample_Step, std::uint8_t>> steps;
    events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                            std::uint8_t requests) {
        // The other products' threads serve their own requests meanwhile.
        if (product != Product::HKD) return;
        EXPECT_EQ(thread, HKDWin.DispHKD);
        std::lock_guard<std::mutex> hold(lock);
        if (step == Sample_Step::Sample) steps.emplace_back(step, requests);
    };
    const int n = 3;
    Launch();
    // The launch has reset the charts; no sample moves their window.
    const std::int32_t start = HKDChart.WinStart, end = HKDChart.WinEnd;
    for (int k = 0; k < n; ++k) Sample();
    ASSERT_TRUE(Stored(n));
    ASSERT_TRUE(PumpUntil([] { return HKDWin.hSyncDispHKD.IsSet(); }));
    End();
    const std::vector<std::string> hkd = FilesWith(Form1->DataDir, ".HKD");
    ASSERT_EQ(hkd.size(), 1u);
    EXPECT_EQ(Read_HKD(hkd[0]).Count, n);
    Expect_Each_Once(Samples_In(".LV0", Read_LV0), n, "LV0");
    EXPECT_EQ(Form1->HKD_Samples.Caption(), caption);
    EXPECT_EQ(HKDChart.WinStart, start);
    EXPECT_EQ(HKDChart.WinEnd, end);
    std::lock_guard<std::mutex> hold(lock);
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(n));
    EXPECT_NE(steps[0].second & hkd::Take_Restart, 0) << "the launch's first sample restarts the charts";
    EXPECT_EQ(steps[1].second, 0);
}

// An instrument without a second ambient-target sensor still sends a temperature in its place
// (the simulator's is near the first one's): the files keep 0 K there, no curve of a sensor that
// is not there; with the sensor they keep what it measured.
TEST_F(HKDRoadTest, TheSecondAmbientTargetIsKeptOnlyWhereTheInstrumentHasOne) {
    for (const int second : {0, 1}) {
        SCOPED_TRACE(second);
        testsupport::Remove_Product_Files({".HKD"});
        double sent = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Config.SecondTarget = second;
            sent = Inst().Config.Target2Temp;
        }
        const std::int32_t stored = HKDWin.Samples_Stored.load();
        Launch();
        for (int k = 0; k < 5; ++k) Sample();
        ASSERT_TRUE(PumpUntil([&] { return HKDWin.Samples_Stored.load() - stored >= 5; }));
        End();
        std::vector<float> kept;
        for (const std::string& path : FilesWith(Form1->DataDir, ".HKD")) {
            const HKD_File f = Read_HKD(path);
            kept.insert(kept.end(), f.Amb2Temps.begin(), f.Amb2Temps.end());
        }
        ASSERT_EQ(kept.size(), 5u);
        for (float t : kept) EXPECT_NEAR(t, second ? sent : 0.0, 1e-3);
    }
    std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
    Inst().Config.SecondTarget = 0;
    RAD.Second_Target[0] = 0;
}

// A record layout that changes inside a batch (the housekeeping column groups, the level-0
// channel or infrared count) closes the period with the records of the old layout and begins a
// new file: no file ever holds records of two lengths.
TEST_F(HKDRoadTest, ARecordLayoutChangeMidBatchBeginsANewFile) {
    struct Case {
        const char* name;
        const char* extension;
        std::function<void(sim::MeasurementState&)> change;
    };
    const Case cases[] = {
        {"infrared count", ".LV0",
         [](sim::MeasurementState& m) {
             m.InfraredCount = 2;
             RAD.IRR_Count[0] = 2;
         }},
        {"channel count", ".LV0", [](sim::MeasurementState&) { RAD.BRT_Channel_Count = 12; }},
        {"column groups", ".HKD", [](sim::MeasurementState& m) { m.HKDColumns = 0x23; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const int n = 25, changeAt = 10;
        Launch();
        for (int k = 0; k < n; ++k) {
            if (k == changeAt) {
                ASSERT_TRUE(Stored(changeAt));
                std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
                c.change(Inst().Meas);
            }
            Sample();
        }
        ASSERT_TRUE(Stored(n));
        End();
        const std::vector<std::string> files = FilesWith(Form1->DataDir, c.extension);
        ASSERT_EQ(files.size(), 2u);
        std::vector<std::int64_t> records;
        for (const std::string& path : files) {
            if (std::string(c.extension) == ".LV0") {
                const LV0_File f = Read_LV0(path);
                EXPECT_EQ(f.Size, f.Header + f.Count * f.Record) << path;
                records.push_back(f.Record);
                EXPECT_EQ(f.Count, path == files[0] ? changeAt : n - changeAt);
            } else {
                const HKD_File f = Read_HKD(path);
                EXPECT_EQ(f.Size, 16 + f.Count * HKD_Record(f.Columns)) << path;
                records.push_back(HKD_Record(f.Columns));
                EXPECT_EQ(f.Count, path == files[0] ? changeAt : n - changeAt);
            }
        }
        EXPECT_NE(records[0], records[1]);
        Expect_Each_Once(Samples_In(".HKD", Read_HKD), n, "HKD");
        Expect_Each_Once(Samples_In(".LV0", Read_LV0), n, "LV0");
        RAD.BRT_Channel_Count = Channels;
    }
}

// The "Housekeeping" page after 90 samples of a measurement whose temperatures rise 0.1 K a
// sample (over a 60-sample period) and whose rain flag, first two receiver-1 channel bits and
// receiver-1 stability bit flip every 10 samples: four curves, the two stability lines, the flag
// bands and the current sample's panels, compared with a reference picture made once from this
// test and looked at. The picture is written next to the test's output as well
// ("HousekeepingPage.png").
TEST_F(HKDRoadTest, TheHousekeepingPageOfAMeasurementMatchesItsReference) {
    TForm1& f = *Form1;
    const std::array<int, 2> saved{f.MainWidth, f.MainHeight};
    plat::TabSheet* const page = f.MainRegister.ActivePage();
    f.MainRegister.SetActivePage(&f.TabSheet9);  // the charts are drawn only while they can be seen
    f.Layout_Panels(1276, 956);
    RAD.Rec1_Present[0] = RAD.Rec2_Present[0] = 1;
    RAD.NoiseCal_Rec1[0] = 1;
    RAD.Time_Reference = 1;
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Config.SecondTarget = 1;  // reported with every sample: RAD's flag follows it
        Inst().Meas.Contents = 0x0008;
        Inst().Meas.HKDTempStep = 0.1;
        Inst().Meas.HKDStatusToggle = 0x01010003;
    }
    const int n = 90;
    Launch();
    for (int k = 0; k < n; ++k) Sample();
    ASSERT_TRUE(PumpUntil([&] { return HKDWin.Samples_Stored.load() - stored0_ >= n; }));
    ASSERT_TRUE(PumpUntil([] { return HKDWin.hSyncDispHKD.IsSet(); }));

    // The window starts at the first sample and spans 2,000 s; the range was last widened to the
    // data's plus 2 K when receiver 1 left it, at sample 43.
    EXPECT_EQ(HKDChart.WinStart, first_);
    EXPECT_EQ(HKDChart.WinEnd, first_ + 2000);
    EXPECT_NEAR(HKDChart.TempMin, 295.5f - 2.0f, 0.01f);
    EXPECT_NEAR(HKDChart.TempMax, 303.15f + 4.3f + 2.0f, 0.02f);
    // A span of 100 s: the window starts at the oldest sample, and the thread redraws the charts.
    f.HKDTempsCB.SetItemIndex(0);
    f.HKDTempsCBChange();
    EXPECT_EQ(HKDChart.WinStart, first_);
    EXPECT_EQ(HKDChart.WinEnd, first_ + 100);
    const plat::Image32& flags = f.DigFlagsHidden.Picture()->Image();
    auto band_x = [&](int k) { return static_cast<int>((k - 0.5) * flags.Width() / 100.0); };
    // The rain-flag band: aqua for samples 10 .. 19 (drawn by the redraw), grey for 1 .. 9,
    // white after the newest.
    ASSERT_TRUE(PumpUntil([&] { return flags.Pixel(band_x(15), 58) == plat::Color(0xFFFF00); }));
    EXPECT_EQ(flags.Pixel(band_x(5), 58), plat::Color(0x808080));
    EXPECT_EQ(flags.Pixel(band_x(95), 58), plat::colors::White);
    // Receiver-1 channel 1 (bit 0): green while set, red while clear; channel 3 (bit 2) never set.
    EXPECT_EQ(flags.Pixel(band_x(5), 4), plat::Color(0x0000FF));
    EXPECT_EQ(flags.Pixel(band_x(15), 4), plat::Color(0x008000));
    EXPECT_EQ(flags.Pixel(band_x(15), 10), plat::Color(0x0000FF));
    // The receiver-1 curve (red) passes through sample 45.
    ASSERT_TRUE(PumpUntil([] { return HKDWin.hSyncDispHKD.IsSet() && HKDWin.DispFlags == 0; }));
    const plat::Image32& temps = f.TempsHidden.Picture()->Image();
    const int w = temps.Width(), h = temps.Height() - hkd_charts::Axis_Height;
    const double x45 = hkd_charts::Axis_Width + 45.0 * (w - hkd_charts::Axis_Width) / 100.0;
    const double y45 = h - (303.15 + 4.5 - HKDChart.TempMin) * h / (HKDChart.TempMax - HKDChart.TempMin);
    bool red = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            red = red || temps.Pixel(static_cast<int>(x45) + dx, static_cast<int>(y45) + dy) ==
                             plat::Color(0x0000FF);
    EXPECT_TRUE(red);
    // The panels show the newest sample.
    EXPECT_EQ(f.HKD_Samples.Caption(), " 90");
    EXPECT_EQ(f.HKDLatitudePanel.Caption(), " 50°30'00\" N");
    EXPECT_EQ(f.HKDLongitudePanel.Caption(), " 07°15'00\" E");
    EXPECT_EQ(f.HKDStab1.Caption(), " 0.012 K");
    EXPECT_EQ(f.HKDAmb2.Caption(), " 298.9 K");  // the instrument reports its second target
    EXPECT_EQ(f.HKDTimeDate.Caption(), "31|01|2025 -- 07:08:09 (U)");

    // The whole page against the reference picture.
    f.MainRegister.SetActivePage(&f.TabSheet9);
    plat::Bitmap grab;
    ASSERT_TRUE(plat::GrabToBitmap(f.TabSheet9, grab));
    livetest::Expect_Matches_Reference(grab, "HousekeepingPage.png");
    f.MainRegister.SetActivePage(page);
    f.Layout_Panels(saved[0], saved[1]);
    RAD.Rec1_Present[0] = RAD.Rec2_Present[0] = 0;
    RAD.Second_Target[0] = 0;
    RAD.NoiseCal_Rec1[0] = 0;
}

// The charts of the "Housekeeping" page after each sample of a measurement whose four
// temperatures and two stabilities stay constant and whose flags flip every 10 samples.
class HKDChartStepTest : public HKDRoadTest {
  protected:
    void SetUp() override {
        HKDRoadTest::SetUp();
        saved_ = {Form1->MainWidth, Form1->MainHeight};
        page_ = Form1->MainRegister.ActivePage();
        Form1->MainRegister.SetActivePage(&Form1->TabSheet9);
        Form1->Layout_Panels(1276, 956);
        RAD.Rec1_Present[0] = RAD.Rec2_Present[0] = 1;
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Config.SecondTarget = 1;
        Inst().Meas.Contents = 0x0008;
        Inst().Meas.HKDStatusToggle = 0x01010003;
    }
    void TearDown() override {
        Form1->MainRegister.SetActivePage(page_);
        Form1->Layout_Panels(saved_[0], saved_[1]);
        RAD.Rec1_Present[0] = RAD.Rec2_Present[0] = 0;
        RAD.Second_Target[0] = 0;
        HKDRoadTest::TearDown();
    }
    // Waits until the display thread has drawn count samples of this test and has nothing left.
    bool Drawn(int count) {
        return PumpUntil([&] {
            return HKDWin.Samples_Stored.load() - stored0_ >= count && HKDWin.hSyncDispHKD.IsSet() &&
                   HKDWin.DispFlags == 0;
        });
    }
    void Run_To(int count) {
        for (int k = drawn_; k < count; ++k) Sample();
        ASSERT_TRUE(Drawn(count));
        drawn_ = count;
    }
    struct Pictures {
        std::array<plat::Image32, 3> charts;  // temperatures, stabilities, digital flags
    };
    static Pictures Grab() {
        TForm1& f = *Form1;
        return {{f.TempsHidden.Picture()->Image(), f.StabHidden.Picture()->Image(),
                 f.DigFlagsHidden.Picture()->Image()}};
    }
    // x of sample k (counted from the measurement's first) in a chart image.
    int X_Of(int k, int width, int left) const {
        const double span = HKDChart.WinEnd - HKDChart.WinStart;
        return left + static_cast<int>(std::lround((first_ + k - HKDChart.WinStart) * (width - left) / span));
    }
    // The columns in which two pictures differ ({width, -1} when they do not).
    static std::pair<int, int> Changed_Columns(const plat::Image32& a, const plat::Image32& b) {
        std::pair<int, int> columns{a.Width(), -1};
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y)) {
                    columns.first = std::min(columns.first, x);
                    columns.second = std::max(columns.second, x);
                }
        return columns;
    }
    std::array<int, 2> saved_{};
    plat::TabSheet* page_ = nullptr;
    int drawn_ = 0;
};

// A sample inside the window and the ranges changes only the columns from the previous sample to
// its own: its curve segments and its flag bands, no axis and no other part of the charts; what
// the steps drew is what a full redraw from the history draws. A temperature that leaves the
// range redraws the chart with the range widened to the data plus 2 K.
TEST_F(HKDChartStepTest, ASampleInsideWindowAndRangeDrawsOnlyItsSegmentAndBand) {
    Launch();
    Run_To(12);
    // A span of 100 s: a sample is some pixels wide.
    Form1->HKDTempsCB.SetItemIndex(0);
    Form1->HKDTempsCBChange();
    ASSERT_TRUE(Drawn(12));
    ASSERT_EQ(HKDChart.WinEnd, first_ + 100);
    Run_To(15);
    const float tempMin = HKDChart.TempMin, tempMax = HKDChart.TempMax;
    const Pictures before = Grab();
    Run_To(16);
    const Pictures after = Grab();
    EXPECT_EQ(HKDChart.TempMin, tempMin);
    EXPECT_EQ(HKDChart.TempMax, tempMax);
    const char* names[3] = {"temperatures", "stabilities", "digital flags"};
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(names[c]);
        const int width = after.charts[c].Width(), left = c < 2 ? hkd_charts::Axis_Width : 0;
        const auto [from, to] = Changed_Columns(before.charts[c], after.charts[c]);
        ASSERT_LE(from, to) << "nothing drawn";
        EXPECT_GE(from, X_Of(14, width, left));
        EXPECT_LE(to, X_Of(15, width, left));
    }

    // The same span asked again: the thread redraws the charts from the history, pixel for pixel
    // what the steps drew.
    Form1->HKDTempsCBChange();
    ASSERT_TRUE(PumpUntil([] { return HKDWin.hSyncDispHKD.IsSet() && HKDWin.DispFlags == 0; }));
    const Pictures redrawn = Grab();
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(Changed_Columns(after.charts[c], redrawn.charts[c]).second, -1) << names[c];

    // Receiver 1 rises 48 K and receiver 2 falls 48 K with the next sample (the 17th).
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.HKDTempStep = 3.0;
    }
    Run_To(17);
    EXPECT_NEAR(HKDChart.TempMax, 303.15f + 48.0f + 2.0f, 0.02f);
    EXPECT_NEAR(HKDChart.TempMin, 303.25f - 48.0f - 2.0f, 0.02f);
    // The value axis was redrawn with its new labels.
    const auto [from, to] = Changed_Columns(redrawn.charts[0], Grab().charts[0]);
    EXPECT_LT(from, hkd_charts::Axis_Width);
}

// A sample that reaches the window's right edge moves the window on by a tenth of its span and
// redraws the charts: the curves and bands end at the newest sample, at 90 % of the width. An
// instrument without a second ambient target (as RAD reports it) has no "Amb. 2" curve or value,
// though the temperature group carries its field.
TEST_F(HKDChartStepTest, ASampleAtTheWindowsEdgeMovesTheWindowAndRedrawsTheCharts) {
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Config.SecondTarget = 0;
    }
    Form1->HKDAmb2.SetCaption("");
    Launch();
    Run_To(12);
    Form1->HKDTempsCB.SetItemIndex(0);  // 100 s
    Form1->HKDTempsCBChange();
    ASSERT_TRUE(Drawn(12));
    ASSERT_EQ(HKDChart.WinEnd, first_ + 100);
    Run_To(100);
    EXPECT_EQ(HKDChart.WinEnd, first_ + 100);
    Run_To(101);
    EXPECT_EQ(HKDChart.WinEnd, first_ + 110);
    EXPECT_EQ(HKDChart.WinStart, first_ + 10);
    const Pictures after = Grab();
    for (std::size_t c : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(c == 0 ? "temperatures" : "digital flags");
        const plat::Image32& image = after.charts[c];
        const int left = c == 0 ? hkd_charts::Axis_Width : 0;
        const int bottom = c == 0 ? image.Height() - hkd_charts::Axis_Height : image.Height() - 1;
        const int newest = X_Of(100, image.Width(), left);
        EXPECT_NEAR(newest, left + 0.9 * (image.Width() - left), 1.0);
        auto drawn_in = [&](int x) {
            for (int y = 1; y < bottom; ++y)
                if (image.Pixel(x, y) != plat::colors::White) return true;
            return false;
        };
        // The drawing starts at the left edge and nothing is left right of the newest sample.
        for (int x = left + 1; x < newest; ++x) ASSERT_TRUE(drawn_in(x)) << x;
        for (int x = newest + 1; x < image.Width() - 1; ++x) ASSERT_FALSE(drawn_in(x)) << x;
    }
    EXPECT_EQ(Form1->HKDAmb1.Caption(), " 295.5 K");
    EXPECT_EQ(Form1->HKDAmb2.Caption(), "");
    const plat::Image32& temps = after.charts[0];
    for (int y = 1; y < temps.Height() - hkd_charts::Axis_Height; ++y)
        for (int x = hkd_charts::Axis_Width + 1; x < temps.Width() - 1; ++x)
            ASSERT_NE(temps.Pixel(x, y), plat::Color(0x008000)) << x << "," << y;
}

// A measurement whose samples reach the "Housekeeping" page while another page is shown: the
// hidden charts are left as they are while the window, the ranges and the read-outs follow every
// sample; once shown, the page draws (at the size of a re-layout made while it was hidden) the
// very pictures that the same samples leave on a page shown all along: rising curves stepped
// sample by sample, a range widened by a redraw, a span chosen, a window moved on.
TEST_F(HKDChartStepTest, AHiddenPageShowsThePicturesOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    struct Run {
        std::vector<plat::Image32> charts;
        float tempMin = 0, tempMax = 0;
        std::int32_t windowStart = 0, windowEnd = 0;  // from the first sample
        std::string amb1;
        plat::Image32 quicklook;  // of the temperatures, taken before the page is shown
    };
    auto grab = [&f] {
        std::vector<plat::Image32> charts;
        for (plat::Image* i : {&f.TempsHidden, &f.StabHidden, &f.DigFlagsHidden, &f.QualityHidden})
            charts.push_back(i->Picture()->Image());
        return charts;
    };
    auto measure = [&](bool hidden) {
        Run run;
        f.Layout_Panels(1276, 956);
        f.MainRegister.SetActivePage(hidden ? &f.TabSheet2 : &f.TabSheet9);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.HKDTempStep = 0.1;
        }
        const std::vector<plat::Image32> before = grab();
        stored0_ = HKDWin.Samples_Stored.load();
        drawn_ = 0;
        Launch();
        Run_To(12);
        f.HKDTempsCB.SetItemIndex(0);  // 100 s
        f.HKDTempsCBChange();
        EXPECT_TRUE(Drawn(12));
        Run_To(40);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.HKDTempStep = 3.0;  // the temperatures leave the range
        }
        Run_To(45);
        f.Layout_Panels(1400, 1000);
        EXPECT_TRUE(Drawn(45));
        Run_To(105);  // the window moves on at the 100th
        if (hidden) {
            const std::vector<plat::Image32> after = grab();
            for (std::size_t c = 0; c < after.size(); ++c)
                EXPECT_EQ(Changed_Columns(before[c], after[c]).second, -1)
                    << "chart " << c << " drawn while hidden";
        }
        run.tempMin = HKDChart.TempMin;
        run.tempMax = HKDChart.TempMax;
        run.windowStart = HKDChart.WinStart - first_;
        run.windowEnd = HKDChart.WinEnd - first_;
        run.amb1 = f.HKDAmb1.Caption();
        constexpr int kTemperaturesQuicklook = 44;
        run.quicklook = f.Quicklook_Picture(kTemperaturesQuicklook)->Image();
        f.MainRegister.SetActivePage(&f.TabSheet9);  // draws what the page missed, at once
        run.charts = grab();
        End();
        return run;
    };
    const Run shown = measure(false);
    const Run hidden = measure(true);

    EXPECT_EQ(hidden.tempMin, shown.tempMin);
    EXPECT_EQ(hidden.tempMax, shown.tempMax);
    EXPECT_GT(shown.tempMax - shown.tempMin, 40.0f);  // widened
    EXPECT_EQ(hidden.windowStart, shown.windowStart);
    EXPECT_EQ(hidden.windowEnd, shown.windowEnd);
    EXPECT_GT(shown.windowStart, 0);  // moved on
    EXPECT_EQ(hidden.amb1, shown.amb1);
    ASSERT_EQ(hidden.charts.size(), shown.charts.size());
    for (std::size_t c = 0; c < shown.charts.size(); ++c) {
        SCOPED_TRACE(c);
        ASSERT_EQ(hidden.charts[c].Width(), shown.charts[c].Width());
        ASSERT_EQ(hidden.charts[c].Height(), shown.charts[c].Height());
        EXPECT_EQ(Changed_Columns(hidden.charts[c], shown.charts[c]).second, -1);
    }
    // A quicklook of a hidden chart draws what the page missed first.
    EXPECT_EQ(Changed_Columns(hidden.quicklook, shown.charts[0]).second, -1);
    // The re-layout's size.
    EXPECT_EQ(hidden.charts[0].Width(), f.TempsPB.Width());
    EXPECT_EQ(hidden.charts[0].Height(), f.TempsPB.Height());
}

// The plausibility bounds of a housekeeping sample are valid themselves; a group the sample does
// not carry is not tested.
TEST(HousekeepingPlausibility, BoundsAreInclusiveAndOnlyCarriedGroupsAreTested) {
    struct Case {
        std::int32_t time, alarm, columns;
        float temp, stab;
        bool valid;
    } const cases[] = {
        {200000000, 0, 0x06, -10.0f, -1.0f, true},    {199999999, 0, 0x06, 290.0f, 0.0f, false},
        {2000000001, 0, 0x06, 290.0f, 0.0f, false},   {760000000, 2, 0x06, 290.0f, 0.0f, false},
        {760000000, 1, 0x06, 2000.0f, 2000.0f, true}, {760000000, 0, 0x06, 2000.5f, 0.0f, false},
        {760000000, 0, 0x06, 290.0f, -1.5f, false},   {760000000, 0, 0x04, 2000.5f, 0.0f, true},
        {760000000, 0, 0x02, 290.0f, NAN, true},      {760000000, 0, 0x02, NAN, 0.0f, false},
    };
    for (const Case& c : cases) {
        HKD_Values v;
        v.Time = c.time;
        v.Alarm = c.alarm;
        v.Columns = c.columns;
        v.Temps = {290.0f, 290.0f, c.temp, 290.0f};
        v.Stab = {0.01f, c.stab};
        EXPECT_EQ(v.Valid(), c.valid) << c.time << " " << c.alarm << " " << c.temp << " " << c.stab;
    }
}

}  // namespace
