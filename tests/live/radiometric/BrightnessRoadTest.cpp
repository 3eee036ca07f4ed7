// The road of a brightness-temperature sample against the simulated radiometer: data package,
// level-2 thread, BRTWin's display thread, the growing BRT and SPC files, their dated names at
// each file period and at the end, and the current-sample file CS.BRT. Every sample the
// instrument sent (TB of channel c at sample k = 250 + c + 0.1 k, one second apart) must be
// found exactly once in the data files, and no temporary file may be left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "level2/online/TLevel2Process.h"
#include "products/common/CurrentSampleFile.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/TDispBRT.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/RetrievalWriter.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"
#include "viewers/charts/TBLines.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr int Channels = 14;
constexpr std::int64_t Header = 16 + 12 * Channels;  // code, N, time reference, n, 3 n floats
constexpr std::int64_t Record = 9 + 4 * Channels;    // time, flag, n values, angle code

// One record of a BRT (or SPC) file.
struct Stored_Sample {
    std::int32_t Time;
    std::uint8_t Flag;
    std::vector<float> Values;
};

struct Stored_File {
    std::int32_t Code = 0, Count = 0, Channels = 0;
    std::int64_t Size = 0;
    std::vector<Stored_Sample> Samples;
};

Stored_File Read_Brightness_File(const std::string& path) {
    Stored_File f;
    const std::string b = testsupport::ReadFileBytes(path);
    f.Size = static_cast<std::int64_t>(b.size());
    f.Code = ReadAt<std::int32_t>(b, 0);
    f.Count = ReadAt<std::int32_t>(b, 4);
    f.Channels = ReadAt<std::int32_t>(b, 12);
    const std::size_t n = static_cast<std::size_t>(std::clamp(f.Channels, 0, 300));
    std::size_t at = 16 + 12 * n;
    for (std::int32_t i = 0; i < f.Count && at + 9 + 4 * n <= b.size(); ++i) {
        Stored_Sample s{ReadAt<std::int32_t>(b, at), ReadAt<std::uint8_t>(b, at + 4), {}};
        for (std::size_t c = 0; c <= n; ++c) s.Values.push_back(ReadAt<float>(b, at + 5 + 4 * c));
        f.Samples.push_back(s);
        at += 9 + 4 * n;
    }
    return f;
}

class BrightnessRoadTest : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0020);
        // A 14-channel instrument: seven water-vapour and seven oxygen channels.
        const float frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                             51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
        roadtest::Set_Channels(frequencies, Channels);
        testsupport::Remove_Product_Files({".BRT", ".SPC", ".TMP"});
        // Brightness records an earlier test staged outside a measurement would go into a period
        // of their own (named after their sample's time) at this measurement's first store.
        BRTWin.FileSamples = BRTWin.TmpCount = BRTWin.SpcTmpCount = BRTWin.AlnTmpCount = -1;
        Form1->ProductActive[TMP_BRT] = 1;
        BRTWin.Avg_Samples = 1;
        // One-minute current-sample files of the samples themselves (a shifting average of one);
        // the measurement's start puts them into effect.
        BRTWin.CSInterval = 1;
        ContFileGeneration->ShiftSamples[3] = 1;
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->FileOverwrite = 1;
        stored0_ = BRTWin.Samples_Stored.load();
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        RAD.Spectrum_Active = 0;
        RAD.SPC_Channel_Count = 0;
        TBLinesWin.Spectrum_Available = 0;
        ContFileGeneration->CSEnabled = 0;
        BRTWin.CSInterval = 10;
        ContFileGeneration->ShiftSamples[3] = 5;
        Road_Test::TearDown();
    }

    // The program's launch (its pulse stopped: the test asks for each package itself) and the
    // first package, which carries the measurement status and opens the first file period.
    void Launch() {
        ASSERT_NO_FATAL_FAILURE(Start_Measurement());
        ASSERT_EQ(RAD.A4_Request, 1);
        ASSERT_NO_FATAL_FAILURE(First_Package());
    }
    // Waits until the display thread has stored count samples of this test.
    bool Stored(int count) {
        return PumpUntil([&] { return BRTWin.Samples_Stored.load() - stored0_ >= count; });
    }
    // Every sample 0 .. count - 1 is in exactly one of the BRT files of DATA, with its values.
    void Expect_All_Samples_Once(int count) {
        std::map<std::int32_t, int> seen;
        for (const std::string& path : FilesWith(Form1->DataDir, ".BRT")) {
            const Stored_File f = Read_Brightness_File(path);
            EXPECT_EQ(f.Code, 666666) << path;
            EXPECT_EQ(f.Channels, Channels) << path;
            EXPECT_EQ(f.Size, Header + f.Count * Record) << path;
            for (const Stored_Sample& s : f.Samples) {
                const int k = s.Time - first_;
                ++seen[k];
                for (int c = 0; c < Channels; ++c)
                    EXPECT_FLOAT_EQ(s.Values[static_cast<std::size_t>(c)], 250.0f + c + 0.1f * k)
                        << path << " " << k;
            }
        }
        for (int k = 0; k < count; ++k) EXPECT_EQ(seen[k], 1) << "sample " << k;
        EXPECT_EQ(static_cast<int>(seen.size()), count);
    }
    void Expect_No_Temporary() {
        EXPECT_FALSE(fs::exists(Form1->TempDir + "BRT.TMP"));
        EXPECT_FALSE(fs::exists(Form1->TempDir + "SPC.TMP"));
    }

    std::int32_t stored0_ = 0;
};

TEST_F(BrightnessRoadTest, MeasurementAcrossAFilePeriodStoresEverySampleOnceUnderItsDatedName) {
    const int n = 100, newPeriodAt = 40;
    Launch();
    for (int k = 0; k < n; ++k) {
        if (k == newPeriodAt) Mark_New_File();
        Sample();
        if (k == 28) {
            // 29 samples staged: nothing appended yet.
            ASSERT_TRUE(Stored(29));
            EXPECT_FALSE(fs::exists(Form1->TempDir + "BRT.TMP"));
        }
        if (k == 29) {
            // The 30th sample fills the batch, which is appended at once.
            ASSERT_TRUE(Stored(30));
            EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Form1->TempDir + "BRT.TMP")),
                      Header + 30 * Record);
        }
    }
    ASSERT_TRUE(Stored(n));
    End();

    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".BRT");
    ASSERT_EQ(files.size(), 2u);
    // Each period is named after the measurement and the time of its first sample.
    EXPECT_EQ(fs::path(files[0]).filename().string(), "MEASTEST_250131_070640.BRT");
    EXPECT_EQ(Read_Brightness_File(files[0]).Count, newPeriodAt);
    EXPECT_EQ(Read_Brightness_File(files[1]).Count, n - newPeriodAt);
    EXPECT_EQ(Read_Brightness_File(files[1]).Samples.front().Time, first_ + newPeriodAt);
    Expect_All_Samples_Once(n);
    Expect_No_Temporary();
    // Ending twice (the end and the reset of the periods) completed nothing twice.
    acquisition::Store_Temporary_Files();
    EXPECT_EQ(FilesWith(Form1->DataDir, ".BRT").size(), 2u);
    Expect_All_Samples_Once(n);
}

TEST_F(BrightnessRoadTest, SpectrumGoesToItsOwnFileWithTheSamePeriods) {
    TBLinesWin.Spectrum_Available = 1;  // the configuration defines spectrum channels
    const float spectrum[] = {22.24f, 23.44f, 31.40f, 51.26f, 54.0f, 58.0f};
    const int m = 6;
    RAD.SPC_Channel_Count = m;
    for (int j = 0; j < m; ++j) RAD.SPC_Frequencies[j] = spectrum[j];
    Launch();
    ASSERT_EQ(RAD.Spectrum_Active, 1);
    const int n = 45;
    for (int k = 0; k < n; ++k) Sample();
    ASSERT_TRUE(Stored(n));
    End();

    const std::vector<std::string> spc = FilesWith(Form1->DataDir, ".SPC");
    ASSERT_EQ(spc.size(), 1u);
    const Stored_File f = Read_Brightness_File(spc[0]);
    EXPECT_EQ(f.Code, 666667);
    EXPECT_EQ(f.Channels, m);
    ASSERT_EQ(f.Count, n);
    EXPECT_EQ(f.Size, 16 + 12 * m + n * (9 + 4 * m));
    for (int k = 0; k < n; ++k) {
        const Stored_Sample& s = f.Samples[static_cast<std::size_t>(k)];
        EXPECT_EQ(s.Time, first_ + k);
        // At a channel's own frequency the spline returns the channel's value.
        EXPECT_NEAR(s.Values[0], 250.0f + 0.1f * k, 1e-3);
        EXPECT_NEAR(s.Values[2], 256.0f + 0.1f * k, 1e-3);
        EXPECT_NEAR(s.Values[3], 257.0f + 0.1f * k, 1e-3);
        EXPECT_NEAR(s.Values[5], 263.0f + 0.1f * k, 1e-3);
    }
    Expect_All_Samples_Once(n);
    Expect_No_Temporary();
}

TEST_F(BrightnessRoadTest, CurrentSampleFileIsOverwrittenAtEachIntervalWithTheIntervalsSamples) {
    ContFileGeneration->CSEnabled = 1;
    ContFileGeneration->FileOverwrite = 1;
    Launch();
    // Samples one second apart from 760,000,000 s: the one-minute boundaries lie at samples 20
    // and 80; the sample at a boundary belongs to the file written there.
    const int n = 85;
    for (int k = 0; k < n; ++k) Sample();
    ASSERT_TRUE(Stored(n));
    EXPECT_EQ(FilesWith(Form1->CSDir, ".BRT"), std::vector<std::string>{Form1->CSDir + "CS.BRT"});
    const Stored_File cs = Read_Brightness_File(Form1->CSDir + "CS.BRT");
    EXPECT_EQ(cs.Code, 666666);
    ASSERT_EQ(cs.Count, 60);
    EXPECT_EQ(cs.Size, Header + 60 * Record);
    EXPECT_EQ(cs.Samples.front().Time, first_ + 21);
    EXPECT_EQ(cs.Samples.back().Time, first_ + 80);
    // The shifting average keeps float running sums: a length of one is the sample within rounding.
    EXPECT_NEAR(cs.Samples.back().Values[3], 253.0f + 8.0f, 1e-3);
    EXPECT_EQ(BRTWin.CS_Count, 4);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "CS.BRT.TMP"));
}

// The finished current-sample file's ASCII job goes to the conversion hub, and the display
// thread goes on with the next interval.
TEST_F(BrightnessRoadTest, TheCurrentSampleFileIsWrittenAndHandedToTheConversionHub) {
    ContFileGeneration->CSEnabled = 1;
    ContFileGeneration->GenASCII = 1;
    const std::size_t pending = cs_file::Pending_Conversions();
    Launch();
    const int n = 25;  // the one-minute boundary at sample 20 writes the file
    for (int k = 0; k < n; ++k) Sample();
    ASSERT_TRUE(Stored(n));
    EXPECT_EQ(FilesWith(Form1->CSDir, ".BRT"), std::vector<std::string>{Form1->CSDir + "CS.BRT"});
    EXPECT_EQ(BRTWin.CS_Count, 4);  // samples 21 .. 24
    ASSERT_NE(HiddenVT9K, nullptr);
    EXPECT_EQ(cs_file::Pending_Conversions(), pending);
    EXPECT_TRUE(PumpUntil([] { return HiddenVT9K->Queue_Empty(); }));
    ContFileGeneration->GenASCII = 0;
}

TEST_F(BrightnessRoadTest, ALaunchFixesTheDataDirectoryUntilTheEndAndForgetsEarlierProfiles) {
    ASSERT_NE(DefDatDir, nullptr);
    TPBWin.NewProfile = HPCWin.NewProfile = 1;
    IRTWin.ProfileSource = 2;
    STAWin.SamplesStored = 1;
    Launch();
    EXPECT_FALSE(DefDatDir->DirectoryListBox1.Enabled());
    EXPECT_FALSE(DefDatDir->DriveComboBox1.Enabled());
    EXPECT_EQ(TPBWin.NewProfile + HPCWin.NewProfile, 0);
    EXPECT_EQ(IRTWin.ProfileSource, 0);
    EXPECT_EQ(STAWin.SamplesStored, 0);
    Sample();
    ASSERT_TRUE(Stored(1));
    End();
    EXPECT_TRUE(DefDatDir->DirectoryListBox1.Enabled());
    EXPECT_TRUE(DefDatDir->DriveComboBox1.Enabled());
}

TEST_F(BrightnessRoadTest, SamplesArrivingWhileAllPeriodsAreStoredAreNotLost) {
    Launch();
    // The sweep that a measurement-status block or the end of a measurement runs, again and
    // again while the samples flow.
    std::atomic<bool> done{false};
    std::atomic<int> sweeps{0};
    std::thread sweeper([&] {
        while (!done) {
            acquisition::Store_Temporary_Files();
            ++sweeps;
        }
    });
    const int n = 120;
    for (int k = 0; k < n; ++k) Sample();
    const bool stored = Stored(n);
    done = true;
    sweeper.join();
    ASSERT_TRUE(stored);
    EXPECT_GT(sweeps.load(), 1);
    acquisition::Store_Temporary_Files();
    Expect_All_Samples_Once(n);
    Expect_No_Temporary();
}

// The end of a measurement closes the periods once the sample still on its way has been stored:
// closed at once, the last sample opened a period of its own, left in a temporary file.
TEST_F(BrightnessRoadTest, ASampleStillOnItsWayWhenTheMeasurementEndsIsInTheLastPeriodsFile) {
    Launch();
    const int n = 12;
    for (int k = 0; k < n - 1; ++k) Sample();
    ASSERT_TRUE(Stored(n - 1));
    // Once the display has drawn the sample before, its gate is closed again, as while it still
    // draws one, so that the level-2 thread holds the last sample until the end has begun.
    ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
    BRTWin.hSyncDispBRT.Reset();
    RAD.Operation_Mode[0] = 1;
    std::thread opener([] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (RAD.Operation_Mode[0] != 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Long enough for an end that does not wait to have closed the periods.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        BRTWin.hSyncDispBRT.Set();
    });
    Sample();
    End();
    opener.join();
    ASSERT_TRUE(Stored(n));
    EXPECT_EQ(FilesWith(Form1->DataDir, ".BRT").size(), 1u);
    Expect_All_Samples_Once(n);
    Expect_No_Temporary();
}

TEST_F(BrightnessRoadTest, CuttingTheConnectionMidMeasurementClosesTheOpenPeriods) {
    Launch();
    const int n = 47;
    for (int k = 0; k < n; ++k) Sample();
    Form1->SkipEndQuery = 1;
    Form1->CutConnectionExecute();
    ASSERT_TRUE(Stored(n));
    Expect_No_Temporary();
    Expect_All_Samples_Once(n);
}

// The column products of the same measurement, retrieved on the level-2 thread with the
// retrieval files the simulated radiometer writes for its channels (the ones its measurement
// status names), averaged over the counts the status reports (IWV 3, LWP 2) and stored by their
// display threads: every record is the independent evaluation of the coefficients on the
// brightness temperatures of its interval.
TEST_F(BrightnessRoadTest, WaterVapourAndLiquidWaterAreRetrievedWithTheSimulatorsRetrievalFiles) {
    fixtures::Clear_Retrievals();
    const std::vector<double> frequencies(RAD.BRT_Frequencies, RAD.BRT_Frequencies + Channels);
    std::string error;
    ASSERT_TRUE(sim::Write_Column_Retrievals(fixtures::Retrieval_Dir(), frequencies, error)) << error;
    const std::vector<double> used = sim::Column_Frequencies(frequencies);
    auto channel_of = [&](double f) {
        return static_cast<int>(std::find(frequencies.begin(), frequencies.end(), f) - frequencies.begin());
    };
    testsupport::Remove_Product_Files({".IWV", ".LWP"});
    const std::int32_t iwv0 = IWVWin.Samples_Stored.load(), lwp0 = LWPWin.Samples_Stored.load();
    Launch();
    const int n = 30;
    for (int k = 0; k < n; ++k) {
        // The instrument's new file starts a new measurement for the level-2 cycle, whose
        // averages start again; at sample 18 both averages have just been delivered.
        if (k == 18) Mark_New_File();
        Sample();
    }
    ASSERT_TRUE(Stored(n));
    ASSERT_TRUE(PumpUntil([&] {
        return IWVWin.Samples_Stored.load() - iwv0 >= n / 3 && LWPWin.Samples_Stored.load() - lwp0 >= n / 2;
    }));
    End();

    struct Product {
        const char* Name;
        const char* Extension;
        int Averaged;
        double Unit;  // file value per kg/m2
    };
    for (const Product& p : {Product{"IWV", ".IWV", 3, 1.0}, Product{"LWP", ".LWP", 2, 1000.0}}) {
        SCOPED_TRACE(p.Name);
        const sim::Column_Retrieval& r =
            *std::find_if(sim::Column_Retrievals().begin(), sim::Column_Retrievals().end(),
                          [&p](const sim::Column_Retrieval& c) { return std::string(c.Product) == p.Name; });
        int records = 0;
        for (const std::string& path : FilesWith(Form1->DataDir, p.Extension)) {
            const std::string b = testsupport::ReadFileBytes(path);
            const std::int32_t count = ReadAt<std::int32_t>(b, 4);
            EXPECT_EQ(static_cast<std::int64_t>(b.size()), 24 + 13 * count) << path;
            for (std::int32_t i = 0; i < count; ++i) {
                const std::size_t at = 24 + 13 * static_cast<std::size_t>(i);
                // The average carries the time of its interval's last sample.
                const double k = ReadAt<std::int32_t>(b, at) - first_ - (p.Averaged - 1) / 2.0;
                double expected = r.Offset;
                for (int j = 0; j < 2; ++j) {
                    const int c = channel_of(used[static_cast<std::size_t>(j)]);
                    expected += r.Weight[j] * (250.0 + c + 0.1 * k);
                }
                EXPECT_NEAR(ReadAt<float>(b, at + 5), expected * p.Unit, 2e-3 * p.Unit) << path << " " << i;
            }
            records += count;
        }
        EXPECT_EQ(records, n / p.Averaged);
    }
    EXPECT_EQ(FilesWith(Form1->DataDir, ".IWV").size(), 2u);
}

// ---- The level-2 steps and the display thread's own rules

TEST(BrightnessPlausibility, ImplausibleSamplesAreRefusedAndNegativeChannelsStoredAsZero) {
    struct Case {
        std::int32_t time;
        std::int8_t rain;
        float value;
        bool valid;
    } cases[] = {
        {199999999, 0, 250.0f, false},  {200000000, 0, 250.0f, true},   {2000000001, 0, 250.0f, false},
        {760000000, 2, 250.0f, false},  {760000000, -1, 250.0f, false}, {760000000, 1, 10000.5f, false},
        {760000000, 1, 10000.0f, true}, {760000000, 0, NAN, false},     {760000000, 0, -3.0f, true}};
    for (const Case& c : cases) {
        float values[3] = {260.0f, c.value, 270.0f};
        EXPECT_EQ(TDispBRT::Sample_Valid(c.time, c.rain, values, 3), c.valid) << c.time << " " << c.value;
        if (c.valid && c.value < 0) {
            EXPECT_EQ(values[1], 0.0f);
        }
    }
}

TEST(CurrentSampleInterval, TheSampleThatClosesAnIntervalBelongsToItsFileNamedAfterTheMiddle) {
    BRTWindow w;
    w.CS_Interval_Used = 10;
    // 2024-01-30 09:59:58 and 10:00:01 UTC in seconds since 2001.
    const std::int32_t t0 = 760003198, t1 = t0 + 3;
    w.Current_Sample_Interval(t0);
    EXPECT_EQ(w.CS_Next_Time, t0 + 2);
    w.Current_Sample_Interval(t1);
    EXPECT_EQ(w.CS_Next_Time, t0 + 2 + 600);
}

TEST(ShiftingAverage, MeansTheSamplesSoFarThenSlidesOverTheLength) {
    BRTWindow w;
    w.ShiftLength = 10;
    w.reset_file_counters();
    float out = 0;
    for (int k = 1; k <= 11; ++k) {
        const float in = static_cast<float>(k);
        w.shifting_average(&in, &out, 1);
        if (k == 3) {
            EXPECT_FLOAT_EQ(out, 2.0f);  // mean of 1, 2, 3
        }
    }
    EXPECT_FLOAT_EQ(out, 6.5f);  // mean of 2 .. 11
}

}  // namespace
