// The file viewers' time axis as a person sees it: the time and date under the last tick stand
// whole inside the picture, a pixel clear of its edge, rather than on the edge or over the label
// before them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "viewers/frame/ViewerFrame.h"

namespace {

constexpr int W = 600, H = 100;

// The columns right of the value strip that the label rows inked, as runs [first, last]; the
// blank columns between the letters of one label belong to its run.
std::vector<std::pair<int, int>> Label_Runs(const plat::Canvas& c, int fromX) {
    constexpr int LetterGap = 2;
    std::vector<std::pair<int, int>> runs;
    for (int x = fromX; x < c.Width(); ++x) {
        bool inked = false;
        for (int y = c.Height() - 26; y < c.Height() && !inked; ++y)
            inked = c.Pixel(x, y) != plat::colors::Aqua;
        if (!inked) continue;
        if (runs.empty() || x - runs.back().second > LetterGap + 1)
            runs.push_back({x, x});
        else
            runs.back().second = x;
    }
    return runs;
}

// What a label inks in the axis font, drawn alone.
int Ink_Width(const std::string& label) {
    plat::Bitmap alone(200, 30);
    plat::Canvas& c = alone.Canvas();
    viewer::Set_Axis_Font(c);
    c.FillRect({0, 0, 200, 30});
    c.TextOut(20, 4, label);
    const auto runs = Label_Runs(c, 0);
    return runs.empty() ? 0 : runs.back().second - runs.front().first + 1;
}

TEST(ViewerTimeAxis, TheLastTicksLabelsStandWholeInsideThePicture) {
    // About an hour from 2001-01-01 00:00, ticks ten minutes apart: the last on the right edge, or
    // a tick short of it.
    const struct { std::int32_t Start, End; } windows[] = {{0, 3600}, {0, 3590}, {30, 3600}};
    for (const auto& w : windows) {
        plat::Bitmap picture(W, H);
        plat::Canvas& c = picture.Canvas();
        const viewer::Chart_Geometry g{W, H};
        viewer::Paint_Empty_Chart(c, g, plat::colors::White);
        viewer::Draw_Time_Axis(c, g, w.Start, w.End);
        const auto runs = Label_Runs(c, g.Left + 30);
        ASSERT_GE(runs.size(), 4u) << w.End;
        // The date, a little wider than the time, once ran past the edge from where the time began.
        const int whole = std::max(Ink_Width("01:00:00"), Ink_Width("01-01-01"));
        for (const auto& [first, last] : runs) EXPECT_GE(last - first + 1, whole) << w.End << " at " << first;
        EXPECT_LE(runs.back().second, W - 3) << w.End;
    }
}

}  // namespace
