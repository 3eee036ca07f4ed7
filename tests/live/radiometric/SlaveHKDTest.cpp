// The slave radiometer's live housekeeping: samples written into SlaveHKDWin as the slave's
// package parser writes them, handed over by the slave's level-2 step to the display thread
// TDispSLHKD, stored in SLHKD.TMP in batches and given their dated ".SL.HKD" name at each new-file
// marker of the master and at the measurement's end; the thread's gate, and the colours of the
// flag panels of the "Housekeeping Data (Slave)" window.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "files/DataFileFrame.h"
#include "files/TemporaryFiles.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/radiometric/HKDChart.h"
#include "live/radiometric/HKDCharts.h"
#include "live/radiometric/TSLHKDWin.h"
#include "platform/Snapshot.h"
#include "products/radiometric/SLHKDWindow.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"
#include "viewers/sensors/THKDColor.h"

namespace {

using linktest::PumpUntil;
using namespace plat::colors;

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00
constexpr std::int32_t Columns = 0x2F;  // GPS, temperatures, stabilities, flash, status

// The values of sample k, easy to find in a file.
struct Sample {
    std::int32_t Time;
    float Lon, Lat, T[4], S[2];
    std::int32_t Flash, Status;
};
Sample Sample_At(int k) {
    const float f = 0.25f * static_cast<float>(k);
    return {T0 + k,
            7.0f + 0.004f * f,
            50.0f + 0.004f * f,
            {290.0f + f, 291.0f + f, 300.0f + f, 301.0f + f},
            {0.01f, 0.02f},
            1000000 - k,
            0x11FF00FF ^ k};
}

bool Gate_Open() {
    return SlaveHKDWin.hSyncDispHKD.Wait(0) == plat::WaitResult::Signaled;
}

// What the slave's package parser leaves in SlaveHKDWin for the sample.
void Parse(const Sample& s, std::int32_t columns) {
    SLHKDWindow& w = SlaveHKDWin;
    w.Sample_Time = s.Time;
    w.Alarm_Flags = 0;
    w.Column_Mask = columns;
    w.HK_Longitude = s.Lon;
    w.HK_Latitude = s.Lat;
    w.HK_Target1_Temp = s.T[0];
    w.HK_Target2_Temp = s.T[1];
    w.HK_Rec1_Temp = s.T[2];
    w.HK_Rec2_Temp = s.T[3];
    w.HK_Rec1_Stability = s.S[0];
    w.HK_Rec2_Stability = s.S[1];
    w.HK_Flash = s.Flash;
    w.HK_Status_Flags = s.Status;
}

// The HKD records of samples [from, to) as the file holds them (the slave's flag byte is 0).
std::string Records(int from, int to) {
    testsupport::Bytes b;
    for (int k = from; k < to; ++k) {
        const Sample s = Sample_At(k);
        b.i32(s.Time).u8(0).f32(s.Lon).f32(s.Lat);
        for (float t : s.T) b.f32(t);
        b.f32(s.S[0]).f32(s.S[1]).i32(s.Flash).i32(s.Status);
    }
    return b.data;
}

std::string HKD_File(int from, int to) {
    testsupport::Bytes b;
    b.i32(FileCode::HKD).i32(to - from).i32(RAD.Time_Reference).i32(Columns);
    return b.data + Records(from, to);
}

class SlaveHKDTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        testsupport::EnsureProgramWindows();
        // Started as the slave's acquisition start does.
        if (!SlaveHKDWin.DispThread) {
            auto* thread = new TDispSLHKD(true);
            thread->SetFreeOnTerminate(true);
            SlaveHKDWin.DispThread = thread;
            thread->Start();
        }
    }
    void SetUp() override {
        testsupport::Remove_Product_Files({".TMP", ".HKD"});
        RAD.Meas_File_Stamp = "SLV";
        RAD.Time_Reference = 1;
        RAD.Radiometer_Type[1] = 3;
        RAD.Set_Radiometer_Type(1);
        Form1->AutoViewerActive = 0;
        Form1->ProductActive[TMP_SLHKD] = 1;
        // The slave reports the second ambient target whose temperature its samples carry.
        RAD.Second_Target[1] = 1;
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
        RAD.Second_Target[1] = 0;
    }
    // One slave package with housekeeping, through the slave's level-2 step, stored and drawn.
    void Hand_Over(int k, bool newFile = false, std::int32_t columns = Columns) {
        const std::int32_t before = SlaveHKDWin.DispThread->Steps_Run;
        Parse(Sample_At(k), columns);
        if (newFile) {
            RAD.New_File_Flags |= hkd::Live_Product_Bits;
            RAD.New_Meas_Flags |= hkd::Live_Product_Bits;
        }
        RAD.Sample_Contents[1] |= hkd::Slave_Product_Bit;
        level2_.Process_HKD();
        ASSERT_TRUE(PumpUntil([before] { return SlaveHKDWin.DispThread->Steps_Run > before; }));
        ASSERT_TRUE(PumpUntil([] { return Gate_Open(); }));
    }
    static std::string Final_Name(int k) {
        return Form1->DataDir + Dated_Period_Name("SLV", Sample_At(k).Time) + ".SL.HKD";
    }
    TLevel2Process level2_{true, 1};
};

TEST_F(SlaveHKDTest, TwoFilePeriodsHoldEverySampleByteForByteUnderTheirDatedNames) {
    Hand_Over(0, true);
    for (int k = 1; k < 45; ++k) Hand_Over(k);
    EXPECT_TRUE(SLHKDWin->TempsCB.Enabled()) << "enabled from the seventh sample of a history";
    EXPECT_EQ(testsupport::FilesWith(Form1->DataDir, ".HKD").size(), 0u) << "no period has ended";
    // The 31st sample pushed the first 30 into the growing file.
    EXPECT_EQ(testsupport::ReadFileBytes(Form1->TempDir + "SLHKD.TMP"), HKD_File(0, 30));

    // The master's new-file marker ends the first period with the sample that carries it.
    Hand_Over(45, true);
    EXPECT_EQ(testsupport::ReadFileBytes(Final_Name(0)), HKD_File(0, 45));
    EXPECT_EQ(SlaveHKDWin.HistCount, 0) << "the display starts a new history with the marker";
    for (int k = 46; k < 80; ++k) Hand_Over(k);

    // The measurement's end closes the second.
    acquisition::Store_Temporary_Files();
    EXPECT_EQ(testsupport::ReadFileBytes(Final_Name(45)), HKD_File(45, 80));
    EXPECT_EQ(testsupport::FilesWith(Form1->DataDir, ".HKD").size(), 2u);
    EXPECT_EQ(SLHKDWin->Samp.Caption(), " 35");
}

// The product side alone: with no display behind the events the thread keeps every sample in its
// file, hands each one's steps on in order (before it is kept, then kept), and makes no window.
TEST_F(SlaveHKDTest, TheThreadKeepsTheSamplesAndHandsItsStepsToTheDisplay) {
    if (SLHKDWin.Created()) {
        SLHKDWin.Forget();
        SLHKDWin.Arm();
    }
    testsupport::Recording_Instrument_Events events;
    std::mutex lock;
    std::vector<std::pair<Sample_Step, std::uint8_t>> steps;
    events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                            std::uint8_t requests) {
        if (product != Product::Slave_HKD) return;  // another object's thread left running
        EXPECT_EQ(thread, SlaveHKDWin.DispThread);
        std::lock_guard<std::mutex> hold(lock);
        steps.emplace_back(step, requests);
    };
    Hand_Over(0, true);
    Hand_Over(1);
    acquisition::Store_Temporary_Files();
    EXPECT_EQ(testsupport::ReadFileBytes(Final_Name(0)), HKD_File(0, 2));
    EXPECT_FALSE(SLHKDWin.Created());
    std::lock_guard<std::mutex> hold(lock);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].first, Sample_Step::Before_Store);
    EXPECT_EQ(steps[1].first, Sample_Step::Sample);
    EXPECT_EQ(steps[0].second, steps[1].second) << "both steps see the requests the sample came with";
    EXPECT_NE(steps[0].second & hkd::Take_New_File, 0) << "the first sample opened the period";
    EXPECT_EQ(steps[2].first, Sample_Step::Before_Store);
    EXPECT_EQ(steps[3].first, Sample_Step::Sample);
}

TEST_F(SlaveHKDTest, AReplayKeepsTheReplayedBaseNameWithoutTimeText) {
    Form1->AutoViewerActive = 1;
    Hand_Over(0, true);
    Hand_Over(1);
    acquisition::Store_Temporary_Files();
    Form1->AutoViewerActive = 0;
    EXPECT_EQ(testsupport::ReadFileBytes(Form1->DataDir + "SLV.SL.HKD"), HKD_File(0, 2));
}

// While the display thread is inside a new-sample step, the gate stays closed and the next
// package's hand-over waits for it: the sample being stored is never overwritten.
TEST_F(SlaveHKDTest, TheNextHandOverWaitsAtTheGateUntilTheSampleIsStored) {
    Hand_Over(0, true);
    const std::int32_t before = SlaveHKDWin.DispThread->Steps_Run;
    Parse(Sample_At(1), Columns);
    RAD.Sample_Contents[1] |= hkd::Slave_Product_Bit;
    level2_.Process_HKD();  // the thread now waits for the main thread, which is not pumped
    std::atomic<bool> second{false};
    std::thread producer([this, &second] {
        RAD.Sample_Contents[1] |= hkd::Slave_Product_Bit;
        level2_.Process_HKD();
        second = true;
    });
    // The step is stuck in its drawing call: the gate is closed and the second hand-over has
    // not taken the parser's values (which still are sample 1's).
    EXPECT_NE(SlaveHKDWin.hSyncDispHKD.Wait(50), plat::WaitResult::Signaled);
    EXPECT_FALSE(second);
    EXPECT_EQ(SlaveHKDWin.Delivered.Time, T0 + 1);
    ASSERT_TRUE(PumpUntil([&second, before] {
        return second && SlaveHKDWin.DispThread->Steps_Run >= before + 2 && Gate_Open();
    }));
    producer.join();
    EXPECT_EQ(SlaveHKDWin.HistCount, 2);
    EXPECT_EQ(SlaveHKDWin.TimeHist[1], T0 + 1);
}

// The time-range choice: the window ends a tenth of the span after the newest sample and starts
// no earlier than the oldest sample the history still holds.
TEST(SlaveHKDTimeRange, TheWindowStartsNoEarlierThanTheOldestSampleHeld) {
    auto store = std::make_unique<Housekeeping_Store>(TMP_SLHKD, ".SL.HKD");
    Housekeeping_Store& w = *store;
    HKD_Chart view(w, 1000, 250.0f, 320.0f, 0.03f);
    w.HistCount = 0;
    EXPECT_FALSE(view.Set_Span(1000)) << "one sample gives nothing to choose";
    // 60,000 samples one second apart: indexes 10,000 .. 59,999 are still held.
    for (std::int32_t i = 10000; i < 60000; ++i)
        w.TimeHist[static_cast<std::size_t>(i % hkd::History_Size)] = T0 + i;
    w.HistCount = 59999;
    w.Current.Time = T0 + 59999;
    ASSERT_TRUE(view.Set_Span(100000));
    EXPECT_EQ(view.WinStart, T0 + 10000);
    EXPECT_EQ(view.WinEnd, T0 + 110000);
    ASSERT_TRUE(view.Set_Span(1000));
    EXPECT_EQ(view.WinEnd, T0 + 59999 + 100);
    EXPECT_EQ(view.WinStart, T0 + 59999 + 100 - 1000);
    EXPECT_FALSE(view.Set_Span(0));
}

TEST(SlaveHKDFlagColours, StatusAndQualityCodesGiveTheLegendsColours) {
    using hkd_charts::Flag_Colour;
    struct Case {
        int Kind, Bit;
        std::int32_t Word;
        bool Always_Good;
        plat::Color Expected;
    };
    const Case cases[] = {
        {1, 3, 0x08, false, Green},
        {1, 3, 0x00, false, Red},  // receiver channel
        {0, 16, 0x10000, false, Aqua},
        {0, 16, 0, false, Gray},  // rain flag
        {4, 24, 0x01000000, false, Green},
        {4, 24, 0x02000000, false, Red},  // stability 1, 2
        {4, 24, 0, false, Yellow},
        {2, 28, 0x10000000, false, Red},  // 0; power failure
        {2, 29, 0x20000000, true, Green},
        {3, 8, 0x200, false, Yellow},  // model 4; quality 2
        {3, 4, 0x10, false, Green},
        {3, 4, 0x30, false, Red},  // quality 1, 3
        {3, 0, 0, false, Gray},
        {3, 40, 0x7FFFFFFF, false, Gray},  // 0; past the word
    };
    for (const Case& c : cases)
        EXPECT_EQ(Flag_Colour(c.Kind, c.Bit, c.Word, c.Always_Good), c.Expected) << c.Kind << "/" << c.Bit;
}

// The window's panels for a slave without receiver 2: its rows stay empty, the other rows keep
// their places.
TEST_F(SlaveHKDTest, TheFlagPanelsDrawTheSlavesRowsInTheirColours) {
    RAD.Rec1_Present[1] = 1;
    RAD.Rec1_Channels[1] = 7;
    RAD.Rec2_Present[1] = 0;
    // With the quality group (which no producer fills yet).
    Hand_Over(0, true, Columns | 0x10);
    Hand_Over(100, false, Columns | 0x10);
    Hand_Over(200, false, Columns | 0x10);
    plat::Canvas& digital = SLHKDWin->DigFlagsHidden.Canvas();
    const int x = digital.Width() * 150 / 1000;  // inside the span of the third sample (1000 s window)
    const std::int32_t status = Sample_At(200).Status;
    const auto channel = [status](int b) { return (status >> b) & 1 ? Green : Red; };
    EXPECT_EQ(digital.Pixel(x, 14), channel(0));
    EXPECT_EQ(digital.Pixel(x, 14 + 3 * 5), channel(5));
    EXPECT_EQ(digital.Pixel(x, 40), White) << "no receiver 2";
    EXPECT_EQ(digital.Pixel(x, 175), White) << "no receiver 2 stability";
    EXPECT_EQ(digital.Pixel(x, 67), (status & 0x10000) ? Aqua : Gray);
    EXPECT_EQ(digital.Pixel(x, 163), Green) << "receiver 1 stability code 1";
    plat::Canvas& quality = SLHKDWin->QualityHidden.Canvas();
    EXPECT_EQ(quality.Pixel(x, 18 + 24 * 2), Gray) << "no quality word from the slave: not evaluated";
    RAD.Rec2_Present[1] = 1;
}

// A start makes no slave window, nor does a package without housekeeping; the slave's first
// sample makes it (on the main thread, the display thread waiting) and it shows that sample.
TEST_F(SlaveHKDTest, TheWindowIsMadeByTheSlavesFirstSample) {
    // As after a start that made no slave window: one an earlier test made stays with the
    // application (which ends it) and is no longer the variable's. (A fresh start of every
    // window would leave the other displays' threads with the old windows' charts.)
    if (SLHKDWin.Created()) {
        SLHKDWin.Forget();
        SLHKDWin.Arm();
    }
    ASSERT_FALSE(SLHKDWin.Created());
    RAD.Slave_Connected = 1;
    Form1->Reset_Measurement_Controls();  // closes the slave's window, if there is one
    RAD.Slave_Connected = 0;
    EXPECT_FALSE(SLHKDWin.Created());
    Hand_Over(0, true);
    ASSERT_TRUE(SLHKDWin.Created());
    EXPECT_FALSE(SLHKDWin->Visible());
    EXPECT_EQ(SLHKDWin->Samp.Caption(), " 1");
    EXPECT_EQ(SLHKDWin->TimeDate.Caption(), "31|01|2025 -- 08:00:00 (U)");
}

// The window as the operator sees it after 300 samples of a slave with two receivers: both
// charts, the flag rows of its configuration, and the read-outs of the newest sample.
TEST_F(SlaveHKDTest, TheWindowWithDataMatchesItsReference) {
    RAD.Rec1_Present[1] = RAD.Rec2_Present[1] = 1;
    RAD.Rec1_Channels[1] = RAD.Rec2_Channels[1] = 7;
    RAD.Second_Target[1] = 1;
    RAD.NoiseCal_Rec1[1] = 1;
    RAD.Product_LWP[1] = RAD.Product_IWV[1] = RAD.Product_HPC[1] = RAD.Product_TPC[1] = 1;
    SLHKDWin->Show();
    Hand_Over(0, true, Columns | 0x10);
    for (int k = 1; k < 300; ++k) Hand_Over(k, false, Columns | 0x10);
    EXPECT_EQ(SLHKDWin->Samp.Caption(), " 300");
    EXPECT_EQ(SLHKDWin->Stab2.Caption(), " 0.020 K");
    EXPECT_EQ(SLHKDWin->Rec2.Caption(), " 375.8 K");
    EXPECT_EQ(SLHKDWin->TimeDate.Caption(), "31|01|2025 -- 08:04:59 (U)");
    EXPECT_EQ(SLHKDWin->Latitude.Caption(),
              " 50\xC2\xB0"
              "17'56\" N");
    testsupport::Pump(100);
    plat::Bitmap window;
    ASSERT_TRUE(plat::GrabToBitmap(*SLHKDWin, window));
    livetest::Expect_Matches_Reference(window, "SlaveHousekeepingWindow.png");
    SLHKDWin->Button1.Click();
    EXPECT_TRUE(HKDColor->Visible()) << "\"Color Legend\" shows the colour legend";
    HKDColor->Close();
    SLHKDWin->Button2.Click();
    EXPECT_FALSE(SLHKDWin->Visible());
    RAD.Second_Target[1] = RAD.NoiseCal_Rec1[1] = 0;
}

}  // namespace
