// The contour drawer of the colour fields and its cell routine: where a level crosses a cell's
// edges (against the straight line between the corner values), the sides on the level, ends that
// touch, lines through a corner, the rounding of a half, both branches of a saddle, cells the
// level misses or whose corners are no numbers; the pen the single-cell call leaves; and the drawer's lines,
// labels, label columns and the bounds of its level list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "viewers/frame/ContourDrawer.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

using plat::Point;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Cell_Case {
    const char* Name;
    double Corners[4];  // upper-left, upper-right, lower-right, lower-left
    double Level;
    int XLeft, XRight, YLower, YUpper;
    std::vector<Point> Ends;
    int Result;
};

// Where the level lies on the straight line from value a at pixel pa to value b at pb.
double On_Edge(double a, double b, double level, int pa, int pb) {
    return pa + (level - a) / (b - a) * (pb - pa);
}

TEST(ContourCell, CrossesTheEdgesWhereTheLineBetweenTheCornersReachesTheLevel) {
    // A cell 20 wide and 40 high whose level leaves through the top and the right edge.
    const double ul = 10, ur = 20, lr = 10, ll = 0, level = 13.7;
    const int x0 = 60, x1 = 80, yLow = 90, yUp = 50;
    std::vector<Point> ends;
    const int y = Profiles24::Contour_Cell_Lines(ul, ur, lr, ll, level, x0, x1, yLow, yUp, ends);
    ASSERT_EQ(ends.size(), 2u);
    const double topX = On_Edge(ul, ur, level, x0, x1), rightY = On_Edge(lr, ur, level, yLow, yUp);
    EXPECT_EQ(ends[0], (Point{static_cast<int>(std::lround(topX)), yUp}));
    EXPECT_EQ(ends[1], (Point{x1, static_cast<int>(std::lround(rightY))}));
    EXPECT_EQ(y, yUp);
}

TEST(ContourCell, EdgeCasesOfTheCellRoutine) {
    const std::vector<Cell_Case> cases = {
        // From the right edge to the left one: the two ends share their y, so the second moves
        // one pixel further away.
        {"level across the middle", {0, 0, 10, 10}, 5, 0, 10, 20, 0, {{10, 10}, {-1, 10}}, 10},
        {"level on one corner only", {5, 10, 10, 10}, 5, 0, 10, 20, 0, {{0, 0}, {0, 1}}, 0},
        {"the top side on the level", {5, 5, 5, 5}, 5, 0, 10, 20, 0, {{0, 0}, {10, 0}}, 0},
        {"the right side on the level", {0, 5, 5, 0}, 5, 0, 10, 20, 0, {{10, 20}, {10, 0}}, 20},
        {"the bottom side on the level", {0, 0, 5, 5}, 5, 0, 10, 20, 0, {{0, 20}, {10, 20}}, 20},
        {"the left side on the level", {5, 0, 0, 5}, 5, 0, 10, 20, 0, {{0, 20}, {0, 0}}, 20},
        // x 10.5 on the top and bottom edges: a half rounds down; the ends share x, so the
        // second moves one pixel further down.
        {"a half rounds down", {0, 20, 20, 0}, 10, 0, 21, 20, 0, {{10, 0}, {10, 21}}, 0},
        {"more than a half rounds up", {0, 20, 20, 0}, 10.2, 0, 21, 20, 0, {{11, 0}, {11, 21}}, 0},
        // A saddle: both branches. The mean (5) lies with the upper-left corner, so the
        // branches cut off the upper-right and the lower-left corner...
        {"saddle joined through the centre",
         {10, 0, 10, 0},
         5,
         0,
         10,
         10,
         0,
         {{5, 0}, {10, 5}, {5, 10}, {0, 5}},
         0},
        // ... and here the mean lies below the level, apart from the upper-left corner, so
        // they cut off the upper-left and the lower-right corner.
        {"saddle parted at the centre",
         {10, 0, 10, 0},
         6,
         0,
         10,
         10,
         0,
         {{4, 0}, {0, 4}, {10, 6}, {6, 10}},
         0},
        // Through a corner: the two edges at it meet the level in one point, and the line goes
        // on to the far edge (y 103.5 rounds down).
        {"a line through a corner",
         {265, 270, 250, 245},
         250,
         322,
         390,
         138,
         0,
         {{390, 138}, {322, 103}},
         138},
        {"a corner touched beside the line", {5, 10, 0, 10}, 5, 0, 10, 20, 0, {{10, 10}, {5, 20}}, 10},
        {"the level along a diagonal", {5, 10, 5, 0}, 5, 0, 10, 20, 0, {{0, 0}, {10, 20}}, 0},
        {"level beyond the corners", {0, 1, 2, 3}, 7, 0, 10, 20, 0, {}, 20},
        {"corners that are no numbers", {NaN, NaN, 10, 0}, 5, 0, 10, 20, 0, {}, 20},
        {"infinite corners", {Inf, -Inf, 0, 0}, 1, 0, 10, 20, 0, {}, 20},
    };
    for (const Cell_Case& t : cases) {
        SCOPED_TRACE(t.Name);
        std::vector<Point> ends;
        const int y = Profiles24::Contour_Cell_Lines(t.Corners[0], t.Corners[1], t.Corners[2], t.Corners[3],
                                                     t.Level, t.XLeft, t.XRight, t.YLower, t.YUpper, ends);
        EXPECT_EQ(ends, t.Ends);
        EXPECT_EQ(y, t.Result);
    }
}

TEST(ContourCell, TheSingleCellCallSetsTheEndPixelAndLeavesAOnePixelPen) {
    for (int white : {0, 1}) {
        plat::Bitmap b(40, 40);
        b.Canvas().Brush.Color = plat::colors::Gray;
        b.Canvas().FillRect({0, 0, 40, 40});
        b.Canvas().Pen.Width = 3;
        const plat::Color ink = white ? plat::colors::White : plat::colors::Black;
        const int y = Profiles24Win.Draw_Contour_Cell(b.Canvas(), 0, 0, 10, 10, 5, 10, 30, 30, 10, white);
        EXPECT_EQ(y, 20);
        // From (30, 20) on the right edge to (9, 20), one beyond the left edge.
        EXPECT_EQ(b.Canvas().Pixel(30, 20), ink);
        EXPECT_EQ(b.Canvas().Pixel(20, 20), ink);
        EXPECT_EQ(b.Canvas().Pixel(9, 20), ink);
        EXPECT_EQ(b.Canvas().Pixel(20, 14), plat::colors::Gray);
        EXPECT_EQ(b.Canvas().Pen.Width, 1);
        EXPECT_EQ(b.Canvas().Pen.Color, ink);
    }
}

// ---- The drawer

constexpr int W = 200, H = 130, Bottom = 100;
constexpr plat::Color Band = 0x00FF00, Label_Ink = 0xFF00FF;  // the label: the band's complement

// Three positions at rows 90, 50 and 10; a record column 60 .. 80 over the column before it.
struct Field {
    std::vector<float> Prev{0, 10, 20}, Cur{10, 20, 30};
    std::vector<int> Rows{90, 50, 10};
    std::vector<plat::Color> Under{Band, Band};
};

struct Drawn {
    plat::Bitmap Picture{W, H};
    Drawn() {
        Picture.Canvas().Brush.Color = plat::colors::White;
        Picture.Canvas().FillRect({0, 0, W, H});
    }
    plat::Color At(int x, int y) { return Picture.Canvas().Pixel(x, y); }
    int Count(plat::Color c, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y) == c;
        return n;
    }
};

void Draw_Column(viewer::Contour_Field& f, const Field& d, int x0, int x1) {
    f.Column(x0, x1, d.Prev, d.Cur, d.Rows, 0, 2, d.Under);
}

TEST(ContourDrawer, DrawsTheLineThroughTheEdgeCrossingsAndLabelsItPastALabelColumn) {
    Drawn p;
    const Field d;
    const double levels[] = {15};
    const int columns[] = {50};
    viewer::Contour_Field f(p.Picture.Canvas(), levels, {.Columns = columns}, Bottom);
    Draw_Column(f, d, 60, 80);
    // The level's height on the column's left edge (previous values) and on its right edge.
    const int leftY = static_cast<int>(std::lround(On_Edge(d.Prev[1], d.Prev[2], 15, 50, 10)));
    const int rightY = static_cast<int>(std::lround(On_Edge(d.Cur[0], d.Cur[1], 15, 90, 50)));
    EXPECT_EQ(p.At(60, leftY), plat::colors::Black);
    EXPECT_EQ(p.At(80, rightY), plat::colors::Black);
    EXPECT_EQ(p.At(70, 50), plat::colors::Black);  // where it crosses from one cell into the other
    EXPECT_EQ(p.At(75, 30), plat::colors::White);
    // Its label stands left of the column, its top 7 pixels above where the line leaves the
    // lower cell; the next column past the same label column gets none.
    EXPECT_GT(p.Count(Label_Ink, 0, 43, 60, 60), 0);
    EXPECT_EQ(p.Count(Label_Ink, 0, 0, 60, 43) + p.Count(Label_Ink, 60, 0, W, H), 0);
    Draw_Column(f, d, 100, 120);
    EXPECT_EQ(p.Count(Label_Ink, 60, 0, 100, H), 0);
    EXPECT_EQ(p.At(100, leftY), plat::colors::Black);
}

TEST(ContourDrawer, TheLabelRulesPlaceTheLabelsOfAColumn) {
    // Level 25 runs through the top pair only, level 15 through both.
    struct Rule_Case {
        const char* Name;
        double Level;
        bool Top_Closes;
        int Spacing;
        int Columns_Labelled;  // of the columns 60 .. 80 and 100 .. 120
    } cases[] = {
        {"the top pair labels nothing when it closes", 25, true, 0, 0},
        {"the top pair labels when it does not close", 25, false, 0, 1},
        {"a label column is used up by its first label", 15, false, 0, 1},
        {"with spacing the next record column may label too", 15, false, 20, 2},
        {"a closing top pair ends the labels of its first column", 15, true, 20, 1},
    };
    for (const Rule_Case& t : cases) {
        SCOPED_TRACE(t.Name);
        Drawn p;
        const Field d;
        const double levels[] = {t.Level};
        const int columns[] = {50};
        viewer::Contour_Field f(p.Picture.Canvas(), levels,
                                {.Columns = columns, .Spacing = t.Spacing, .Top_Pair_Closes = t.Top_Closes},
                                Bottom);
        Draw_Column(f, d, 60, 80);
        Draw_Column(f, d, 100, 120);
        const int labelled = (p.Count(Label_Ink, 20, 0, 60, H) > 0) + (p.Count(Label_Ink, 60, 0, 100, H) > 0);
        EXPECT_EQ(labelled, t.Columns_Labelled);
    }
}

TEST(ContourDrawer, LabelsOfOneColumnKeepTheirSpacingAndStayAboveTheTimeStrip) {
    // A profile that rises and falls: level 15 runs through the two lower cells of the column,
    // leaving the lowest one at y 60 (label top 53) and the next at y 40 (label top 33).
    const std::vector<float> values{0, 20, 0, 0};
    const std::vector<int> rows{90, 50, 10, 5};
    const std::vector<plat::Color> under{Band, Band, Band};
    struct Spacing_Case {
        int Spacing, Bottom;
        bool Lower, Upper;
    } cases[] = {
        {10, Bottom, true, true},
        {20, Bottom, true, false},  // 20 apart is too near
        {20, 63, false, true},      // 60 + 4 reaches the time strip: the upper one is free
    };
    for (const Spacing_Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.Spacing << " " << t.Bottom);
        Drawn p;
        const double levels[] = {15};
        const int columns[] = {50};
        viewer::Contour_Field f(p.Picture.Canvas(), levels, {.Columns = columns, .Spacing = t.Spacing},
                                t.Bottom);
        f.Column(60, 80, values, values, rows, 0, 3, under);
        EXPECT_EQ(p.Count(Label_Ink, 0, 53, 60, 70) > 0, t.Lower);
        EXPECT_EQ(p.Count(Label_Ink, 0, 33, 60, 50) > 0, t.Upper);
        EXPECT_EQ(p.Count(Label_Ink, 0, 0, 60, 33), 0);
    }
}

TEST(ContourDrawer, ACellWhoseCornersAreNoNumbersGetsNeitherLineNorLabel) {
    Drawn p;
    Field d;
    d.Prev = {0, std::nanf(""), std::nanf("")};  // level 15 lies between the other corners
    const double levels[] = {15};
    const int columns[] = {50};
    viewer::Contour_Field f(p.Picture.Canvas(), levels, {.Columns = columns, .Top_Pair_Closes = false},
                            Bottom);
    Draw_Column(f, d, 60, 80);
    EXPECT_EQ(p.Count(plat::colors::White, 0, 0, W, H), W * H);
}

TEST(ContourDrawer, TheLevelListIsBoundedAndOnlyTheFirstLevelsAreLabelled) {
    // Levels outside the field in front of one inside it: past the bound the inside one is not
    // drawn; past the labelled levels it is drawn without a label.
    struct Bound_Case {
        int Outside;
        bool Drawn, Labelled;
    } cases[] = {
        {viewer::Most_Labelled_Contours - 1, true, true},
        {viewer::Most_Labelled_Contours, true, false},
        {viewer::Most_Contour_Levels - 1, true, false},
        {viewer::Most_Contour_Levels, false, false},
    };
    for (const Bound_Case& t : cases) {
        SCOPED_TRACE(t.Outside);
        Drawn p;
        const Field d;
        std::vector<double> levels(static_cast<std::size_t>(t.Outside), -500.0);
        levels.push_back(15);
        const int columns[] = {50};
        viewer::Contour_Field f(p.Picture.Canvas(), levels, {.Columns = columns}, Bottom);
        Draw_Column(f, d, 60, 80);
        EXPECT_EQ(p.At(70, 50) == plat::colors::Black, t.Drawn);
        EXPECT_EQ(p.Count(Label_Ink, 0, 0, W, H) > 0, t.Labelled);
    }
}

}  // namespace
