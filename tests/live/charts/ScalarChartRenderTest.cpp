// The IWV chart of the "Time Series" page with its rain-flag strip, and the 24-hour IWV strip
// with its own, drawn by the display threads' own steps from a known history (a sample every
// 10 s over 50 minutes, rain on a stretch in the middle), compared with a reference picture made
// once from this test and looked at. The picture is written next to the test's output as well
// ("IWVCharts.png").
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "live/LiveTestSupport.h"
#include "live/charts/ChartFrame.h"
#include "live/products/IWVChart.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

#ifndef ORLENTA_LIVE_TEST_DIR
#error "the test needs the folder of its reference pictures"
#endif

namespace {

constexpr int kSamples = 300;
constexpr std::int32_t kStep = 10;
constexpr std::int32_t kStart = 760003200;  // 2025-01-31 08:00:00
constexpr int kRainFirst = 120, kRainLast = 160;

float IWV_At(int k) {
    return 18.0f + 4.0f * std::sin(static_cast<float>(k) / 40.0f);
}

// The history written straight into the ring, as the storing step leaves it.
void Fill(Scalar_Chart& c) {
    c.Clear_Rings();
    for (int k = 0; k < kSamples; ++k) {
        const auto s = static_cast<std::size_t>(k);
        const std::uint8_t flags =
            (k >= kRainFirst && k <= kRainLast ? 1 : 0) | (k == kSamples - 1 ? 0x04 : 0);
        c.TimeRing[s] = kStart + k * kStep;
        c.ValueRing[s] = IWV_At(k);
        c.SinElevRing[s] = 1.0f;
        c.RainRing[s] = flags;
    }
    c.LastIndex = c.LastIndex24 = kSamples - 1;
}

class ScalarChartRender : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        page_ = Form1->MainRegister.ActivePage();
        Fill(IWVWin);
    }
    void TearDown() override {
        IWVWin.Clear_Rings();
        Form1->MainRegister.SetActivePage(page_);
        layout_.reset();
    }
    // Both charts drawn empty, then each window's full redraw over its time window. The threads'
    // steps run here, on the main thread; the threads are never started. Each chart is drawn with
    // its page shown (the "24 Hour History" page is left shown).
    static void Redraw_Windows(TDispIWV& main, TDispIWV24& monitor) {
        Show_Page(false);
        IWVChart.draw_chart(0);
        Show_Page(true);
        IWVChart.draw_monitor();
        IWVChart.AutoScale = 1;
        IWVChart.WindowStart = kStart;
        IWVChart.WindowEnd = kStart + 3300;
        IWVChart.WindowStart24 = kStart - 3 * 3600;
        IWVChart.WindowEnd24 = kStart + 3600;
        IWVChart.Main_View.get_chart_geometry(main);
        IWVChart.Day_View.get_chart_geometry(monitor);
        Show_Page(false);
        IWVChart.Main_View.redraw_window(main);
        Show_Page(true);
        IWVChart.Day_View.redraw_window(monitor);
    }
    // The main charts' page ("Time Series") or the 24-hour charts' page.
    static void Show_Page(bool monitor) {
        Form1->MainRegister.SetActivePage(monitor ? &Form1->TabSheet3 : &Form1->TabSheet4);
    }
    std::optional<livetest::Reference_Layout> layout_;
    plat::TabSheet* page_ = nullptr;
};

void Put(plat::Bitmap& page, int x, int y, const plat::Image& image) {
    const plat::Image32& i = image.Picture()->Image();
    page.Canvas().CopyFrom(x, y, i, {0, 0, i.Width(), i.Height()});
}

TEST_F(ScalarChartRender, TheIWVChartAndItsStripsMatchTheirReference) {
    TForm1& f = *Form1;
    TDispIWV main;
    TDispIWV24 monitor;
    Redraw_Windows(main, monitor);

    // The automatic range lies 2 kg/m2 around the curve.
    float lo = 1e9f, hi = -1e9f;
    for (int k = 0; k < kSamples; ++k) {
        lo = std::min(lo, IWV_At(k));
        hi = std::max(hi, IWV_At(k));
    }
    EXPECT_FLOAT_EQ(IWVChart.ValueMin, lo - 2.0f);
    EXPECT_FLOAT_EQ(IWVChart.ValueMax, hi + 2.0f);

    const plat::Image32& chart = f.IWVHidden.Picture()->Image();
    const int W = f.IWVPB.Width(), H = f.IWVPB.Height();
    EXPECT_EQ(chart.Pixel(10, 3), plat::colors::Aqua);
    EXPECT_EQ(chart.Pixel(W - 3, H - 3), plat::colors::Aqua);
    // The curve passes through the sample in the middle.
    auto x_of = [&](std::int32_t t) {
        return static_cast<int>(
            (t - IWVChart.WindowStart) * (W - 50) / (IWVChart.WindowEnd - IWVChart.WindowStart) + 50);
    };
    auto y_of = [&](float v) {
        return static_cast<int>(static_cast<float>(H - 30) - (v - IWVChart.ValueMin) *
                                                                 static_cast<float>(H - 30) /
                                                                 (IWVChart.ValueMax - IWVChart.ValueMin));
    };
    const int k = kSamples / 2;
    EXPECT_EQ(chart.Pixel(x_of(kStart + k * kStep), y_of(IWV_At(k))), plat::colors::Blue);
    // The rain-flag strip: blue after a rained sample, grey after a dry one.
    const plat::Image32& strip = f.IWVRFHidden.Picture()->Image();
    const int sy = strip.Height() / 2;
    EXPECT_EQ(strip.Pixel(x_of(kStart + (kRainFirst + 5) * kStep) - 50, sy), plat::colors::Blue);
    EXPECT_EQ(strip.Pixel(x_of(kStart + 20 * kStep) - 50, sy), plat::colors::Gray);

    // A new sample inside the window and the range is one segment; the quality read-out shows
    // the flags of the sample before it.
    const std::size_t s = kSamples;
    IWVWin.TimeRing[s] = kStart + kSamples * kStep;
    IWVWin.ValueRing[s] = IWV_At(kSamples);
    IWVWin.SinElevRing[s] = 1.0f;
    IWVWin.RainRing[s] = 0;
    IWVWin.LastIndex = IWVWin.LastIndex24 = kSamples;
    Show_Page(false);
    IWVChart.Main_View.draw_new_sample(main);
    EXPECT_EQ(f.IWVQual.Caption(), "MEDIUM");
    EXPECT_EQ(f.IWVReas.Caption(), "----");
    EXPECT_EQ(f.IWV_IWV.Caption(), Sprintf("%5.2f", IWV_At(kSamples)));

    // The page: the main chart over its strip on the left, the 24-hour strip on the right.
    const int mw = f.IWVMonPB.Width(), mh = f.IWVMonPB.Height();
    auto page = std::make_unique<plat::Bitmap>(W + mw + 24, std::max(H, mh) + 40);
    page->Image().Fill(plat::colors::Silver);
    Put(*page, 4, 4, f.IWVHidden);
    Put(*page, 54, H + 10, f.IWVRFHidden);
    Put(*page, W + 16, 4, f.IWVMonHidden);
    Put(*page, W + 66, mh + 10, f.IWVMonRFHidden);

    livetest::Expect_Matches_Reference(*page, "IWVCharts.png");
}

bool Same(const plat::Image32& a, const plat::Image32& b) {
    return livetest::Same_Pixels(a, b);
}

// The display thread gives its off-screen pictures back after each full redraw: the next one,
// on pictures made anew, paints the charts and strips exactly as the first did over plots
// painted over in between.
TEST_F(ScalarChartRender, EachFullRedrawPaintsTheSamePicturesOnOffScreenPicturesMadeAnew) {
    TForm1& f = *Form1;
    TDispIWV main;
    TDispIWV24 monitor;
    Redraw_Windows(main, monitor);
    plat::Image* const pictures[] = {&f.IWVHidden, &f.IWVRFHidden, &f.IWVMonHidden, &f.IWVMonRFHidden};
    std::vector<plat::Image32> first;
    for (plat::Image* p : pictures) first.push_back(p->Picture()->Image());
    for (plat::Image* strip : {&f.IWVRFHidden, &f.IWVMonRFHidden})
        strip->Picture()->Image().Fill(plat::colors::Red);
    for (plat::Image* chart : {&f.IWVHidden, &f.IWVMonHidden}) {
        plat::Canvas& c = chart->Canvas();
        c.Brush.Color = plat::colors::Red;
        c.FillRect({51, 1, c.Width() - 1, c.Height() - 31});
    }
    Show_Page(false);
    IWVChart.Main_View.redraw_window(main);
    Show_Page(true);
    IWVChart.Day_View.redraw_window(monitor);
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Same(pictures[i]->Picture()->Image(), first[i]));
    }
}

// The charts' life while their page is hidden: the start's frames, then samples one by one (a
// series' first sample, segments, a value beyond the range, the window moving on, the date
// changing under the 24-hour axis), a quicklook between them, a span change of each chart and a
// resize of the main window. Each drawing step waits for the page as a note; shown at last, the
// pages show the very pictures of a page shown all along.
class ScalarChartHiddenPage : public ScalarChartRender {
  protected:
    static constexpr std::int32_t T0 = 760059000;  // 2025-01-31 23:30:00
    static constexpr int kChartQuicklook = 21, kStripQuicklook = 24;
    static constexpr int kMonitorQuicklook = 8, kMonitorStripQuicklook = 13;
    struct Pictures {
        std::vector<plat::Image32> midway, resized, last;
    };
    static float Value(int k) {
        if (k >= 90 && k < 95) return 31.0f;  // beyond the range: a full redraw, then back
        return 18.0f + 4.0f * std::sin(static_cast<float>(k) / 25.0f);
    }
    static std::vector<plat::Image32> Quicklooks() {
        std::vector<plat::Image32> p;
        for (int code : {kChartQuicklook, kStripQuicklook, kMonitorQuicklook, kMonitorStripQuicklook})
            p.push_back(Form1->Quicklook_Picture(code)->Image());
        return p;
    }
    // The four pictures read with their own page shown, the page given shown again after.
    static std::vector<plat::Image32> Shown_Pictures(plat::TabSheet* page) {
        TForm1& f = *Form1;
        std::vector<plat::Image32> p;
        Show_Page(false);
        for (plat::Image* i : {&f.IWVHidden, &f.IWVRFHidden}) p.push_back(i->Picture()->Image());
        Show_Page(true);
        for (plat::Image* i : {&f.IWVMonHidden, &f.IWVMonRFHidden}) p.push_back(i->Picture()->Image());
        f.MainRegister.SetActivePage(page);
        return p;
    }
    // One life with the page given shown all along; `waited` tells whether the charts' steps
    // were kept as notes instead of drawn.
    static Pictures Live(plat::TabSheet* page, bool* waited = nullptr) {
        TForm1& f = *Form1;
        f.MainRegister.SetActivePage(page);
        IWVWin.Clear_Rings();
        IWVChart.AutoScale = 1;
        f.IWVCB.SetItemIndex(4);  // the span the reset takes
        IWVChart.draw_chart(1);
        IWVChart.draw_monitor();
        TDispIWV main;
        TDispIWV24 monitor;
        IWVChart.Main_View.get_chart_geometry(main);
        IWVChart.Day_View.get_chart_geometry(monitor);
        Pictures run;
        for (int k = 0; k < 260; ++k) {
            const auto s = static_cast<std::size_t>(k);
            IWVWin.TimeRing[s] = T0 + 10 * k;
            IWVWin.ValueRing[s] = Value(k);
            IWVWin.SinElevRing[s] = 1.0f;
            IWVWin.RainRing[s] = k >= 100 && k <= 130 ? 1 : 0;
            IWVWin.LastIndex = IWVWin.LastIndex24 = k;
            IWVChart.Main_View.draw_new_sample(main);
            IWVChart.Day_View.draw_new_sample(monitor);
            if (k == 60) run.midway = Quicklooks();
            if (waited && k == 200)
                *waited = Noted_Steps(f.IWVHidden) > 0 && Noted_Steps(f.IWVRFHidden) > 0 &&
                          Noted_Steps(f.IWVMonHidden) > 0 && Noted_Steps(f.IWVMonRFHidden) > 0;
            if (k == 150) {
                // A span change of each chart: the main window's list and the strip's hours.
                f.IWVCB.SetItemIndex(3);
                IWVChart.options_changed();
                IWVChart.Main_View.redraw_window(main);
                IWVChart.set_time_range(3);
                IWVChart.Day_View.redraw_window(monitor);
            }
            if (k == 210) {
                // A resize: the layout draws the frames anew and each display thread redraws,
                // takes the new geometry and redraws again.
                f.Layout_Panels(1216, 916);
                const std::pair<Scalar_Thread_View*, Scalar_Display_Thread*> views[] = {
                    {&IWVChart.Main_View, &main}, {&IWVChart.Day_View, &monitor}};
                for (const auto& [view, thread] : views) {
                    view->redraw_window(*thread);
                    view->get_chart_geometry(*thread);
                    view->redraw_window(*thread);
                }
                run.resized = Shown_Pictures(page);
            }
        }
        run.last = Shown_Pictures(page);
        f.Layout_Panels(1276, 956);  // the fixture's layout
        return run;
    }
};

TEST_F(ScalarChartHiddenPage, AHiddenPageShowsThePicturesOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    const Pictures main = Live(&f.TabSheet4);     // the main charts' page shown all along
    const Pictures monitor = Live(&f.TabSheet3);  // the 24-hour charts' page
    bool waited = false;
    const Pictures hidden = Live(&f.TabSheet1, &waited);
    EXPECT_TRUE(waited);
    ASSERT_EQ(hidden.last.size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Pictures& shown = i < 2 ? main : monitor;
        EXPECT_TRUE(Same(hidden.midway[i], shown.midway[i]));
        EXPECT_TRUE(Same(hidden.resized[i], shown.resized[i]));
        EXPECT_TRUE(Same(hidden.last[i], shown.last[i]));
    }
    // The pictures show the life: the curve moved on, and the resize took.
    EXPECT_FALSE(Same(main.midway[0], main.last[0]));
    EXPECT_NE(main.last[0].Width(), main.midway[0].Width());
}

}  // namespace
