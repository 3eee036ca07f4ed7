// The horizontal cut of the 24-hour panels: a press in horizontal-cut mode hands the series of the
// level below the pressed height to the time-series window (each column at its own heights),
// which draws it on its axes; a one-column series is drawn without a zero time span; a press on
// an axis strip or an empty history opens nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles24/Profiles24.h"
#include "viewers/profiles24/TTimeSeries.h"

namespace {

constexpr std::int32_t T0 = 394727400;

class HorizontalCut : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        f = Form1;
        saved = f->TPPB.BoundsRect();
        f->TPPB.SetBounds(saved.Left, saved.Top, 50 + 721, 230);
        Size_Hidden(f->TPHidden, 50 + 721, 230);
        Reset();
        Profiles24Win.HeightMin[1] = 0;
        Profiles24Win.HeightMax[1] = 2000;
    }
    void TearDown() override {
        Reset();
        if (TimeSeries.Existing()) TimeSeries->Close();
        f->TPPB.DblClick();
        f->TPPB.SetBounds(saved.Left, saved.Top, saved.Right - saved.Left, saved.Bottom - saved.Top);
    }
    static void Reset() {
        Profiles24Win.Wait_For_Contour_Threads();
        for (int panel = 0; panel < 3; ++panel) Profiles24Win.Reset_Panel(panel);
        Profiles24Win.HeightMin = {0, 0, 0};
        Profiles24Win.HeightMax = {10000, 10000, 10000};
        Profiles24Win.Source = {};
        Profiles24Win.TS_Altitude = -1;
    }
    static void Feed(std::int32_t t0, std::int32_t seconds, const std::vector<std::int32_t>& heights,
                     float base) {
        Profiles24Win.Source[1] = {heights.data(), static_cast<std::int32_t>(heights.size())};
        for (std::int32_t t = t0; t < t0 + seconds; t += 60) {
            std::vector<float> v;
            for (std::size_t i = 0; i < heights.size(); ++i) v.push_back(base - static_cast<float>(i));
            Profiles24Win.Add_TP_Sample(t, v.data());
        }
    }
    // The row of a height on the 0 .. 2000 m axis of the 230-pixel panel.
    static int Row_Of(double h) { return 200 - static_cast<int>(h * 200 / 2000); }
    TForm1* f = nullptr;
    plat::Rect saved{};
};

TEST_F(HorizontalCut, PressCutsTheSeriesOfTheLevelBelowIntoTheTimeSeriesWindow) {
    // An hour on one grid, an hour on a grid with other heights: each column reads its own.
    const std::vector<std::int32_t> fine{0, 250, 500, 750, 1000}, coarse{0, 1000, 2000};
    Feed(T0, 3600, fine, 280);
    Feed(T0 + 3600, 3600, coarse, 290);
    Profiles24Win.Wait_For_Contour_Threads();
    f->CutTHor.Click();
    EXPECT_EQ(f->TPPB.Cursor(), static_cast<int>(plat::Cursor::SizeWE));
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 300, Row_Of(600));
    ASSERT_TRUE(TimeSeries.Existing() && TimeSeries->Visible());
    EXPECT_NEAR(Profiles24Win.TS_Altitude, 600, 10);
    ASSERT_FALSE(Profiles24Win.TS_Values.empty());
    // Below 600 m: 500 m on the fine grid (level 2), 0 m on the coarse one (level 0).
    EXPECT_FLOAT_EQ(Profiles24Win.TS_Values.front(), 278);
    EXPECT_FLOAT_EQ(Profiles24Win.TS_Values.back(), 290);
    EXPECT_EQ(TimeSeries->Altitude.Caption(), std::to_string(Profiles24Win.TS_Altitude) + " m");
    // The values fill the middle third of the value axis: 278 - 12 .. 290 + 12.
    EXPECT_FLOAT_EQ(TimeSeries->Value_Min, 266);
    EXPECT_FLOAT_EQ(TimeSeries->Value_Max, 302);
    // The line is blue where the first value lies.
    const plat::Image32& img = TimeSeries->TimeSeriesHidden.Picture()->Image();
    const int H = img.Height(), y = H - 30 - 1 - static_cast<int>((278.0 - 266.0) * (H - 30) / 36.0);
    bool blue = false;
    for (int dy = -2; dy <= 2; ++dy) blue = blue || img.Pixel(60, y + dy) == plat::colors::Blue;
    EXPECT_TRUE(blue);
}

TEST_F(HorizontalCut, OneColumnAndPressesThatFindNothing) {
    f->CutTHor.Click();
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 300, 100);  // empty history
    EXPECT_EQ(Profiles24Win.TS_Altitude, -1);
    Feed(T0, 180, {0, 1000, 2000}, 280);                      // one column
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 20, 100);  // on the height strip
    EXPECT_EQ(Profiles24Win.TS_Altitude, -1);
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 300, 215);  // on the time strip
    EXPECT_EQ(Profiles24Win.TS_Altitude, -1);
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 300, 100);
    ASSERT_EQ(Profiles24Win.TS_Values.size(), 1u);
    EXPECT_LT(TimeSeries->Start, TimeSeries->End);  // a minute each side of the one sample
    EXPECT_FLOAT_EQ(TimeSeries->Value_Min, 278);    // equal values: +- 2
    TimeSeries->TimeSeriesPBMouseMove(100, 100);
    EXPECT_TRUE(TimeSeries->XCursor.Visible());
    TimeSeries->TimeSeriesPBMouseMove(10, 100);  // the value strip
    EXPECT_FALSE(TimeSeries->XCursor.Visible());
}

// The read-out belongs to the cut it was read from: a second cut takes it off the chart, and the
// pointer where it was reads the new series.
TEST_F(HorizontalCut, ASecondCutTakesTheReadoutOfTheFirstOffTheChart) {
    Feed(T0, 3600, {0, 1000, 2000}, 280);
    Profiles24Win.Wait_For_Contour_Threads();
    f->CutTHor.Click();
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 300, Row_Of(500));  // the level at 0 m: 280
    ASSERT_TRUE(TimeSeries.Existing() && TimeSeries->Visible());
    TimeSeries->TimeSeriesPBMouseMove(100, 100);
    ASSERT_TRUE(TimeSeries->XCursor.Visible() && TimeSeries->YCursor.Visible());
    const std::string first = TimeSeries->YCursor.Caption();
    f->TPPB.MouseDown(plat::MouseButton::Left, {}, 300, Row_Of(1500));  // the level at 1000 m: 279
    EXPECT_FALSE(TimeSeries->XCursor.Visible());
    EXPECT_FALSE(TimeSeries->YCursor.Visible());
    TimeSeries->TimeSeriesPBMouseMove(100, 100);
    EXPECT_TRUE(TimeSeries->YCursor.Visible());
    EXPECT_NE(TimeSeries->YCursor.Caption(), first);
}

}  // namespace
