// The "BTs" page's display thread hands a sample to the main thread: a sample that keeps the time
// window and every panel's scale is shown and drawn in one main-thread call, so that it wakes the
// main thread once for the show and the drawing; the samples around it still come out as before.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "link/Radiometer.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/BRTPanels.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/TDispBRT.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using linktest::PumpUntil;

constexpr int N = 14;
constexpr std::int32_t T0 = 9203 * 86400 + 12 * 3600;

float TB(int c, int i) {
    return 247.0f + static_cast<float>(c) + 0.25f * static_cast<float>(i % 2);
}

// Waits, without running the main thread's handed-over work, until done holds (up to 10 s).
bool WaitWithoutPumping(const std::function<bool()>& done) {
    for (int i = 0; i < 10000 && !done(); ++i) plat::Sleep(1);
    return done();
}

class BRTSampleHandOver : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Form1->Layout_Panels(1276, 956);
        saved_ = RAD.BRT_Channel_Count;
        RAD.BRT_Channel_Count = N;
        RAD.SPC_Channel_Count = 0;
        RAD.Spectrum_Active = 0;
        RAD.Meas_File_Stamp = "HANDBRT";
        BRTWin.HistCount = -1;
        own_display_ = BRTWin.DispBRT == nullptr;
        BRTWin.Start_Display();
    }
    void TearDown() override {
        if (own_display_) BRTWin.Stop_Display(10000);
        // The samples of these tests are shown only: none of them reaches a file of a later test.
        {
            plat::Lock lock(BRTWin.Period_Lock);
            BRTWin.FileSamples = BRTWin.TmpCount = BRTWin.SpcTmpCount = BRTWin.AlnTmpCount = -1;
            BRTWin.File_Name_Set = 0;
            BRTWin.CS_Count = 0;
            BRTWin.CS_Next_Time = 0;
        }
        BRTWin.HistCount = -1;
        BRTWin.SampleCount = 0;
        RAD.BRT_Channel_Count = saved_;
    }

    static void Write_Sample(int i, float angleCode) {
        for (int c = 0; c < N; ++c) RAD.Avg_TB[c] = TB(c, i);
        RAD.Avg_TB[N] = angleCode;
        BRTWin.RainFlag = 0;
        BRTWin.SampleTime = T0 + 60 * i;
        if (i == 0) BRTWin.Sample_Requests |= BRTWindow::Take_Restart;
    }

    // The level-2 side of the hand-over, with the main loop turning as in the program.
    static void Hand_Over(int i) {
        ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
        Write_Sample(i, 90.0f);
        const std::int32_t before = BRTWin.DispBRT->Steps_Run;
        live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
        ASSERT_TRUE(PumpUntil([before] { return BRTWin.DispBRT->Steps_Run > before; }));
    }

    // Hands over sample i (after the first four) a second after the one before, so that it keeps
    // the window however wide the earlier tests left it, and every scale; waits until the display
    // thread has left its drawing to the main thread (which has not run it yet).
    static void Hand_Over_Unpumped(int i) {
        ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
        Write_Sample(i, 90.0f);
        BRTWin.SampleTime = T0 + 60 * 3 + (i - 3);
        ASSERT_LT(BRTWin.SampleTime, BRTChart.WinEnd);
        live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
        ASSERT_TRUE(WaitWithoutPumping([] { return !BRTChart.Sample_Shown.load(); }));
    }

    int saved_ = 0;
    bool own_display_ = false;
};

// The sample's show step adds its new elevation to the angle filter; the geometry step sets the
// chart width the test spoiled. A probe that keeps itself queued on the main thread runs right
// after every main-thread call of the display thread, before the thread can ask for the next one:
// the first call it sees read the geometry, showed the sample and drew it (the time read-out shows
// the sample), so the sample took one call.
TEST_F(BRTSampleHandOver, ASampleThatKeepsWindowAndScalesTakesOneMainThreadCall) {
    TForm1& f = *Form1;
    // Two values alternate per channel: after the first samples every panel's range holds both.
    for (int i = 0; i < 6; ++i) Hand_Over(i);
    ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
    const int next = 6;
    Write_Sample(next, 60.0f);  // a new elevation, in range, within the window
    ASSERT_GT(BRTWin.HistCount, 0);
    ASSERT_LT(BRTWin.SampleTime, BRTChart.WinEnd);
    for (int c = 0; c < N; ++c) {
        ASSERT_GT(TB(c, next), BRTChart.PanelMin[static_cast<std::size_t>(c)]) << c;
        ASSERT_LT(TB(c, next), BRTChart.PanelMax[static_cast<std::size_t>(c)]) << c;
    }
    BRT_Chart& display = BRTChart;
    const std::int32_t width = display.ChartWidth;
    ASSERT_GT(width, 0);
    display.ChartWidth = -1;  // the thread waits for its wake: nothing reads it now
    const std::size_t angles = f.AngCB.Items().size();
    const std::string shownTime = f.Time.Caption();
    bool called = false, geometry = false, shown = false, drawn = false;
    std::function<void()> probe = [&] {
        geometry = display.ChartWidth == width;
        shown = f.AngCB.Items().size() > angles;
        drawn = f.Time.Caption() != shownTime;
        called = geometry || shown || drawn;
        if (!called) plat::MainThread::Post(probe);
    };
    plat::MainThread::Post(probe);
    const std::int32_t before = BRTWin.DispBRT->Steps_Run;
    live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_TRUE(geometry);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(drawn);
    ASSERT_TRUE(PumpUntil([before] { return BRTWin.DispBRT->Steps_Run > before; }));
    EXPECT_EQ(BRTWin.HistCount, next);
    EXPECT_NE(f.Time.Caption(), shownTime);
}

// A sample that steps out of a panel's range still has that panel redrawn whole (on the display
// thread), and the samples after it are stored and shown: the history and the read-outs follow.
TEST_F(BRTSampleHandOver, RescalingAndSegmentSamplesFollowEachOther) {
    TForm1& f = *Form1;
    for (int i = 0; i < 4; ++i) Hand_Over(i);
    ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
    Write_Sample(4, 90.0f);
    RAD.Avg_TB[0] = BRTChart.PanelMax[0] + 20.0f;  // out of the first panel's range
    std::int32_t before = BRTWin.DispBRT->Steps_Run;
    live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
    ASSERT_TRUE(PumpUntil([before] { return BRTWin.DispBRT->Steps_Run > before; }));
    EXPECT_EQ(BRTChart.Rescale[0], 1);
    const std::string afterRescale = f.Time.Caption();
    Hand_Over(5);
    EXPECT_EQ(BRTWin.HistCount, 5);
    EXPECT_NE(f.Time.Caption(), afterRescale);
    EXPECT_EQ(f.Samp.Caption(), std::to_string(BRTWin.FileSamples + 1));
}

// A wake without a sample still reads the geometry before its step: a redraw of the charts
// after the page changed its size draws with the chart width the page has then.
TEST_F(BRTSampleHandOver, AWakeWithoutASampleReadsTheGeometryFirst) {
    for (int i = 0; i < 3; ++i) Hand_Over(i);
    ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
    BRT_Chart& display = BRTChart;
    const std::int32_t width = display.ChartWidth;
    ASSERT_GT(width, 0);
    display.ChartWidth = -1;  // the thread waits for its wake: nothing reads it now
    live::Post_Request(BRTWin.DispFlags, brt::Request_Redraw, BRTWin.hStartDispBRT);
    EXPECT_TRUE(PumpUntil([&] { return display.ChartWidth == width; }, 10000));
    EXPECT_EQ(BRTWin.HistCount, 2);
}

// The display thread does not wait for the main thread to draw a sample that only adds its
// segments; the idle gate stays closed until the drawing has run, so that the level-2 thread
// cannot write the next sample over the one the main thread is still to draw, and the step is
// counted only then.
TEST_F(BRTSampleHandOver, TheGateOpensOnlyOnceTheMainThreadHasDrawnTheSample) {
    TForm1& f = *Form1;
    for (int i = 0; i < 4; ++i) Hand_Over(i);
    const std::int32_t before = BRTWin.DispBRT->Steps_Run;
    const std::string shownTime = f.Time.Caption();
    Hand_Over_Unpumped(4);
    EXPECT_EQ(BRTWin.HistCount, 4);  // stored on the display thread
    plat::Sleep(20);
    EXPECT_FALSE(BRTWin.hSyncDispBRT.IsSet());
    EXPECT_EQ(BRTWin.DispBRT->Steps_Run, before);
    EXPECT_EQ(f.Time.Caption(), shownTime);
    ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
    EXPECT_TRUE(BRTChart.Sample_Shown.load());
    EXPECT_EQ(BRTWin.DispBRT->Steps_Run, before + 1);
    EXPECT_NE(f.Time.Caption(), shownTime);
    // A redraw asked for right after waits for that drawing, and the next sample for the redraw.
    Hand_Over_Unpumped(5);
    live::Post_Request(BRTWin.DispFlags, brt::Request_Redraw, BRTWin.hStartDispBRT);
    const std::int32_t redrawn = BRTWin.DispBRT->Steps_Run + 1;
    ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
    Write_Sample(6, 90.0f);
    BRTWin.SampleTime = T0 + 60 * 3 + 3;
    live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
    ASSERT_TRUE(PumpUntil([redrawn] { return BRTWin.DispBRT->Steps_Run > redrawn; }));
    EXPECT_EQ(BRTWin.HistCount, 6);
    EXPECT_EQ((BRTWin.DispFlags & brt::Request_Redraw), 0);
}

// The drawing left to the main thread refers to the display thread, which frees itself when it
// ends: asked to end meanwhile, the thread stays until that drawing has run.
TEST_F(BRTSampleHandOver, AThreadAskedToEndWaitsForTheDrawingItLeftToTheMainThread) {
    TForm1& f = *Form1;
    for (int i = 0; i < 4; ++i) Hand_Over(i);
    const std::string shownTime = f.Time.Caption();
    Hand_Over_Unpumped(4);
    TDispBRT* thread = BRTWin.DispBRT;
    const std::uint64_t serial = thread->Serial();
    thread->Terminate();
    plat::Sleep(20);
    EXPECT_TRUE(plat::ThreadRegistry::Running(serial));
    ASSERT_TRUE(PumpUntil([serial] { return !plat::ThreadRegistry::Running(serial); }));
    EXPECT_NE(f.Time.Caption(), shownTime);
    EXPECT_TRUE(BRTWin.hSyncDispBRT.IsSet());
    BRTWin.DispBRT = nullptr;
    if (!own_display_) BRTWin.Start_Display();
}

// The product side alone: with no display behind the events the thread keeps each sample in the
// history and in the staging of its file, hands its steps on in order (the wait for the drawing
// before, then the kept sample with the requests it came with), and the page shows nothing of it.
TEST_F(BRTSampleHandOver, TheThreadKeepsTheSamplesAndHandsItsStepsToTheDisplay) {
    TForm1& f = *Form1;
    ASSERT_TRUE(PumpUntil([] { return BRTWin.hSyncDispBRT.IsSet(); }));
    live::Set_Batch_Clock([] { return std::uint64_t{0}; });  // no batch comes of age meanwhile
    BRTWin.TmpCount = -1;  // as at a start: nothing staged of an earlier test's samples
    const std::string shownTime = f.Time.Caption();
    const std::size_t angles = f.AngCB.Items().size();
    std::mutex lock;
    std::vector<std::pair<Sample_Step, std::uint8_t>> steps;
    {
        testsupport::Recording_Instrument_Events events;
        events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                std::uint8_t requests) {
            // Another object's thread, or an earlier test's, left running; a redraw or re-layout
            // the page asked for meanwhile.
            if (product != Product::BRT || thread != BRTWin.DispBRT) return;
            if (step != Sample_Step::Before_Store && step != Sample_Step::Sample) return;
            std::lock_guard<std::mutex> hold(lock);
            steps.emplace_back(step, requests);
        };
        for (int i = 0; i < 2; ++i) {
            Write_Sample(i, 60.0f);  // an elevation the angle filter would list
            const std::int32_t before = BRTWin.DispBRT->Steps_Run;
            live::Post_Request(BRTWin.DispFlags, brt::Request_New_Sample, BRTWin.hStartDispBRT);
            ASSERT_TRUE(PumpUntil([before] { return BRTWin.DispBRT->Steps_Run > before; }));
        }
    }
    live::Set_Batch_Clock({});
    EXPECT_EQ(BRTWin.HistCount, 1);
    EXPECT_EQ(BRTWin.TimeHist[1], T0 + 60);
    EXPECT_EQ(BRTWin.TmpCount, 1);
    for (int c = 0; c < N; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(BRTWin.TBHist[static_cast<std::size_t>(c) * brt::History_Size + 1], TB(c, 1));
        EXPECT_EQ(BRTWin.TBTmp[static_cast<std::size_t>(c) * brt::Batch + 1], TB(c, 1));
    }
    EXPECT_EQ(f.Time.Caption(), shownTime);
    EXPECT_EQ(f.AngCB.Items().size(), angles);
    EXPECT_TRUE(BRTChart.Sample_Shown.load());
    std::lock_guard<std::mutex> hold(lock);
    const std::vector<std::pair<Sample_Step, std::uint8_t>> expected = {
        {Sample_Step::Before_Store, 0},
        {Sample_Step::Sample, BRTWindow::Take_Restart},
        {Sample_Step::Before_Store, 0},
        {Sample_Step::Sample, 0},
    };
    EXPECT_EQ(steps, expected);
}

}  // namespace
