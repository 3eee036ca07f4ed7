// The road of a surface-sensor sample against the simulated radiometer: data package, level-2
// averaging, METWin's display thread, the growing MET file in blocks of 100, its dated names at
// each file period and at the end, and the current-sample file CS.MET. The instrument's values
// follow its slowly changing scene, so each stored sample can be checked against the scene at its
// time; every sample sent must be found exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "level2/online/TLevel2Process.h"
#include "live/radiometric/METChart.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/TDispMET.h"
#include "shell/TForm1.h"
#include "sim/SensorScene.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr std::int64_t Header = 13 + 8 * 5;  // code, N, sensor byte, 5 extremes pairs, reference
constexpr std::int64_t Record = 5 + 4 * 5;   // time, rain flag, five values

struct Met_File {
    std::int32_t Code = 0, Count = 0;
    std::uint8_t Config = 0;
    std::int64_t Size = 0;
    std::array<float, 5> Min{}, Max{};
    std::vector<std::int32_t> Times;
    std::vector<std::array<float, 5>> Values;
};

Met_File Read_Met_File(const std::string& path) {
    Met_File f;
    const std::string b = testsupport::ReadFileBytes(path);
    f.Size = static_cast<std::int64_t>(b.size());
    f.Code = ReadAt<std::int32_t>(b, 0);
    f.Count = ReadAt<std::int32_t>(b, 4);
    f.Config = ReadAt<std::uint8_t>(b, 8);
    for (std::size_t q = 0; q < 5; ++q) {
        f.Min[q] = ReadAt<float>(b, 9 + 8 * q);
        f.Max[q] = ReadAt<float>(b, 13 + 8 * q);
    }
    for (std::size_t at = Header; at + Record <= b.size(); at += Record) {
        f.Times.push_back(ReadAt<std::int32_t>(b, at));
        std::array<float, 5> v{};
        for (std::size_t q = 0; q < 5; ++q) v[q] = ReadAt<float>(b, at + 5 + 4 * q);
        f.Values.push_back(v);
    }
    return f;
}

// The values of the scene at a time as the wire carries them and the program reads them.
std::array<float, 5> Wire_Values(std::int32_t t) {
    const sim::Sensor_Scene s = sim::Scene_At(t);
    auto raw = [](double v, double unit) { return static_cast<float>(std::lround(v / unit)); };
    return {raw(s.Pressure, 0.02) * 0.02f, raw(s.AirTemp, 0.01) * 0.01f, raw(s.Humidity, 0.01) * 0.01f,
            raw(s.WindSpeed, 0.01) * 0.01f, raw(s.WindDirection, 0.1) * 0.1f};
}

class MeteorologyRoadTest : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x1000);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.VaryingSensors = true;
            Inst().Meas.MetAveraging = 1;
        }
        testsupport::Remove_Product_Files({".MET", ".TMP"});
        // The rings hold this test's samples alone: an earlier test that filled or emptied one of
        // them by hand leaves the 24-hour ring's running numbers apart from the samples stored.
        METWin.Ring.Last = -1;
        METWin.Ring24.Last = -1;
        Form1->ProductActive[TMP_MET] = 1;
        METWin.Avg_Samples = 1;
        // One-minute current-sample files of the samples themselves; the launch applies them.
        METWin.CSInterval = 1;
        ContFileGeneration->ShiftSamples[10] = 1;
        ContFileGeneration->CSEnabled = 1;
        ContFileGeneration->FileOverwrite = 1;
        stored0_ = METWin.Samples_Stored.load();
        waiting0_ = METWin.Appends_Waiting.load();
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        ContFileGeneration->CSEnabled = 0;
        METWin.CSInterval = 10;
        Road_Test::TearDown();
    }

    bool Stored(int count) {
        return PumpUntil([&] { return METWin.Samples_Stored.load() - stored0_ >= count; });
    }
    // Each MET file of DATA is whole (H + N R, its header's extremes those of its records) and
    // every sample 0 .. count - 1 is in exactly one of them with the scene's values.
    void Expect_All_Samples_Once(int count) {
        std::map<std::int32_t, int> seen;
        for (const std::string& path : FilesWith(Form1->DataDir, ".MET")) {
            const Met_File f = Read_Met_File(path);
            EXPECT_EQ(f.Code, 599658944) << path;
            EXPECT_EQ(f.Config, 0x03) << path;
            EXPECT_EQ(f.Size, Header + f.Count * Record) << path;
            ASSERT_EQ(static_cast<int>(f.Times.size()), f.Count) << path;
            for (std::size_t q = 0; q < 5; ++q) {
                float lo = 1e9f, hi = -1e9f;
                for (const auto& v : f.Values) {
                    lo = std::min(lo, v[q]);
                    hi = std::max(hi, v[q]);
                }
                EXPECT_FLOAT_EQ(f.Min[q], lo) << path << " quantity " << q;
                EXPECT_FLOAT_EQ(f.Max[q], hi) << path << " quantity " << q;
            }
            for (std::size_t i = 0; i < f.Times.size(); ++i) {
                ++seen[f.Times[i] - first_];
                const std::array<float, 5> expected = Wire_Values(f.Times[i]);
                for (std::size_t q = 0; q < 5; ++q)
                    EXPECT_FLOAT_EQ(f.Values[i][q], expected[q]) << path << " " << i;
            }
        }
        for (int k = 0; k < count; ++k) EXPECT_EQ(seen[k], 1) << "sample " << k;
        EXPECT_EQ(static_cast<int>(seen.size()), count);
    }

    std::int32_t stored0_ = 0, waiting0_ = 0;
};

TEST_F(MeteorologyRoadTest, MeasurementAcrossAFilePeriodStoresEverySampleOnceWithItsCurrentSampleFile) {
    const int n = 250, newPeriodAt = 130;
    Launch();
    for (int k = 0; k < n; ++k) {
        if (k == newPeriodAt) Mark_New_File();
        Sample();
        if (k == 98) {
            // 99 samples wait in the block: nothing appended yet.
            ASSERT_TRUE(Stored(99));
            EXPECT_FALSE(fs::exists(Form1->TempDir + "MET.TMP"));
        }
        if (k == 99) {
            // The 100th sample fills the block, which is appended at once.
            ASSERT_TRUE(Stored(100));
            EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Form1->TempDir + "MET.TMP")),
                      Header + 100 * Record);
        }
    }
    ASSERT_TRUE(Stored(n));
    // Samples one second apart from 760,000,000 s: the one-minute ends lie at samples 20, 80, 140
    // and 200; the file written at 200 holds samples 141 .. 200.
    const Met_File cs = Read_Met_File(Form1->CSDir + "CS.MET");
    EXPECT_EQ(cs.Code, 599658944);
    ASSERT_EQ(cs.Count, 60);
    EXPECT_EQ(cs.Size, Header + 60 * Record);
    EXPECT_EQ(cs.Times.front(), first_ + 141);
    EXPECT_EQ(cs.Times.back(), first_ + 200);
    EXPECT_NEAR(cs.Values.back()[1], Wire_Values(first_ + 200)[1], 1e-3);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "CS.MET.TMP"));
    End();

    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".MET");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(fs::path(files[0]).filename().string(), "MEASTEST_250131_070640.MET");
    EXPECT_EQ(Read_Met_File(files[0]).Count, newPeriodAt);
    EXPECT_EQ(Read_Met_File(files[1]).Count, n - newPeriodAt);
    Expect_All_Samples_Once(n);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "MET.TMP"));
    // The new measurement that came with the new file restarted the main charts' ring; the
    // 24-hour ring kept every sample.
    EXPECT_EQ(METWin.Ring.Last.load(), n - newPeriodAt - 1);
    EXPECT_GE(METWin.Ring24.Last.load(), n - 1);
}

// The product side alone: with no display behind the events the threads keep every sample in its
// file and leave the page as it was, and each sample reaches the main charts' display and then
// the monitor's, from their own threads.
TEST_F(MeteorologyRoadTest, TheThreadsKeepTheSamplesAndHandEachToTheMainChartsThenTheMonitor) {
    testsupport::Recording_Instrument_Events events;
    std::mutex lock;
    std::vector<Product> shown;
    events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                            std::uint8_t) {
        // The other products' threads serve their own requests meanwhile.
        if (product != Product::MET && product != Product::MET_24h) return;
        const live::Live_Display_Thread* own =
            product == Product::MET ? static_cast<live::Live_Display_Thread*>(METWin.DispMETThread)
                                    : METWin.DispMET24Thread;
        EXPECT_EQ(thread, own);
        std::lock_guard<std::mutex> hold(lock);
        if (step == Sample_Step::Sample) shown.push_back(product);
    };
    auto shown_count = [&] {
        std::lock_guard<std::mutex> hold(lock);
        return shown.size();
    };
    const int n = 3;
    Launch();
    const std::string count = Form1->SENSSamp.Caption();
    const std::int32_t start = METChart.View.WinStart, end = METChart.View.WinEnd;
    for (int k = 0; k < n; ++k) {
        Sample();
        ASSERT_TRUE(Stored(k + 1));
        ASSERT_TRUE(PumpUntil([&] { return shown_count() == static_cast<std::size_t>(2 * (k + 1)); }));
    }
    End();
    ASSERT_EQ(FilesWith(Form1->DataDir, ".MET").size(), 1u);
    Expect_All_Samples_Once(n);
    EXPECT_EQ(Form1->SENSSamp.Caption(), count);
    EXPECT_EQ(METChart.View.WinStart, start);
    EXPECT_EQ(METChart.View.WinEnd, end);
    std::lock_guard<std::mutex> hold(lock);
    const std::vector<Product> each{Product::MET, Product::MET_24h};
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(std::vector<Product>(shown.begin() + 2 * k, shown.begin() + 2 * k + 2), each) << k;
}

TEST_F(MeteorologyRoadTest, ABlockThatCannotBeAppendedWaitsAndGoesIntoTheFileWithTheNextTry) {
    Launch();
    for (int k = 0; k < 199; ++k) Sample();
    ASSERT_TRUE(Stored(199));
    const std::string tmp = Form1->TempDir + "MET.TMP";
    ASSERT_EQ(static_cast<std::int64_t>(fs::file_size(tmp)), Header + 100 * Record);
    // Another holder has MET.TMP open when the 200th sample appends the second block.
    const int held = FileStore.safe_open("test", tmp, "rb");
    ASSERT_GE(held, 0);
    Sample();
    ASSERT_TRUE(Stored(200));
    EXPECT_EQ(METWin.Appends_Waiting.load() - waiting0_, 1);
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(tmp)), Header + 100 * Record);
    FileStore.safe_close(held);
    const int n = 250;
    for (int k = 200; k < n; ++k) Sample();
    ASSERT_TRUE(Stored(n));
    End();
    ASSERT_EQ(FilesWith(Form1->DataDir, ".MET").size(), 1u);
    Expect_All_Samples_Once(n);
    EXPECT_FALSE(fs::exists(tmp));
}

// A file holds records of one sensor set: a station that stops and starts reporting wind in the
// middle of a period gives each run of samples a file of its own in DATA, each of one layout and
// whole, rather than records of two layouts in one file (set aside in TEMP again and again).
TEST_F(MeteorologyRoadTest, ASensorSetThatChangesWithinAPeriodBeginsAFileOfItsOwn) {
    Launch();
    const std::uint8_t sets[] = {0x03, 0x00, 0x03};
    int sent = 0;
    for (const std::uint8_t set : sets) {
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.MetSensorConfig = set;
        }
        for (int k = 0; k < 4; ++k, ++sent) Sample();
        ASSERT_TRUE(Stored(sent));
    }
    End();
    std::map<std::int32_t, int> seen;
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".MET");
    EXPECT_EQ(files.size(), 3u);
    for (const std::string& path : files) {
        EXPECT_TRUE(FileStore.check_file_for_consistency(path)) << path;
        const std::string b = testsupport::ReadFileBytes(path);
        const bool wind = (ReadAt<std::uint8_t>(b, 8) & 0x03) == 0x03;
        const std::size_t header = wind ? 53 : 37, record = wind ? 25 : 17;
        for (std::int32_t i = 0; i < ReadAt<std::int32_t>(b, 4); ++i)
            ++seen[ReadAt<std::int32_t>(b, header + static_cast<std::size_t>(i) * record) - first_];
    }
    for (int k = 0; k < sent; ++k) EXPECT_EQ(seen[k], 1) << "sample " << k;
    for (const auto& e : fs::directory_iterator(Form1->TempDir))
        EXPECT_EQ(e.path().filename().string().find("KEPT"), std::string::npos) << e.path();
}

TEST_F(MeteorologyRoadTest, TheDisplayGetsTheMeanOfEachAveragingCountAndEverySampleForACountOfZero) {
    for (const int averaging : {4, 0}) {
        SCOPED_TRACE(averaging);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.MetAveraging = static_cast<std::uint8_t>(averaging);
        }
        const std::int32_t before = METWin.Ring24.Last.load();
        Launch();
        ASSERT_EQ(METWin.Avg_Samples, averaging);
        const int n = 8, per = std::max(1, averaging);
        for (int k = 0; k < n; ++k) Sample();
        ASSERT_TRUE(PumpUntil([&] { return METWin.Ring24.Last.load() - before >= n / per; }));
        End();
        EXPECT_EQ(METWin.Ring24.Last.load() - before, n / per);
        for (int j = 0; j < n / per; ++j) {
            const std::int32_t k = before + 1 + j;
            // The mean carries the time of the last raw sample it takes, one second apart each.
            const std::int32_t last = METWin.Ring24.Time[METWin.Ring24.Slot(k)];
            if (j > 0) {
                EXPECT_EQ(last - METWin.Ring24.Time[METWin.Ring24.Slot(k - 1)], per);
            }
            float sum = 0;
            for (int i = 0; i < per; ++i) sum += Wire_Values(last - i)[2];
            EXPECT_NEAR(METWin.Ring24.Value_At(2, k), sum / static_cast<float>(per), 1e-3);
        }
        stored0_ = METWin.Samples_Stored.load();
    }
}

// ---- Rules of the object

TEST(MeteorologySample, PlausibilityBoundsAreInclusive) {
    struct Case {
        std::int32_t time;
        std::uint8_t rain;
        float pressure, humidity;
        bool accepted;
    } const cases[] = {
        {760000000, 0, 1000, 200.0f, true}, {760000000, 0, 1000, 200.1f, false},
        {760000000, 0, -100, 50, true},     {760000000, 2, 1000, 50, false},
        {199999999, 0, 1000, 50, false},    {2000000000, 1, 1000, 50, true},
        {760000000, 0, NAN, 50, true},  // a value that is not a number fails no comparison
    };
    for (const Case& c : cases) {
        const float v[5] = {c.pressure, 290, c.humidity, 0, 0};
        EXPECT_EQ(METWindows::sample_plausible(c.time, c.rain, v), c.accepted) << c.time << " " << c.humidity;
    }
}

TEST(MeteorologySample, MovingAverageMeansTheInputsSoFarThenTheLastWindow) {
    auto w = std::make_unique<METWindows>();
    w->AvgWindow = 5;
    w->reset_file_counters();
    const float expected[] = {1, 1.5f, 2, 2.5f, 3, 4};
    for (int k = 1; k <= 6; ++k) {
        const float in[5] = {static_cast<float>(k), 0, 0, 0, 0};
        float out[5] = {};
        w->update_moving_average(in, out);
        EXPECT_FLOAT_EQ(out[0], expected[k - 1]) << k;
    }
}

}  // namespace
