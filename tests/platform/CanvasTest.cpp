// Drawing checked pixel by pixel against the rules the program's drawing code was written for:
// no antialiasing, lines without their end pixel, rectangles without their right and bottom
// edges, text placed by the top-left corner of its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "support/PictureCompare.h"

namespace {

using plat::Canvas;
using plat::Color;
using plat::Image32;
using plat::Point;
using plat::Rect;
namespace colors = plat::colors;

using PixelSet = std::set<std::pair<int, int>>;

// The pixels whose colour differs from the background.
PixelSet Inked(const Image32& img, Color background = colors::White) {
    PixelSet s;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (img.Pixel(x, y) != background) s.insert({x, y});
    return s;
}

PixelSet Box(int l, int t, int r, int b) {
    PixelSet s;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) s.insert({x, y});
    return s;
}

PixelSet Frame(int l, int t, int r, int b) {
    PixelSet s = Box(l, t, r, b);
    for (const auto& p : Box(l + 1, t + 1, r - 1, b - 1)) s.erase(p);
    return s;
}

struct Bounds {
    int l = 1 << 30, t = 1 << 30, r = -(1 << 30), b = -(1 << 30);  // inclusive
};

Bounds BoundsOf(const PixelSet& s) {
    Bounds b;
    for (const auto& [x, y] : s) {
        b.l = std::min(b.l, x);
        b.t = std::min(b.t, y);
        b.r = std::max(b.r, x);
        b.b = std::max(b.b, y);
    }
    return b;
}

class CanvasTest : public ::testing::Test {
  protected:
    Image32 img{40, 30, colors::White};
    Canvas c{&img};
};

// ---- Lines ----

struct LineCase {
    const char* name;
    Point from, to;
    PixelSet expected;
};

TEST_F(CanvasTest, LineToDrawsEveryPixelButTheEnd) {
    const LineCase cases[] = {
        {"horizontal", {2, 5}, {7, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"leftwards", {7, 5}, {2, 5}, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {"vertical", {3, 1}, {3, 6}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}},
        {"diagonal", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"anti-diagonal", {5, 1}, {1, 5}, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        {"shallow", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"steep", {0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
        {"one pixel long", {4, 4}, {5, 4}, {{4, 4}}},
        {"zero length", {4, 4}, {4, 4}, {}},
    };
    for (const LineCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        img.Fill(colors::White);
        c.MoveTo(lc.from.X, lc.from.Y);
        c.LineTo(lc.to.X, lc.to.Y);
        EXPECT_EQ(Inked(img), lc.expected);
        EXPECT_EQ(c.PenPos(), lc.to);
    }
}

TEST_F(CanvasTest, JoinedSegmentsDrawTheCornerOnce) {
    // With Xor a pixel drawn twice would vanish again.
    c.Pen.Mode = plat::PenMode::Xor;
    c.Pen.Color = colors::White;
    c.MoveTo(2, 2);
    c.LineTo(8, 2);
    c.LineTo(8, 8);
    PixelSet expected = Box(2, 2, 9, 3);
    for (const auto& p : Box(8, 3, 9, 8)) expected.insert(p);
    EXPECT_EQ(Inked(img), expected);

    img.Fill(colors::White);
    c.Polyline({{2, 2}, {8, 2}, {8, 8}, {2, 8}});
    PixelSet open = Frame(2, 2, 9, 9);
    for (const auto& p : Box(2, 3, 3, 9)) open.erase(p);
    EXPECT_EQ(Inked(img), open);
}

TEST_F(CanvasTest, PenStylesDrawTheirPatterns) {
    struct Case {
        plat::PenStyle style;
        std::vector<int> drawnX;  // along a line from x = 0 to x = 30 at y = 3
    };
    auto range = [](std::initializer_list<std::pair<int, int>> runs) {
        std::vector<int> v;
        for (auto [a, b] : runs)
            for (int x = a; x < b; ++x) v.push_back(x);
        return v;
    };
    const Case cases[] = {
        {plat::PenStyle::Solid, range({{0, 30}})},
        {plat::PenStyle::Dash, range({{0, 18}, {24, 30}})},
        {plat::PenStyle::Dot, range({{0, 3}, {6, 9}, {12, 15}, {18, 21}, {24, 27}})},
        {plat::PenStyle::DashDot, range({{0, 9}, {15, 18}, {24, 30}})},
        {plat::PenStyle::Clear, {}},
    };
    for (const Case& pc : cases) {
        SCOPED_TRACE(static_cast<int>(pc.style));
        img.Fill(colors::White);
        c.Pen.Style = pc.style;
        c.MoveTo(0, 3);
        c.LineTo(30, 3);
        PixelSet expected;
        for (int x : pc.drawnX) expected.insert({x, 3});
        EXPECT_EQ(Inked(img), expected);

        // A curve made of short pieces keeps its pattern: it runs on from piece to piece.
        img.Fill(colors::White);
        std::vector<Point> pieces;
        for (int x = 0; x <= 30; x += 2) pieces.push_back({x, 3});
        c.Polyline(pieces);
        EXPECT_EQ(Inked(img), expected);
    }
}

TEST_F(CanvasTest, PenModesCombineWithTheDestination) {
    const Color background = plat::Rgb(0x12, 0x34, 0x56);
    struct Case {
        plat::PenMode mode;
        Color pen;
        Color expected;
    };
    const Case cases[] = {
        {plat::PenMode::Copy, colors::Red, colors::Red},
        {plat::PenMode::Not, colors::Red, plat::Rgb(0xED, 0xCB, 0xA9)},
        {plat::PenMode::Xor, plat::Rgb(0xFF, 0x0F, 0x01), plat::Rgb(0xED, 0x3B, 0x57)},
    };
    for (const Case& mc : cases) {
        SCOPED_TRACE(static_cast<int>(mc.mode));
        img.Fill(background);
        c.Pen.Mode = mc.mode;
        c.Pen.Color = mc.pen;
        c.MoveTo(1, 1);
        c.LineTo(6, 1);
        EXPECT_EQ(img.Pixel(3, 1), mc.expected);
        EXPECT_EQ(img.Pixel(6, 1), background);
        c.Pen = plat::Pen{};
    }
}

TEST_F(CanvasTest, MixModesApplyToOutlineAndFillOncePerPixel) {
    // Each pixel a shape covers is mixed exactly once, with the pen on the outline and the
    // brush inside: a pixel mixed twice would come out unchanged (Not) or wrong (Xor), and a
    // second drawing, as rubber-band code does, must restore the picture.
    for (const auto& [x, y] : Box(0, 0, 40, 30)) img.SetPixel(x, y, plat::Rgb(x * 6, y * 8, 0x55));
    const Image32 original = img;
    const std::pair<const char*, std::function<void(Canvas&)>> shapes[] = {
        {"rectangle", [](Canvas& k) { k.Rectangle(3, 4, 30, 20); }},
        {"thick rectangle",
         [](Canvas& k) {
             k.Pen.Width = 4;
             k.Rectangle(3, 4, 30, 20);
         }},
        {"rectangle without pen",
         [](Canvas& k) {
             k.Pen.Style = plat::PenStyle::Clear;
             k.Rectangle(3, 4, 30, 20);
         }},
        {"dotted rectangle",
         [](Canvas& k) {
             k.Pen.Style = plat::PenStyle::Dot;
             k.Rectangle(3, 4, 30, 20);
         }},
        {"ellipse", [](Canvas& k) { k.Ellipse(3, 4, 30, 20); }},
        {"thick ellipse",
         [](Canvas& k) {
             k.Pen.Width = 3;
             k.Ellipse(3, 4, 30, 20);
         }},
        {"polygon",
         [](Canvas& k) {
             k.Polygon({{3, 4}, {30, 6}, {12, 25}});
         }},
        {"thick polygon",
         [](Canvas& k) {
             k.Pen.Width = 3;
             k.Polygon({{3, 4}, {30, 6}, {12, 25}});
         }},
        {"thick polyline",
         [](Canvas& k) {
             k.Pen.Width = 5;
             k.Polyline({{3, 4}, {30, 6}, {12, 25}, {3, 4}});
         }},
        {"arc", [](Canvas& k) { k.Arc(3, 4, 30, 20, 30, 12, 16, 4); }},
    };
    for (const auto& [name, draw] : shapes) {
        // Which pixels are outline and which are inside, from a plain drawing.
        Image32 plain(40, 30);
        Canvas pc(&plain);
        pc.Pen.Color = colors::Red;
        pc.Brush.Color = colors::Yellow;
        draw(pc);
        ASSERT_GT(Inked(plain).size(), 10u) << name;
        for (plat::PenMode mode : {plat::PenMode::Not, plat::PenMode::Xor}) {
            SCOPED_TRACE(std::string(name) + (mode == plat::PenMode::Not ? " not" : " xor"));
            for (int pass = 0; pass < 2; ++pass) {
                c.Pen = {colors::Red, 1, plat::PenStyle::Solid, mode};
                c.Brush.Color = colors::Yellow;
                draw(c);
            }
            for (const auto& [x, y] : Box(0, 0, 40, 30))
                ASSERT_EQ(img.Pixel(x, y), original.Pixel(x, y)) << "after two passes " << x << "," << y;
            draw(c);
            for (const auto& [x, y] : Box(0, 0, 40, 30)) {
                const Color before = original.Pixel(x, y), drawn = plain.Pixel(x, y);
                Color expected = before;
                if (drawn != colors::White)
                    expected = mode == plat::PenMode::Not ? (~before & 0xFFFFFF) : before ^ drawn;
                ASSERT_EQ(img.Pixel(x, y), expected) << x << "," << y;
            }
            img = original;
        }
    }
}

TEST_F(CanvasTest, ThickPensAreCentredOnTheOnePixelPath) {
    c.Pen.Width = 3;
    c.MoveTo(5, 10);
    c.LineTo(25, 10);
    for (int y : {9, 10, 11}) EXPECT_EQ(img.Pixel(15, y), colors::Black) << y;
    EXPECT_EQ(img.Pixel(15, 8), colors::White);
    EXPECT_EQ(img.Pixel(15, 12), colors::White);

    img.Fill(colors::White);
    c.Brush.Color = colors::Red;
    c.Rectangle(5, 5, 15, 12);  // one-pixel outline on x = 5 and 14, y = 5 and 11
    PixelSet outline = Box(4, 4, 16, 13);
    for (const auto& p : Box(7, 7, 13, 10)) outline.erase(p);
    EXPECT_EQ(Inked(img, colors::White), Box(4, 4, 16, 13));
    EXPECT_EQ(Inked(img, colors::Black), [&] {
        PixelSet notPen = Box(0, 0, 40, 30);
        for (const auto& p : outline) notPen.erase(p);
        return notPen;
    }());
    EXPECT_EQ(img.Pixel(10, 8), colors::Red);
}

// Many separate lines at once: a one-pixel pen draws each as LineTo does; a pen of 2 or 3
// pixels covers the same band as its stroked line, the ends included, inside the clip.
TEST_F(CanvasTest, SegmentsDrawEachLineAsItsOwnPolyline) {
    const std::vector<Point> ends = {{2, 5}, {7, 5}, {3, 10}, {3, 15}, {20, 20}};  // the odd end is left out
    c.Segments(ends);
    PixelSet thin;
    for (int x = 2; x < 7; ++x) thin.insert({x, 5});
    for (int y = 10; y < 15; ++y) thin.insert({3, y});
    EXPECT_EQ(Inked(img), thin);

    img.Fill(colors::White);
    c.Pen.Width = 3;
    c.Segments(std::vector<Point>{{5, 10}, {25, 10}});
    EXPECT_EQ(Inked(img), Box(4, 9, 27, 12));

    img.Fill(colors::White);
    c.Pen.Width = 2;
    c.SetClipRect({0, 0, 10, 30});
    c.Segments(std::vector<Point>{{5, 3}, {25, 3}, {9, 20}, {8, 20}});
    c.ClearClip();
    EXPECT_EQ(Inked(img), [] {
        PixelSet s = Box(5, 3, 10, 5);
        for (const auto& p : Box(8, 20, 10, 22)) s.insert(p);
        return s;
    }());
}

// ---- Rectangles ----

TEST_F(CanvasTest, RectangleOutlinesWithPenAndFillsWithBrush) {
    struct Case {
        const char* name;
        int l, t, r, b;
        plat::PenStyle pen;
        plat::BrushStyle brush;
        PixelSet black, red;
    };
    const Case cases[] = {
        {"pen and brush", 2, 3, 8, 9, plat::PenStyle::Solid, plat::BrushStyle::Solid, Frame(2, 3, 8, 9),
         Box(3, 4, 7, 8)},
        {"corners swapped", 8, 9, 2, 3, plat::PenStyle::Solid, plat::BrushStyle::Solid, Frame(2, 3, 8, 9),
         Box(3, 4, 7, 8)},
        {"clear brush", 2, 3, 8, 9, plat::PenStyle::Solid, plat::BrushStyle::Clear, Frame(2, 3, 8, 9), {}},
        // Without a pen the fill stops one pixel short on the right and bottom.
        {"clear pen", 2, 3, 8, 9, plat::PenStyle::Clear, plat::BrushStyle::Solid, {}, Box(2, 3, 7, 8)},
        {"one pixel high", 2, 3, 8, 4, plat::PenStyle::Solid, plat::BrushStyle::Solid, Box(2, 3, 8, 4), {}},
        {"empty", 2, 3, 2, 9, plat::PenStyle::Solid, plat::BrushStyle::Solid, {}, {}},
    };
    for (const Case& rc : cases) {
        SCOPED_TRACE(rc.name);
        img.Fill(colors::White);
        c.Pen.Style = rc.pen;
        c.Brush.Color = colors::Red;
        c.Brush.Style = rc.brush;
        c.Rectangle(rc.l, rc.t, rc.r, rc.b);
        EXPECT_EQ(Inked(img), [&] {
            PixelSet all = rc.black;
            all.insert(rc.red.begin(), rc.red.end());
            return all;
        }());
        for (const auto& [x, y] : rc.black) EXPECT_EQ(img.Pixel(x, y), colors::Black) << x << "," << y;
        for (const auto& [x, y] : rc.red) EXPECT_EQ(img.Pixel(x, y), colors::Red) << x << "," << y;
    }
}

TEST_F(CanvasTest, DottedRectangleOutlineStaysOnTheFrameWithGaps) {
    c.Pen.Style = plat::PenStyle::Dot;
    c.Brush.Style = plat::BrushStyle::Clear;
    c.Rectangle(2, 2, 14, 10);
    const PixelSet ink = Inked(img);
    EXPECT_FALSE(ink.empty());
    for (const auto& p : ink) EXPECT_TRUE(Frame(2, 2, 14, 10).count(p)) << p.first << "," << p.second;
    EXPECT_LT(ink.size(), Frame(2, 2, 14, 10).size() * 2 / 3);
    EXPECT_GT(ink.size(), Frame(2, 2, 14, 10).size() / 3);
}

TEST_F(CanvasTest, FillRectAndFrameRectCoverTheRectangleWithoutRightAndBottom) {
    c.Brush.Color = colors::Blue;
    c.FillRect({2, 2, 6, 5});
    EXPECT_EQ(Inked(img), Box(2, 2, 6, 5));

    img.Fill(colors::White);
    c.FrameRect({2, 2, 9, 7});
    EXPECT_EQ(Inked(img), Frame(2, 2, 9, 7));
    EXPECT_EQ(img.Pixel(2, 2), colors::Blue);

    // The same pixels as a rectangle's outline.
    Image32 outline(40, 30);
    Canvas oc(&outline);
    oc.Brush.Style = plat::BrushStyle::Clear;
    oc.Rectangle(2, 2, 9, 7);
    EXPECT_EQ(Inked(outline), Inked(img));

    img.Fill(colors::White);
    c.FillRect({6, 5, 2, 2});  // inverted: nothing
    c.Brush.Style = plat::BrushStyle::Clear;
    c.FillRect({2, 2, 6, 5});
    EXPECT_TRUE(Inked(img).empty());
}

// ---- Curves and polygons ----

TEST_F(CanvasTest, EllipseFillsItsBoxSymmetricallyWithoutRightAndBottom) {
    struct Size {
        int w, h;
    };
    for (const Size sz :
         {Size{21, 17}, Size{11, 11}, Size{16, 9}, Size{7, 7}, Size{30, 3}, Size{2, 2}, Size{1, 5}}) {
        SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
        img.Fill(colors::White);
        c.Brush.Color = colors::Red;
        c.Ellipse(4, 3, 4 + sz.w, 3 + sz.h);
        const PixelSet ink = Inked(img);
        const Bounds b = BoundsOf(ink);
        EXPECT_EQ(b.l, 4);
        EXPECT_EQ(b.t, 3);
        EXPECT_EQ(b.r, 4 + sz.w - 1);
        EXPECT_EQ(b.b, 3 + sz.h - 1);
        for (const auto& [x, y] : ink) {
            ASSERT_TRUE(ink.count({b.l + b.r - x, y})) << "left-right " << x << "," << y;
            ASSERT_TRUE(ink.count({x, b.t + b.b - y})) << "top-bottom " << x << "," << y;
        }
        if (sz.w >= 7 && sz.h >= 7) {
            EXPECT_EQ(img.Pixel(b.l, b.t), colors::White);  // corners of the box stay free
            EXPECT_EQ(img.Pixel(b.r, b.b), colors::White);
            EXPECT_EQ(img.Pixel((b.l + b.r) / 2, (b.t + b.b) / 2), colors::Red);
        }
    }
}

TEST_F(CanvasTest, EllipseOutlineIsOnePixelThickAndClosed) {
    c.Brush.Color = colors::Red;
    c.Ellipse(2, 2, 33, 25);
    auto touchesOutside = [&](int x, int y) {
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (img.Pixel(x + dx, y + dy) == colors::White) return true;
        return false;
    };
    int outline = 0;
    for (const auto& [x, y] : Box(0, 0, 40, 30)) {
        if (img.Pixel(x, y) == colors::Black) {
            ++outline;
            EXPECT_TRUE(touchesOutside(x, y)) << "outline thicker than one pixel at " << x << "," << y;
        } else if (img.Pixel(x, y) == colors::Red) {
            EXPECT_FALSE(touchesOutside(x, y)) << "fill leaks through the outline at " << x << "," << y;
        }
    }
    EXPECT_GT(outline, 60);
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartRayToEndRay) {
    // From the ray to the right to the ray upwards: the upper right quarter only.
    c.Arc(0, 0, 21, 21, 30, 10, 10, -5);
    const PixelSet ink = Inked(img);
    ASSERT_FALSE(ink.empty());
    const Bounds b = BoundsOf(ink);
    EXPECT_GE(b.l, 9);
    EXPECT_LE(b.b, 11);
    EXPECT_EQ(b.r, 20);
    EXPECT_EQ(b.t, 0);

    // Swapped rays: the other three quarters.
    img.Fill(colors::White);
    c.Arc(0, 0, 21, 21, 10, -5, 30, 10);
    const Bounds rest = BoundsOf(Inked(img));
    EXPECT_EQ(rest.l, 0);
    EXPECT_EQ(rest.b, 20);
}

TEST_F(CanvasTest, PolygonFillsInsideAndOutlinesThroughItsVertices) {
    c.Brush.Color = colors::Red;
    c.Polygon({{2, 2}, {20, 2}, {20, 14}});
    for (const Point& v : {Point{2, 2}, Point{20, 2}, Point{20, 14}})
        EXPECT_EQ(img.Pixel(v.X, v.Y), colors::Black) << v.X << "," << v.Y;
    EXPECT_EQ(img.Pixel(17, 5), colors::Red);
    EXPECT_EQ(img.Pixel(5, 10), colors::White);
    EXPECT_EQ(BoundsOf(Inked(img)).r, 20);
}

// ---- Flood fill ----

TEST_F(CanvasTest, FloodFillBorderStopsAtTheBorderColour) {
    c.Brush.Style = plat::BrushStyle::Clear;
    c.Rectangle(5, 5, 15, 12);
    img.SetPixel(8, 8, colors::Blue);  // other colours inside are filled over
    c.Brush = {colors::Red, plat::BrushStyle::Solid};
    c.FloodFill(9, 9, colors::Black, plat::FloodFillType::Border);
    EXPECT_EQ(Inked(img, colors::White), Box(5, 5, 15, 12));
    EXPECT_EQ(Inked(img, colors::Black), [] {
        PixelSet notBorder = Box(0, 0, 40, 30);
        for (const auto& p : Frame(5, 5, 15, 12)) notBorder.erase(p);
        return notBorder;
    }());
    EXPECT_EQ(img.Pixel(8, 8), colors::Red);
    EXPECT_EQ(img.Pixel(13, 10), colors::Red);

    // Starting on the border fills nothing.
    c.Brush.Color = colors::Lime;
    c.FloodFill(5, 5, colors::Black, plat::FloodFillType::Border);
    EXPECT_EQ(img.Pixel(5, 5), colors::Black);
    EXPECT_EQ(img.Pixel(9, 9), colors::Red);
}

TEST_F(CanvasTest, FloodFillSurfaceReplacesOneConnectedColour) {
    c.Brush.Color = colors::Blue;
    c.FillRect({0, 0, 10, 30});
    c.FillRect({20, 0, 30, 30});  // same colour, not connected
    c.Brush.Color = colors::Lime;
    c.FloodFill(3, 3, colors::Blue, plat::FloodFillType::Surface);
    EXPECT_EQ(Inked(img, colors::White), [] {
        PixelSet s = Box(0, 0, 10, 30);
        for (const auto& p : Box(20, 0, 30, 30)) s.insert(p);
        return s;
    }());
    EXPECT_EQ(img.Pixel(5, 29), colors::Lime);
    EXPECT_EQ(img.Pixel(20, 0), colors::Blue);

    // A start pixel of another colour fills nothing.
    c.FloodFill(15, 3, colors::Blue, plat::FloodFillType::Surface);
    EXPECT_EQ(img.Pixel(15, 3), colors::White);
}

TEST(CanvasFloodFill, LargeAreaAndSameColourBrushFinish) {
    // A recursive fill would overflow the stack here; a fill without a record of visited
    // pixels would loop when the brush has the area's colour.
    Image32 big(1500, 1500, colors::White);
    Canvas c(&big);
    c.Pen.Color = colors::Black;
    for (int x = 10; x < 1500; x += 20) {  // a serpentine path
        c.MoveTo(x, (x / 20) % 2 ? 0 : 1499);
        c.LineTo(x, (x / 20) % 2 ? 1490 : 9);
    }
    c.Brush.Color = colors::Red;
    c.FloodFill(0, 0, colors::Black, plat::FloodFillType::Border);
    EXPECT_EQ(big.Pixel(1499, 1499), colors::Red);
    c.FloodFill(0, 0, colors::Black, plat::FloodFillType::Border);
    c.Brush.Color = colors::Red;
    c.FloodFill(0, 0, colors::Red, plat::FloodFillType::Surface);
    EXPECT_EQ(big.Pixel(0, 0), colors::Red);
}

// ---- Text ----

class CanvasTextTest : public CanvasTest {
  protected:
    void SetUp() override {
        img.SetSize(120, 80);
        img.Fill(colors::White);
        c.Font.Name = "Arial";
        c.Font.Height = -16;
        c.Font.Color = colors::Black;
    }
};

TEST_F(CanvasTextTest, TextIsPlacedByTheTopLeftOfItsCell) {
    c.OpaqueText = false;
    const int h = c.TextHeight("Hg"), w = c.TextWidth("Hg");
    ASSERT_GT(h, 12);
    ASSERT_GT(w, 10);
    c.TextOut(30, 20, "Hg");
    const PixelSet ink = Inked(img);
    ASSERT_FALSE(ink.empty());
    const Bounds b = BoundsOf(ink);
    EXPECT_GE(b.l, 30);
    EXPECT_LE(b.l, 32);
    EXPECT_GE(b.t, 20);
    EXPECT_LE(b.t, 20 + h / 3);  // the capital reaches up near the cell top
    EXPECT_LT(b.r, 30 + w + 1);
    EXPECT_LT(b.b, 20 + h);
    EXPECT_GT(b.b, 20 + h / 2);  // the descender reaches into the lower part
    // No antialiasing: only the font colour.
    for (const auto& [x, y] : ink) ASSERT_EQ(img.Pixel(x, y), colors::Black) << x << "," << y;
    EXPECT_EQ(c.PenPos(), (Point{30 + w, 20}));
}

TEST_F(CanvasTextTest, OpaqueTextFillsTheCellWithTheBrush) {
    c.Brush.Color = colors::Yellow;
    c.Font.Color = colors::Blue;
    const int h = c.TextHeight("Ab"), w = c.TextWidth("Ab");

    c.OpaqueText = true;
    c.TextOut(10, 10, "Ab");
    EXPECT_EQ(Inked(img), Box(10, 10, 10 + w, 10 + h));
    EXPECT_EQ(img.Pixel(10, 10), colors::Yellow);
    EXPECT_EQ(img.Pixel(10 + w - 1, 10 + h - 1), colors::Yellow);
    int blue = 0;
    for (const auto& [x, y] : Box(10, 10, 10 + w, 10 + h)) blue += img.Pixel(x, y) == colors::Blue;
    EXPECT_GT(blue, 10);

    img.Fill(colors::White);
    c.OpaqueText = false;
    c.TextOut(10, 10, "Ab");
    for (const auto& [x, y] : Inked(img)) ASSERT_EQ(img.Pixel(x, y), colors::Blue);
}

// The Chinese and Korean face has no bold of its own: a bold caption in it keeps the regular
// strokes, which stay apart at a caption's size, while a Latin bold caption takes its bold face.
TEST_F(CanvasTextTest, BoldCaptionsInAFaceWithoutBoldKeepTheirStrokesApart) {
    c.OpaqueText = false;
    c.Font.Name = "Tahoma";
    c.Font.Height = -11;
    const auto drawn = [this](bool bold, const std::string& text) {
        img.Fill(colors::White);
        c.Font.SetBold(bold);
        c.TextOut(2, 2, text);
        return Inked(img);
    };
    const std::string han = "\xE9\x87\x8D\xE7\xBB\x98\xE5\x88\xA0\xE9\x99\xA4";  // redraw, delete
    EXPECT_EQ(drawn(true, han), drawn(false, han));
    EXPECT_NE(drawn(true, "Redraw"), drawn(false, "Redraw"));
}

// An axis title in a face narrowed to a Latin letter's width: Chinese and Korean letters keep
// the face's natural width (squeezed, they run together into blocks), Latin letters are narrowed.
TEST_F(CanvasTextTest, WideLettersKeepTheirWidthInANarrowedFace) {
    c.OpaqueText = false;
    c.Font.Height = -10;
    c.Font.Escapement = 900;
    const auto drawn = [this](int width, const std::string& text) {
        img.Fill(colors::White);
        c.Font.Width = width;
        c.TextOut(20, 75, text);
        return std::pair{Inked(img), c.TextWidth(text)};
    };
    const std::string altitude = "\xE9\xAB\x98\xE5\xBA\xA6 [km]";  // altitude [km]
    const std::string hangul = "\xEA\xB3\xA0\xEB\x8F\x84";         // altitude
    for (const std::string& text : {altitude, hangul}) EXPECT_EQ(drawn(3, text), drawn(0, text)) << text;
    EXPECT_LT(drawn(3, "Altitude [km]").second, drawn(0, "Altitude [km]").second);
}

TEST_F(CanvasTextTest, EscapementTurnsTextToRunUpwards) {
    c.OpaqueText = false;
    c.Font.Escapement = 900;
    const int w = c.TextWidth("HHHHH"), h = c.TextHeight("HHHHH");
    c.TextOut(40, 70, "HHHHH");
    const Bounds b = BoundsOf(Inked(img));
    // Turned counter-clockwise about (x,y): the cell now lies right of x and above y.
    EXPECT_GE(b.l, 40);
    EXPECT_LE(b.r, 40 + h);
    EXPECT_LE(b.b, 70);
    EXPECT_GE(b.t, 70 - w - 1);
    EXPECT_GT(b.b - b.t, 2 * (b.r - b.l));
}

TEST_F(CanvasTextTest, FontAttributesChangeTheMeasure) {
    const int natural = c.TextWidth("abcdefgh");
    const int tall = c.TextHeight("x");
    c.Font.Width = 4;
    const int narrow = c.TextWidth("abcdefgh");
    c.Font.Width = 12;
    const int wide = c.TextWidth("abcdefgh");
    EXPECT_NEAR(narrow, 8 * 4, 8);
    EXPECT_NEAR(wide, 8 * 12, 16);
    EXPECT_NE(narrow, natural);
    c.Font.Width = 0;
    c.Font.Height = 32;  // a positive height means the same as the negative one
    EXPECT_NEAR(c.TextHeight("x"), 2 * tall, 3);
    EXPECT_EQ(c.TextWidth(""), 0);
}

// A text measured once is measured again in every other face: the widths remembered per font
// and text must not answer for another weight or face.
TEST_F(CanvasTextTest, EachFaceMeasuresTheSameTextAgain) {
    const std::string text = "Measured twice";
    const int arial = c.TextWidth(text);
    const int letter = c.TextWidth("x");
    c.Font.Name = "Courier New";
    const int fixed = c.TextWidth(text), fixedLetter = c.TextWidth("x");
    c.Font.Name = "Arial";
    c.Font.Height = -24;
    const int large = c.TextWidth(text);
    EXPECT_EQ(fixed, 14 * fixedLetter);  // every letter of a fixed face as wide
    EXPECT_NE(fixedLetter, letter);
    EXPECT_NEAR(large, arial * 3 / 2, 6);
    c.Font.Height = -16;
    EXPECT_EQ(c.TextWidth(text), arial);
}

TEST_F(CanvasTextTest, BoldDrawsMoreInk) {
    c.OpaqueText = false;
    c.TextOut(5, 5, "Wind");
    const std::size_t normal = Inked(img).size();
    img.Fill(colors::White);
    c.Font.SetBold(true);
    c.TextOut(5, 5, "Wind");
    EXPECT_GT(Inked(img).size(), normal + normal / 5);
}

TEST_F(CanvasTextTest, Cp1252TextDrawsLikeItsUtf8Twin) {
    // The degree sign as the program's own texts carry it, and as UTF-8.
    c.TextOut(5, 5,
              "12\xB0"
              "C");
    Image32 utf8(120, 80);
    Canvas u(&utf8);
    u.Font = c.Font;
    u.TextOut(5, 5,
              "12\xC2\xB0"
              "C");
    EXPECT_EQ(Inked(img), Inked(utf8));
    EXPECT_EQ(c.TextWidth("\xB0"), u.TextWidth("\xC2\xB0"));
}

// Charts draw their labels from layouts kept per font and text, and their turned titles from
// pictures kept. Whatever the face, size, weight, turn, colour, place, clipping and opaque cell,
// and however often one is drawn again elsewhere, the picture is the one a text laid out afresh
// gives.
TEST_F(CanvasTextTest, KeptTextLayoutsDrawAsTextsLaidOutAfresh) {
    struct Face {
        const char* name;
        int height, weight;
    };
    const Face faces[] = {
        {"Tahoma", -11, 400}, {"Arial", -13, 700}, {"Courier New", -12, 400}, {"Arial", 19, 400}};
    const char* texts[] = {"285.23", "  3.07", "-12.5", "TB [K]", "Frequency [GHz]", "fi ffl Wa", "12\xB0"};
    const auto draw = [&](Image32& on, bool afresh) {
        Canvas::LayOutTextsAfresh(afresh);
        Canvas d(&on);
        on.Fill(colors::White);
        int y = 0, round = 0;
        for (int again = 0; again < 2; ++again)  // each layout drawn again at other places
            for (const Face& f : faces)
                for (const char* t : texts) {
                    d.Font.Name = f.name;
                    d.Font.Height = f.height;
                    d.Font.Weight = f.weight;
                    d.Font.Color = round % 3 == 0   ? colors::Black
                                   : round % 3 == 1 ? colors::Blue
                                                    : colors::Red;
                    d.Brush.Color = colors::Yellow;
                    d.OpaqueText = round % 4 == 1;
                    if (round % 5 == 2)
                        d.SetClipRect({3, y + 2, 40, y + 9});
                    else
                        d.ClearClip();
                    d.TextOut(again * 7 + round % 3 - 1, y, t);
                    y += 9 + round % 4;
                    ++round;
                }
        // Titles turned by quarter turns, running up and down beside each other.
        d.ClearClip();
        int x = 10;
        for (int again = 0; again < 2; ++again)
            for (const Face& f : faces)
                for (int escapement : {900, 2700, 1800}) {
                    d.Font.Name = f.name;
                    d.Font.Height = f.height;
                    d.Font.Weight = f.weight;
                    d.Font.Escapement = escapement;
                    d.Font.Color = x % 3 == 0 ? colors::Black : colors::Blue;
                    d.OpaqueText = x % 4 == 1;
                    if (x % 5 == 2)
                        d.SetClipRect({x, 1000, x + 30, 1040});
                    else
                        d.ClearClip();
                    d.TextOut(again * 3 + x, escapement == 2700 ? 900 : 1090, "TB [K] 1/2");
                    x += 17;
                }
        d.Font.Escapement = 0;
        Canvas::LayOutTextsAfresh(false);
    };
    Image32 afresh(440, 1200), kept(440, 1200);
    draw(afresh, true);
    draw(kept, false);
    draw(kept, false);  // with every layout kept from the drawing before
    ASSERT_GT(Inked(afresh).size(), 2000U);
    for (int y = 0; y < afresh.Height(); ++y)
        for (int x = 0; x < afresh.Width(); ++x)
            ASSERT_EQ(kept.Pixel(x, y), afresh.Pixel(x, y)) << x << "," << y;
}

// Kept texts set their pixels themselves: a title or label reaching over any edge of the image,
// or of a clip that lies partly outside it, sets only the pixels inside, exactly those (and the
// opaque cell) a text laid out afresh sets, and nothing outside the image.
TEST_F(CanvasTextTest, KeptTextsOverTheImageEdgesDrawAsTextsLaidOutAfresh) {
    struct Place {
        int x, y, escapement;
        bool opaque, clipped;
    };
    const Place places[] = {
        {-8, 40, 900, false, false},  {-8, 40, 900, true, false},  {100, 70, 900, true, false},
        {50, 5, 900, false, false},   {50, 110, 900, true, true},  {-30, -8, 0, true, false},
        {95, 70, 0, false, false},    {10, 20, 2700, true, false}, {30, 78, 2700, false, true},
        {110, 10, 1800, true, false}, {5, 10, 1800, false, false},
    };
    for (const Place& at : places) {
        const auto draw = [&](bool afresh) {
            Canvas::LayOutTextsAfresh(afresh);
            Image32 on(120, 80);
            on.Fill(colors::White);
            Canvas d(&on);
            d.Font = c.Font;
            d.Font.Escapement = at.escapement;
            d.Font.Color = colors::Blue;
            d.Brush.Color = colors::Yellow;
            d.OpaqueText = at.opaque;
            if (at.clipped) d.SetClipRect({-10, 30, 60, 200});
            for (int again = 0; again < 2; ++again) d.TextOut(at.x, at.y, "Frequency [GHz] 22.24");
            Canvas::LayOutTextsAfresh(false);
            return on;
        };
        const Image32 afresh = draw(true), kept = draw(false);
        ASSERT_FALSE(Inked(afresh).empty()) << at.x << "," << at.y << " turned " << at.escapement;
        EXPECT_EQ(testsupport::First_Difference(kept, afresh), "")
            << at.x << "," << at.y << " turned " << at.escapement << (at.opaque ? " opaque" : "");
    }
}

TEST_F(CanvasTextTest, TextRectLimitsTextToTheRectangle) {
    c.Brush.Color = colors::Yellow;
    c.TextRect({10, 10, 30, 20}, 12, 8, "Wide text running past the box");
    EXPECT_EQ(Inked(img), Box(10, 10, 30, 20));  // the rectangle is filled as a whole
}

TEST_F(CanvasTextTest, DrawingThreadsRenderTextLikeTheMainThread) {
    // Display threads draw charts, labels included, into images of their own.
    c.Font.Escapement = 900;
    c.TextOut(20, 70, "TB 273.1 K");
    c.Font.Escapement = 0;
    c.TextOut(40, 10, "Elevation 90");
    std::vector<std::thread> threads;
    std::atomic<int> same{0};
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int round = 0; round < 10; ++round) {
                Image32 own(120, 80);
                Canvas oc(&own);
                oc.Font = c.Font;
                oc.Font.Escapement = 900;
                oc.TextOut(20, 70, "TB 273.1 K");
                oc.Font.Escapement = 0;
                oc.TextOut(40, 10, "Elevation 90");
                same += Inked(own) == Inked(img);
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(same.load(), 40);
}

// ---- Clipping ----

TEST_F(CanvasTest, EveryOperationStaysInsideTheClipRectangle) {
    Image32 source(40, 30, colors::Navy);
    // clang-format off
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"SetPixel", [&] { for (const auto& [x, y] : Box(0, 0, 40, 30)) c.SetPixel(x, y, colors::Red); }},
        {"LineTo", [&] { c.MoveTo(0, 0); c.LineTo(39, 29); c.MoveTo(0, 12); c.LineTo(39, 12); }},
        {"thick line", [&] { c.Pen.Width = 5; c.MoveTo(0, 0); c.LineTo(39, 29); }},
        {"Rectangle", [&] { c.Rectangle(0, 0, 40, 30); }},
        {"FillRect", [&] { c.FillRect({0, 0, 40, 30}); }},
        {"FrameRect", [&] { c.FrameRect({0, 0, 40, 30}); c.FrameRect({8, 7, 12, 11}); }},
        {"Ellipse", [&] { c.Ellipse(-5, -5, 45, 35); }},
        {"Arc", [&] { c.Arc(-5, -5, 45, 35, 0, 0, 0, 0); c.Arc(10, 3, 30, 12, 0, 0, 0, 0); }},
        {"Polygon", [&] { c.Polygon({{0, 0}, {39, 0}, {0, 29}}); }},
        {"FloodFill", [&] { c.FloodFill(12, 12, colors::Black, plat::FloodFillType::Border); }},
        {"TextOut", [&] { c.TextOut(0, 0, "MMMMMMMMMMMM"); }},
        {"TextRect", [&] { c.TextRect({0, 0, 40, 30}, 0, 0, "MMMMMMMMMMMM"); }},
        {"CopyFrom", [&] { c.CopyFrom(0, 0, source, {0, 0, 40, 30}); }},
        {"StretchDraw", [&] { c.StretchDraw({0, 0, 40, 30}, source); }},
    };
    // clang-format on
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        img.Fill(colors::White);
        c.Pen = plat::Pen{};
        c.Brush = plat::Brush{};
        c.Brush.Color = colors::Red;
        c.Font.Height = -40;
        c.SetClipRect({8, 7, 16, 14});
        op();
        const PixelSet ink = Inked(img);
        EXPECT_FALSE(ink.empty());
        for (const auto& [x, y] : ink) ASSERT_TRUE(x >= 8 && x < 16 && y >= 7 && y < 14) << x << "," << y;
    }
    c.ClearClip();
    EXPECT_FALSE(c.HasClip());
    c.FillRect({0, 0, 40, 30});
    EXPECT_EQ(Inked(img), Box(0, 0, 40, 30));
}

// ---- Copying ----

TEST_F(CanvasTest, CopyFromMovesABlockAndClipsItToBothImages) {
    Image32 src(10, 10);
    for (const auto& [x, y] : Box(0, 0, 10, 10)) src.SetPixel(x, y, plat::Rgb(x * 20, y * 20, 7));
    c.CopyFrom(5, 6, src, {2, 3, 6, 8});
    EXPECT_EQ(Inked(img), Box(5, 6, 9, 11));
    EXPECT_EQ(img.Pixel(5, 6), plat::Rgb(40, 60, 7));
    EXPECT_EQ(img.Pixel(8, 10), plat::Rgb(100, 140, 7));

    // A source rectangle reaching outside the source, to a place reaching outside the target.
    img.Fill(colors::White);
    c.CopyFrom(35, -2, src, {-3, 0, 10, 10});
    EXPECT_EQ(Inked(img), Box(38, 0, 40, 8));
    EXPECT_EQ(img.Pixel(38, 0), plat::Rgb(0, 40, 7));

    // Through another canvas, and onto itself overlapping.
    Canvas sc(&src);
    img.Fill(colors::White);
    c.CopyFrom(0, 0, sc, {0, 0, 10, 10});
    sc.CopyFrom(1, 0, sc, {0, 0, 9, 10});
    for (int x = 1; x < 10; ++x) EXPECT_EQ(src.Pixel(x, 4), img.Pixel(x - 1, 4)) << x;
}

// Rows of a block are converted several pixels at a time: every width around the step (and a
// row with a system colour or None in it) comes out as the same colours pixel by pixel.
TEST_F(CanvasTest, PutRowsWritesEveryPixelOfRowsOfAnyWidth) {
    class Rows final : public plat::RowSource {
      public:
        explicit Rows(Color odd) : odd_(odd) {}
        const Color* Row(int y) override {
            for (int x = 0; x < 13; ++x)
                row_[static_cast<std::size_t>(x)] = plat::Rgb(17 * x + 3, 11 * y + 5, 250 - 13 * x);
            row_[5] = odd_;
            return row_.data();
        }

      private:
        Color odd_;
        std::array<Color, 13> row_{};
    };
    for (const Color odd : {plat::Rgb(1, 2, 3), colors::BtnFace, colors::None})
        for (int width = 1; width <= 13; ++width) {
            SCOPED_TRACE(std::to_string(width) + " " + std::to_string(odd));
            img.Fill(colors::Gray);
            Rows rows(odd);
            c.PutRows(2, 1, width, 3, rows, colors::None);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 16; ++x) {
                    Color expected = colors::Gray;
                    if (x >= 2 && x < 2 + width && y >= 1 && y < 4) {
                        const int i = x - 2;
                        expected = i == 5 ? odd : plat::Rgb(17 * i + 3, 11 * (y - 1) + 5, 250 - 13 * i);
                        expected = expected == colors::None ? colors::Gray : plat::ResolveColor(expected);
                    }
                    ASSERT_EQ(img.Pixel(x, y), expected) << x << " " << y;
                }
        }
}

// Rows given in the image's own order are copied as they are: each pixel reads back as the
// colour it was made from, within the clip, system colours resolved.
TEST_F(CanvasTest, PutRowsCopiesRowsInTheImagesOrderWithinTheClip) {
    class Image_Rows final : public plat::RowSource {
      public:
        const Color* Row(int y) override {
            for (int x = 0; x < 9; ++x)
                row_[static_cast<std::size_t>(x)] = plat::Image_Pixel(
                    x == 4 ? colors::BtnFace : plat::Rgb(20 * x + 1, 30 * y + 2, 7 * x + 3));
            return row_.data();
        }
        bool Image_Order() const override { return true; }

      private:
        std::array<Color, 9> row_{};
    };
    img.Fill(colors::Gray);
    c.SetClipRect({3, 0, 16, 3});
    Image_Rows rows;
    c.PutRows(1, 1, 9, 4, rows);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 16; ++x) {
            Color expected = colors::Gray;
            if (x >= 3 && x < 10 && y >= 1 && y < 3)
                expected = x - 1 == 4 ? plat::ResolveColor(colors::BtnFace)
                                      : plat::Rgb(20 * (x - 1) + 1, 30 * (y - 1) + 2, 7 * (x - 1) + 3);
            ASSERT_EQ(img.Pixel(x, y), expected) << x << " " << y;
        }
}

TEST_F(CanvasTest, StretchDrawScalesTheWholeSource) {
    Image32 src(2, 2);
    src.SetPixel(0, 0, colors::Red);
    src.SetPixel(1, 1, colors::Blue);
    c.StretchDraw({10, 10, 14, 14}, src);
    EXPECT_EQ(Inked(img),
              (PixelSet{{10, 10}, {11, 10}, {10, 11}, {11, 11}, {12, 12}, {13, 12}, {12, 13}, {13, 13}}));
    EXPECT_EQ(img.Pixel(11, 11), colors::Red);
    EXPECT_EQ(img.Pixel(13, 13), colors::Blue);
}

// ---- Locking ----

TEST(CanvasLock, SecondTryLockFailsEvenOnTheSameThread) {
    Canvas c;
    EXPECT_TRUE(c.TryLock());
    EXPECT_TRUE(c.Locked());
    EXPECT_FALSE(c.TryLock());
    c.Unlock();
    EXPECT_TRUE(c.TryLock());
    c.Unlock();
}

TEST(CanvasLock, LockWaitsForTheHolder) {
    Canvas c;
    ASSERT_TRUE(c.TryLock());
    std::atomic<bool> released{false};
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        released = true;
        c.Unlock();
    });
    c.Lock();
    EXPECT_TRUE(released.load());
    c.Unlock();
    holder.join();
}

// ---- Robustness ----

TEST(CanvasSafety, NoTargetOrFarAwayCoordinatesAreHarmless) {
    Image32 empty;
    Image32 small(5, 5);
    for (Image32* target : {static_cast<Image32*>(nullptr), &empty, &small}) {
        Canvas c(target);
        c.MoveTo(-2000000000, -2000000000);
        c.LineTo(2000000000, 2000000000);
        c.Pen.Width = 4;
        c.LineTo(-2000000000, 3);
        c.Rectangle(-2000000000, -5, 2000000000, 2000000000);
        c.FillRect({-2000000000, -2000000000, 2000000000, 2000000000});
        c.FrameRect({-10, -10, 100, 100});
        c.Ellipse(-3, -3, 3, 3);
        c.Arc(-3, -3, 3, 3, 0, 0, 0, 0);
        c.Polygon({{-100, -100}, {100, 0}, {0, 100}});
        c.Polyline({});
        c.Polygon({});
        c.SetPixel(-1, 7, colors::Red);
        c.SetPixel(5, 0, colors::Red);
        c.FloodFill(100, 100, colors::Black, plat::FloodFillType::Border);
        c.TextOut(-50, 3, "text");
        c.TextRect({0, 0, 3, 3}, 0, 0, "text");
        c.CopyFrom(-5, -5, small, {-100, -100, 100, 100});
        c.CopyFrom(0, 0, Canvas(), {0, 0, 5, 5});
        c.StretchDraw({-1000, -1000, 1000, 1000}, small);
        // The ends of the coordinate range, with pens far wider than the picture.
        constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
        c.Pen.Width = std::numeric_limits<int>::max();
        c.Rectangle(kMin, kMin, kMax, kMax);
        c.Ellipse(kMin, kMin, kMax, kMax);
        c.Arc(kMin, kMin, kMax, kMax, kMax, 0, 0, kMin);
        c.Polyline({{kMin, kMin}, {kMax, kMax}, {kMax, kMin}});
        c.Pen.Width = 1;
        c.Pen.Style = plat::PenStyle::Dot;
        c.Rectangle(kMin, kMin, kMax, kMax);
        c.Ellipse(kMin, kMin, kMax, kMax);
        c.Polyline({{kMin, kMin}, {kMax, kMax}, {kMin, kMax}});
        c.FrameRect({kMin, kMin, kMax, kMax});
        c.StretchDraw({kMin, kMin, kMax, kMax}, small);
        c.CopyFrom(kMax, kMax, small, {kMin, kMin, kMax, kMax});
        c.TextOut(kMax, kMax, "text");
        c.SetClipRect({4, 4, 2, 2});
        c.FillRect({0, 0, 5, 5});
        EXPECT_EQ(c.Pixel(-1, 0), colors::None);
        EXPECT_EQ(c.Pixel(5, 5), colors::None);
    }
    Canvas none;
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(none.Height(), 0);
}

TEST(CanvasSafety, LongLineThroughTheImageDrawsOnlyItsVisiblePart) {
    Image32 img(20, 10);
    Canvas c(&img);
    const auto start = std::chrono::steady_clock::now();
    c.MoveTo(-2000000000, 4);
    c.LineTo(2000000000, 4);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(Inked(img), Box(0, 4, 20, 5));
}

// A line that enters the image far from its start lands where its own slope puts it: the
// rounding carried along from the entry matches the rounding of each pixel on its own (a half
// goes towards the start).
TEST(CanvasSafety, ALineEnteringFarFromItsStartKeepsItsRounding) {
    struct Case {
        const char* name;
        Point from, to;
        PixelSet expected;
    };
    PixelSet shallow{{0, 3}, {1, 3}};
    for (int x = 2; x < 20; ++x) shallow.insert({x, 4});  // 3.5 at x = 1 stays on row 3
    const Case cases[] = {
        {"shallow, through a half", {-99, 0}, {101, 7}, shallow},
        {"across the whole int range", {-2000000000, -3}, {2000000000, 17}, Box(0, 7, 20, 8)},
        {"steep, from above", {3, -1001}, {6, 999}, Box(5, 0, 6, 10)},
    };
    for (const Case& lc : cases) {
        SCOPED_TRACE(lc.name);
        Image32 img(20, 10);
        Canvas c(&img);
        c.MoveTo(lc.from.X, lc.from.Y);
        c.LineTo(lc.to.X, lc.to.Y);
        EXPECT_EQ(Inked(img), lc.expected);
    }
}

// ---- Colours and images ----

TEST(CanvasColours, SystemColoursResolveToFixedValues) {
    EXPECT_EQ(plat::ResolveColor(colors::BtnFace), plat::Rgb(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(plat::ResolveColor(colors::Window), colors::White);
    EXPECT_EQ(plat::ResolveColor(colors::WindowText), colors::Black);
    EXPECT_EQ(plat::ResolveColor(colors::InfoBk), plat::Rgb(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(plat::ResolveColor(plat::Rgb(1, 2, 3)), plat::Rgb(1, 2, 3));
    EXPECT_EQ(plat::ResolveColor(colors::None), colors::None);

    Image32 img(2, 2);
    Canvas c(&img);
    c.SetPixel(0, 0, colors::BtnFace);
    c.Brush.Color = colors::Highlight;
    c.FillRect({1, 1, 2, 2});
    EXPECT_EQ(img.Pixel(0, 0), plat::Rgb(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(img.Pixel(1, 1), plat::ResolveColor(colors::Highlight));
}

TEST(Image32Pixels, SetSizeKeepsContentAndFillsNewArea) {
    Image32 img(3, 2, colors::Red);
    img.SetPixel(2, 1, plat::Rgb(1, 2, 3));
    EXPECT_EQ(img.Pixel(2, 1), plat::Rgb(1, 2, 3));
    img.SetSize(5, 4, colors::Lime);
    EXPECT_EQ(img.Width(), 5);
    EXPECT_EQ(img.Height(), 4);
    EXPECT_EQ(img.Pixel(2, 1), plat::Rgb(1, 2, 3));
    EXPECT_EQ(img.Pixel(0, 0), colors::Red);
    EXPECT_EQ(img.Pixel(3, 0), colors::Lime);
    EXPECT_EQ(img.Pixel(0, 3), colors::Lime);
    img.SetSize(1, 1);
    EXPECT_EQ(img.Pixel(0, 0), colors::Red);
    EXPECT_EQ(img.Pixel(1, 0), colors::None);
    img.SetSize(-4, 3);
    EXPECT_TRUE(img.Empty());

    // Copies are independent.
    Image32 a(2, 2, colors::Red);
    Image32 b = a;
    b.SetPixel(0, 0, colors::Blue);
    EXPECT_EQ(a.Pixel(0, 0), colors::Red);
}

// An image takes its pixels only when first drawn; until then resizes, fills, copies and reads
// behave as they do on one whose pixels exist.
TEST(Image32Pixels, AnImageNotYetDrawnBehavesLikeADrawnOne) {
    Image32 img;
    img.SetSize(4, 3, colors::Red);
    img.SetSize(6, 5, colors::Lime);  // the kept area keeps its colour, the new one takes the fill
    EXPECT_EQ(img.Width(), 6);
    EXPECT_EQ(img.Height(), 5);
    EXPECT_EQ(img.Pixel(0, 0), colors::Red);
    EXPECT_EQ(img.Pixel(5, 4), colors::Lime);
    EXPECT_EQ(img.Pixel(6, 0), colors::None);
    img.SetSize(7, 5, colors::Lime);  // a made image grows the same way
    EXPECT_EQ(img.Pixel(6, 0), colors::Lime);
    img.Fill(colors::Blue);
    Image32 copy = img;
    Canvas c(&img);
    c.Pen.Color = colors::Black;
    c.MoveTo(0, 1);
    c.LineTo(3, 1);
    EXPECT_EQ(img.Pixel(0, 0), colors::Blue);
    EXPECT_EQ(img.Pixel(2, 1), colors::Black);
    EXPECT_EQ(img.Pixel(5, 4), colors::Blue);
    EXPECT_EQ(copy.Pixel(2, 1), colors::Blue);
    // A drawn image keeps what was drawn when it grows.
    img.SetSize(8, 5, colors::Red);
    EXPECT_EQ(img.Pixel(2, 1), colors::Black);
    EXPECT_EQ(img.Pixel(7, 4), colors::Red);
    // Copying a block out of an image not yet drawn gives its fill.
    Image32 target(3, 3, colors::White);
    Canvas t(&target);
    t.CopyFrom(0, 0, copy, {0, 0, 2, 2});
    EXPECT_EQ(target.Pixel(1, 1), colors::Blue);
    EXPECT_EQ(target.Pixel(2, 2), colors::White);
    Image32 none;
    none.SetSize(0, 7);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.Height(), 0);
}

// What the pictures take is the pixels made and still held: none for an image only sized,
// one block for copies sharing it, and nothing once the last of them is gone.
TEST(Image32Pixels, PixelBytesHeldFollowTheMadeImages) {
    const std::size_t before = Image32::Pixel_Bytes_Held();
    {
        Image32 sized(40, 30, colors::Red);
        EXPECT_EQ(Image32::Pixel_Bytes_Held(), before);
        sized.SetPixel(1, 1, colors::Blue);
        EXPECT_EQ(Image32::Pixel_Bytes_Held(), before + 40 * 30 * 4);
        {
            const Image32 copy = sized;  // shares the pixels
            EXPECT_EQ(Image32::Pixel_Bytes_Held(), before + 40 * 30 * 4);
            sized.SetSize(50, 30);  // a new block; the copy keeps the old one
            EXPECT_EQ(Image32::Pixel_Bytes_Held(), before + (40 + 50) * 30 * 4);
            EXPECT_EQ(copy.Pixel(1, 1), colors::Blue);
        }
        EXPECT_EQ(Image32::Pixel_Bytes_Held(), before + 50 * 30 * 4);
        EXPECT_EQ(sized.Pixel(1, 1), colors::Blue);
        EXPECT_EQ(sized.Pixel(45, 1), colors::White);
    }
    EXPECT_EQ(Image32::Pixel_Bytes_Held(), before);
}

}  // namespace

TEST(CanvasWholeFill, FillOfAnUndrawnImageReadsAndDrawsAsAPaintedOne) {
    plat::Bitmap b;
    b.SetSize(6, 4);
    b.Canvas().Brush.Color = plat::colors::Red;
    b.Canvas().FillRect({-2, -2, 10, 10});  // covers the whole image
    EXPECT_EQ(b.Canvas().Pixel(5, 3), plat::colors::Red);
    b.Canvas().Brush.Color = plat::colors::Blue;
    b.Canvas().FillRect({1, 1, 3, 3});
    EXPECT_EQ(b.Canvas().Pixel(1, 1), plat::colors::Blue);
    EXPECT_EQ(b.Canvas().Pixel(3, 3), plat::colors::Red);
    b.Canvas().Brush.Color = plat::colors::Green;
    b.Canvas().FillRect({0, 0, 6, 4});  // a drawn image is filled too
    EXPECT_EQ(b.Canvas().Pixel(1, 1), plat::colors::Green);
}

// An empty chart (the whole image filled, then framed) on an image not drawn yet stays a note
// until it is drawn on or read out: whatever follows, the pixels are those of an image painted
// at once.
TEST(CanvasWholeFrame, AnEmptyChartOfAnUndrawnImageEndsAsOnePaintedAtOnce) {
    using Step = void (*)(plat::Bitmap&);
    const struct {
        const char* name;
        Step then;
    } cases[] = {
        {"nothing", [](plat::Bitmap&) {}},
        {"a line over the frame",
         [](plat::Bitmap& b) {
             b.Canvas().Pen.Color = plat::colors::Red;
             b.Canvas().MoveTo(-1, 2);
             b.Canvas().LineTo(9, 2);
         }},
        {"grown", [](plat::Bitmap& b) { b.Image().SetSize(9, 7, plat::colors::Lime); }},
        {"shrunk", [](plat::Bitmap& b) { b.Image().SetSize(3, 2, plat::colors::Lime); }},
        {"framed again",
         [](plat::Bitmap& b) {
             b.Canvas().Brush.Color = plat::colors::Blue;
             b.Canvas().FrameRect({0, 0, b.Width(), b.Height()});
         }},
        {"filled again",
         [](plat::Bitmap& b) {
             b.Canvas().Brush.Color = plat::colors::Yellow;
             b.Canvas().FillRect({0, 0, b.Width(), b.Height()});
         }},
    };
    auto empty_chart = [](plat::Bitmap& b) {
        b.Canvas().Brush.Color = plat::colors::White;
        b.Canvas().FillRect({0, 0, b.Width(), b.Height()});
        b.Canvas().Brush.Color = plat::colors::Black;
        b.Canvas().FrameRect({0, 0, b.Width(), b.Height()});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Bitmap note(6, 4), painted(6, 4);
        painted.Canvas().SetPixel(2, 2, plat::colors::White);  // its pixels exist from here on
        empty_chart(note);
        empty_chart(painted);
        c.then(note);
        c.then(painted);
        ASSERT_EQ(note.Width(), painted.Width());
        ASSERT_EQ(note.Height(), painted.Height());
        // Read as they stand, then once copied out (which makes the noted image's pixels).
        for (int y = 0; y < painted.Height(); ++y)
            for (int x = 0; x < painted.Width(); ++x)
                EXPECT_EQ(note.Image().Pixel(x, y), painted.Image().Pixel(x, y)) << x << "," << y;
        plat::Bitmap copy(note.Width(), note.Height());
        copy.Canvas().CopyFrom(0, 0, note.Image(), {0, 0, note.Width(), note.Height()});
        for (int y = 0; y < painted.Height(); ++y)
            for (int x = 0; x < painted.Width(); ++x)
                EXPECT_EQ(copy.Image().Pixel(x, y), painted.Image().Pixel(x, y)) << x << "," << y;
    }
}
