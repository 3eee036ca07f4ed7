// The stability window's log-log plots as a person sees them, at the window's plot size: every
// cross of the deviations and the spectrum's line lie whole inside the plot's frame, also where a
// value sits on the first or last decade of an axis (the cross of the shortest averaging time once
// lay half on the frame's left edge), and every decade label of both axes stands whole inside the
// picture, clear of the frame and of the strip below (the top and bottom labels were cut), for
// runs short and long. An averaging-time axis of ten decades (records a year apart) labels its
// decades as powers of ten, each apart from the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "platform/Bitmap.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/charts/AllanEvaluation.h"
#include "viewers/charts/LogLogPlot.h"
#include "viewers/charts/TAllan.h"

namespace {

constexpr int W = 427, H = 350;             // the window's plots
constexpr int Strip = 50, Bottom = H - 30;  // the value strip's width, the time strip's top
using Runs = std::vector<std::pair<int, int>>;

// Runs [first, last] of the positions 0 .. n - 1 where inked(i) holds; gaps of up to two blank
// positions (between the letters of one label) belong to the run.
template <class Inked>
Runs Ink_Runs(int from, int to, Inked inked) {
    Runs runs;
    for (int i = from; i < to; ++i) {
        if (!inked(i)) continue;
        if (runs.empty() || i - runs.back().second > 3)
            runs.push_back({i, i});
        else
            runs.back().second = i;
    }
    return runs;
}

bool Ink(const plat::Canvas& c, int x, int y) {
    const plat::Color p = c.Pixel(x, y);
    return p != plat::colors::Aqua && p != plat::colors::White;
}

// The label's ink (width, height) in the plots' font, drawn alone.
std::pair<int, int> Ink_Size(const std::string& label) {
    plat::Bitmap alone(120, 40);
    plat::Canvas& c = alone.Canvas();
    c.Brush.Color = plat::colors::White;
    c.FillRect({0, 0, 120, 40});
    Set_Chart_Font(c);
    c.TextOut(20, 10, label);
    const Runs across = Ink_Runs(0, 120, [&](int x) {
        for (int y = 0; y < 40; ++y)
            if (Ink(c, x, y)) return true;
        return false;
    });
    const Runs down = Ink_Runs(0, 40, [&](int y) {
        for (int x = 0; x < 120; ++x)
            if (Ink(c, x, y)) return true;
        return false;
    });
    if (across.empty()) return {0, 0};
    return {across.back().second - across.front().first + 1, down.back().second - down.front().first + 1};
}

// The value axis's labels, "1E<lower>" at the bottom .. "1E<upper>" at the top: one run of ink
// rows each in the label column left of the ticks, as high as the label alone, a row clear of the
// frame's top line and of the strip below.
void Expect_Whole_Value_Labels(const plat::Canvas& c, int lower, int upper, const std::string& what) {
    const int tall = Ink_Size("1E0").second;
    // The label column: right of the axis title, left of the ticks, inside the picture's border.
    const Runs rows = Ink_Runs(1, H - 1, [&](int y) {
        for (int x = 20; x < 42; ++x)
            if (Ink(c, x, y)) return true;
        return false;
    });
    std::string seen;
    for (const auto& [first, last] : rows) seen += " " + std::to_string(first) + "-" + std::to_string(last);
    ASSERT_EQ(static_cast<int>(rows.size()), upper - lower + 1) << what << ": label rows" << seen;
    for (const auto& [first, last] : rows) {
        EXPECT_GE(last - first + 1, tall) << what << ": label cut at row " << first;
        EXPECT_GE(first, 2) << what << ": label on the top edge";
        EXPECT_LE(last, Bottom - 2) << what << ": label on the strip below";
    }
}

// The horizontal axis's labels: one run of ink columns each under the plot, as wide as the label
// alone, clear of the picture's edges.
void Expect_Whole_Axis_Labels(const plat::Canvas& c, const std::vector<std::string>& labels,
                              const std::string& what) {
    // The label row: below the ticks, above the axis title.
    const Runs columns = Ink_Runs(1, W - 1, [&](int x) {
        for (int y = Bottom + 5; y < Bottom + 16; ++y)
            if (Ink(c, x, y)) return true;
        return false;
    });
    std::string seen;
    for (const auto& [first, last] : columns)
        seen += " " + std::to_string(first) + "-" + std::to_string(last);
    ASSERT_EQ(columns.size(), labels.size()) << what << ": label columns" << seen;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_GE(columns[i].second - columns[i].first + 1, Ink_Size(labels[i]).first)
            << what << ": \"" << labels[i] << "\" cut";
        EXPECT_LE(columns[i].second, W - 3) << what << ": \"" << labels[i] << "\" on the right edge";
    }
}

// The outermost crosses are whole: the leftmost, topmost, rightmost and lowest red pixels each
// begin an arm of 7 pixels, and none lies on the frame or beyond it.
void Expect_Whole_Crosses(const plat::Canvas& c, const std::string& what) {
    int left = W, right = -1, top = H, low = -1;
    int leftY = 0, rightY = 0, topX = 0, lowX = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (c.Pixel(x, y) != plat::colors::Red) continue;
            if (x < left) left = x, leftY = y;
            if (x > right) right = x, rightY = y;
            if (y < top) top = y, topX = x;
            if (y > low) low = y, lowX = x;
        }
    ASSERT_GE(right, 0) << what << ": no crosses";
    auto red = [&](int x, int y) { return c.Pixel(x, y) == plat::colors::Red; };
    auto arm = [&](int x, int y, int dx, int dy) {
        int n = 0;
        while (red(x + n * dx, y + n * dy)) ++n;
        return n;
    };
    EXPECT_GE(arm(left, leftY, 1, 0), 7) << what << ": the leftmost cross cut by the frame";
    EXPECT_GE(arm(right, rightY, -1, 0), 7) << what << ": the rightmost cross cut by the frame";
    EXPECT_GE(arm(topX, top, 0, 1), 7) << what << ": the top cross cut by the frame";
    EXPECT_GE(arm(lowX, low, 0, -1), 7) << what << ": the lowest cross cut by the frame";
    EXPECT_GT(left, Strip) << what;
    EXPECT_LT(right, W - 1) << what;
    EXPECT_GT(top, 0) << what;
    EXPECT_LT(low, Bottom - 1) << what;
}

// The spectrum's line: inside the frame, and reaching to near its right end (half the sampling
// rate).
void Expect_Line_Inside(const plat::Canvas& c, const std::string& what) {
    int right = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (c.Pixel(x, y) != plat::colors::Blue) continue;
            EXPECT_TRUE(x > Strip && x < W - 1 && y > 0 && y < Bottom - 1)
                << what << ": line at " << x << "," << y << " on or beyond the frame";
            right = std::max(right, x);
        }
    EXPECT_GT(right, W - 60) << what;
}

void Save(const plat::Bitmap& b, const std::string& name) {
    if (const char* dir = std::getenv("ORLENTA_TEST_PICTURES"))
        b.SaveToPNG(std::string(dir) + "/" + name + ".png");
}

allan::Aln_Data White_Noise_Run(int records, int spacing) {
    allan::Aln_Data d;
    d.Target = 1;
    d.Name = "TEST-PROFILER";
    d.Frequencies = {22.24f};
    std::mt19937 rng(5);
    std::normal_distribution<float> noise(0.0f, 0.2f);
    for (int i = 0; i < records; ++i) {
        d.Times.push_back(394727400 + i * spacing);
        d.Brightness.push_back(80.0f + noise(rng));
        d.Load.push_back(293.0f);
    }
    return d;
}

// The decades of a value axis: from below the lowest value to above the highest, at least one, the
// top at least 0.0001 above the lowest value.
std::pair<int, int> Decades(const std::vector<float>& values) {
    double lo = 1e30, hi = 0;
    for (float v : values)
        if (v > 0) lo = std::min(lo, static_cast<double>(v)), hi = std::max(hi, static_cast<double>(v));
    const int lower = allan::Lower_Decade(lo);
    return {lower, std::max(allan::Upper_Decade(std::max(hi, lo + 0.0001)), lower + 1)};
}

std::vector<std::string> Time_Labels(int decades) {
    std::vector<std::string> labels;
    for (int d = 0; d <= decades; ++d) labels.push_back(Sprintf("%d", static_cast<int>(std::pow(10.0, d))));
    return labels;
}

TEST(AllanPlotLayout, CrossesAndLabelsOfShortAndLongRunsStandWholeInsideTheFrame) {
    const struct {
        const char* What;
        int Records, Spacing;
    } runs[] = {{"short", 12, 1}, {"a thousand", 1000, 1}, {"two-second", 5000, 2}, {"long", 100000, 1}};
    for (const auto& run : runs) {
        const allan::Evaluation e = allan::Evaluate(White_Noise_Run(run.Records, run.Spacing));
        std::vector<double> tau;
        for (std::size_t q = 0; q < e.Lengths.size(); ++q) tau.push_back(e.Tau(q));
        plat::Bitmap dev(W, H), psd(W, H);
        allan::Draw_Deviation_Plot(dev.Canvas(), "log(ADEV) [K]", tau, e.ADEV[0]);
        allan::Draw_Spectrum_Plot(psd.Canvas(), e.Group_Frequency, e.PSD[0]);
        Save(dev, std::string("adev-") + run.What);
        Save(psd, std::string("psd-") + run.What);
        Expect_Whole_Crosses(dev.Canvas(), run.What);
        const auto [lower, upper] = Decades(e.ADEV[0]);
        Expect_Whole_Value_Labels(dev.Canvas(), lower, upper, run.What);
        Expect_Whole_Axis_Labels(dev.Canvas(), Time_Labels(allan::Time_Decades(tau.back())), run.What);
        Expect_Line_Inside(psd.Canvas(), run.What);
        const auto [pLower, pUpper] = Decades(e.PSD[0]);
        Expect_Whole_Value_Labels(psd.Canvas(), pLower, pUpper, std::string(run.What) + " spectrum");
    }
}

// Values on the corners of the axes: the first and last decade of both.
TEST(AllanPlotLayout, ValuesOnTheAxesEndsAreDrawnWhole) {
    const std::vector<double> tau{1, 10, 100, 1000};
    const std::vector<float> deviation{1.0f, 0.1f, 0.01f, 0.001f};
    plat::Bitmap dev(W, H);
    allan::Draw_Deviation_Plot(dev.Canvas(), "log(ADEV) [K]", tau, deviation);
    Save(dev, "adev-corners");
    Expect_Whole_Crosses(dev.Canvas(), "corners");
    int red = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) red += dev.Canvas().Pixel(x, y) == plat::colors::Red;
    EXPECT_EQ(red, 4 * 13) << "four whole crosses";
    Expect_Whole_Value_Labels(dev.Canvas(), -3, 0, "corners");
    Expect_Whole_Axis_Labels(dev.Canvas(), Time_Labels(3), "corners");
}

std::vector<std::string> Power_Labels(int decades) {
    std::vector<std::string> labels;
    for (int d = 0; d <= decades; ++d) labels.push_back(Sprintf("1E%d", d));
    return labels;
}

TEST(AllanPlotLayout, AnAveragingTimeAxisOfTenDecadesLabelsEachDecadeApart) {
    const std::vector<double> tau{1e8, 1e9, 1e10};
    const std::vector<float> deviation{1.0f, 0.1f, 0.01f};
    plat::Bitmap dev(W, H);
    allan::Draw_Deviation_Plot(dev.Canvas(), "log(ADEV) [K]", tau, deviation);
    Save(dev, "adev-ten-decades");
    Expect_Whole_Axis_Labels(dev.Canvas(), Power_Labels(10), "ten decades");
    Expect_Whole_Crosses(dev.Canvas(), "ten decades");
}

// The stability file whose record times run from -2e9 s in steps of 33.6e6 s, loaded through the
// window: its averaging times reach 1.3e9 s, ten decades.
TEST(AllanPlotLayout, ARunOfRecordsAYearApartIsPlottedWithItsDecadesApart) {
    testsupport::EnsureProgramWindows();
    const std::string path = testsupport::FreshDir("allan-decades") + "N03-STABILITY.ALN";
    testsupport::WriteFileBytes(
        path, testsupport::ReadFileBytes(std::string(ORLENTA_VIEWERS_FIXTURES) + "/N03-STABILITY.ALN"));
    TAllan a;
    a.Show();
    ASSERT_TRUE(a.Display_Allan_Variance_From_File(path)) << a.AllenStatus.Caption();
    EXPECT_EQ(a.AllenTotSamp.Caption(), "120");
    Expect_Whole_Axis_Labels(a.AllenHidden.Canvas(), Power_Labels(10), "records a year apart");
}

}  // namespace
