// The bands of a pair of channels: each colour step's end worked out on its own (the steps'
// indices taken from the scale's tables) gives the very bands, and the very last colour, of the
// walk that works out each band from the one before it, for values rising, falling, flat, off
// the scale at either end, not numbers, and the lowest pair reaching down to the window's low end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

TEST(PairBands, EachStepWorkedOutOnItsOwnGivesTheWalksBandsAndLastColour) {
    testsupport::EnsureProgramWindows();  // the palette
    std::mt19937 random(7);
    const auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    // Scales wide and narrow (a span of 0.01 K makes steps narrower than a step's margin), and
    // one with no span.
    const double scales[][2] = {{200, 300}, {250, 264}, {271.3, 271.31}, {280, 280}, {-40, 45.5}};
    for (const auto& sc : scales)
        for (int round = 0; round < 60; ++round) {
            SCOPED_TRACE(testing::Message() << "scale " << sc[0] << " .. " << sc[1] << " round " << round);
            const viewer::Colour_Scale scale = viewer::Colour_Scale::For(sc[0], sc[1]);
            const double span = std::max(sc[1] - sc[0], 2.0);
            // Six channels, irregularly spaced; values within the scale and off it.
            std::vector<float> positions{22.24f};
            for (int i = 1; i < 6; ++i)
                positions.push_back(positions.back() + static_cast<float>(uniform(0.2, 4)));
            std::vector<float> values;
            for (int i = 0; i < 6; ++i)
                values.push_back(static_cast<float>(uniform(sc[0] - 0.3 * span, sc[1] + 0.3 * span)));
            if (round % 5 == 1) values[2] = values[3];  // a flat pair
            if (round % 7 == 2) values[4] = std::numeric_limits<float>::quiet_NaN();
            if (round % 3 == 0)
                values[1] = static_cast<float>(sc[0] + (sc[1] - sc[0]) * 7 / 53.95);  // on a step start
            // The window's low end inside the first pair or below it, its high end anywhere.
            const float low = static_cast<float>(uniform(positions[0] - 1, positions[1]));
            const float high = static_cast<float>(uniform(positions[3], positions[5] + 2));
            int k0 = 0, k1 = 0;
            ASSERT_TRUE(viewer::Positions_In_View(positions, low, high, k0, k1));
            const viewer::Field_Axis axis = viewer::Field_Axis::For(Geometry, positions, low, high, k0, k1);
            plat::Bitmap walked(W, H), stepped(W, H);
            std::vector<plat::Color> walkedLast, steppedLast;
            {
                viewer::Field_Painter out(walked.Canvas(), Geometry, false);
                for (int k = k0; k < k1; ++k)
                    walkedLast.push_back(Walked_Pair(out, 50, 52, axis, k, values, scale));
            }
            {
                viewer::Field_Painter out(stepped.Canvas(), Geometry, false);
                for (int k = k0; k < k1; ++k)
                    steppedLast.push_back(viewer::Fill_Pair(out, Geometry, 50, 52, axis, k, values, scale));
            }
            ASSERT_EQ(steppedLast, walkedLast);
            ASSERT_EQ(Pixels(stepped), Pixels(walked));
        }
}

}  // namespace
