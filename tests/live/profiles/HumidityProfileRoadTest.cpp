// The road of a humidity profile against the simulated profiler: its measurement status names the
// temperature- and humidity-profile retrievals the simulator writes (TPROFILE_TROP/TPT_TEST.RET,
// HPROFILE/HPT_TEST.RET) and asks for both profiles, the temperature averaged over six samples and
// the humidity over five. The level-2 thread retrieves them from each package's brightness
// temperatures (TB of channel c at sample k = 250 + c + 0.1 k) and derives the relative humidity
// once a temperature profile exists, so the first humidity sample has none. HPCWin stores the
// samples in dated HPC files, across the instrument's new file, with the relative-humidity block
// (a filler record for that first sample), and the stability indices of each humidity sample in
// STA files of the same periods, the first one missing for want of a temperature profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPCWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/RetrievalWriter.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr int Averaged = 5;  // the simulator's averaging count of the humidity profile

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class HumidityProfileRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0020);
        roadtest::Set_Channels(Frequencies, Channels);
        testsupport::Remove_Product_Files({".HPC", ".TPC", ".STA", ".TMP"});
        fixtures::Clear_Retrievals();
        // As in a program just started: no temperature profile yet, a surface pressure.
        TPCWin.NewProfile = 0;
        RAD.Pressure[0] = 1000.0f;
        HPCWin.Stability_Missing = 0;
        const std::vector<double> f(Frequencies, Frequencies + Channels);
        std::string error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(fixtures::Retrieval_Dir(), f, error)) << error;
        ASSERT_TRUE(sim::Write_Humidity_Retrieval(fixtures::Retrieval_Dir(), f, error)) << error;
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.ProductModes[6] = 3;
        Inst().Meas.ProductModes[7] = 3;
        Inst().Meas.Retrievals.push_back(sim::Temperature_Retrieval_Name);
        Inst().Meas.Retrievals.push_back(sim::Humidity_Retrieval_Name);
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        Road_Test::TearDown();
    }
};

TEST_F(HumidityProfileRoad, HumidityAndStabilityFilesFollowTheFilePeriodsWithTheirRelativeHumidity) {
    const sim::Humidity_Retrieval r = sim::Humidity_Profile_Retrieval({Frequencies, Frequencies + Channels});
    ASSERT_NO_FATAL_FAILURE(Launch());
    const int n = 30;
    for (int k = 0; k < n; ++k) {
        // The instrument's new file also restarts the level-2 averages.
        if (k == 18) Mark_New_File();
        ASSERT_NO_FATAL_FAILURE(Sample());
    }
    ASSERT_TRUE(PumpUntil([] { return RAD.hSyncLevel2[0].IsSet(); }));
    // With humidity profiles shown, the diagram's pseudo-potential temperature curve is offered.
    EXPECT_TRUE(Form1->TppBut.Enabled());
    End();
    ASSERT_TRUE(PumpUntil([] { return !fs::exists(Form1->TempDir + "HPC.TMP"); }));

    const std::vector<std::string> files = Sorted(FilesWith(Form1->DataDir, ".HPC"));
    ASSERT_EQ(files.size(), 2u);
    const auto k = static_cast<std::int32_t>(r.Altitudes.size());
    const std::int64_t H = 28 + 4 * k, R = 5 + 4 * k;
    int records = 0;
    for (std::size_t p = 0; p < files.size(); ++p) {
        const std::string& path = files[p];
        SCOPED_TRACE(path);
        HPC_File_Info info;
        ASSERT_TRUE(FileStore.open_HPC_file(path, &info));
        EXPECT_EQ(info.LevelCount, k);
        EXPECT_EQ(info.RHAvailable, 1);
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(path)), H + 2 * info.SampleCount * R + 8);
        Record_Table<Profile_Record> ah, rh;
        ASSERT_TRUE(FileStore.read_profile_records(path, info, 0, info.SampleCount, ah));
        ASSERT_TRUE(FileStore.read_RH_records(path, info, 0, info.SampleCount, rh));
        for (std::size_t i = 0; i < ah.size(); ++i) {
            // The average carries the time of its last sample; the retrieval takes channel 0.
            const double mean_k = ah[i].Time - first_ - (Averaged - 1) / 2.0;
            for (std::int32_t level = 0; level < k; ++level) {
                const auto l = static_cast<std::size_t>(level);
                EXPECT_NEAR(ah[i].Values[l], r.Offsets[l] + r.Weights[l] * (250.0 + 0.1 * mean_k), 2e-4)
                    << i << " " << level;
            }
            EXPECT_EQ(rh[i].Time, ah[i].Time);
            // Only the very first humidity sample came before the first temperature profile.
            const bool filler = p == 0 && i == 0;
            EXPECT_EQ(rh[i].Values[0] == 0.0f, filler) << i;
            if (!filler) {
                EXPECT_GT(rh[i].Values[0], 10.0f) << i;
            }
        }
        records += info.SampleCount;
    }
    EXPECT_EQ(records, 5);
    EXPECT_FALSE(fs::exists(Form1->TempDir + "RHP.TMP"));

    // One stability sample per humidity sample, in files of the same periods.
    const std::vector<std::string> sta = Sorted(FilesWith(Form1->DataDir, ".STA"));
    ASSERT_EQ(sta.size(), 2u);
    const std::string first = testsupport::ReadFileBytes(sta[0]);
    ASSERT_EQ(ReadAt<std::int32_t>(first, 4), 3);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(std::isnan(ReadAt<float>(first, 44 + 5 + 4 * i))) << i;
    // Dated by the humidity sample, there being no temperature profile yet.
    EXPECT_GT(ReadAt<std::int32_t>(first, 44), first_);
    EXPECT_TRUE(std::isfinite(ReadAt<float>(first, 44 + 29 + 5 + 4 * 2)));  // TTI of the second
    EXPECT_EQ(ReadAt<std::int32_t>(testsupport::ReadFileBytes(sta[1]), 4), 2);
    EXPECT_EQ(HPCWin.Stability_Missing, 1);
}

// The product side alone: with no display behind the events every humidity sample is still filed,
// and each one's display step is handed on the main thread after its file step; the monitor is
// left as it was.
TEST_F(HumidityProfileRoad, WithoutADisplayTheSamplesAreFiledAndEachIsHandedOnTheMainThread) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    const std::string shown = Form1->HPMonSamp.Caption();
    std::atomic<int> steps{0}, elsewhere{0}, unfiled{0};
    {
        testsupport::Recording_Instrument_Events events;
        events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                std::uint8_t) {
            if (product != Product::HPC) return;
            ++steps;
            if (step != Sample_Step::Sample || thread || !plat::MainThread::IsCurrent()) ++elsewhere;
            if (HPCWin.FileCount < 0 || HPCWin.SampleValid != 1) ++unfiled;
        };
        for (int k = 0; k < 10; ++k) ASSERT_NO_FATAL_FAILURE(Sample());
        ASSERT_TRUE(PumpUntil([] { return RAD.hSyncLevel2[0].IsSet(); }));
    }
    EXPECT_EQ(Form1->HPMonSamp.Caption(), shown);
    End();
    ASSERT_TRUE(PumpUntil([] { return !fs::exists(Form1->TempDir + "HPC.TMP"); }));
    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".HPC");
    ASSERT_EQ(files.size(), 1u);
    HPC_File_Info info;
    ASSERT_TRUE(FileStore.open_HPC_file(files[0], &info));
    EXPECT_EQ(info.SampleCount, 10 / Averaged);
    EXPECT_EQ(steps, info.SampleCount);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(unfiled, 0);
}

}  // namespace
