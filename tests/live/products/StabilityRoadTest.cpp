// The road of a stability sample through STAWin as the humidity profile handler drives it: stored
// on the level-2 side (batch of ten for STA.TMP, ring, current-sample collection), file periods
// closed into their final STA files, CS.STA written at the end of an interval, and the display
// thread woken from the main thread to show the sample. LI of sample i = -2 + 0.5 i K, the other
// indices offset from it; every fifth sample of a series has no computed indices (missing).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/retrieved/STAWindow.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr std::int64_t Header = 44;
constexpr std::int64_t Record = 29;
constexpr std::int32_t Day = 9203 * 86400;  // 2026-03-14
constexpr std::int32_t T0 = Day + 12 * 3600 + 3 * 60 + 17;

Stability_Indices Indices_At(int i) {
    Stability_Indices r;
    r.LI = -2.0f + 0.5f * static_cast<float>(i);
    r.KOI = r.LI + 1;
    r.TTI = r.LI + 40;
    r.KI = r.LI + 20;
    r.SI = r.LI + 2;
    r.CAPE = 100.0f * static_cast<float>(i);
    return r;
}

// The sample as the humidity handler builds it: the computed indices, or none (missing).
Stability_Sample Sample_At(int i, bool computed = true) {
    const Stability_Indices r = Indices_At(i);
    Stability_Sample s;
    s.Time = T0 + 10 * i;
    s.Flags = static_cast<std::uint8_t>(i % 2);
    s.CS_Time = s.Time + 1;
    s.CS_Flags = static_cast<std::uint8_t>(i % 4);
    s.Values = sta::Values_Of(computed ? &r : nullptr);
    return s;
}

struct STA_File {
    std::string Bytes;
    std::int32_t Code() const { return ReadAt<std::int32_t>(Bytes, 0); }
    std::int32_t Count() const { return ReadAt<std::int32_t>(Bytes, 4); }
    float Min() const { return ReadAt<float>(Bytes, 8); }
    float Max() const { return ReadAt<float>(Bytes, 12); }
    std::int32_t Enabled(int i) const {
        return ReadAt<std::int32_t>(Bytes, 16 + 4 * static_cast<std::size_t>(i));
    }
    std::int32_t Time(int r) const { return ReadAt<std::int32_t>(Bytes, Header + Record * r); }
    std::uint8_t Flags(int r) const { return ReadAt<std::uint8_t>(Bytes, Header + Record * r + 4); }
    float Value(int r, int i) const { return ReadAt<float>(Bytes, Header + Record * r + 5 + 4 * i); }
};

STA_File Read(const std::string& path) {
    return {testsupport::ReadFileBytes(path)};
}

class StabilityRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::Remove_Product_Files({".STA", ".TMP"});
        Form1->ProductActive[TMP_STA] = 1;
        ContFileGeneration->CSEnabled = 0;
        STAWin.New_File_Period();
        STAWin.LastIndex = -1;
        STAWin.reset_file_counters();
    }
    void TearDown() override {
        STAWin.Stop_Display(10000);
        acquisition::Store_Temporary_Files();
        Form1->ProductActive[TMP_STA] = 0;
        ContFileGeneration->CSEnabled = 0;
        ContFileGeneration->FileOverwrite = 1;
        STAWin.LastIndex = -1;
        STAWin.reset_file_counters();
    }
    static std::string Final(const std::string& stem) { return Form1->DataDir + stem + ".STA"; }
};

}  // namespace

// The tenth buffered sample fills the batch, which goes to STA.TMP at once; a new period closes the file
// under its final name with every sample once, and the end of the measurement appends the batch
// still buffered before it renames. A sample without computed indices is stored as missing (NaN),
// not with the values of the one before it.
TEST_F(StabilityRoadTest, FilePeriodsHoldEverySampleOnceAndMissingIndicesStayMissing) {
    STAWin.Next_File_Period(Final("ROADSTA_1"));
    for (int i = 0; i < 9; ++i) STAWin.Store_Sample(Sample_At(i, i != 4));
    EXPECT_FALSE(fs::exists(Form1->TempDir + "STA.TMP"));
    STAWin.Store_Sample(Sample_At(9));
    ASSERT_TRUE(fs::exists(Form1->TempDir + "STA.TMP"));
    EXPECT_EQ(Read(Form1->TempDir + "STA.TMP").Count(), 10);
    STAWin.Store_Sample(Sample_At(10));
    EXPECT_EQ(STAWin.LastIndex, 10);
    EXPECT_EQ(STAWin.PeriodIndex, 10);

    STAWin.Next_File_Period(Final("ROADSTA_2"));
    const STA_File first = Read(Final("ROADSTA_1"));
    EXPECT_EQ(first.Code(), 454532);
    ASSERT_EQ(first.Count(), 11);
    EXPECT_EQ(static_cast<std::int64_t>(first.Bytes.size()), Header + 11 * Record);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(first.Enabled(i), 1);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(first.Time(r), T0 + 10 * r);
        EXPECT_EQ(first.Flags(r), r % 2);
    }
    // Order LI, KOI, TTI, KI, SI, CAPE.
    EXPECT_FLOAT_EQ(first.Value(3, 0), Indices_At(3).LI);
    EXPECT_FLOAT_EQ(first.Value(3, 2), Indices_At(3).TTI);
    EXPECT_FLOAT_EQ(first.Value(3, 3), Indices_At(3).KI);
    EXPECT_FLOAT_EQ(first.Value(3, 5), Indices_At(3).CAPE);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(std::isnan(first.Value(4, i))) << i;
    EXPECT_EQ(STAWin.PeriodIndex, -1);
    EXPECT_EQ(STAWin.LastIndex, 10);  // the chart keeps its series across periods

    STAWin.Store_Sample(Sample_At(11));
    STAWin.Store_Sample(Sample_At(12));
    acquisition::Store_Temporary_Files();
    const STA_File second = Read(Final("ROADSTA_2"));
    ASSERT_EQ(second.Count(), 2);
    EXPECT_EQ(static_cast<std::int64_t>(second.Bytes.size()), Header + 2 * Record);
    EXPECT_EQ(second.Time(1), T0 + 120);
    EXPECT_TRUE(FilesWith(Form1->TempDir, ".TMP").empty());
}

// While the running measurement does not make the stability product, nothing is stored.
TEST_F(StabilityRoadTest, AnInactiveProductStoresNothing) {
    Form1->ProductActive[TMP_STA] = 0;
    STAWin.Next_File_Period(Final("ROADSTA_OFF"));
    STAWin.Store_Sample(Sample_At(0));
    EXPECT_EQ(STAWin.LastIndex, -1);
    EXPECT_EQ(STAWin.TmpIndexSTA, -1);
    acquisition::Store_Temporary_Files();
    EXPECT_TRUE(FilesWith(Form1->DataDir, ".STA").empty());
}

// CS.STA: the humidity sample's times and flags, a header range over LI .. SI only (neither CAPE
// nor a missing value enters it), the fixed name with "File Overwrite" and the dated name
// without; an interval with more than 200 samples keeps the first 200.
TEST_F(StabilityRoadTest, CurrentSampleFile) {
    ContFileGeneration->CSEnabled = 1;
    HPCWin.CSEnabled = 1;
    ContFileGeneration->FileOverwrite = 1;
    STAWin.Next_File_Period(Final("ROADSTA_CS"));
    Stability_Sample one = Sample_At(6);
    one.Values[sta::CAPE] = 2500.0f;
    STAWin.Store_Sample(one);
    STAWin.Store_Sample(Sample_At(9, false));
    STAWin.CS_Interval_End("CS_260314_120500.STA");
    const STA_File fixed = Read(Form1->CSDir + "CS.STA");
    ASSERT_EQ(fixed.Count(), 2);
    EXPECT_EQ(static_cast<std::int64_t>(fixed.Bytes.size()), Header + 2 * Record);
    EXPECT_FLOAT_EQ(fixed.Min(), Indices_At(6).LI);
    EXPECT_FLOAT_EQ(fixed.Max(), Indices_At(6).TTI);
    EXPECT_EQ(fixed.Time(0), one.CS_Time);
    EXPECT_EQ(fixed.Flags(1), Sample_At(9).CS_Flags);
    EXPECT_FLOAT_EQ(fixed.Value(0, 5), 2500.0f);
    EXPECT_TRUE(std::isnan(fixed.Value(1, 0)));
    EXPECT_EQ(STAWin.CSCount, 0);

    ContFileGeneration->FileOverwrite = 0;
    for (int i = 0; i < 205; ++i) STAWin.Store_Sample(Sample_At(i % 20));
    EXPECT_EQ(STAWin.CSCount, 200);
    STAWin.CS_Interval_End("CS_260314_121500.STA");
    const STA_File dated = Read(Form1->CSDir + "CS_260314_121500.STA");
    EXPECT_EQ(dated.Count(), 200);
    EXPECT_EQ(static_cast<std::int64_t>(dated.Bytes.size()), Header + 200 * Record);

    // Nothing collected, nothing written.
    STAWin.CS_Interval_End("CS_260314_122500.STA");
    EXPECT_FALSE(fs::exists(Form1->CSDir + "CS_260314_122500.STA"));
    for (const std::string& path : FilesWith(Form1->CSDir, ".STA")) fs::remove(path);
    HPCWin.CSEnabled = 1;
}

// The display thread shows each sample the producer stores and announces: the read-outs follow
// the newest sample, a missing index reads as dashes, and the span list is enabled.
TEST_F(StabilityRoadTest, TheDisplayThreadShowsEachAnnouncedSample) {
    TForm1& f = *Form1;
    f.STACB.SetEnabled(false);
    STAWin.Start_Display();
    STAWin.Next_File_Period(Final("ROADSTA_SHOW"));
    for (int i = 0; i < 3; ++i) {
        const std::int32_t before = STAWin.DispThread->Steps_Run;
        STAWin.Store_Sample(Sample_At(i, i != 2));
        STAWin.Sample_Shown();
        ASSERT_TRUE(linktest::PumpUntil([before] { return STAWin.DispThread->Steps_Run > before; }));
        testsupport::Pump(1);
    }
    EXPECT_TRUE(f.STACB.Enabled());
    EXPECT_EQ(f.STASamp.Caption(), "3");
    EXPECT_EQ(f.LI.Caption(), "  --- K");
    EXPECT_EQ(f.CAPE.Caption(), " --- J/kg");
    EXPECT_EQ(f.STADate.Caption(), "14-03-2026");
    EXPECT_EQ(f.STA_Time.Caption().substr(0, 8), "12:03:37");

    const std::int32_t before = STAWin.DispThread->Steps_Run;
    STAWin.Store_Sample(Sample_At(3));
    STAWin.Sample_Shown();
    ASSERT_TRUE(linktest::PumpUntil([before] { return STAWin.DispThread->Steps_Run > before; }));
    testsupport::Pump(1);
    EXPECT_EQ(f.LI.Caption(), " -0.5 K");
    EXPECT_EQ(f.KOI.Caption(), "  0.5 K");
    EXPECT_EQ(f.CAPE.Caption(), " 300 J/kg");
}

// The product side alone: with no display behind the events the samples are kept in STA.TMP and
// the ring, each wake hands its geometry and then its sample to the display, the chart's read-outs
// stay as they were, and the span choice is asked for as an event instead of being enabled.
TEST_F(StabilityRoadTest, TheThreadHandsItsStepsToTheDisplayAndTheSpanChoiceIsAsked) {
    TForm1& f = *Form1;
    f.STACB.SetEnabled(false);
    f.STASamp.SetCaption("untouched");
    // No request or wake left over from an earlier test.
    STAWin.DispFlags = 0;
    STAWin.hStartDispSTA.Reset();
    STAWin.Start_Display();
    testsupport::Recording_Instrument_Events events;
    std::mutex lock;
    std::vector<Sample_Step> steps;
    events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                            std::uint8_t) {
        if (product != Product::STA) return;  // another object's thread left running
        EXPECT_EQ(thread, STAWin.DispThread);
        std::lock_guard<std::mutex> hold(lock);
        steps.push_back(step);
    };
    STAWin.Next_File_Period(Final("ROADSTA_HEADLESS"));
    for (int i = 0; i < 10; ++i) STAWin.Store_Sample(Sample_At(i));
    const std::int32_t before = STAWin.DispThread->Steps_Run;
    STAWin.Sample_Shown();
    ASSERT_TRUE(linktest::PumpUntil([before] { return STAWin.DispThread->Steps_Run > before; }));

    EXPECT_EQ(Read(f.TempDir + "STA.TMP").Count(), 10);
    EXPECT_EQ(STAWin.LastIndex, 9);
    {
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_EQ(steps, (std::vector<Sample_Step>{Sample_Step::Geometry, Sample_Step::Sample}));
    }
    EXPECT_EQ(f.STASamp.Caption(), "untouched");
    EXPECT_FALSE(f.STACB.Enabled());
    std::lock_guard<std::mutex> hold(events->Lock);
    ASSERT_EQ(events->Controls.size(), 1u);
    EXPECT_EQ(events->Controls[0].Which, Instrument_Control::Stability_Choice);
    EXPECT_TRUE(events->Controls[0].Enabled);
}
