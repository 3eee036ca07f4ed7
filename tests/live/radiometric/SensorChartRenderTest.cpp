// The infrared chart and the boundary-layer scan chart of the "BTs" page, drawn by their display
// threads' own steps from a known history and a known scan, compared with reference pictures made
// once from this test and looked at. The pictures are written next to the test's output as well
// ("IRTChart.png", "BLBScan.png"), for looking at after a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "live/LiveTestSupport.h"
#include "live/radiometric/BLBChart.h"
#include "live/radiometric/IRTChart.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/TDispBLB.h"
#include "products/radiometric/TDispIRT.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

#ifndef ORLENTA_LIVE_TEST_DIR
#error "the test needs the folder of its reference pictures"
#endif

namespace {

// The display threads' drawing steps, run here on the main thread (their synchronised calls then
// run at once); the threads themselves are not involved.
class IRT_Steps : public TDispIRT {
  public:
    using TDispIRT::Read_Geometry;
    using TDispIRT::Redraw_Panel;
};
class BLB_Steps : public TDispBLB {
  public:
    using TDispBLB::Read_Geometry;
    using TDispBLB::Redraw_Panel;
};

constexpr int kSamples = 90;            // every 10 s from 12:00:00
constexpr std::int32_t kStart = 43200;  // 2001-01-01 12:00:00
constexpr std::int32_t kStep = 10;

float Infrared(int channel, int i) {
    // A cold clear sky warming under a passing cloud in the middle.
    return -25.0f - 3.0f * static_cast<float>(channel) + (i >= 30 && i < 55 ? 15.0f : 0.0f) +
           0.05f * static_cast<float>(i);
}

bool Raining(int i) {
    return i >= 40 && i < 50;
}

class SensorChartRender : public ::testing::Test {
  protected:
    void SetUp() override { layout_.emplace(); }
    void TearDown() override {
        IRTWin.HistCount = -1;
        IRTWin.Channels = 0;
        BLBWin.FileSamples = -1;
        BLBWin.Channels = BLBWin.Angle_Count = 0;
        Form1->BLFreqList.SetItems(savedFrequencies);
        layout_.reset();
    }
    std::optional<livetest::Reference_Layout> layout_;
    std::vector<std::string> savedFrequencies =
        Form1 ? Form1->BLFreqList.Items() : std::vector<std::string>{};
};

TEST_F(SensorChartRender, TheInfraredChartDrawnFromAShortHistoryMatchesItsReference) {
    IRTWindow& w = IRTWin;
    for (int i = 0; i < kSamples; ++i) {
        const auto k = static_cast<std::size_t>(i);
        w.TimeHist[k] = kStart + i * kStep;
        w.RainHist[k] = Raining(i) ? 1 : 0;
        w.IRTHist[k] = Infrared(0, i);
        w.IRTHist[irt::History_Size + k] = Infrared(1, i);
    }
    w.HistCount = kSamples - 1;
    w.Channels = 2;
    IRTChart.WinStart = kStart;
    IRTChart.WinEnd = kStart + 1000;
    IRTChart.IRTMin = -40;
    IRTChart.IRTMax = 0;
    IRT_Steps s;
    s.Read_Geometry();
    s.Redraw_Panel();

    TForm1& f = *Form1;
    const plat::Image32& chart = f.IRTMonHidden.Picture()->Image();
    const plat::Image32& strip = f.IRTMonRFHidden.Picture()->Image();
    const int W = chart.Width(), H = chart.Height();
    ASSERT_EQ(W, f.IRTMonPB.Width());
    // The range fitted to the samples shown, 5 °C beyond their extremes (-28.0 and -7.3).
    EXPECT_EQ(IRTChart.IRTMin, -33);
    EXPECT_EQ(IRTChart.IRTMax, -2);
    auto x_of = [&](std::int32_t t) { return (t - kStart) * (W - 50) / 1000 + 50; };
    auto y_of = [&](float v) { return static_cast<int>((H - 30) - (v + 33.0f) * (H - 30) / 31.0); };
    EXPECT_EQ(chart.Pixel(W - 5, 3), plat::colors::Yellow);    // plot area
    EXPECT_EQ(chart.Pixel(20, H / 2), plat::colors::Aqua);     // value axis strip
    EXPECT_EQ(chart.Pixel(W - 5, H - 3), plat::colors::Aqua);  // time axis strip
    EXPECT_EQ(chart.Pixel(0, 0), plat::colors::Black);         // frame
    const std::int32_t t = kStart + 20 * kStep;
    EXPECT_EQ(chart.Pixel(x_of(t), y_of(Infrared(0, 20))), plat::colors::Blue);
    EXPECT_EQ(chart.Pixel(x_of(t), y_of(Infrared(1, 20))), plat::colors::Red);
    EXPECT_EQ(chart.Pixel(x_of(kStart + 95 * kStep), H / 3), plat::colors::Yellow);  // after the newest
    const int sy = strip.Height() / 2;
    EXPECT_EQ(strip.Pixel(x_of(kStart + 20 * kStep) - 50, sy), plat::colors::Gray);
    EXPECT_EQ(strip.Pixel(x_of(kStart + 45 * kStep) - 50, sy), plat::colors::Blue);
    EXPECT_EQ(strip.Pixel(x_of(kStart + 95 * kStep) - 50, sy), plat::colors::Black);

    // The chart with its strip under it, as they lie on the page.
    plat::Bitmap page(std::max(W, f.IRTMonRFPB.Left() - f.IRTMonPB.Left() + strip.Width()),
                      f.IRTMonRFPB.Top() - f.IRTMonPB.Top() + strip.Height());
    page.Image().Fill(plat::colors::Silver);
    page.Canvas().CopyFrom(0, 0, chart, {0, 0, W, H});
    page.Canvas().CopyFrom(f.IRTMonRFPB.Left() - f.IRTMonPB.Left(), f.IRTMonRFPB.Top() - f.IRTMonPB.Top(),
                           strip, {0, 0, strip.Width(), strip.Height()});
    livetest::Expect_Matches_Reference(page, "IRTChart.png");
}

TEST_F(SensorChartRender, TheNewestScanOfTheSelectedFrequencyMatchesItsReference) {
    BLBWindow& w = BLBWin;
    const float angles[] = {90.0f, 42.0f, 30.0f, 19.2f, 10.2f, 105.4f};
    w.Channels = 2;
    w.Angle_Count = 6;
    w.Frequencies[0] = 22.24f;
    w.Frequencies[1] = 54.94f;
    std::copy(std::begin(angles), std::end(angles), w.Angles.begin());
    // Channel 1 (54.94 GHz): warmer towards the horizon; the further value at 0°.
    const float scan[] = {20.0f,  35.0f,  45.0f,  60.0f,  90.0f,  120.0f, 150.0f,
                          281.3f, 283.0f, 284.1f, 285.6f, 287.9f, 290.2f, 290.0f};
    std::copy(std::begin(scan), std::end(scan), w.Scan.begin());
    w.FileSamples = 0;
    TForm1& f = *Form1;
    f.BLFreqList.SetItems({"22.240", "54.940"});
    f.BLFreqList.SetItemIndex(1);
    BLB_Steps s;
    s.Read_Geometry();
    EXPECT_EQ(BLBChart.Channel, 1);
    s.Redraw_Panel();

    EXPECT_EQ(BLBChart.BTMin, 276);
    EXPECT_EQ(BLBChart.BTMax, 296);
    const std::vector<std::string> lines = f.RichBLB.Lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Frequenzy:  54.940");
    EXPECT_EQ(lines[7], "  5.4\xC2\xB0:   290.20");  // 105.4° listed at 5.4°
    EXPECT_EQ(lines[8], "  0.0\xC2\xB0:   290.00");  // the further value

    const plat::Image32& chart = f.BLBMonHidden.Picture()->Image();
    const int W = chart.Width(), H = chart.Height();
    EXPECT_EQ(chart.Pixel(W - 5, 3), plat::colors::White);
    EXPECT_EQ(chart.Pixel(20, H / 2), plat::colors::Aqua);
    // The point at 30°.
    const int x = static_cast<int>(30.0f * (W - 50) / 90 + 50);
    const int y = static_cast<int>(H - 31 - (284.1f - 276.0f) * (H - 30) / 20.0f);
    EXPECT_EQ(chart.Pixel(x, y), plat::colors::Black);

    plat::Bitmap page(W, H);
    page.Canvas().CopyFrom(0, 0, chart, {0, 0, W, H});
    livetest::Expect_Matches_Reference(page, "BLBScan.png");

    // A frequency that no channel has: the search ends at the channel count and takes the first.
    f.BLFreqList.SetItems({"89.000"});
    f.BLFreqList.SetItemIndex(0);
    s.Read_Geometry();
    EXPECT_EQ(BLBChart.Channel, 0);
}

}  // namespace
