// The "Surface Sensors" charts and their 24-hour monitor drawn by the display threads' own steps
// from a known history (the simulated instrument's changing scene, a sample every 10 s over
// 50 minutes), compared with a reference picture made once from this test and looked at: the
// aqua axis strips with their titles and ticks, the time axes, a curve per quantity and the
// wind-direction bars by compass sector. The picture is written next to the test's output as
// well ("METPage.png"), for looking at after a change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "live/LiveTestSupport.h"
#include "live/radiometric/METChart.h"
#include "live/radiometric/METChartDrawing.h"
#include "live/radiometric/MetDisplaySteps.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/TDispMET.h"
#include "shell/TForm1.h"
#include "sim/SensorScene.h"
#include "support/ProgramWindows.h"

#ifndef ORLENTA_LIVE_TEST_DIR
#error "the test needs the folder of its reference pictures"
#endif

namespace {

using namespace met_charts;

using livetest::Display_Steps;

constexpr int kSamples = 300;
constexpr std::int32_t kStep = 10;
constexpr std::int32_t kStart = 760003200;  // 2025-01-31 08:00:00

// The ring holds the history alone: samples an earlier test's measurement left are gone.
void Fill(Met_Ring& ring) {
    ring.Last = -1;
    for (int i = 0; i < kSamples; ++i) {
        const std::int32_t t = kStart + i * kStep;
        const sim::Sensor_Scene s = sim::Scene_At(t);
        const float v[5] = {static_cast<float>(s.Pressure), static_cast<float>(s.AirTemp),
                            static_cast<float>(s.Humidity), static_cast<float>(s.WindSpeed),
                            static_cast<float>(s.WindDirection)};
        ring.Push(t, 0, v);
    }
}

class METPageRender : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        METWin.SensorConfig = 0x03;
        METChart.TempUnit = 2;
        // The history alone: samples an earlier test left in the rings would be drawn with it.
        METWin.Ring.Last = -1;
        METWin.Ring24.Last = -1;
        Fill(METWin.Ring);
        Fill(METWin.Ring24);
    }
    void TearDown() override {
        METWin.Ring.Last = -1;
        METWin.Ring24.Last = -1;
        METWin.SensorConfig = 0;
        layout_.reset();
    }

    // The ten charts side by side: the main group on the left (pressure, temperature, wind speed,
    // wind direction, humidity), the monitor on the right, on the form's grey.
    static std::unique_ptr<plat::Bitmap> Page() {
        const auto main = Controls(false), monitor = Controls(true);
        const int order[5] = {0, 1, 3, 4, 2};
        int width = 0, height = 0;
        for (int i : order) {
            width = std::max(width, main[static_cast<std::size_t>(i)].Box->Width() + 8 +
                                        monitor[static_cast<std::size_t>(i)].Box->Width());
            height += std::max(main[static_cast<std::size_t>(i)].Box->Height(),
                               monitor[static_cast<std::size_t>(i)].Box->Height()) +
                      4;
        }
        auto picture = std::make_unique<plat::Bitmap>(width + 8, height + 4);
        picture->Image().Fill(plat::colors::Silver);
        int y = 4;
        for (int i : order) {
            const Chart_Controls& a = main[static_cast<std::size_t>(i)];
            const Chart_Controls& b = monitor[static_cast<std::size_t>(i)];
            const plat::Image32& left = a.Hidden->Picture()->Image();
            const plat::Image32& right = b.Hidden->Picture()->Image();
            picture->Canvas().CopyFrom(4, y, left, {0, 0, left.Width(), left.Height()});
            picture->Canvas().CopyFrom(4 + a.Box->Width() + 8, y, right,
                                       {0, 0, right.Width(), right.Height()});
            y += std::max(a.Box->Height(), b.Box->Height()) + 4;
        }
        return picture;
    }

    std::optional<livetest::Reference_Layout> layout_;
};

TEST_F(METPageRender, TheSurfaceSensorChartsDrawnFromAHistoryMatchTheirReference) {
    // Empty charts first, as the main window's layout leaves them; then the windows of the history.
    METChart.draw_chart(0);
    METChart.draw_monitor();
    METChart.View.WinStart = kStart;
    METChart.View.WinEnd = kStart + 3300;
    METChart.View24.WinStart = kStart - 3 * 3600;
    METChart.View24.WinEnd = kStart + 3600;
    Display_Steps<TDispMET> main;
    Display_Steps<TDispMET24> monitor;
    main.Read_Geometry();
    monitor.Read_Geometry();
    main.Redraw_All();
    monitor.Redraw_All();
    // The charts' drawing waits for their pages: each page shown once draws its charts.
    plat::TabSheet* const page = Form1->MainRegister.ActivePage();
    Form1->MainRegister.SetActivePage(&Form1->TabSheet4);
    Form1->MainRegister.SetActivePage(&Form1->TabSheet3);
    Form1->MainRegister.SetActivePage(page);

    // Structure, from the drawing rules themselves.
    const Met_Ring& ring = METWin.Ring;
    const Met_View& view = METChart.View;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Chart_Controls ctl = Controls(false)[static_cast<std::size_t>(i)];
        const plat::Image32& image = ctl.Hidden->Picture()->Image();
        const int W = ctl.Box->Width(), H = ctl.Box->Height();
        EXPECT_EQ(image.Pixel(10, 3), AxisColour);
        EXPECT_EQ(image.Pixel(0, 0), plat::colors::Black);
        // The value range was refitted around the samples in the window.
        if (i < Wind_Direction) {
            float lo = 1e9f, hi = -1e9f;
            for (int k = 0; k < kSamples; ++k) {
                lo = std::min(lo, ring.Value_At(i, k));
                hi = std::max(hi, ring.Value_At(i, k));
            }
            EXPECT_LE(view.AxisMin[static_cast<std::size_t>(i)], lo);
            EXPECT_GE(view.AxisMax[static_cast<std::size_t>(i)], hi);
            // The curve passes through the sample in the middle.
            const std::int32_t k = kSamples / 2;
            const int x = Sample_X(view, ring.Time[ring.Slot(k)], W);
            const int y = Sample_Y(view, i, ring.Value_At(i, k), H);
            EXPECT_EQ(image.Pixel(x, y), Colour[static_cast<std::size_t>(i)]);
        }
        // Nothing right of the newest sample.
        const int beyond = Sample_X(view, kStart + kSamples * kStep, W) + 3;
        for (int yy = 2; yy < Plot_Height(i, H) - 2; ++yy)
            EXPECT_EQ(image.Pixel(beyond, yy), plat::colors::White) << yy;
    }

    // The groups as the window shows them, with their switches and labels, for looking at.
    // (ORLENTA_PICTURE_DIR keeps them beyond the test's temporary program folder.)
    const char* pictures = std::getenv("ORLENTA_PICTURE_DIR");
    const std::string folder = pictures ? pictures : plat::fs::CurrentDirectory();
    Form1->METGB.Grab(folder + "/METGroup.png");
    Form1->SENSTSGB.Grab(folder + "/METMonitorGroup.png");

    const std::unique_ptr<plat::Bitmap> picture = Page();
    livetest::Expect_Matches_Reference(*picture, "METPage.png");
}

}  // namespace
