// The colour fields of the 24-hour panels, filled through the live profile handlers: the colour
// of a cell against the palette index its value gives, an iso-line where the profile crosses its
// level, the newest column drawn at once (also beyond an automatic colour range), a reset that a
// running redraw does not undo, the temperature panel's change of height grid, the automatic
// ranges, the settings a drawing makes usable, and the legend's colour bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "support/PictureCompare.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles24/PanelField.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

constexpr std::int32_t T0 = 394727400;  // 2013-07-05 14:30:00
constexpr int W = 50 + 721, H = 230;    // one pixel of plot for each 2-minute column
constexpr int Field_H = H - 30;

// The palette colour of v on a range lo .. hi, worked out as the panels' rule says.
plat::Color Expected(double v, double lo, double hi) {
    int k = static_cast<int>(std::floor((v - lo) * 53.95 / (hi - lo)));
    k = std::clamp(k, 0, 53);
    return Form1->ColorPalette[static_cast<std::size_t>(k)];
}

class PanelField : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        f = Form1;
        for (plat::PaintBox* b : {&f->AHPB, &f->TPPB, &f->LPRPB}) saved.push_back(b->BoundsRect());
        for (plat::PaintBox* b : {&f->AHPB, &f->TPPB, &f->LPRPB}) b->SetBounds(b->Left(), b->Top(), W, H);
        for (plat::Image* i : {&f->AHHidden, &f->RHHidden, &f->TPHidden, &f->LPRHidden})
            Size_Hidden(*i, W, H);
        for (plat::Image* i : {&f->HiddenHLegend, &f->HiddenTLegend, &f->HiddenLLegend})
            Size_Hidden(*i, 65, H);
        levels = {f->AHContours.Items(), f->TPContours.Items()};
        Reset();
    }
    void TearDown() override {
        Reset();
        f->AHContours.SetItems(levels[0]);
        f->TPContours.SetItems(levels[1]);
        plat::PaintBox* boxes[] = {&f->AHPB, &f->TPPB, &f->LPRPB};
        for (std::size_t i = 0; i < 3; ++i) {
            const plat::Rect& r = saved[i];
            boxes[i]->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        }
    }
    static void Reset() {
        Profiles24& p = Profiles24Win;
        p.Wait_For_Contour_Threads();
        for (int panel = 0; panel < 3; ++panel) p.Reset_Panel(panel);
        p.HeightMin = {0, 0, 0};
        p.HeightMax = {10000, 10000, 10000};
        p.ColourMin = {0, 0, 240, 0};
        p.ColourMax = {10, 100, 300, 0.6};
        p.AutoColour = {1, 1, 1};
        p.ContoursOn = {1, 1, 1, 0};
        p.Source = {};
    }
    // Samples every 60 s from t0 for the given time, all of one profile.
    static void Feed_TP(std::int32_t t0, std::int32_t seconds, const std::vector<std::int32_t>& heights,
                        const std::vector<float>& values) {
        Profiles24Win.Source[1] = {heights.data(), static_cast<std::int32_t>(heights.size())};
        for (std::int32_t t = t0; t < t0 + seconds; t += 60) Profiles24Win.Add_TP_Sample(t, values.data());
    }
    static plat::Color Pixel(plat::Image& i, int x, int y) { return i.Picture()->Image().Pixel(x, y); }
    // The last pixel column of the column at time t, and the row of height h on a 0 .. span axis.
    static int X_Of(std::int32_t t) {
        return 50 +
               static_cast<int>(static_cast<double>(t - Profiles24Win.TimeStart[1]) * (W - 50) / 86520.0) - 1;
    }
    static int Y_Of(double h, double span) { return Field_H - static_cast<int>(h * Field_H / span); }

    TForm1* f = nullptr;
    std::vector<plat::Rect> saved;
    std::array<std::vector<std::string>, 2> levels;
};

// A temperature profile falling 0.01 K/m to 270 K at 1000 m, an inversion up to 275 K at 1500 m,
// then down to 230 K at 1750 m and above (below the colour range).
const std::vector<std::int32_t> Grid{0, 250, 500, 750, 1000, 1250, 1500, 1750, 2000};
const std::vector<float> Inversion{280, 277.5, 275, 272.5, 270, 272.5, 275, 230, 230};

TEST_F(PanelField, FullRedrawPaintsCellsInTheirValuesColoursWithTheIsoLinesOfTheLevels) {
    Profiles24& p = Profiles24Win;
    p.AutoColour[1] = 0;
    p.HeightMax[1] = 2000;
    f->TPContours.SetItems({"  277.0 K"});
    Feed_TP(T0, 3 * 3600, Grid, Inversion);
    p.Wait_For_Contour_Threads();
    ASSERT_GT(p.RedrawsDone[2], 0);
    const int x = X_Of(T0 + 5400);  // a column an hour and a half in
    struct Cell {
        double Height, Value;
    };
    for (const Cell& c : {Cell{150, 278.5}, Cell{1100, 271.0}, Cell{1400, 274.0}, Cell{1900, 230.0}})
        EXPECT_EQ(Pixel(f->TPHidden, x, Y_Of(c.Height, 2000)), Expected(c.Value, 240, 300)) << c.Height;
    // The 277 K line crosses at 300 m (rows 170 and its neighbours), and nowhere near 150 m.
    bool line = false;
    for (int y = Y_Of(300, 2000) - 2; y <= Y_Of(300, 2000) + 2; ++y)
        line = line || Pixel(f->TPHidden, x, y) == plat::colors::Black;
    EXPECT_TRUE(line);
    EXPECT_NE(Pixel(f->TPHidden, x, Y_Of(150, 2000)), plat::colors::Black);
    // Right of the newest column the plot stays white.
    EXPECT_EQ(Pixel(f->TPHidden, X_Of(T0 + 4 * 3600), 100), plat::colors::White);
}

TEST_F(PanelField, NewestColumnIsDrawnAtOnceAlsoBeyondTheAutomaticRange) {
    Profiles24& p = Profiles24Win;
    p.HeightMax[1] = 2000;
    p.ContoursOn[2] = 0;
    Feed_TP(T0, 240, Grid, Inversion);  // one column, which redraws the panel in full
    p.Wait_For_Contour_Threads();
    // The automatic range is the data's over the height range: 230 .. 280 K.
    EXPECT_DOUBLE_EQ(p.ColourMin[2], 230.0);
    EXPECT_DOUBLE_EQ(p.ColourMax[2], 280.0);
    const int redraws = p.RedrawsDone[2];
    // A warmer profile, 10 K above the range at the ground: its column comes at once, no redraw.
    std::vector<float> warm = Inversion;
    for (float& v : warm) v += 10;
    Feed_TP(T0 + 240, 240, Grid, warm);
    EXPECT_FALSE(p.Contour_Busy(p24::TP));
    EXPECT_EQ(p.RedrawsDone[2], redraws);
    ASSERT_EQ(p.History_TP.Head(), 3);
    const int x = X_Of(p.History_TP.Time_Of(2));
    // The smoothed ground value lies above the range: the end colour.
    EXPECT_EQ(Pixel(f->TPHidden, x, Field_H - 4), Expected(1000, 230, 280));
}

// The columns that come between full redraws, right of the first label column (x 100): their
// iso-line goes on, but a label each (the panel once piled them up at its newest columns) does
// not: over a field that does not change in time every row above the line keeps one colour.
TEST_F(PanelField, NewestColumnsBetweenRedrawsTakeNoLabels) {
    Profiles24& p = Profiles24Win;
    p.AutoColour[1] = 0;
    p.HeightMax[1] = 2000;
    f->TPContours.SetItems({"  277.0 K"});
    Feed_TP(T0, 50 * 120, Grid, Inversion);  // the last full redraw at the 50th column (x 100)
    p.Wait_For_Contour_Threads();
    Feed_TP(T0 + 50 * 120, 10 * 120, Grid, Inversion);
    const std::int32_t head = p.History_TP.Head();
    ASSERT_GE(head, 59);
    const int from = X_Of(p.History_TP.Time_Of(52)), to = X_Of(p.History_TP.Time_Of(head - 1));
    ASSERT_GT(from, 101);
    const int line = Y_Of(300, 2000);
    EXPECT_EQ(Pixel(f->TPHidden, to, line), plat::colors::Black);  // the line reaches the newest column
    for (int y = line - 7; y < line - 2; ++y)
        for (int x = from; x <= to; ++x)
            ASSERT_EQ(Pixel(f->TPHidden, x, y), Pixel(f->TPHidden, from, y))
                << "a label at " << x << "," << y;
}

TEST_F(PanelField, ResetWhileARedrawRunsKeepsThePanelEmpty) {
    Profiles24& p = Profiles24Win;
    p.HeightMax[1] = 2000;
    Feed_TP(T0, 180, Grid, Inversion);  // the first column starts a run
    ASSERT_TRUE(p.Contour_Busy(p24::TP));
    p.Reset_Panel(1);
    p.Wait_For_Contour_Threads();
    EXPECT_FALSE(p.Contour_Busy(p24::TP));
    for (int x : {60, 200, 700}) EXPECT_EQ(Pixel(f->TPHidden, x, 100), plat::colors::White) << x;
    // The next history draws again: its first column stands where the field begins (x 51; the
    // pixel left of it belongs to the frame, which a reset leaves as it is).
    Feed_TP(T0 + 1000, 180, Grid, Inversion);
    p.Wait_For_Contour_Threads();
    const int x = std::max(51, X_Of(p.History_TP.Time_Of(0)));
    EXPECT_NE(Pixel(f->TPHidden, x, 100), plat::colors::White) << x;
}

TEST_F(PanelField, TemperatureColumnsKeepTheHeightGridTheyCameWith) {
    Profiles24& p = Profiles24Win;
    p.AutoColour[1] = 0;
    p.HeightMax[1] = 2000;
    p.ContoursOn[2] = 0;
    // An hour of boundary-layer profiles (250 K up to 2000 m), then tropospheric ones on a coarse
    // grid up to 10 km (290 K at 1000 m, 250 K at 2000 m).
    Feed_TP(T0, 3600, Grid, std::vector<float>(Grid.size(), 250.0f));
    const std::vector<std::int32_t> coarse{0, 1000, 2000, 5000, 10000};
    Feed_TP(T0 + 3600, 2 * 3600, coarse, {290, 290, 250, 240, 220});
    p.Wait_For_Contour_Threads();
    const int y = Y_Of(1000, 2000);
    EXPECT_EQ(Pixel(f->TPHidden, X_Of(T0 + 1800), y), Expected(250, 240, 300));
    EXPECT_EQ(Pixel(f->TPHidden, X_Of(T0 + 2 * 3600 + 1800), y), Expected(290, 240, 300));
}

TEST(PanelRanges, AutomaticRangesPerKind) {
    struct Case {
        int Kind;
        std::vector<float> Values;
        double Lo, Hi;
    };
    const std::vector<Case> cases = {
        {p24::AH, {4, 4, 4}, 4.0, 4.2},
        {p24::RH, {95, 97, 99}, 90, 99},
        {p24::RH, {-5, 120, 50}, 0, 100},
        {p24::TP, {250, 250.2f, 250}, 250, 250.5},
        {p24::LPR, {0.2f, 0.2f, 0.25f}, 0.2, 0.3},
    };
    for (const Case& c : cases) {
        p24::Panel_Snapshot s;
        s.Times = {T0};
        s.Level_Counts = {3};
        s.Values.assign(p24::Max_Levels, 0);
        s.Heights.assign(p24::Max_Levels, 0);
        for (std::size_t i = 0; i < 3; ++i)
            s.Values[i] = c.Values[i], s.Heights[i] = 100 * static_cast<int>(i);
        double lo = 0, hi = 0;
        p24::Automatic_Range(s, c.Kind, 0, 1000, lo, hi);
        EXPECT_NEAR(lo, c.Lo, 1e-5) << c.Kind;
        EXPECT_NEAR(hi, c.Hi, 1e-5) << c.Kind;
        // No level inside the height range: the search's start values, widened.
        if (c.Kind == p24::AH) {
            p24::Automatic_Range(s, c.Kind, 5000, 6000, lo, hi);
            EXPECT_NEAR(lo, 10000, 1e-3);
            EXPECT_NEAR(hi, 10000.2, 1e-2);
        }
    }
}

TEST(PanelRanges, SettingsAreMadeUsableBeforeTheyAreDrawn) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* Name;
        std::int32_t AltMin, AltMax;
        double CMin, CMax;
        std::int32_t WantAltMin, WantAltMax;
        double WantCMin, WantCMax;
    };
    const Case cases[] = {
        {"usable", 100, 2000, 1, 5, 100, 2000, 1, 5},
        {"narrow heights", 0, 25, 1, 5, 0, 10000, 1, 5},
        {"reversed heights", 2000, 100, 1, 5, 0, 10000, 1, 5},
        {"equal colours", 0, 2000, 5, 5, 0, 2000, 0, 10},
        {"colour no number", 0, 2000, NaN, 5, 0, 2000, 0, 10},
    };
    for (const Case& c : cases) {
        p24::Panel_Settings s;
        s.Alt_Min = c.AltMin, s.Alt_Max = c.AltMax, s.Colour_Min = c.CMin, s.Colour_Max = c.CMax;
        s.Make_Usable(0, 10);
        EXPECT_EQ(s.Alt_Min, c.WantAltMin) << c.Name;
        EXPECT_EQ(s.Alt_Max, c.WantAltMax) << c.Name;
        EXPECT_EQ(s.Colour_Min, c.WantCMin) << c.Name;
        EXPECT_EQ(s.Colour_Max, c.WantCMax) << c.Name;
    }
    p24::Panel_Settings s;
    s.Levels.assign(80, 1.0);
    s.Levels[3] = NaN;
    s.Make_Usable(0, 10);
    EXPECT_EQ(s.Levels.size(), p24::Most_Levels);
    for (double v : s.Levels) EXPECT_TRUE(std::isfinite(v));
    // Liquid-water levels 0.05 apart keep their labels apart.
    EXPECT_NE(Sprintf(p24::Label_Format(p24::LPR), 0.05), Sprintf(p24::Label_Format(p24::LPR), 0.10));
}

TEST_F(PanelField, LegendBarShowsFiftyThreeCellsHighestColourAtTheTop) {
    Profiles24Win.Draw_24h_Charts();
    plat::Image& l = f->HiddenTLegend;
    const int HL = l.Picture()->Image().Height();
    const double step = (HL - 30) / 53.0;
    for (int i : {0, 10, 26, 52}) {
        const int y = static_cast<int>(20 + i * step + step / 2);
        EXPECT_EQ(Pixel(l, 12, y), Form1->ColorPalette[static_cast<std::size_t>(52 - i)]) << i;
    }
    EXPECT_EQ(Pixel(l, 40, HL - 3), plat::colors::Gray);
}

// A legend redrawn for a new colour range (an automatic range after each redraw) shows the new
// labels alone, as a legend drawn afresh for that range does: the top label once stood over the
// one of the range before.
TEST_F(PanelField, LegendOfANewRangeShowsNoLabelOfTheOldOne) {
    Profiles24& p = Profiles24Win;
    struct Case {
        std::size_t Picture;
        plat::Image* Legend;
        void (Profiles24::*Draw)();
        double Old_Min, Old_Max, New_Min, New_Max;
    };
    const Case cases[] = {
        {2, &f->HiddenTLegend, &Profiles24::Draw_Temperature_Legend, 230, 280, 267.6, 289.6},
        {3, &f->HiddenLLegend, &Profiles24::Draw_LPR_Legend, 0, 0.2, 0, 0.293}};
    for (const Case& k : cases) {
        p.ColourMin[k.Picture] = k.New_Min, p.ColourMax[k.Picture] = k.New_Max;
        p.Draw_Legend_Bars();
        const plat::Image32 fresh = k.Legend->Picture()->Image();
        p.ColourMin[k.Picture] = k.Old_Min, p.ColourMax[k.Picture] = k.Old_Max;
        (p.*k.Draw)();
        p.ColourMin[k.Picture] = k.New_Min, p.ColourMax[k.Picture] = k.New_Max;
        (p.*k.Draw)();
        EXPECT_EQ(testsupport::First_Difference(k.Legend->Picture()->Image(), fresh), "") << k.Picture;
    }
}

// The rows of each height label's ink, as runs [first, last], below the frame line and above
// the time strip of a panel picture of height ph.
std::vector<std::pair<int, int>> Height_Label_Rows(const plat::Canvas& c, int ph) {
    auto inked = [&](int y) {
        for (int x = 13; x < 44; ++x)
            if (c.Pixel(x, y) != plat::colors::Aqua) return true;
        return false;
    };
    std::vector<std::pair<int, int>> runs;
    for (int y = 1; y < ph - 26; ++y) {
        if (!inked(y)) continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// The height labels as a person sees them at the panels' height in a 1280 x 800 window: the top
// tick lies on the picture's top edge, where its label once sat jammed against the label below
// it. Each label stands apart, clear of the frame, or is left out.
TEST_F(PanelField, HeightLabelsStandApartAndClearOfTheFrame) {
    constexpr int PH = 196;
    Size_Hidden(f->TPHidden, W, PH);
    Profiles24Win.HeightMax[1] = 10000;
    Profiles24Win.Draw_Height_Axis(1);
    const std::vector<std::pair<int, int>> runs = Height_Label_Rows(f->TPHidden.Canvas(), PH);
    ASSERT_GE(runs.size(), 9u);
    EXPECT_GT(runs.front().first, 1) << "a label on the frame line";
    // Two lines of text keep their leading between them (the top label once stood a row above
    // the next).
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_GE(runs[i].first - runs[i - 1].second - 1, 3) << "labels crowded at " << runs[i].first;
}

// A narrow height range (200 m, ticks every 20 m): each label names its own height, where the
// kilometres with one decimal once printed "9.8" three times over.
TEST_F(PanelField, HeightLabelsOfANarrowRangeDifferFromEachOther) {
    constexpr int PH = 251;
    Size_Hidden(f->TPHidden, W, PH);
    Profiles24Win.HeightMin[1] = 9800;
    Profiles24Win.HeightMax[1] = 10000;
    Profiles24Win.Draw_Height_Axis(1);
    const plat::Canvas& c = f->TPHidden.Canvas();
    const std::vector<std::pair<int, int>> runs = Height_Label_Rows(c, PH);
    ASSERT_GE(runs.size(), 4u);
    // The ink of each label, row by row from its top, compared with every other.
    auto ink = [&](const std::pair<int, int>& run) {
        std::vector<plat::Color> pixels;
        for (int y = run.first; y <= run.second; ++y)
            for (int x = 13; x < 44; ++x) pixels.push_back(c.Pixel(x, y));
        return pixels;
    };
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t k = i + 1; k < runs.size(); ++k)
            EXPECT_TRUE(ink(runs[i]) != ink(runs[k]))
                << "labels at rows " << runs[i].first << " and " << runs[k].first;
}

}  // namespace

namespace {

// A day of profiles through the live handlers at the page's own layout: the fields reach the
// right edge of their panels, each panel is coloured across its height range, and the page can be
// written as a picture for looking at.
TEST(HistoryPageDay, ADayOfProfilesFillsThePanelsToTheirRightEdge) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    Profiles24& p = Profiles24Win;
    p.Wait_For_Contour_Threads();
    // The panels at their size in a 1280 x 800 main window.
    constexpr int PW = 626, PH = 251;
    std::vector<plat::Rect> saved;
    for (plat::PaintBox* b : {&f.AHPB, &f.TPPB, &f.LPRPB}) {
        saved.push_back(b->BoundsRect());
        b->SetBounds(b->Left(), b->Top(), PW, PH);
    }
    for (plat::Image* i : {&f.AHHidden, &f.RHHidden, &f.TPHidden, &f.LPRHidden}) Size_Hidden(*i, PW, PH);
    for (plat::Image* i : {&f.HiddenHLegend, &f.HiddenTLegend, &f.HiddenLLegend}) Size_Hidden(*i, 65, PH);
    p.Draw_24h_Charts();
    for (int panel = 0; panel < 3; ++panel) p.Reset_Panel(panel);
    p.HeightMin = {0, 0, 0};
    p.HeightMax = {10000, 2000, 5000};
    std::vector<std::int32_t> humidity, temperature, liquid;
    for (int i = 0; i <= 40; ++i) humidity.push_back(250 * i);
    for (int i = 0; i <= 20; ++i) temperature.push_back(100 * i);
    for (int i = 0; i <= 25; ++i) liquid.push_back(200 * i);
    p.Source[0] = {humidity.data(), static_cast<std::int32_t>(humidity.size())};
    p.Source[1] = {temperature.data(), static_cast<std::int32_t>(temperature.size())};
    p.Source[2] = {liquid.data(), static_cast<std::int32_t>(liquid.size())};
    const double pi = 3.14159265358979;
    for (std::int32_t t = 0; t <= 86400 + 1800; t += 60) {
        const double day = std::sin(2 * pi * t / 86400.0);
        std::vector<float> ah, rh, tp, lw;
        for (std::int32_t h : humidity) {
            const double km = h / 1000.0;
            ah.push_back(static_cast<float>((8 + 3 * day) * std::exp(-km / 2.2)));
            // A moist layer that rises through the day.
            const double layer = std::exp(-std::pow((km - (3 + 2 * day)) / 0.6, 2));
            rh.push_back(static_cast<float>(std::clamp(40 + 55 * layer + 10 * day, 0.0, 100.0)));
        }
        for (std::int32_t h : temperature) {
            // A night-time inversion near the ground.
            const double inversion = day < 0 ? -6 * day * std::exp(-h / 300.0) : 0;
            tp.push_back(static_cast<float>(285 + 6 * day - 0.0065 * h - inversion));
        }
        for (std::int32_t h : liquid) {
            const double cloud = std::exp(-std::pow((h - 1500 - 500 * day) / 300.0, 2));
            lw.push_back(static_cast<float>(0.4 * cloud * (0.6 + 0.4 * std::cos(2 * pi * t / 20000.0))));
        }
        p.Add_AH_Sample(T0 + t, ah.data());
        p.Add_RH_Sample(T0 + t, rh.data());
        p.Add_TP_Sample(T0 + t, tp.data());
        p.Add_LPR_Sample(T0 + t, lw.data());
        if (t % 3600 == 0) p.Wait_For_Contour_Threads();
    }
    for (int panel : {0, 1, 2}) {
        const std::int32_t start = p.TimeStart[static_cast<std::size_t>(panel)];
        EXPECT_GT(start, T0 + 3000) << panel;  // the oldest hour went once the day was full
    }
    p.Start_TP_Contour_Thread();
    p.Start_RH_Contour_Thread();
    p.Start_LPR_Contour_Thread();
    p.Wait_For_Contour_Threads();
    const std::pair<plat::Image*, const p24::Panel_History*> panels[] = {
        {&f.RHHidden, &p.History_RH}, {&f.TPHidden, &p.History_TP}, {&f.LPRHidden, &p.History_LPR}};
    for (std::size_t k = 0; k < 3; ++k) {
        const plat::Image32& i = panels[k].first->Picture()->Image();
        const p24::Panel_History& h = *panels[k].second;
        const int W = i.Width(), H = i.Height();
        ASSERT_EQ(W, PW);
        // After the day the panel keeps 23 to 24 hours: the newest column lies within the last
        // twentieth of the plot, coloured from the bottom to the top of the height range.
        const std::int32_t newest = h.Time_Of(h.Head() - 1);
        const int x =
            50 + static_cast<int>(static_cast<double>(newest - p.TimeStart[k]) * (W - 50) / 86520.0) - 1;
        EXPECT_GT(x, W - (W - 50) / 20);
        int coloured = 0;
        for (int y = 2; y < H - 32; ++y) coloured += i.Pixel(x, y) != plat::colors::White;
        EXPECT_GT(coloured, (H - 34) * 9 / 10) << W;
    }
    // For looking at: the page as a person sees it, into the folder ORLENTA_PICTURE_DIR names.
    if (const char* dir = std::getenv("ORLENTA_PICTURE_DIR")) {
        const std::pair<plat::Image*, const char*> pictures[] = {
            {&f.RHHidden, "RH"}, {&f.TPHidden, "TP"}, {&f.LPRHidden, "LPR"}, {&f.HiddenHLegend, "HLegend"}};
        for (const auto& [image, name] : pictures)
            EXPECT_TRUE(image->Picture()->SaveToPNG(std::string(dir) + "/History" + name + ".png")) << name;
    }
    for (int panel = 0; panel < 3; ++panel) p.Reset_Panel(panel);
    p.Source = {};
    p.HeightMax = {10000, 10000, 10000};
    plat::PaintBox* boxes[] = {&f.AHPB, &f.TPPB, &f.LPRPB};
    for (std::size_t i = 0; i < 3; ++i) {
        const plat::Rect& r = saved[i];
        boxes[i]->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
}

}  // namespace
