// The colour field's painter: gathering narrow columns into strips gives the very picture that
// filling band by band straight into it gives, with the elevation line's segments over the fills
// before them and under the fills after them (steep and vertical segments, segments ending on the
// next column, segments under the field, columns wider than a strip, bands left out and bands over
// bands), also when the painter clears the field itself; and the block, column block and row
// writes of the canvas keep the pixels given as None.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "viewers/frame/ColourField.h"

namespace {

constexpr int W = 420, H = 130;  // a field of 100 rows over a 30-row time strip
const viewer::Chart_Geometry Geometry{W, H};

// The palette the cells' colour indices stand for: 54 colours apart from each other.
const std::array<plat::Color, viewer::Palette_Colours> Cell_Palette = [] {
    std::array<plat::Color, viewer::Palette_Colours> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<plat::Color>((i * 0x2F3B17u + 0x0A1020u) & 0xFFFFFFu);
    return palette;
}();

std::vector<plat::Color> Pixels(plat::Bitmap& b) {
    std::vector<plat::Color> px;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) px.push_back(b.Canvas().Pixel(x, y));
    return px;
}

// How a column's bands lie: one on the next from the bottom up; with rows left out between them
// (a pair of channels with a missing value); or, now and then, a band over the ones before it or
// the bands given from the top down (each of those a later fill over an earlier one).
enum class Bands { Stacked, Gaps, Overlaps };

// How the bands of a column are given: one by one, or in cells of one to all of them.
enum class Given { One_By_One, In_Cells };

// One drawing as the viewers give it: per record a column, its bands from the bottom up (some
// rows left out, as above the highest channel), then the line from the column's start to its end.
void Draw(viewer::Field_Painter& out, unsigned seed, Bands bands = Bands::Stacked,
          Given given = Given::One_By_One) {
    std::mt19937 random(seed), cells(seed);  // the cells' sizes drawn apart: the same bands either way
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int bottom = Geometry.Field_Height();
    int x = 50, y = pick(0, bottom);
    while (x < W) {
        // Mostly records that share a pixel column, now and then a wide one.
        const int step = pick(0, 9) < 6 ? 0 : (pick(0, 9) < 8 ? pick(1, 3) : pick(20, 60));
        const int x1 = std::min(x + step, W);
        if (x1 > x) {
            out.Begin_Column(x, x1);
            int row = bottom;
            const int top = pick(0, 9) < 3 ? pick(10, 40) : 0;
            const bool downwards = bands == Bands::Overlaps && pick(0, 9) == 0;
            std::vector<viewer::Field_Painter::Cell_Band> column;
            while (row > top) {
                const int next = std::max(top, row - pick(1, 25));
                const bool skipped = bands == Bands::Gaps && pick(0, 3) == 0;
                const int from = downwards ? top + (bottom - row) : next, to = from + (row - next);
                if (!skipped)
                    column.push_back({from, to, static_cast<int>(random() % viewer::Palette_Colours)});
                row = next;
            }
            if (bands == Bands::Overlaps && pick(0, 4) == 0) {
                const int from = pick(0, bottom - 2);
                column.push_back({from, std::min(bottom, from + pick(1, 30)),
                                  static_cast<int>(random() % viewer::Palette_Colours)});
            }
            for (std::size_t b = 0; b < column.size();) {
                const std::size_t n =
                    given == Given::In_Cells ? std::min<std::size_t>(column.size() - b, cells() % 8 + 1) : 1;
                if (given == Given::In_Cells)
                    out.Bands(x, x1, std::span(column).subspan(b, n));
                else
                    out.Band(x, x1, column[b].Top, column[b].Bottom,
                             Cell_Palette[static_cast<std::size_t>(column[b].Index)]);
                b += n;
            }
        }
        // Now and then the line dips under the field (it is clipped to its bottom row there).
        const int y1 = pick(0, 9) < 1 ? bottom : pick(0, bottom - 1);
        if (pick(0, 9) < 8) out.Line(x, y, x1, y1);
        x = x1 == x ? x : x1;
        if (step == 0 && pick(0, 3) == 0) ++x;
        y = y1;
    }
    out.Flush();
}

TEST(FieldPainter, GatheredStripsGiveThePictureOfBandByBandFilling) {
    for (Bands bands : {Bands::Stacked, Bands::Gaps, Bands::Overlaps})
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "bands " << static_cast<int>(bands) << " seed " << seed);
            plat::Bitmap direct(W, H), gathered(W, H);
            for (plat::Bitmap* b : {&direct, &gathered}) b->Canvas().Pen = plat::Pen{};
            {
                viewer::Field_Painter a(direct.Canvas(), Geometry, false);
                Draw(a, seed, bands);
            }
            {
                viewer::Field_Painter b(gathered.Canvas(), Geometry, true);
                Draw(b, seed, bands);
            }
            ASSERT_EQ(Pixels(gathered), Pixels(direct));
        }
}

// A cell's bands given together give the picture of the same bands given one by one: those that
// begin on the top of the band before them, those with rows left out below them and those over
// earlier bands; in a strip and filled straight into the picture.
TEST(FieldPainter, BandsGivenInCellsGiveThePictureOfBandByBand) {
    for (Bands bands : {Bands::Stacked, Bands::Gaps, Bands::Overlaps})
        for (bool gather : {true, false})
            for (unsigned seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(testing::Message() << "bands " << static_cast<int>(bands) << " gather " << gather
                                                << " seed " << seed);
                plat::Bitmap direct(W, H), cells(W, H);
                for (plat::Bitmap* b : {&direct, &cells}) b->Canvas().Pen = plat::Pen{};
                {
                    viewer::Field_Painter a(direct.Canvas(), Geometry, false);
                    Draw(a, seed, bands);
                }
                {
                    viewer::Field_Painter b(cells.Canvas(), Geometry, gather, Cell_Palette);
                    Draw(b, seed, bands, Given::In_Cells);
                }
                ASSERT_EQ(Pixels(cells), Pixels(direct));
            }
}

// Painters made one inside the other on one thread each keep their own bands (the thread keeps
// one set of lists between drawings), and a painter after them starts from none.
TEST(FieldPainter, PaintersOneInsideTheOtherKeepTheirOwnBands) {
    plat::Bitmap direct1(W, H), direct2(W, H), outer(W, H), inner(W, H), after(W, H);
    for (plat::Bitmap* b : {&direct1, &direct2, &outer, &inner, &after}) b->Canvas().Pen = plat::Pen{};
    {
        viewer::Field_Painter a(direct1.Canvas(), Geometry, false);
        Draw(a, 7, Bands::Overlaps);
        viewer::Field_Painter b(direct2.Canvas(), Geometry, false);
        Draw(b, 8, Bands::Gaps);
    }
    {
        viewer::Field_Painter first(outer.Canvas(), Geometry, true);
        first.Begin_Column(60, 61);
        first.Band(60, 61, 10, 20, plat::colors::Red);  // open while the other draws
        {
            viewer::Field_Painter second(inner.Canvas(), Geometry, true);
            Draw(second, 8, Bands::Gaps);
        }
        first.Flush();
        viewer::Field_Painter again(outer.Canvas(), Geometry, true);
        Draw(again, 7, Bands::Overlaps);
    }
    {
        viewer::Field_Painter third(after.Canvas(), Geometry, true);
        Draw(third, 7, Bands::Overlaps);
    }
    EXPECT_EQ(Pixels(inner), Pixels(direct2));
    EXPECT_EQ(Pixels(after), Pixels(direct1));
    // The outer painter's band lies under the drawing given over it later, where that left it.
    plat::Bitmap expected(W, H);
    expected.Canvas().Pen = plat::Pen{};
    expected.Canvas().Brush.Color = plat::colors::Red;
    expected.Canvas().FillRect({60, 10, 61, 20});
    {
        viewer::Field_Painter a(expected.Canvas(), Geometry, false);
        Draw(a, 7, Bands::Overlaps);
    }
    EXPECT_EQ(Pixels(outer), Pixels(expected));
}

// Cleared by the painter, the field comes out as when it is filled white first and drawn band by
// band: the columns the strips reach and those they leave out (left of the first column, between
// wide columns, right of the last), under the line's segments too.
TEST(FieldPainter, ClearingInTheStripsGivesThePictureOfAWhiteFieldDrawnOver) {
    const int bottom = Geometry.Field_Height();
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const Bands bands = seed % 2 ? Bands::Gaps : Bands::Overlaps;
        plat::Bitmap direct(W, H), gathered(W, H);
        for (plat::Bitmap* b : {&direct, &gathered}) {
            b->Canvas().Brush.Color = plat::colors::Gray;
            b->Canvas().FillRect({0, 0, W, H});
            b->Canvas().Pen = plat::Pen{};
        }
        const int left = 51 + static_cast<int>(seed % 7), right = W - static_cast<int>(seed % 11);
        direct.Canvas().Brush.Color = plat::colors::White;
        direct.Canvas().FillRect({left, 0, right, bottom});
        {
            viewer::Field_Painter a(direct.Canvas(), Geometry, false);
            Draw(a, seed, bands);
        }
        {
            viewer::Field_Painter b(gathered.Canvas(), Geometry, true);
            b.Clear(left, right);
            Draw(b, seed, bands);
        }
        ASSERT_EQ(Pixels(gathered), Pixels(direct));
    }
}

TEST(FieldPainter, BlockWriteKeepsThePixelsGivenAsNone) {
    plat::Bitmap b(8, 4);
    b.Canvas().Brush.Color = plat::colors::Gray;
    b.Canvas().FillRect({0, 0, 8, 4});
    // Two columns of three rows, kept column by column, written at (5, 2): the last row and the
    // last column fall outside the picture.
    const plat::Color block[6] = {plat::colors::Red,   plat::colors::None,   plat::colors::Blue,
                                  plat::colors::Green, plat::colors::Yellow, plat::colors::Black};
    b.Canvas().PutPixels(5, 2, 2, 3, block, 3, 1);
    EXPECT_EQ(b.Canvas().Pixel(5, 2), plat::colors::Red);
    EXPECT_EQ(b.Canvas().Pixel(5, 3), plat::colors::Gray);
    EXPECT_EQ(b.Canvas().Pixel(6, 2), plat::colors::Green);
    EXPECT_EQ(b.Canvas().Pixel(6, 3), plat::colors::Yellow);
    EXPECT_EQ(b.Canvas().Pixel(4, 2), plat::colors::Gray);
    // Kept row by row, the same block reads across.
    b.Canvas().PutPixels(0, 0, 3, 2, block, 1, 3);
    EXPECT_EQ(b.Canvas().Pixel(1, 0), plat::colors::Gray);
    EXPECT_EQ(b.Canvas().Pixel(2, 0), plat::colors::Blue);
    EXPECT_EQ(b.Canvas().Pixel(0, 1), plat::colors::Green);
    // Given a colour for them, the pixels given as None take it.
    b.Canvas().PutPixels(5, 2, 2, 3, block, 3, 1, plat::colors::White);
    EXPECT_EQ(b.Canvas().Pixel(5, 3), plat::colors::White);
    EXPECT_EQ(b.Canvas().Pixel(5, 2), plat::colors::Red);
}

// A block of the image's own pixels kept column by column gives the picture of the same colours
// written pixel by pixel (0 as None): in whole tiles of four and the rows and columns left over,
// cut by the clip and the picture's edge, keeping the picture's pixels or taking a colour.
TEST(FieldPainter, ColumnBlockWriteGivesThePictureOfTheBlockWrittenByColour) {
    constexpr int BW = 23, BH = 17;
    std::mt19937 random(5);
    std::vector<plat::Color> colours(std::size_t{BW} * BH);
    std::vector<std::uint32_t> pixels(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = random() % 5 == 0 ? plat::colors::None : static_cast<plat::Color>(random() & 0xFFFFFF);
        pixels[i] = colours[i] == plat::colors::None ? 0 : plat::Image_Pixel(colours[i]);
    }
    struct Case {
        int X, Y, Width, Height;
        bool Clip;
        plat::Color Unset;
    };
    const Case cases[] = {
        {2, 1, 8, 8, false, plat::colors::None},     {3, 2, 23, 17, false, plat::colors::White},
        {1, 0, 7, 5, false, plat::colors::None},     {-3, -2, 11, 10, false, plat::colors::White},
        {20, 12, 23, 17, false, plat::colors::None}, {0, 0, 23, 17, true, plat::colors::None},
        {5, 3, 1, 13, true, plat::colors::White},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.X << "," << k.Y << " " << k.Width << "x" << k.Height);
        plat::Bitmap byColour(30, 20), byColumns(30, 20);
        for (plat::Bitmap* b : {&byColour, &byColumns}) {
            b->Canvas().Brush.Color = plat::colors::Gray;
            b->Canvas().FillRect({0, 0, 30, 20});
            if (k.Clip) b->Canvas().SetClipRect({4, 3, 19, 14});
        }
        byColour.Canvas().PutPixels(k.X, k.Y, k.Width, k.Height, colours.data(), BH, 1, k.Unset);
        byColumns.Canvas().PutColumns(k.X, k.Y, k.Width, k.Height, pixels.data(), BH, k.Unset);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(byColumns.Canvas().Pixel(x, y), byColour.Canvas().Pixel(x, y)) << x << "," << y;
    }
}

// A block written row by row: every row is asked for in turn from the top, also those above the
// clip, and the clip and the picture's edge limit what is written.
TEST(FieldPainter, RowWriteAsksForEveryRowFromTheTopAndKeepsTheClip) {
    class Counting_Rows : public plat::RowSource {
      public:
        std::vector<int> Asked;
        const plat::Color* Row(int y) override {
            Asked.push_back(y);
            row_ = {plat::colors::Red, plat::colors::None, static_cast<plat::Color>(0x10 * (y + 1))};
            return row_.data();
        }

      private:
        std::array<plat::Color, 3> row_{};
    };
    plat::Bitmap b(7, 4);
    b.Canvas().Brush.Color = plat::colors::Gray;
    b.Canvas().FillRect({0, 0, 7, 4});
    b.Canvas().SetClipRect({0, 1, 6, 3});
    Counting_Rows rows;
    b.Canvas().PutRows(4, 0, 3, 4, rows);
    EXPECT_EQ(rows.Asked, (std::vector<int>{0, 1, 2}));  // row 3 lies under the clip
    EXPECT_EQ(b.Canvas().Pixel(4, 0), plat::colors::Gray);
    EXPECT_EQ(b.Canvas().Pixel(4, 1), plat::colors::Red);
    EXPECT_EQ(b.Canvas().Pixel(5, 2), plat::colors::Gray);  // None keeps the picture's
    EXPECT_EQ(b.Canvas().Pixel(6, 2), plat::colors::Gray);  // right of the clip
    EXPECT_EQ(b.Canvas().Pixel(4, 3), plat::colors::Gray);
    b.Canvas().ClearClip();
    Counting_Rows all;
    b.Canvas().PutRows(4, 0, 3, 4, all, plat::colors::White);
    EXPECT_EQ(b.Canvas().Pixel(5, 3), plat::colors::White);
    EXPECT_EQ(b.Canvas().Pixel(6, 3), static_cast<plat::Color>(0x40));
}

}  // namespace
