// What one surface-sensor sample costs and shows: a sample inside the window and the ranges adds
// one piece per chart to the hidden images (the same picture as a full rendering), a value beyond
// its range or a sample beyond the window redraws in full with the range widened or the window
// moved on; the read-outs under the pointer, the value labels, the temperature-unit and wind
// switches and the monitor's hour buttons, reached through the main window's own handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "live/LiveTestSupport.h"
#include "live/charts/ChartFrame.h"
#include "live/radiometric/METChart.h"
#include "live/radiometric/METChartDrawing.h"
#include "live/radiometric/MetDisplaySteps.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Pointer.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/TDispMET.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

using namespace met_charts;

using livetest::Display_Steps;

constexpr std::int32_t kStart = 760003200;  // 2025-01-31 08:00:00

struct Sample {
    std::int32_t Time;
    float P, T, H, WS, WD;
};

void Push(Met_Ring& ring, const Sample& s) {
    const float v[5] = {s.P, s.T, s.H, s.WS, s.WD};
    ring.Push(s.Time, 0, v);
}

class METChartStep : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        layout_.emplace();
        page_ = Form1->MainRegister.ActivePage();
        // The charts' drawing waits for their page.
        Form1->MainRegister.SetActivePage(Own_Page());
        Start();
    }
    // The charts drawn empty, a display thread made anew.
    void Start() {
        METWin.SensorConfig = 0x03;
        METWin.Ring.Last = -1;
        METWin.Ring24.Last = -1;
        if (Monitor()) {
            METChart.draw_monitor();
            monitor_ = std::make_unique<Display_Steps<TDispMET24>>();
            monitor_->Read_Geometry();
        } else {
            METChart.View.WinStart = 20000000;
            METChart.View.WinEnd = 20002000;
            METChart.draw_chart(0);
            main_ = std::make_unique<Display_Steps<TDispMET>>();
            main_->Read_Geometry();
        }
    }
    void TearDown() override {
        METWin.Ring.Last = -1;
        METWin.Ring24.Last = -1;
        METWin.SensorConfig = 0;
        Form1->MainRegister.SetActivePage(page_);
        layout_.reset();
    }
    plat::TabSheet* Own_Page() const { return Monitor() ? &Form1->TabSheet3 : &Form1->TabSheet4; }

    bool Monitor() const { return GetParam(); }
    // A sample every few pixels: 10 s on the main charts' 2000 s, 10 minutes on the monitor's day.
    std::int32_t At(int k) const { return kStart + k * (Monitor() ? 600 : 10); }
    Met_Ring& Ring() { return Monitor() ? METWin.Ring24 : METWin.Ring; }
    Met_View& View() { return Monitor() ? METChart.View24 : METChart.View; }
    Met_Drawing& Drawing() { return Monitor() ? monitor_->Drawing() : main_->Drawing(); }
    void Step(const Sample& s) {
        Push(Ring(), s);
        if (Monitor())
            monitor_->Draw_New_Sample();
        else
            main_->Draw_New_Sample();
    }
    // A quiet start: the first sample, then one that sets wide ranges; later samples inside them
    // draw pieces only.
    void Settle() {
        Step({At(0), 1010, 285, 60, 5, 90});
        Step({At(1), 1000, 280, 40, 0, 90});
        Step({At(2), 1020, 290, 80, 20, 270});
    }
    Chart_Size Size_Of(int chart) {
        const Chart_Controls c = Controls(Monitor())[static_cast<std::size_t>(chart)];
        return {c.Box->Width(), c.Box->Height()};
    }
    const plat::Image32& Hidden(int chart) {
        return Controls(Monitor())[static_cast<std::size_t>(chart)].Hidden->Picture()->Image();
    }

    std::optional<livetest::Reference_Layout> layout_;
    plat::TabSheet* page_ = nullptr;
    std::unique_ptr<Display_Steps<TDispMET>> main_;
    std::unique_ptr<Display_Steps<TDispMET24>> monitor_;
};

TEST_P(METChartStep, TheFirstSampleClearsTheChartsAndSetsWindowAndRangesFromItsValues) {
    Step({kStart, 1012.7f, 285.4f, 61.0f, 3.5f, 90.0f});
    const Met_View& v = View();
    EXPECT_EQ(v.WinStart, kStart);
    // Minimum = value - margin, maximum = minimum + margin.
    EXPECT_EQ(v.AxisMin[0], 1010);
    EXPECT_EQ(v.AxisMax[0], 1012);
    EXPECT_EQ(v.AxisMin[2], 56);
    EXPECT_EQ(v.AxisMax[2], 61);
    EXPECT_EQ(v.AxisMin[3], 1);
    EXPECT_EQ(Drawing().Full_Redraws.load(), 0);
    EXPECT_EQ(Drawing().Segments_Drawn.load(), 0);
    const Chart_Size s = Size_Of(0);
    for (int y = 2; y < s.Height - 2; y += 7)
        EXPECT_EQ(Hidden(0).Pixel(s.Width / 2, y), plat::colors::White) << y;
}

TEST_P(METChartStep, ASampleInsideWindowAndRangesAddsOnePiecePerChartAndMatchesAFullRendering) {
    Settle();
    const int redraws = Drawing().Full_Redraws.load();
    const int segments = Drawing().Segments_Drawn.load();
    for (int k = 3; k < 40; ++k)
        Step({At(k), 1005.0f + static_cast<float>(k % 7), 283.0f + 0.1f * static_cast<float>(k),
              50.0f + static_cast<float>(k % 11), 4.0f + static_cast<float>(k % 5),
              22.5f * static_cast<float>(k % 16)});
    EXPECT_EQ(Drawing().Full_Redraws.load(), redraws) << "no sample may redraw a chart whole";
    EXPECT_EQ(Drawing().Segments_Drawn.load(), segments + 37 * 5);

    // Piece by piece, the hidden image holds the same picture as the whole curve rendered at once.
    const Met_Ring& r = Ring();
    const Met_View& v = View();
    for (int chart = 0; chart < 5; ++chart) {
        SCOPED_TRACE(chart);
        const Chart_Size s = Size_Of(chart);
        plat::Bitmap whole(s.Width, s.Height);
        Render_Curve(whole.Canvas(), chart, s, v, r.Last.load());
        const plat::Rect inside = Plot_Interior(chart, s);
        int differing = 0;
        for (int y = inside.Top; y < inside.Bottom; ++y)
            for (int x = inside.Left; x < inside.Right; ++x)
                if (Hidden(chart).Pixel(x, y) != whole.Image().Pixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
        // And the newest sample is on it.
        if (chart != Wind_Direction) {
            const std::int32_t k = r.Last.load();
            EXPECT_EQ(Hidden(chart).Pixel(Sample_X(v, r.Time[r.Slot(k)], s.Width),
                                          Sample_Y(v, chart, r.Value_At(chart, k), s.Height)),
                      Colour[static_cast<std::size_t>(chart)]);
        }
    }
}

TEST_P(METChartStep, AValueBeyondItsRangeRedrawsThatChartWithTheRangeWidened) {
    Settle();
    const int redraws = Drawing().Full_Redraws.load();
    const int segments = Drawing().Segments_Drawn.load();
    const std::int32_t windowStart = View().WinStart;
    Step({At(3), 1031.6f, 285, 60, 5, 90});
    const Met_View& v = View();
    EXPECT_EQ(Drawing().Full_Redraws.load(), redraws + 1);
    EXPECT_EQ(Drawing().Segments_Drawn.load(), segments + 4);
    EXPECT_EQ(v.WinStart, windowStart);
    // Refitted to the samples in the window: 1000 - 2 .. 1031.6 + 2.
    EXPECT_EQ(v.AxisMin[0], 998);
    EXPECT_EQ(v.AxisMax[0], 1033);
    const Chart_Size s = Size_Of(0);
    EXPECT_EQ(Hidden(0).Pixel(Sample_X(v, At(3), s.Width), Sample_Y(v, 0, 1031.6f, s.Height)), Colour[0]);
}

TEST_P(METChartStep, ASampleThatReachesTheWindowEndMovesItOnAndRedrawsEveryChart) {
    Settle();
    const std::int32_t span = View().WinEnd - View().WinStart;
    const int redraws = Drawing().Full_Redraws.load();
    const int segments = Drawing().Segments_Drawn.load();
    const std::int32_t t = View().WinEnd;
    Step({t, 1010, 285, 60, 5, 90});
    EXPECT_EQ(View().WinEnd, t + span / 10);
    EXPECT_EQ(View().WinEnd - View().WinStart, span);
    EXPECT_EQ(Drawing().Full_Redraws.load(), redraws + 5);
    EXPECT_EQ(Drawing().Segments_Drawn.load(), segments);
}

bool Same(const plat::Image32& a, const plat::Image32& b) {
    return livetest::Same_Pixels(a, b);
}

// The charts' life while their page is hidden: the first sample, pieces, a value beyond its
// range, the window moving on (the monitor's day axis turning over midnight), a quicklook between
// samples and a resize of the main window. Each drawing step waits for the page as a note; shown
// at last, the page shows the very pictures of a page shown all along.
TEST_P(METChartStep, AHiddenPageShowsThePicturesOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    struct Pictures {
        plat::Image32 midway;
        std::vector<plat::Image32> resized, last;
        bool waited = false;
    };
    auto pictures = [this] {
        std::vector<plat::Image32> p;
        for (int chart = 0; chart < 5; ++chart) p.push_back(Hidden(chart));
        return p;
    };
    auto life = [&](bool hidden) {
        f.MainRegister.SetActivePage(hidden ? &f.TabSheet1 : Own_Page());
        Start();
        Pictures run;
        for (int k = 0; k < 200; ++k) {
            const float beyond = k == 70 ? 40.0f : 0.0f;  // a value beyond its range
            Step({At(k), 1005.0f + static_cast<float>(k % 7) + beyond, 283.0f + 0.05f * static_cast<float>(k),
                  50.0f + static_cast<float>(k % 11), 4.0f + static_cast<float>(k % 5),
                  22.5f * static_cast<float>(k % 16)});
            if (k == 50)
                run.midway = f.Quicklook_Picture(Monitor() ? 10 : 27)->Image();  // the pressure chart
            if (k == 120) run.waited = Noted_Steps(*Controls(Monitor())[1].Hidden) > 0;
            if (k == 150) {
                // A resize: the layout draws the frames anew; the thread redraws, takes the new
                // geometry and redraws again.
                f.Layout_Panels(1216, 916);
                if (Monitor())
                    monitor_->Relayout();
                else
                    main_->Relayout();
                f.MainRegister.SetActivePage(Own_Page());
                run.resized = pictures();
                f.MainRegister.SetActivePage(hidden ? &f.TabSheet1 : Own_Page());
            }
        }
        f.MainRegister.SetActivePage(Own_Page());
        run.last = pictures();
        f.Layout_Panels(1276, 956);  // the fixture's layout
        return run;
    };
    const Pictures shown = life(false);
    const Pictures hidden = life(true);
    EXPECT_FALSE(shown.waited);
    EXPECT_TRUE(hidden.waited);
    EXPECT_TRUE(Same(hidden.midway, shown.midway));
    for (int chart = 0; chart < 5; ++chart) {
        SCOPED_TRACE(chart);
        EXPECT_TRUE(Same(hidden.resized[static_cast<std::size_t>(chart)],
                         shown.resized[static_cast<std::size_t>(chart)]));
        EXPECT_TRUE(
            Same(hidden.last[static_cast<std::size_t>(chart)], shown.last[static_cast<std::size_t>(chart)]));
    }
    EXPECT_NE(shown.last[0].Width(), shown.midway.Width());  // the resize took
}

INSTANTIATE_TEST_SUITE_P(MainAndMonitor, METChartStep, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Monitor" : "Main";
                         });

// ---- Read-outs and switches

class METReadouts : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        view.WinStart = kStart;
        view.WinEnd = kStart + 100;
        view.AxisMin = {990, 295, 45, 0, 0};
        view.AxisMax = {1000, 300, 46, 10, 315};
    }
    void TearDown() override {
        METChart.TempUnit = 2;
        METChart.toggle_wind_display(2);
        METChart.toggle_monitor_wind_display(2);
        METChart.LastMouseX = METChart.LastMouseY = -100;
        layout_.reset();
    }
    Met_Ring ring{16};
    Met_View view{ring};
    std::optional<livetest::Reference_Layout> layout_;
};

TEST_F(METReadouts, TheTextUnderThePointerFollowsChartPositionAndUnit) {
    // Charts 150 x 100 (plot 100 wide, 100 s, so x - 50 is the second); chart 2 is 130 high
    // with its plot 100 high above the time strip.
    struct Case {
        int chart, x, y, unit;
        bool inside;
        const char* value;
        const char* time;
    } const cases[] = {
        {0, 50, 0, 2, true, "1000.0 mbar", "08:00:00"},
        {0, 110, 50, 2, true, "995.0 mbar", "08:01:00"},
        {0, 49, 50, 2, false, "", ""},
        {0, 150, 50, 2, false, "", ""},
        {0, 60, 100, 2, false, "", ""},
        {1, 50, 0, 1, true, "300.0 K", "08:00:00"},
        {1, 50, 0, 2, true, " 26.9 °C", "08:00:00"},
        {1, 50, 0, 3, true, " 80.3 °F", "08:00:00"},
        {2, 60, 74, 2, true, " 45.3%", "08:00:10"},
        {2, 60, 99, 2, true, " 45.0%", "08:00:10"},
        {2, 60, 100, 2, false, "", ""},  // the time strip under the humidity plot
        {3, 60, 50, 2, true, "5.0 km/h", "08:00:10"},
        {4, 60, 92, 2, true, "N", "08:00:10"},  // the north mark, 8 rows above the bottom
        {4, 60, 93, 2, true, "", "08:00:10"},   // below it nothing is read
        {4, 60, 99, 2, true, "", "08:00:10"},
        {4, 60, 70, 2, true, "E", "08:00:10"},   // 22 rows above north: 88 degrees
        {4, 60, 8, 2, true, "NNW", "08:00:10"},  // 84 rows: 337 degrees
        {4, 60, 2, 2, true, "N", "08:00:10"},    // 90 rows: 362 degrees, north again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chart " << c.chart << " at " << c.x << "," << c.y);
        const Chart_Size size{150, c.chart == 2 ? 130 : 100};
        const Cursor_Readout r = Cursor_At(view, c.chart, c.x, c.y, size, c.unit);
        EXPECT_EQ(r.Inside, c.inside);
        if (!c.inside) continue;
        EXPECT_EQ(r.Value, c.value);
        EXPECT_EQ(r.Time, c.time);
    }
}

TEST_F(METReadouts, TemperatureTicksInCelsiusOrFahrenheitStandWhereTheReadOutShowsTheirValue) {
    // 288 .. 291 K is 14.85 .. 17.85 °C and 58.73 .. 64.13 °F: each whole-degree tick lies a
    // fraction of a degree above the whole part of the converted limit, and the read-out (the
    // curve's scale) at the tick's row shows the tick's value.
    plat::TabSheet* page = Form1->MainRegister.ActivePage();
    Form1->MainRegister.SetActivePage(&Form1->TabSheet4);
    Met_View& main = METChart.View;
    const auto keptMin = main.AxisMin, keptMax = main.AxisMax;
    const std::int32_t keptStart = main.WinStart, keptEnd = main.WinEnd;
    main.WinStart = kStart;
    main.WinEnd = kStart + 100;
    main.AxisMin[1] = 288;
    main.AxisMax[1] = 291;
    const Chart_Controls ctl = Controls(false)[1];
    const Chart_Size size{ctl.Box->Width(), ctl.Box->Height()};
    for (int unit : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "unit " << unit);
        METChart.TempUnit = unit;
        METChart.draw_value_axes(1, 288, 291);
        const plat::Image32& image = ctl.Hidden->Picture()->Image();
        std::vector<int> rows;  // the tick lines run from x 44 to 49
        for (int y = 1; y + 1 < size.Height; ++y)
            if (image.Pixel(46, y) == plat::colors::Black) rows.push_back(y);
        ASSERT_GE(rows.size(), 2u);
        const double lowest = unit == 2 ? 15 : 59;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // One degree apart: the step is the one of the limits in kelvin.
            const double tick = lowest + static_cast<double>(rows.size() - 1 - k);
            const Cursor_Readout r = Cursor_At(main, 1, 60, rows[k], size, unit);
            ASSERT_TRUE(r.Inside) << rows[k];
            EXPECT_NEAR(std::stod(r.Value), tick, 0.15) << "tick at row " << rows[k] << ": " << r.Value;
        }
    }
    main.AxisMin = keptMin;
    main.AxisMax = keptMax;
    main.WinStart = keptStart;
    main.WinEnd = keptEnd;
    Form1->MainRegister.SetActivePage(page);
}

TEST_F(METReadouts, PointerOverAChartShowsThePairThroughTheWindowsHandlerAndTheTimerHidesItAfterwards) {
    Met_View& main = METChart.View;
    const std::int32_t start = main.WinStart, end = main.WinEnd;
    main.WinStart = kStart;
    main.WinEnd = kStart + 2000;
    plat::PaintBox& box = Form1->SENSPBC;
    ASSERT_TRUE(box.OnMouseMove);
    box.OnMouseMove({}, 60, 20);
    EXPECT_TRUE(Form1->TSCursor.Visible());
    EXPECT_TRUE(Form1->TSCursor2.Visible());
    EXPECT_FALSE(Form1->TSCursor.Caption().empty());
    EXPECT_EQ(Form1->TSCursor.Caption().back(), '%');
    EXPECT_EQ(Form1->MainCursorShown[2], 1);
    EXPECT_TRUE(Form1->ClearCursor.Enabled());
    // Left of the pointer: the label's right edge 3 pixels off it.
    EXPECT_EQ(Form1->TSCursor.Left() + Form1->TSCursor.Width(), Form1->METGB.Left() + box.Left() + 60 - 3);

    // The monitor's humidity place has its own pair, right of the pointer.
    Form1->SENSMonPBC.OnMouseMove({}, 70, 20);
    EXPECT_TRUE(Form1->HCursor.Visible());
    EXPECT_EQ(Form1->MonitorCursorShown[2], 1);
    EXPECT_EQ(Form1->HCursor.Left(), Form1->SENSTSGB.Left() + Form1->SENSMonPBC.Left() + 70 + 3);

    // The pointer leaves the window; each page's read-out goes at a tick with its page in view.
    const plat::Point o = plat::ScreenOrigin(*Form1);
    plat::SetPointerPos({o.X + 5, o.Y - 5});
    Form1->MainRegister.SetActivePage(&Form1->TabSheet4);
    Form1->ClearCursorTimer();
    EXPECT_FALSE(Form1->TSCursor.Visible());
    EXPECT_TRUE(Form1->HCursor.Visible());
    Form1->MainRegister.SetActivePage(&Form1->TabSheet3);
    Form1->ClearCursorTimer();
    EXPECT_FALSE(Form1->HCursor.Visible());
    EXPECT_EQ(Form1->MainCursorShown[2], 0);
    EXPECT_EQ(Form1->MonitorCursorShown[2], 0);
    main.WinStart = start;
    main.WinEnd = end;
}

TEST_F(METReadouts, TheNewestSampleFillsTheValueLabels) {
    Met_Ring& main = METWin.Ring;
    main.Last = -1;
    Push(main, {kStart + 3725, 1013.25f, 281.65f, 45.26f, 12.34f, 247.4f});
    METWin.FileLast = 41;
    METChart.TempUnit = 2;
    Met_Drawing::show_sample_values(0, 5);
    EXPECT_EQ(Form1->SENSPress.Caption(), "1013.2 mbar");
    EXPECT_EQ(Form1->SENSTemp.Caption(), "  8.5 °C");
    EXPECT_EQ(Form1->SENSHum.Caption(), " 45.3%");
    EXPECT_EQ(Form1->SENSWS.Caption(), "12.3 km/h");
    EXPECT_EQ(Form1->SENSWD.Caption(), "247°");
    EXPECT_EQ(Form1->SENS_Time.Caption().substr(0, 8), "09:02:05");
    EXPECT_EQ(Form1->SENSDate.Caption(), "31-01-2025");
    EXPECT_EQ(Form1->SENSSamp.Caption(), "42");
    main.Last = -1;
    METWin.FileLast = -1;
}

TEST_F(METReadouts, TheUnitButtonStepsKelvinCelsiusFahrenheitAndNamesTheNextUnit) {
    METChart.TempUnit = 2;
    const struct {
        int unit;
        const char* caption;
    } cycle[] = {{3, "K"}, {1, "C"}, {2, "F"}, {3, "K"}};
    for (const auto& step : cycle) {
        Form1->Temp_Unit.Click();  // the main window's handler
        EXPECT_EQ(METChart.TempUnit, step.unit);
        EXPECT_EQ(Form1->Temp_Unit.Caption(), step.caption);
    }
    // Kept, the unit stays.
    METChart.change_temperature_unit(1);
    EXPECT_EQ(METChart.TempUnit, 3);
}

TEST_F(METReadouts, WindSwitchesAndHourButtonsReachTheChartsThroughTheirHandlers) {
    // The switches wait for a sample that reports wind sensors.
    Display_Steps<TDispMET> display;
    METWin.SensorConfig = 0;
    display.Read_Geometry();
    EXPECT_FALSE(Form1->TogWindBut.Enabled());
    EXPECT_FALSE(Form1->Tog24WindBut.Enabled());
    METWin.SensorConfig = 0x03;
    display.Read_Geometry();
    ASSERT_TRUE(Form1->TogWindBut.Enabled());
    ASSERT_TRUE(Form1->Tog24WindBut.Enabled());

    Form1->TogWindBut.Click();
    EXPECT_EQ(METChart.WindDisplay, 1);
    EXPECT_EQ(Form1->TogWindBut.Caption(), "P / T");
    EXPECT_TRUE(Form1->WSPB.Visible() && Form1->WDPB.Visible());
    EXPECT_FALSE(Form1->SENSPBA.Visible() || Form1->SENSPBB.Visible());
    Form1->TogWindBut.Click();
    EXPECT_EQ(METChart.WindDisplay, 2);
    EXPECT_EQ(Form1->TogWindBut.Caption(), "WS / WD");
    EXPECT_TRUE(Form1->SENSPBA.Visible());

    Form1->Tog24WindBut.Click();
    EXPECT_EQ(METChart.WindDisplay24, 1);
    EXPECT_TRUE(Form1->WSMonPB.Visible());
    EXPECT_FALSE(Form1->SENSMonPBA.Visible());

    // A replay without the sensor byte: pressure and temperature on view again, switches off.
    METWin.SensorConfig = 0;
    display.Read_Geometry();
    EXPECT_EQ(METChart.WindDisplay24, 2);
    EXPECT_TRUE(Form1->SENSMonPBA.Visible());
    EXPECT_FALSE(Form1->Tog24WindBut.Enabled());

    Form1->SENS6.Click();
    EXPECT_EQ(Form1->SENSTSGB.Caption(), "Met. Surface Sensors (Last 6 Hours)");
    EXPECT_EQ(Form1->METDisplayHours, 6);
    Form1->SENS24.Click();
    EXPECT_EQ(Form1->SENSTSGB.Caption(), "Met. Surface Sensors (Last 24 Hours)");
}

}  // namespace

// A full redraw over a long window keeps two of each run of samples on the same pixel, and draws
// the very picture of every sample's piece: slow waves that stay on a pixel for many samples, a
// step, a plateau, values that swing between two pixels, and the wind sectors' bars.
TEST(METCurvePoints, KeepTwoOfARunOfEqualPointsAndDrawTheSamePicture) {
    Met_Ring ring(20000);
    Met_View view{ring};
    constexpr int Samples = 12000;
    view.WinStart = kStart;
    view.WinEnd = kStart + Samples;
    view.AxisMin = {990, 270, 0, 0, 0};
    view.AxisMax = {1020, 300, 100, 20, 360};
    for (int k = 0; k < Samples; ++k) {
        const float x = static_cast<float>(k);
        const float step = k >= 6000 ? 6.0f : 0.0f;
        // For a stretch, across a pixel's edge and back every few samples.
        const float swing = k >= 2000 && k < 2300 && (k / 3) % 2 == 1 ? 0.3f : 0.0f;
        Push(ring, {kStart + k, 1005.0f + 8.0f * std::sin(x / 3000.0f) + step, 285.0f + swing,
                    k >= 8000 && k < 9000 ? 50.0f : 50.0f + 20.0f * std::sin(x / 700.0f),
                    5.0f + 3.0f * std::sin(x / 900.0f), std::fmod(x * 0.07f, 360.0f)});
    }
    const std::int32_t last = ring.Last.load();
    for (int chart = 0; chart < met::Quantities; ++chart) {
        SCOPED_TRACE(chart);
        const Chart_Size size{420, chart == 2 ? 150 : 120};
        std::vector<plat::Point> every;
        for (std::int32_t k = First_Drawn(view, last); k <= last; ++k)
            every.push_back({Sample_X(view, ring.Time[ring.Slot(k)], size.Width),
                             Sample_Y(view, chart, ring.Value_At(chart, k), size.Height)});
        const std::vector<plat::Point> kept = Curve_Points(chart, size, view, last);
        EXPECT_LT(kept.size(), every.size() / 4);
        EXPECT_EQ(kept.front(), every.front());
        EXPECT_EQ(kept.back(), every.back());
        plat::Bitmap all(size.Width, size.Height), fewer(size.Width, size.Height);
        Render_Points(all.Canvas(), chart, size, every);
        Render_Points(fewer.Canvas(), chart, size, kept);
        EXPECT_TRUE(livetest::Same_Pixels(fewer.Image(), all.Image()));
    }
}
