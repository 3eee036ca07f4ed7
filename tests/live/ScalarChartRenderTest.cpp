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
#include <vector>

#include "live/IWVWindow.h"
#include "live/LiveTestSupport.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"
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

// The history written straight into both rings, as the storing step leaves it.
void Fill(Scalar_Chart& c) {
    for (int k = 0; k < kSamples; ++k) {
        const auto s = static_cast<std::size_t>(k);
        const std::uint8_t flags =
            (k >= kRainFirst && k <= kRainLast ? 1 : 0) | (k == kSamples - 1 ? 0x04 : 0);
        c.TimeRing[s] = c.TimeRing24[s] = kStart + k * kStep;
        c.ValueRing[s] = c.ValueRing24[s] = IWV_At(k);
        c.AngleRing[s] = 90.0f;
        c.SinElevRing[s] = c.SinElevRing24[s] = 1.0f;
        c.RainRing[s] = c.RainRing24[s] = flags;
    }
    c.LastIndex = c.LastIndex24 = kSamples - 1;
}

class ScalarChartRender : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        Fill(IWVWin);
    }
    void TearDown() override {
        IWVWin.LastIndex = IWVWin.LastIndex24 = -1;
        layout_.reset();
    }
    // Both charts drawn empty, then each window's full redraw over its time window. The threads'
    // steps run here, on the main thread; the threads are never started.
    static void Redraw_Windows(TDispIWV& main, TDispIWV24& monitor) {
        IWVWin.draw_chart(0);
        IWVWin.draw_monitor();
        IWVWin.AutoScale = 1;
        IWVWin.WindowStart = kStart;
        IWVWin.WindowEnd = kStart + 3300;
        IWVWin.WindowStart24 = kStart - 3 * 3600;
        IWVWin.WindowEnd24 = kStart + 3600;
        main.get_chart_geometry();
        monitor.get_chart_geometry();
        main.redraw_window();
        monitor.redraw_window();
    }
    std::optional<livetest::Reference_Layout> layout_;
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
    EXPECT_FLOAT_EQ(IWVWin.ValueMin, lo - 2.0f);
    EXPECT_FLOAT_EQ(IWVWin.ValueMax, hi + 2.0f);

    const plat::Image32& chart = f.IWVHidden.Picture()->Image();
    const int W = f.IWVPB.Width(), H = f.IWVPB.Height();
    EXPECT_EQ(chart.Pixel(10, 3), plat::colors::Aqua);
    EXPECT_EQ(chart.Pixel(W - 3, H - 3), plat::colors::Aqua);
    // The curve passes through the sample in the middle.
    auto x_of = [&](std::int32_t t) {
        return static_cast<int>(
            (t - IWVWin.WindowStart) * (W - 50) / (IWVWin.WindowEnd - IWVWin.WindowStart) + 50);
    };
    auto y_of = [&](float v) {
        return static_cast<int>(static_cast<float>(H - 30) - (v - IWVWin.ValueMin) *
                                                                 static_cast<float>(H - 30) /
                                                                 (IWVWin.ValueMax - IWVWin.ValueMin));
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
    IWVWin.TimeRing[s] = IWVWin.TimeRing24[s] = kStart + kSamples * kStep;
    IWVWin.ValueRing[s] = IWVWin.ValueRing24[s] = IWV_At(kSamples);
    IWVWin.SinElevRing[s] = IWVWin.SinElevRing24[s] = 1.0f;
    IWVWin.RainRing[s] = IWVWin.RainRing24[s] = 0;
    IWVWin.LastIndex = IWVWin.LastIndex24 = kSamples;
    main.draw_new_sample();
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
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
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
    main.redraw_window();
    monitor.redraw_window();
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Same(pictures[i]->Picture()->Image(), first[i]));
    }
}

}  // namespace
