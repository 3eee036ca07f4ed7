// The bands of a pair of channels: each colour step's end worked out on its own (the steps'
// indices taken from the scale's tables) gives the very bands, and the very last colour, of the
// walk that works out each band from the one before it, for values rising, falling, flat, off
// the scale at either end, not numbers, and the lowest pair reaching down to the window's low end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "platform/Bitmap.h"
#include "support/ProgramWindows.h"
#include "viewers/frame/ColourField.h"

namespace {

constexpr int W = 53, H = 430;  // a field of 400 rows, three columns right of the value strip
const viewer::Chart_Geometry Geometry{W, H};

// The walk as the viewers drew it: one band per step, its start where the one before ended.
plat::Color Walked_Pair(viewer::Field_Painter& out, int x0, int x1, const viewer::Field_Axis& axis, int k,
                        const std::vector<float>& values, const viewer::Colour_Scale& scale) {
    plat::Color last = plat::colors::White;
    const double fk = axis.Positions[k], fk1 = axis.Positions[k + 1];
    const double tk = values[k], tk1 = values[k + 1];
    if (!std::isfinite(tk) || !std::isfinite(tk1)) return last;
    double f = fk, v = tk;
    if (k == axis.K0) {
        const double divisor = fk1 != fk ? fk1 - fk : 1.0;
        f = axis.Low;
        v = tk + (tk1 - tk) / divisor * (axis.Low - fk);
    }
    const double fs = f, vs = v, dv = tk1 - v, df = fk1 - f;
    const int bottom = Geometry.Field_Height();
    double yOfAt = std::numeric_limits<double>::quiet_NaN();
    int yOf = 0;
    int i = scale.Index(v);
    for (int bands = 0; f < fk1 && bands < 4 * viewer::Palette_Colours; ++bands) {
        const int colourIndex = std::clamp(i, 0, viewer::Palette_Colours - 1);
        double end = fk1;
        int next = i;
        if (dv > 0) {
            const auto j = static_cast<std::size_t>(std::clamp(i + 1, 0, viewer::Palette_Colours));
            end = (scale.Step_Start[j] - vs) * df / dv + fs;
            next = scale.Index_Past_Start[j];
        } else if (dv < 0) {
            const auto j = static_cast<std::size_t>(std::clamp(i, 0, viewer::Palette_Colours));
            end = (scale.Step_Start[j] - vs) * df / dv + fs;
            next = scale.Index_Before_Start[j];
        }
        const bool outward = (i < 0 && dv < 0) || (i > viewer::Palette_Colours - 1 && dv > 0);
        if (dv == 0 || outward || !(end < fk1)) {
            end = fk1;
            next = scale.Index(tk1);
        }
        last = viewer::Palette_Colour(colourIndex);
        const int yStart = f == yOfAt ? yOf : std::clamp(axis.Y_Of(Geometry, f), 0, bottom);
        const int yEnd = std::clamp(axis.Y_Of(Geometry, end), 0, bottom);
        if (x1 > x0 && yStart > yEnd) out.Band(x0, x1, yEnd, yStart, last);
        yOfAt = end;
        yOf = yEnd;
        f = std::max(end, f);
        i = next;
    }
    return last;
}

std::vector<plat::Color> Pixels(plat::Bitmap& b) {
    std::vector<plat::Color> px;
    for (int y = 0; y < H; ++y)
        for (int x = 50; x < W; ++x) px.push_back(b.Canvas().Pixel(x, y));
    return px;
}

// One drawing's channels as the rounds below draw them: six irregularly spaced positions, values
// within the scale and off it (a flat pair, a value that is no number, one on a step start, one
// infinite), the window's low end inside the first pair or below it, its high end anywhere.
// With its scale and the pairs in view placed on the axis (the axis looks into Positions, whose
// storage a moved round keeps).
struct Round {
    std::vector<float> Positions, Values;
    float Low = 0, High = 0;
    viewer::Colour_Scale Scale;
    bool In_View = false;
    int K0 = 0, K1 = 0;
    viewer::Field_Axis Axis;
};

Round Random_Round(std::mt19937& random, const double (&sc)[2], int round) {
    const auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const double span = std::max(sc[1] - sc[0], 2.0);
    Round r;
    r.Positions.push_back(22.24f);
    for (int i = 1; i < 6; ++i)
        r.Positions.push_back(r.Positions.back() + static_cast<float>(uniform(0.2, 4)));
    for (int i = 0; i < 6; ++i)
        r.Values.push_back(static_cast<float>(uniform(sc[0] - 0.3 * span, sc[1] + 0.3 * span)));
    if (round % 5 == 1) r.Values[2] = r.Values[3];  // a flat pair
    if (round % 7 == 2) r.Values[4] = std::numeric_limits<float>::quiet_NaN();
    if (round % 3 == 0)
        r.Values[1] = static_cast<float>(sc[0] + (sc[1] - sc[0]) * 7 / 53.95);  // on a step start
    if (round % 11 == 4) r.Values[0] = -std::numeric_limits<float>::infinity();
    r.Low = static_cast<float>(uniform(r.Positions[0] - 1, r.Positions[1]));
    r.High = static_cast<float>(uniform(r.Positions[3], r.Positions[5] + 2));
    r.Scale = viewer::Colour_Scale::For(sc[0], sc[1]);
    r.In_View = viewer::Positions_In_View(r.Positions, r.Low, r.High, r.K0, r.K1);
    r.Axis = viewer::Field_Axis::For(Geometry, r.Positions, r.Low, r.High, r.K0, r.K1);
    return r;
}

// Scales wide and narrow (a span of 0.01 K makes steps narrower than a step's margin), one with
// no span, and one so far from zero that a step's margin is lost in its start's rounding: there
// the value just past a step start may take the step's own index or the one before, so a pair's
// walk can stay on one step until its guard ends it.
const double Scales[][2] = {{200, 300}, {250, 264},  {271.3, 271.31},
                            {280, 280}, {-40, 45.5}, {1e13, 1e13 + 1e8}};

TEST(PairBands, EachStepWorkedOutOnItsOwnGivesTheWalksBandsAndLastColour) {
    testsupport::EnsureProgramWindows();  // the palette
    std::mt19937 random(7);
    for (const auto& sc : Scales)
        for (int round = 0; round < 60; ++round) {
            SCOPED_TRACE(testing::Message() << "scale " << sc[0] << " .. " << sc[1] << " round " << round);
            const Round r = Random_Round(random, sc, round);
            ASSERT_TRUE(r.In_View);
            const int k0 = r.K0, k1 = r.K1;
            const viewer::Field_Axis& axis = r.Axis;
            const viewer::Colour_Scale& scale = r.Scale;
            plat::Bitmap walked(W, H), stepped(W, H);
            std::vector<plat::Color> walkedLast, steppedLast;
            {
                viewer::Field_Painter out(walked.Canvas(), Geometry, false);
                for (int k = k0; k < k1; ++k)
                    walkedLast.push_back(Walked_Pair(out, 50, 52, axis, k, r.Values, scale));
            }
            {
                viewer::Field_Painter out(stepped.Canvas(), Geometry, false);
                for (int k = k0; k < k1; ++k)
                    steppedLast.push_back(viewer::Fill_Pair(out, Geometry, 50, 52, axis, k, r.Values, scale));
            }
            ASSERT_EQ(steppedLast, walkedLast);
            ASSERT_EQ(Pixels(stepped), Pixels(walked));
        }
}

// A column's pairs filled in one call, from what the drawing placed once, give the pixels and
// the last colours of the pairs filled one by one straight into the picture: gathered into a
// strip (where a band may be filled past its top) and straight too, by every path the
// processor runs.
TEST(PairBands, AColumnsPairsInOneCallGiveThePairsOneByOne) {
    testsupport::EnsureProgramWindows();  // the palette
    struct Chosen_Path {
        ~Chosen_Path() { viewer::Choose_Fill_Path(std::nullopt); }
    } reset;
    for (const viewer::Fill_Path path : {viewer::Fill_Path::Plain, viewer::Fill_Path::AVX2}) {
        if (!viewer::Fill_Path_Available(path)) continue;
        viewer::Choose_Fill_Path(path);
        std::mt19937 random(11);
        for (const bool gather : {true, false})
            for (const auto& sc : Scales)
                for (int round = 0; round < 30; ++round) {
                    SCOPED_TRACE(testing::Message()
                                 << "path " << static_cast<int>(path) << " gather " << gather << " scale "
                                 << sc[0] << " .. " << sc[1] << " round " << round);
                    const Round r = Random_Round(random, sc, round);
                    ASSERT_TRUE(r.In_View);
                    // The pairs one by one, straight into the picture ...
                    plat::Bitmap single(W, H);
                    std::vector<plat::Color> singleLast;
                    {
                        viewer::Field_Painter out(single.Canvas(), Geometry, false);
                        out.Begin_Column(50, 52);
                        for (int k = r.K0; k < r.K1; ++k)
                            singleLast.push_back(
                                viewer::Fill_Pair(out, Geometry, 50, 52, r.Axis, k, r.Values, r.Scale));
                    }
                    // ... and the column in one call.
                    plat::Bitmap column(W, H);
                    std::vector<plat::Color> columnLast(static_cast<std::size_t>(r.K1 - r.K0),
                                                        plat::colors::Gray);
                    {
                        viewer::Field_Painter out(column.Canvas(), Geometry, gather);
                        out.Begin_Column(50, 52);
                        viewer::Pair_Column(Geometry, r.Axis)
                            .Fill(out, 50, 52, r.Values, r.Scale, columnLast);
                    }
                    ASSERT_EQ(columnLast, singleLast);
                    ASSERT_EQ(Pixels(column), Pixels(single));
                }
    }
}

}  // namespace

// A column placed for a field higher than the painter's fills only the painter's field: its
// bands are held to the field's rows, in a strip of the painter's own (the last strip column
// included) as straight into the picture, and the rows under the field keep their pixels.
TEST(PairBands, AColumnPlacedForAHigherFieldFillsOnlyThePaintersField) {
    testsupport::EnsureProgramWindows();         // the palette
    constexpr int Short_W = 130, Short_H = 130;  // a field of 100 rows
    const viewer::Chart_Geometry short_geometry{Short_W, Short_H};
    const int field = short_geometry.Field_Height();
    std::mt19937 random(5);
    const Round r = Random_Round(random, Scales[0], 3);
    ASSERT_TRUE(r.In_View);
    const viewer::Pair_Column tall(Geometry, r.Axis);  // rows of a 400-row field
    std::vector<plat::Color> straight, gathered;
    for (const bool gather : {false, true}) {
        plat::Bitmap b(Short_W, Short_H);
        b.Canvas().Brush.Color = plat::colors::Gray;
        b.Canvas().FillRect({0, 0, Short_W, Short_H});
        {
            // A painter of the thread already drawing: the inner one's strip is its own, as long
            // as the field needs, so a row past it lies past the strip's memory.
            viewer::Field_Painter outer(b.Canvas(), short_geometry, true);
            viewer::Field_Painter out(b.Canvas(), short_geometry, gather);
            std::vector<plat::Color> under(static_cast<std::size_t>(r.K1 - r.K0));
            out.Begin_Column(50, 50 + viewer::Field_Painter::Strip_Width);
            tall.Fill(out, 50, 50 + viewer::Field_Painter::Strip_Width, r.Values, r.Scale, under);
        }
        std::vector<plat::Color>& px = gather ? gathered : straight;
        for (int y = 0; y < Short_H; ++y)
            for (int x = 50; x < 50 + viewer::Field_Painter::Strip_Width; ++x) {
                if (gather && y >= field) {
                    EXPECT_EQ(b.Canvas().Pixel(x, y), plat::colors::Gray) << x << ", " << y;
                }
                if (y < field) px.push_back(b.Canvas().Pixel(x, y));
            }
    }
    EXPECT_EQ(gathered, straight);
    EXPECT_NE(std::count(gathered.begin(), gathered.end(), plat::colors::Gray), std::ssize(gathered));
}
