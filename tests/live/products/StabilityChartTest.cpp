// The stability chart: its axis rules, the display thread's decisions for a new sample (first
// sample, a value on the index axis's limit, the window's advance, CAPE off its axis, a missing
// index), the span change, the explanation texts, and the whole "Stability Indices" group drawn
// from a known history and compared with a reference picture ("StabilityChart.png", looked at).
// The display thread's steps run here on the main thread; the thread is never started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/charts/ChartFrame.h"
#include "live/products/STAChart.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Snapshot.h"
#include "platform/TextFit.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Puts sample k into the ring as the producer does (values LI, KOI, TTI, KI, SI, CAPE).
void Put(std::int32_t k, std::int32_t time, const sta::Index_Values& v, std::uint8_t flags = 0) {
    const auto s = static_cast<std::size_t>(k % sta::Ring_Size);
    STAWin.TimeRing[s] = time;
    STAWin.RainRing[s] = flags;
    for (int i = 0; i < sta::Index_Count; ++i)
        STAWin.ValueRing[static_cast<std::size_t>(i) * sta::Ring_Size + s] = v[static_cast<std::size_t>(i)];
    STAWin.LastIndex = k;
}

// A smooth history: LI falling into instability, the others following, CAPE rising with it.
sta::Index_Values History(int k) {
    const float t = static_cast<float>(k) / 12.0f;
    const float li = 3.0f - 2.5f * std::sin(t);
    return {li,
            li + 2.0f,
            44.0f + 3.0f * std::sin(t),
            22.0f + 6.0f * std::sin(t),
            li + 1.5f,
            600.0f + 500.0f * std::sin(t)};
}

class StabilityChartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        STAChart.draw_chart(true);
        STAWin.LastIndex = -1;
        STAChart.get_chart_geometry(thread_);
    }
    void TearDown() override {
        STAWin.LastIndex = -1;
        STAWin.PeriodIndex = -1;
        STAChart.draw_chart(true);
        layout_.reset();
    }
    std::optional<livetest::Reference_Layout> layout_;
    TDisplaySTA thread_;
};

}  // namespace

TEST(StabilityAxisRules, StepsAndFirstTicks) {
    struct Case {
        int min, max, step, first;
    };
    // -10 .. 10 after a reset; 38 .. 56; 3 .. 60 (its first tick 0, below the plot area).
    const Case index[] = {{-10, 10, 2, -10}, {38, 56, 1, 38}, {3, 60, 5, 0}, {-7, 300, 30, 0}};
    for (const Case& c : index) {
        EXPECT_EQ(sta::Index_Step(c.max - c.min), c.step) << c.min << " .. " << c.max;
        EXPECT_EQ(sta::First_Index_Tick(c.min, c.step), c.first) << c.min << " .. " << c.max;
    }
    EXPECT_EQ(sta::CAPE_Step(2100), 250);
    EXPECT_EQ(sta::First_CAPE_Tick(-100, 250), 0);
    EXPECT_EQ(sta::CAPE_Step(100000), 250);
    EXPECT_EQ(sta::Time_Step(1000), 300);
    EXPECT_EQ(sta::Time_Step(100000), 36000);
    EXPECT_EQ(sta::Time_Step(1000000), 86400);
}

// Equal index limits widen 4 K upward; a time span below 100 s becomes 0 .. 100 s, stored as the
// window; a reset restores 0 .. 1000 s and -10 .. 10 K and shows "2000 s", disabled.
TEST_F(StabilityChartTest, AxisLimitsThatCannotBeDrawnAreWidened) {
    STAChart.draw_value_axis(5, 5);
    EXPECT_EQ(STAChart.ValueMax, 9);
    STAChart.draw_time_axis(T0, T0 + 50);
    EXPECT_EQ(STAChart.WindowStart, 0);
    EXPECT_EQ(STAChart.WindowEnd, 100);
    STAChart.draw_chart(true);
    EXPECT_EQ(STAChart.WindowEnd, 1000);
    EXPECT_EQ(STAChart.ValueMin, -10);
    EXPECT_EQ(STAChart.ValueMax, 10);
    EXPECT_EQ(Form1->STACB.ItemIndex(), 4);
    EXPECT_FALSE(Form1->STACB.Enabled());
}

// The first sample places the window at its time with the span in force; a value on the axis
// limit redraws with the range 2 K around LI .. SI, truncated toward zero (-3.5 gives -5, 47.9
// gives 49); CAPE far off its axis and missing values change no range; a sample at the window's
// end moves the window so that it lies a tenth of the span before the right edge.
TEST_F(StabilityChartTest, NewSamplesMoveTheWindowAndTheRangeAsTheRulesSay) {
    Put(0, T0, {1, 2, 3, 4, 5, 100});
    STAChart.new_sample(thread_);
    EXPECT_EQ(STAChart.WindowStart, T0);
    EXPECT_EQ(STAChart.WindowEnd, T0 + 1000);
    EXPECT_EQ(Form1->LI.Caption(), "  1.0 K");

    Put(1, T0 + 10, {-3.5f, 2, 47.9f, 4, 5, 100});
    STAChart.new_sample(thread_);
    EXPECT_EQ(STAChart.ValueMin, -5);
    EXPECT_EQ(STAChart.ValueMax, 49);

    Put(2, T0 + 20, {0, 1, 2, 3, 4, 50000});
    Put(3, T0 + 30, {NaN, NaN, NaN, NaN, NaN, NaN});
    STAChart.new_sample(thread_);
    EXPECT_EQ(STAChart.ValueMin, -5);
    EXPECT_EQ(STAChart.ValueMax, 49);
    EXPECT_EQ(Form1->KOI.Caption(), "  --- K");

    Put(4, T0 + 1000, {0, 1, 2, 3, 4, 5});
    STAChart.new_sample(thread_);
    EXPECT_EQ(STAChart.WindowEnd, T0 + 1100);
    EXPECT_EQ(STAChart.WindowStart, T0 + 100);
}

// A span change with one sample is ignored; with more, the window ends a tenth of the span after
// the newest sample, or starts at the oldest when that lies later.
TEST_F(StabilityChartTest, SpanChange) {
    TForm1& f = *Form1;
    Put(0, T0, History(0));
    STAChart.new_sample(thread_);
    f.STACB.SetItemIndex(0);  // 100 s
    STAChart.options_changed();
    EXPECT_EQ(STAChart.WindowEnd - STAChart.WindowStart, 1000);
    for (int k = 1; k <= 30; ++k) Put(k, T0 + 10 * k, History(k));
    STAChart.options_changed();
    EXPECT_EQ(STAChart.WindowEnd, T0 + 300 + 10);
    EXPECT_EQ(STAChart.WindowStart, T0 + 210);
    f.STACB.SetItemIndex(3);  // 1000 s: the oldest sample lies later than the end minus the span
    STAChart.options_changed();
    EXPECT_EQ(STAChart.WindowStart, T0);
    EXPECT_EQ(STAChart.WindowEnd, T0 + 1000);
}

// Each text opens with its caption and first line; the separator and the last line of the
// condition end with a line feed and a carriage return, and no other line carries a control
// character. A double click on the cursor's K read-out explains TTI.
TEST_F(StabilityChartTest, ExplanationTexts) {
    EXPECT_EQ(sta::Explanation_Caption(sta::KOI), "Konvective Index (KOI)");
    EXPECT_EQ(sta::Explanation_Lines(sta::KOI).front(), "Convective Index (KO-Index)");
    for (int i = 0; i < sta::Index_Count; ++i) {
        const auto index = static_cast<sta::Stability_Index>(i);
        int gaps = 0;
        for (const std::string& line : sta::Explanation_Lines(index)) {
            const bool gap = line.size() >= 2 && line.compare(line.size() - 2, 2, "\n\r") == 0;
            gaps += gap ? 1 : 0;
            const std::string body = gap ? line.substr(0, line.size() - 2) : line;
            EXPECT_EQ(body.find_first_of("\r\n\t"), std::string::npos) << line;
        }
        EXPECT_EQ(gaps, 2) << sta::Explanation_Caption(index);
        EXPECT_EQ(sta::Explanation_Lines(index)[1].find_first_not_of('-'), i >= sta::SI ? 88u : 86u);
    }
    ASSERT_NE(MatrixFile, nullptr);
    Form1->CurK.OnDblClick();
    EXPECT_EQ(MatrixFile->Caption(), "Total Totals Index (TTI)");
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines().front(), "Total Totals Index (TTI)");
    MatrixFile->Close();
}

// Sixty samples 20 s apart with rain on samples 20 to 30 (flag bytes 3) and dry ones with flag
// byte 2, the indices of sample 40 missing: a full redraw, then one more sample as a segment.
TEST_F(StabilityChartTest, TheGroupMatchesItsReference) {
    TForm1& f = *Form1;
    RAD.Time_Reference = 1;
    for (int k = 0; k < 60; ++k) {
        const sta::Index_Values v = k == 40 ? sta::Values_Of(nullptr) : History(k);
        Put(k, T0 + 20 * k, v, k >= 20 && k <= 30 ? 3 : 2);
    }
    STAWin.PeriodIndex = 59;
    STAChart.WindowStart = T0 - 100;
    STAChart.WindowEnd = T0 + 1900;
    STAChart.redraw_window(thread_);
    Put(60, T0 + 1200, History(60), 2);
    STAWin.PeriodIndex = 60;
    STAChart.new_sample(thread_);

    // The range lies 2 K around LI .. SI of the window, truncated.
    float lo = 1e9f, hi = -1e9f;
    for (int k = 0; k < 60; ++k)
        for (int i = 0; i < sta::K_Indices; ++i)
            if (k != 40) {
                lo = std::min(lo, History(k)[static_cast<std::size_t>(i)]);
                hi = std::max(hi, History(k)[static_cast<std::size_t>(i)]);
            }
    EXPECT_EQ(STAChart.ValueMin, static_cast<std::int32_t>(lo - 2.0f));
    EXPECT_EQ(STAChart.ValueMax, static_cast<std::int32_t>(hi + 2.0f));

    const int W = f.STAPB.Width(), H = f.STAPB.Height();
    auto x_of = [&](std::int32_t t) {
        return static_cast<int>(50.0f + static_cast<float>(t - STAChart.WindowStart) *
                                            static_cast<float>(W - 50) /
                                            static_cast<float>(STAChart.WindowEnd - STAChart.WindowStart));
    };
    auto y_of = [&](float v) {
        return static_cast<int>(static_cast<float>(H - 30) -
                                (v - static_cast<float>(STAChart.ValueMin)) * static_cast<float>(H - 30) /
                                    static_cast<float>(STAChart.ValueMax - STAChart.ValueMin));
    };
    // The samples' pictures wait for the page.
    f.MainRegister.SetActivePage(&f.SkewTab);
    const plat::Image32& chart = f.STAHidden.Picture()->Image();
    // The TTI curve (green) passes through sample 10; the gap around sample 40 leaves white.
    EXPECT_EQ(chart.Pixel(x_of(T0 + 200), y_of(History(10)[sta::TTI])), plat::colors::Green);
    EXPECT_EQ(chart.Pixel(x_of(T0 + 800), y_of(History(40)[sta::TTI])), plat::colors::White);
    const plat::Image32& strip = f.STARFHidden.Picture()->Image();
    EXPECT_EQ(strip.Pixel(x_of(T0 + 25 * 20) - 50, 5), plat::colors::Blue);
    EXPECT_EQ(strip.Pixel(x_of(T0 + 10 * 20) - 50, 5), plat::colors::Gray);
    EXPECT_EQ(f.STASamp.Caption(), "61");
    EXPECT_EQ(f.STA_Time.Caption(), "08:20:00 (U)");

    testsupport::Pump(20);
    plat::Bitmap group;
    ASSERT_TRUE(plat::GrabToBitmap(f.StabIndexGB, group));
    livetest::Expect_Matches_Reference(group, "StabilityChart.png");
    RAD.Time_Reference = 0;
}

// A TTI rising to the top of the index range, on both screens the window is used on: its curve
// stays inside the plot (below the frame's top line) and reaches the row of its highest value,
// not cut off flat at the top edge.
TEST_F(StabilityChartTest, TheTTICurveNearTheAxisTopStaysInsideThePlot) {
    TForm1& f = *Form1;
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        f.Layout_Panels(width, height);
        STAChart.draw_chart(true);
        STAChart.get_chart_geometry(thread_);
        for (int k = 0; k < 30; ++k) {
            const float tti = 40.0f + 0.5f * static_cast<float>(k);  // up to 54.5 K
            Put(k, T0 + 20 * k, {1, 2, tti, 20, 3, 100});
        }
        STAChart.WindowStart = T0 - 100;
        STAChart.WindowEnd = T0 + 900;
        STAChart.redraw_window(thread_);
        ASSERT_EQ(STAChart.ValueMin, -1);
        ASSERT_EQ(STAChart.ValueMax, 56);
        // The samples' pictures wait for the page.
        f.MainRegister.SetActivePage(&f.SkewTab);
        const int W = f.STAPB.Width(), H = f.STAPB.Height();
        const plat::Image32& chart = f.STAHidden.Picture()->Image();
        int top = H, bottom = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 51; x < W - 1; ++x)
                if (chart.Pixel(x, y) == plat::colors::Green) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const float plot = static_cast<float>(H - 30);
        const int highest = static_cast<int>(plot - (54.5f + 1.0f) * plot / 57.0f);
        ASSERT_GE(bottom, 0) << "no TTI curve drawn";
        EXPECT_GE(top, 1);
        EXPECT_NEAR(top, highest, 1);
        EXPECT_LE(bottom, H - 31);
        STAWin.LastIndex = -1;
    }
}

// A chart laid out, reset and resized while the diagram's page is hidden keeps its frame and axes
// for when the page is shown; samples that come meanwhile draw them first. Once shown (after a
// quicklook has read a picture), the page holds the very pictures the same steps leave on a page
// shown all along, the window moved on and a relayout redrawn at the new size included.
TEST_F(StabilityChartTest, AHiddenPageShowsThePicturesOfAPageShownAllAlong) {
    TForm1& f = *Form1;
    plat::TabSheet* const page = f.MainRegister.ActivePage();
    constexpr int kChartQuicklook = 39, kStripQuicklook = 40;
    struct Run {
        std::vector<plat::Image32> laidOut, first, measured, resized;
        plat::Image32 quicklook, strip, midway;
        std::int32_t windowStart = 0, valueMax = 0;
    };
    auto grab = [&f] {
        std::vector<plat::Image32> pictures;
        for (plat::Image* i : {&f.STAHidden, &f.STARFHidden, &f.STAAngHidden})
            pictures.push_back(i->Picture()->Image());
        return pictures;
    };
    auto layout = [&f, this](int width, int height) {
        f.Layout_Panels(width, height);
        STAChart.get_chart_geometry(thread_);
    };
    auto measure = [&](bool hidden) {
        Run run;
        plat::TabSheet* const away = hidden ? &f.TabSheet2 : &f.SkewTab;
        f.MainRegister.SetActivePage(away);
        layout(1276, 956);
        STAChart.draw_chart(true);
        EXPECT_EQ(Noted_Steps(f.STAHidden), hidden ? 1U : 0U);
        // The resize draws what waits first, at the size it was noted for; the layout's frames
        // then wait alone.
        layout(1400, 1000);
        EXPECT_EQ(Noted_Steps(f.STAHidden), hidden ? 1U : 0U);
        run.quicklook = f.Quicklook_Picture(kChartQuicklook)->Image();
        f.MainRegister.SetActivePage(&f.SkewTab);
        run.laidOut = grab();

        f.MainRegister.SetActivePage(away);
        layout(1276, 956);  // a layout left waiting when the samples come
        for (int k = 0; k <= 30; ++k) {
            Put(k, T0 + 40 * k, History(k), k >= 10 && k <= 14 ? 3 : 2);
            STAChart.new_sample(thread_);
            // A quicklook between samples drawn while hidden reads them all.
            if (k == 20) run.midway = f.Quicklook_Picture(kChartQuicklook)->Image();
            if (k > 0) continue;
            f.MainRegister.SetActivePage(&f.SkewTab);
            run.first = grab();
            f.MainRegister.SetActivePage(away);
        }
        f.MainRegister.SetActivePage(&f.SkewTab);
        run.measured = grab();
        f.MainRegister.SetActivePage(away);
        layout(1400, 1000);  // resized while hidden: the display thread's relayout follows
        STAChart.redraw_window(thread_);
        for (int k = 31; k <= 35; ++k) {
            Put(k, T0 + 40 * k, History(k), 2);
            STAChart.new_sample(thread_);
        }
        run.strip = f.Quicklook_Picture(kStripQuicklook)->Image();
        f.MainRegister.SetActivePage(&f.SkewTab);
        run.resized = grab();
        run.windowStart = STAChart.WindowStart;
        run.valueMax = STAChart.ValueMax;
        STAWin.LastIndex = -1;
        return run;
    };
    const Run shown = measure(false);
    const Run hidden = measure(true);
    f.MainRegister.SetActivePage(page);

    EXPECT_EQ(hidden.windowStart, shown.windowStart);
    EXPECT_GT(shown.windowStart, T0);  // moved on
    EXPECT_EQ(hidden.valueMax, shown.valueMax);
    EXPECT_TRUE(livetest::Same_Pixels(hidden.quicklook, shown.quicklook));
    EXPECT_TRUE(livetest::Same_Pixels(hidden.quicklook, hidden.laidOut[0]));
    EXPECT_TRUE(livetest::Same_Pixels(hidden.strip, shown.strip));
    EXPECT_TRUE(livetest::Same_Pixels(hidden.midway, shown.midway));
    ASSERT_EQ(hidden.laidOut.size(), shown.laidOut.size());
    for (std::size_t c = 0; c < shown.laidOut.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(livetest::Same_Pixels(hidden.laidOut[c], shown.laidOut[c]));
        EXPECT_TRUE(livetest::Same_Pixels(hidden.first[c], shown.first[c]));
        EXPECT_TRUE(livetest::Same_Pixels(hidden.measured[c], shown.measured[c]));
        EXPECT_TRUE(livetest::Same_Pixels(hidden.resized[c], shown.resized[c]));
    }
}

// The index read-outs and their captions stand inside the "Indices" group, below its frame's top
// line and the title over it ("LI :" stood on the line) and above its bottom, on both screens the
// window is used on: none of them is cut or drawn over.
TEST(StabilityReadouts, StandWholeInsideTheirGroup) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    const int width = f.MainWidth, height = f.MainHeight;
    plat::TabSheet* page = f.MainRegister.ActivePage();
    f.MainRegister.SetActivePage(&f.SkewTab);
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        f.Layout_Panels(w, h);
        const plat::Rect inside = f.STAIndicesGB.Inside();
        const std::vector<const plat::Control*> readouts = {
            &f.LILb, &f.KOILb, &f.TTILb, &f.KILb, &f.SILb, &f.CAPELb, &f.CurKLb, &f.CurJLb,
            &f.LI,   &f.KOI,   &f.TTI,   &f.KI,   &f.SI,   &f.CAPE,   &f.CurK,   &f.CurJ};
        for (const plat::Control* c : readouts) {
            const plat::Rect r = c->BoundsRect();
            EXPECT_TRUE(r.Top >= inside.Top && r.Bottom <= inside.Bottom && r.Left >= inside.Left &&
                        r.Right <= inside.Right)
                << w << "x" << h << " \"" << c->Caption() << "\" at " << r.Left << "," << r.Top << "-"
                << r.Right << "," << r.Bottom << ", the inside " << inside.Left << "," << inside.Top << "-"
                << inside.Right << "," << inside.Bottom;
        }
        for (const plat::CutText& cut : plat::CutTexts(f.STAIndicesGB))
            ADD_FAILURE() << w << "x" << h << ": " << cut.Control << " \"" << cut.Text << "\" cut";
    }
    f.MainRegister.SetActivePage(page);
    f.Layout_Panels(width, height);
}
