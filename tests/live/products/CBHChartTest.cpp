// The cloud-base chart of the "Time Series" page, its display thread's steps run here on the main
// thread (the thread is never started): the rings filled the way the infrared display thread
// fills them (the infrared history, the cloud base and the freezing level at the same slots), a
// full redraw compared with a reference picture made once from this test and looked at
// ("CBHChart.png", also written next to the test's output), the first value, the segment of a
// new value, the axis growing and the window moving, the axes' steps, the span selector and the
// pointer read-out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "live/LiveTestSupport.h"
#include "live/charts/ChartFrame.h"
#include "live/products/CBHChart.h"
#include "platform/Controls.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/TDisplayCBH.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

constexpr int kSamples = 360;
constexpr std::int32_t kStep = 10;
constexpr std::int32_t kStart = 760003200;  // 2025-01-31 08:00:00
constexpr int kRainFirst = 100, kRainLast = 140;
constexpr int kClearFirst = 250, kClearLast = 270;  // no cloud: 10000 m

float Base_At(int k) {
    if (k >= kClearFirst && k <= kClearLast) return 10000.0f;
    return 1500.0f + 700.0f * std::sin(static_cast<float>(k) / 25.0f);
}

float Freezing_At(int k) {
    return 2600.0f - 2.0f * static_cast<float>(k);
}

// One infrared sample with its cloud base stored, as the infrared display thread stores it.
void Store(int k, std::int32_t time, float base, std::uint8_t flags = 0) {
    const auto s = static_cast<std::size_t>(k);
    IRTWin.TimeHist[s] = time;
    IRTWin.RainHist[s] = flags;
    CBHWin.ValueRing[s] = base;
    TPCWin.FreezingLevelHistory[s] = Freezing_At(k);
    IRTWin.HistCount = k;
    ++CBHWin.LastIndex;
}

class CBHChartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        page_ = Form1->MainRegister.ActivePage();
        Form1->MainRegister.SetActivePage(&Form1->TabSheet4);  // the chart's drawing waits for its page
        IRTWin.HistCount = CBHWin.LastIndex = -1;
        IRTWin.FileSamples = -1;
        CBHWin.DispFlags = 0;
        CBHChart.draw_chart(false);
        thread_ = std::make_unique<TDisplayCBH>();
        CBHChart.get_chart_geometry(*thread_);
    }
    void TearDown() override {
        IRTWin.HistCount = CBHWin.LastIndex = -1;
        IRTWin.FileSamples = -1;
        CBHWin.DispFlags = 0;
        for (int k = 0; k <= kSamples; ++k) Store(k, 0, 0.0f);
        IRTWin.HistCount = CBHWin.LastIndex = -1;
        thread_.reset();
        Form1->MainRegister.SetActivePage(page_);
        layout_.reset();
    }
    void Fill() {
        for (int k = 0; k < kSamples; ++k) {
            const bool rain = k >= kRainFirst && k <= kRainLast;
            Store(k, kStart + k * kStep, Base_At(k), (rain ? 1 : 0) | (k == kSamples - 1 ? 0x0A : 0));
        }
    }
    int W() const { return Form1->CBHPB.Width(); }
    int H() const { return Form1->CBHPB.Height(); }
    int X_Of(std::int32_t t) const {
        const float xs =
            static_cast<float>(W() - 50) / static_cast<float>(CBHChart.WindowEnd - CBHChart.WindowStart);
        return 50 + static_cast<int>(static_cast<float>(t - CBHChart.WindowStart) * xs);
    }
    int Y_Of(float v) const {
        const float ys =
            static_cast<float>(H() - 30) / static_cast<float>(CBHChart.ValueMax - CBHChart.ValueMin);
        return H() - 30 - static_cast<int>(v * ys);
    }
    plat::Color Chart(int x, int y) const { return Form1->CBHHidden.Picture()->Image().Pixel(x, y); }
    plat::Color Strip(int x) const {
        const plat::Image32& s = Form1->CBHRFHidden.Picture()->Image();
        return s.Pixel(x, s.Height() / 2);
    }

    std::optional<livetest::Reference_Layout> layout_;
    plat::TabSheet* page_ = nullptr;
    std::unique_ptr<TDisplayCBH> thread_;
};

void Put(plat::Bitmap& page, int x, int y, const plat::Image& image) {
    const plat::Image32& i = image.Picture()->Image();
    page.Canvas().CopyFrom(x, y, i, {0, 0, i.Width(), i.Height()});
}

TEST_F(CBHChartTest, AFullRedrawShowsEveryValueInTheWindowAndMatchesItsReference) {
    TForm1& f = *Form1;
    Fill();
    CBHChart.WindowStart = kStart;
    CBHChart.WindowEnd = kStart + 4000;
    CBHChart.redraw_window(*thread_);

    // The range reaches from the ground to 500 m above the highest value (the clear sky's 10 km).
    EXPECT_EQ(CBHChart.ValueMin, 0);
    EXPECT_EQ(CBHChart.ValueMax, 10500);
    for (int k : {10, 60, kClearFirst + 5, kSamples - 1}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Chart(X_Of(kStart + k * kStep), Y_Of(Base_At(k))), plat::colors::White);
    }
    EXPECT_EQ(Chart(X_Of(kStart + 200 * kStep), Y_Of(Freezing_At(200))), plat::colors::Aqua);
    EXPECT_EQ(Chart(W() - 20, 10), plat::colors::Blue);
    EXPECT_EQ(Chart(W() - 3, H() - 3), plat::colors::Aqua);
    EXPECT_EQ(Strip(X_Of(kStart + (kRainFirst + 5) * kStep) - 50), plat::colors::Blue);
    EXPECT_EQ(Strip(X_Of(kStart + 20 * kStep) - 50), plat::colors::Gray);
    EXPECT_EQ(Strip(W() - 60), plat::colors::Black);  // after the newest sample
    // The read-outs of the newest value: quality 1, reason 1.
    EXPECT_EQ(f.CBH_CBH.Caption(), std::to_string(static_cast<int>(Base_At(kSamples - 1))) + " m");
    EXPECT_EQ(f.CBHQual.Caption(), "HIGH");
    EXPECT_EQ(f.CBHReas.Caption(), "external interference");
    EXPECT_EQ(f.CBHTime.Caption().substr(0, 8), "08:59:50");

    const int rw = f.CBHRFPB.Width(), rh = f.CBHRFPB.Height();
    auto page = std::make_unique<plat::Bitmap>(W() + 8, H() + rh + 16);
    page->Image().Fill(plat::colors::Silver);
    Put(*page, 4, 4, f.CBHHidden);
    Put(*page, 54, H() + 10, f.CBHRFHidden);
    EXPECT_GT(rw, 0);
    livetest::Expect_Matches_Reference(*page, "CBHChart.png");
}

// The first value places the window at the oldest infrared time held, clears the plot and fills
// the read-outs; a value at the top of the axis raises it; the next value is one dot and one
// piece of line; a sample at the window's end moves the window by a tenth of the span.
TEST_F(CBHChartTest, NewValuesDrawOneSegmentUntilTheAxisOrTheWindowMustChange) {
    TForm1& f = *Form1;
    CBHChart.WindowStart = 0;
    CBHChart.WindowEnd = 1000;
    CBHChart.ValueMin = 0;
    CBHChart.ValueMax = 1000;
    Store(0, kStart, 10000.0f);
    CBHChart.new_sample(*thread_);
    EXPECT_EQ(CBHChart.WindowStart, kStart);
    EXPECT_EQ(CBHChart.WindowEnd, kStart + 1000);
    EXPECT_EQ(CBHChart.ValueMax, 10500);
    EXPECT_EQ(Chart(W() / 2, (H() - 30) / 2), plat::colors::Blue);
    EXPECT_EQ(Strip(20), plat::colors::Black);
    EXPECT_EQ(f.CBH_CBH.Caption(), "10000 m");
    EXPECT_EQ(f.CBHQual.Caption(), "----");
    EXPECT_EQ(f.CBHReas.Caption(), "----");
    EXPECT_EQ(f.CBHSamp.Caption(), "0");

    Store(1, kStart + 300, 3000.0f, 1);
    CBHChart.new_sample(*thread_);
    EXPECT_EQ(CBHChart.ValueMax, 10500);
    EXPECT_EQ(Chart(X_Of(kStart + 300), Y_Of(3000.0f)), plat::colors::White);
    EXPECT_EQ(Strip(X_Of(kStart + 150) - 50), plat::colors::Gray);  // the first sample was dry

    // A value equal to the top: the full redraw fits the range to the values in the window.
    Store(2, kStart + 600, 10500.0f);
    CBHChart.new_sample(*thread_);
    EXPECT_EQ(CBHChart.ValueMax, 11000);
    EXPECT_EQ(Strip(X_Of(kStart + 450) - 50), plat::colors::Blue);  // the second one rained

    Store(3, kStart + 1000, 2000.0f);
    CBHChart.new_sample(*thread_);
    EXPECT_EQ(CBHChart.WindowEnd, kStart + 1000 + 100);
    EXPECT_EQ(CBHChart.WindowStart, kStart + 100);
    EXPECT_EQ(Chart(X_Of(kStart + 1000), Y_Of(2000.0f)), plat::colors::White);
}

// The altitude axis steps by the first of 100, 200, 500, 1000 ... m not below a sixth of the
// range, labelled in km; the time axis by the first of 1, 2, 5 ... 86400 s not below a quarter of
// the window.
// The thread alone: with no display behind the events a woken thread draws nothing on the chart;
// the display is handed the wake's geometry, then the new value, and the thread's end.
TEST_F(CBHChartTest, TheThreadHandsEachWakesStepsToTheDisplayInOrder) {
    // A thread an earlier test left running ends first; it runs again afterwards.
    const bool wasRunning = CBHWin.DispThread != nullptr;
    CBHWin.Stop_Display(10000);
    Store(0, kStart, 1200.0f);
    Store(1, kStart + kStep, 1300.0f);
    const std::string shownBase = Form1->CBH_CBH.Caption();
    const std::int32_t shownTop = CBHChart.ValueMax;
    std::mutex lock;
    std::vector<Sample_Step> steps;
    {
        testsupport::Recording_Instrument_Events events;
        events->On_Sample = [&](Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                std::uint8_t) {
            if (product != Product::CBH) return;  // another object's thread left running
            EXPECT_NE(thread, nullptr);
            std::lock_guard<std::mutex> hold(lock);
            steps.push_back(step);
        };
        CBHWin.Start_Display();
        live::Post_Request(CBHWin.DispFlags, cbh::Request_New_Sample, CBHWin.hStartDispCBH);
        ASSERT_TRUE(linktest::PumpUntil([] { return CBHWin.DispThread->Steps_Run > 0; }));
        CBHWin.Stop_Display(10000);
    }
    if (wasRunning) CBHWin.Start_Display();
    EXPECT_EQ(Form1->CBH_CBH.Caption(), shownBase) << "nothing was drawn";
    EXPECT_EQ(CBHChart.ValueMax, shownTop);
    std::lock_guard<std::mutex> hold(lock);
    EXPECT_EQ(steps, (std::vector<Sample_Step>{Sample_Step::Geometry, Sample_Step::Sample,
                                               Sample_Step::Thread_End}));
}

TEST_F(CBHChartTest, TheAxesStepByTheirTables) {
    const int H = this->H(), W = this->W();
    const struct { int max, step; } altitudes[] = {{10500, 2000}, {1000, 200}};
    for (const auto& a : altitudes) {
        SCOPED_TRACE(a.max);
        CBHChart.draw_value_axis(0, a.max);
        const float ys = static_cast<float>(H - 30) / static_cast<float>(a.max);
        for (int v = 0; v < a.max; v += a.step / 2) {
            const int y = static_cast<int>(static_cast<float>(H) - static_cast<float>(v) * ys - 31.0f);
            EXPECT_EQ(Chart(46, y), v % a.step == 0 ? plat::colors::Black : plat::colors::Aqua) << v;
        }
    }
    const struct { std::int32_t span, step; } times[] = {{2000, 600}, {100000, 36000}};
    for (const auto& t : times) {
        SCOPED_TRACE(t.span);
        const std::int32_t start = 36000;  // a whole multiple of both steps
        CBHChart.draw_time_axis(start, start + t.span);
        const float xs = static_cast<float>(W - 50) / static_cast<float>(t.span);
        for (std::int32_t v = 0; v < t.span; v += t.step / 2) {
            const int x = static_cast<int>(static_cast<float>(v) * xs + 50);
            EXPECT_EQ(Chart(x, H - 28), v % t.step == 0 ? plat::colors::Black : plat::colors::Aqua) << v;
        }
    }
}

// The span selector: ignored before the first infrared sample, else the window ends a tenth of
// the span after the newest sample (or starts at the oldest one kept) and the thread redraws.
TEST_F(CBHChartTest, ASpanChangeMovesTheWindowOnceSamplesExist) {
    TForm1& f = *Form1;
    f.CBHCB.SetItemIndex(3);  // 1000 s
    CBHChart.WindowStart = 5;
    CBHChart.WindowEnd = 7;
    CBHChart.options_changed();
    EXPECT_EQ(CBHChart.WindowStart, 5);
    EXPECT_EQ(CBHWin.DispFlags, 0);

    Fill();
    CBHChart.options_changed();
    const std::int32_t newest = kStart + (kSamples - 1) * kStep;
    EXPECT_EQ(CBHChart.WindowEnd, newest + 100);
    EXPECT_EQ(CBHChart.WindowStart, newest + 100 - 1000);
    EXPECT_EQ(CBHWin.DispFlags, cbh::Request_Redraw);

    f.CBHCB.SetItemIndex(9);  // 100000 s: longer than the samples held
    CBHChart.options_changed();
    EXPECT_EQ(CBHChart.WindowStart, kStart);
    EXPECT_EQ(CBHChart.WindowEnd, kStart + 100000);
    f.CBHCB.SetItemIndex(4);
}

// The pointer read-out: altitude and time under the pointer inside the plot, nothing over the
// axis strips.
TEST_F(CBHChartTest, ThePointerReadOutShowsAltitudeAndTimeInsideThePlotOnly) {
    TForm1& f = *Form1;
    CBHChart.WindowStart = kStart;
    CBHChart.WindowEnd = kStart + 1000;
    CBHChart.ValueMin = 0;
    CBHChart.ValueMax = 3000;
    f.TSCursor.SetCaption("");
    CBHChart.show_cursor_value(20, 20);
    CBHChart.show_cursor_value(100, H() - 10);
    EXPECT_EQ(f.TSCursor.Caption(), "");
    CBHChart.show_cursor_value(50 + (W() - 50) / 2, (H() - 30) / 2);
    const int altitude = std::stoi(f.TSCursor.Caption());
    EXPECT_NEAR(altitude, 1500, 3000 / (H() - 30) + 1);
    EXPECT_EQ(f.TSCursor2.Caption().substr(0, 6), "08:08:");
    EXPECT_TRUE(f.TSCursor.Visible());
}

bool Same(const plat::Image32& a, const plat::Image32& b) {
    return livetest::Same_Pixels(a, b);
}

// The chart's life while its page is hidden: the first value, segments, a value at the top of the
// axis, the window moving on, a quicklook between values, a span change and a resize of the main
// window. Each drawing step waits for the page as a note; shown at last, the page shows the very
// pictures of a page shown all along.
TEST_F(CBHChartTest, AHiddenPageShowsThePicturesOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    struct Pictures {
        plat::Image32 midway;
        std::vector<plat::Image32> resized, last;
        bool waited = false;
    };
    auto pictures = [&f] {
        f.MainRegister.SetActivePage(&f.TabSheet4);
        return std::vector<plat::Image32>{f.CBHHidden.Picture()->Image(), f.CBHRFHidden.Picture()->Image()};
    };
    auto life = [&](bool hidden) {
        plat::TabSheet* const page = hidden ? &f.TabSheet1 : &f.TabSheet4;
        f.MainRegister.SetActivePage(page);
        for (int k = 0; k <= kSamples; ++k) Store(k, 0, 0.0f);
        IRTWin.HistCount = CBHWin.LastIndex = -1;
        f.CBHCB.SetItemIndex(4);
        CBHChart.draw_chart(true);
        thread_ = std::make_unique<TDisplayCBH>();
        CBHChart.get_chart_geometry(*thread_);
        Pictures run;
        for (int k = 0; k < 300; ++k) {
            Store(k, kStart + k * kStep, k == 80 ? 12000.0f : Base_At(k),
                  k >= kRainFirst && k <= kRainLast ? 1 : 0);
            CBHChart.new_sample(*thread_);
            if (k == 60) run.midway = f.Quicklook_Picture(23)->Image();  // the cloud-base chart
            if (k == 120) run.waited = Noted_Steps(f.CBHHidden) > 0 && Noted_Steps(f.CBHRFHidden) > 0;
            if (k == 150) {
                f.CBHCB.SetItemIndex(3);
                CBHChart.options_changed();
                CBHChart.redraw_window(*thread_);
            }
            if (k == 200) {
                // A resize: the layout draws the frame anew; the thread redraws, takes the new
                // geometry and redraws again.
                f.Layout_Panels(1216, 916);
                CBHChart.redraw_window(*thread_);
                CBHChart.get_chart_geometry(*thread_);
                CBHChart.redraw_window(*thread_);
                run.resized = pictures();
                f.MainRegister.SetActivePage(page);
            }
        }
        run.last = pictures();
        f.Layout_Panels(1276, 956);  // the fixture's layout
        return run;
    };
    const Pictures shown = life(false);
    const Pictures hidden = life(true);
    EXPECT_FALSE(shown.waited);
    EXPECT_TRUE(hidden.waited);
    EXPECT_TRUE(Same(hidden.midway, shown.midway));
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Same(hidden.resized[i], shown.resized[i]));
        EXPECT_TRUE(Same(hidden.last[i], shown.last[i]));
    }
    EXPECT_NE(shown.last[0].Width(), shown.midway.Width());  // the resize took
}

}  // namespace
