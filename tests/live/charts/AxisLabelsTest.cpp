// The labels of a horizontal axis as a person sees them: each whole inside the picture, none
// over another. The last ticks of a time axis once had their labels cut at the picture's right
// edge, or moved inside onto the label before them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/ScalarChartDisplay.h"
#include "live/products/IWVChart.h"
#include "platform/Bitmap.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

// The columns of the picture that the labels inked, as runs [first, last]; the blank columns
// between the letters of one label belong to its run.
std::vector<std::pair<int, int>> Inked_Runs(const plat::Bitmap& b) {
    constexpr int LetterGap = 2;
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < b.Width(); ++x) {
        bool inked = false;
        for (int y = 0; y < b.Height() && !inked; ++y) inked = b.Image().Pixel(x, y) != plat::colors::White;
        if (!inked) continue;
        if (runs.empty() || x - runs.back().second > LetterGap + 1)
            runs.push_back({x, x});
        else
            runs.back().second = x;
    }
    return runs;
}

// What a label inks drawn alone, from the left edge of a picture wide enough for it.
int Ink_Width(const std::string& label) {
    plat::Bitmap alone(200, 30);
    alone.Canvas().Brush.Color = plat::colors::White;
    alone.Canvas().FillRect({0, 0, 200, 30});
    Set_Chart_Font(alone.Canvas());
    alone.Canvas().TextOut(2, 2, label);
    const auto runs = Inked_Runs(alone);
    return runs.empty() ? 0 : runs.back().second - runs.front().first + 1;
}

TEST(AxisLabels, LabelsAtTheEdgesMoveInsideAndOneThatWouldMeetItsNeighbourIsLeftOut) {
    const struct {
        std::vector<int> ticks;
        std::vector<bool> drawn;
    } cases[] = {
        {{10, 100, 196}, {true, true, true}},   // both ends move inside
        {{60, 170, 196}, {true, true, false}},  // the last would lie on the one before it
        {{-30, 100}, {true, true}},             // a tick left of the picture: moved in
    };
    const std::string label = "10.000";
    for (const auto& c : cases) {
        plat::Bitmap picture(200, 30);
        plat::Canvas& canvas = picture.Canvas();
        canvas.Brush.Color = plat::colors::White;
        canvas.FillRect({0, 0, 200, 30});
        Set_Chart_Font(canvas);
        axis_labels::Label_Row row(canvas);
        std::vector<bool> drawn;
        for (int x : c.ticks) drawn.push_back(row.Centred(x, 2, label, 15, "31-12"));
        EXPECT_EQ(drawn, c.drawn) << c.ticks.back();
        // Each drawn tick is one column of text, whole and apart from the others.
        const auto runs = Inked_Runs(picture);
        int shown = 0;
        for (bool d : drawn) shown += d ? 1 : 0;
        ASSERT_EQ(static_cast<int>(runs.size()), shown) << c.ticks.back();
        for (const auto& [first, last] : runs) {
            EXPECT_GE(last - first + 1, Ink_Width(label));
            // A pixel clear of the picture's one-pixel frame.
            EXPECT_GE(first, 2);
            EXPECT_LE(last, picture.Width() - 3);
        }
    }
}

TEST(AxisLabels, ALabelWiderThanThePictureIsLeftOut) {
    plat::Bitmap picture(30, 20);
    Set_Chart_Font(picture.Canvas());
    axis_labels::Label_Row row(picture.Canvas());
    EXPECT_FALSE(row.Centred(15, 2, "00:00:00 31-12-2026"));
    EXPECT_TRUE(row.Centred(15, 2, "N"));
}

// The rows of the picture that the labels inked, as runs [first, last].
std::vector<std::pair<int, int>> Inked_Rows(const plat::Bitmap& b) {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < b.Height(); ++y) {
        bool inked = false;
        for (int x = 0; x < b.Width() && !inked; ++x) inked = b.Image().Pixel(x, y) != plat::colors::White;
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

TEST(AxisLabels, ValueLabelsAtTheEdgesMoveInsideAndOneThatWouldMeetItsNeighbourIsLeftOut) {
    const struct {
        std::vector<int> ticks;  // drawn in this order, from the bottom up
        std::vector<bool> drawn;
    } cases[] = {
        {{118, 60, 2}, {true, true, true}},    // both ends move inside
        {{100, 16, 4}, {true, true, false}},   // the top one would lie on the one below it
        {{140, 60, -30}, {true, true, true}},  // ticks beyond the picture: moved in
    };
    for (const auto& c : cases) {
        plat::Bitmap picture(40, 120);
        plat::Canvas& canvas = picture.Canvas();
        canvas.Brush.Color = plat::colors::White;
        canvas.FillRect({0, 0, 40, 120});
        Set_Chart_Font(canvas);
        axis_labels::Label_Column column(canvas);
        std::vector<bool> drawn;
        for (int y : c.ticks) drawn.push_back(column.Left_Of(38, y, "10.0"));
        EXPECT_EQ(drawn, c.drawn) << c.ticks.back();
        // Each drawn label is one band of ink, whole, apart from the others and off the edges.
        const auto rows = Inked_Rows(picture);
        int shown = 0;
        for (bool d : drawn) shown += d ? 1 : 0;
        ASSERT_EQ(static_cast<int>(rows.size()), shown) << c.ticks.back();
        for (const auto& [first, last] : rows) {
            EXPECT_GE(first, 1);
            EXPECT_LE(last, picture.Height() - 2);
        }
    }
}

TEST(AxisLabels, AValueLabelTallerThanThePictureIsLeftOut) {
    plat::Bitmap picture(40, 8);
    Set_Chart_Font(picture.Canvas());
    axis_labels::Label_Column column(picture.Canvas());
    EXPECT_FALSE(column.Right_Of(2, 4, "10"));
}

// The 24-hour LWP strip at its height in a 1920 x 1080 window: the top tick lies on the picture's
// top edge, where its label "200" once stood jammed on the "180" under it.
TEST(AxisLabels, TheTwentyFourHourStripsValueLabelsStandApart) {
    constexpr int H = 175;
    plat::Bitmap picture(44, H);
    plat::Canvas& canvas = picture.Canvas();
    canvas.Brush.Color = plat::colors::White;
    canvas.FillRect({0, 0, 44, H});
    Set_Chart_Font(canvas);
    // The ticks of a tall window's strip: every 20 g/m2.
    std::vector<Scalar_Display::Value_Tick> ticks;
    for (int v = 0; v <= 200; v += 20) ticks.push_back({static_cast<float>(v), std::to_string(v)});
    Scalar_Display::Paint_Value_Ticks(canvas, ticks, 0, 200, true);
    const auto rows = Inked_Rows(picture);
    ASSERT_GE(rows.size(), 9u);
    EXPECT_GE(rows.front().first, 1);
    // Each band of ink is one label (the bottom one is whole), with its leading kept to the next.
    const int one = rows.back().second - rows.back().first + 1;
    for (const auto& [first, last] : rows)
        EXPECT_LE(last - first + 1, one) << "labels on each other at " << first;
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i].first - rows[i - 1].second - 1, 3) << "labels crowded at " << rows[i].first;
}

}  // namespace

namespace {

// The 24-hour IWV strip's time axis over a day, narrow (ticks as close as in a wide window): the last tick
// lies near the right edge, where its time and date were once moved inside onto the labels of the tick before
// it. Each label stands whole, apart from the next.
TEST(AxisLabels, TheTwentyFourHourStripsTimeLabelsStandApart) {
    testsupport::EnsureProgramWindows();
    plat::TabSheet* const page = Form1->MainRegister.ActivePage();
    Form1->MainRegister.SetActivePage(&Form1->TabSheet3);  // "24 Hour History": drawn at once
    constexpr int W = 200, H = 140;
    Size_Hidden(Form1->IWVMonHidden, W, H);
    // Ten-hour ticks (a window under 1100 pixels wide): the last, 16:00, ten minutes before the end.
    constexpr std::int32_t end = 760032000 + 600;
    IWVChart.draw_monitor_time_axis(end - 86400, end);
    const plat::Image32& image = Form1->IWVMonHidden.Picture()->Image();
    // The label rows below the ticks, inked where they differ from the strip's aqua.
    std::vector<std::pair<int, int>> runs;
    for (int x = 1; x < W - 1; ++x) {
        bool inked = false;
        for (int y = H - 24; y < H - 1 && !inked; ++y) inked = image.Pixel(x, y) != plat::colors::Aqua;
        if (!inked) continue;
        if (runs.empty() || x - runs.back().second > 3)
            runs.push_back({x, x});
        else
            runs.back().second = x;
    }
    Form1->MainRegister.SetActivePage(page);
    ASSERT_GE(runs.size(), 2u);
    const int whole = std::max(Ink_Width("00:00:00"), Ink_Width("01|02|2025"));
    for (const auto& [first, last] : runs)
        EXPECT_LE(last - first + 1, whole + 1) << "labels run together at " << first;
}

}  // namespace
