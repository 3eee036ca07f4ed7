// The thermodynamic diagram window: where air lands on each of the four diagrams (computed here
// from the diagrams' own formulas), the profiles at those pixels, the read-out under the
// pointer, the index and level panels with their markers, the strips, the kept backgrounds, and
// damaged profiles that must neither crash nor read past the tables.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "live/products/STAChart.h"
#include "platform/TextFit.h"
#include "products/profiles/TPCWindow.h"
#include "products/retrieved/STAWindow.h"
#include "retrieval/editor/TMatrixFile.h"
#include "support/ProgramWindows.h"
#include "viewers/charts/TSkewT.h"

namespace {

constexpr int W = 550, H = 410;
constexpr plat::Color Blue = 0xFF0000, Green = 0x008000;

// ---- The diagrams' formulas, written out again here.
constexpr double R = 287.053f, Cp = 1004.67f, C = -32.0806f, C0 = 1996.8972f, Z = 674.9693f;
constexpr double Kappa = 0.28572;

struct Px {
    int x, y;
};

Px Expected(int type, double T, double p) {
    switch (type) {
        case 0: {
            const double v = (H / Z) * (C0 - R * std::log(p));
            return {static_cast<int>(W * 0.01 * (T + C * std::log(p))), H - static_cast<int>(v)};
        }
        case 1: {
            const double T0 = 223.15f, s0 = -5.3939f;
            const double T1 = T0 - 100.0 * H / W;
            const double syt = 0.5 * H / (-std::log(std::pow(10.0, Kappa) * T1) - s0);
            const double s = -std::log(T * std::pow(1000.0 / p, Kappa));
            const double u = (T - T0) * W * 0.005, w = (s - s0) * syt;
            return {static_cast<int>(u + w), H - static_cast<int>(w - u)};
        }
        case 2: {
            const double v = (7.298174f - std::pow(p, Kappa)) * H / (7.298174f - 3.727692f);
            return {static_cast<int>((T - 203.15) * W / 120), H - static_cast<int>(v)};
        }
        default: {
            const double v = (6.956545 - std::log(p)) * H * 0.4252830790494923;
            return {static_cast<int>((T - 203.15) * W / 120), H - static_cast<int>(v)};
        }
    }
}

double Pressure(double ps, double h) {
    return ps / std::pow(10.0, h / 18400.0);
}

// A tropospheric profile with a ground inversion and a drier air mass above.
const std::vector<std::int32_t> Heights = {0, 250, 500, 1000, 1500, 2000, 3000, 5000, 7000, 10000};
const std::vector<float> Temps = {280, 283, 284, 281, 278, 275, 268, 255, 241, 222};
const std::vector<float> Dews = {276, 276, 274, 270, 265, 260, 250, 238, 225, 205};
constexpr float Ground = 1004.0f;

class SkewTDiagram : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ASSERT_TRUE(SkewT);
        s = SkewT;
        s->Diagram_Type = 0;
        s->Clear_Indices();
    }
    void TearDown() override {
        s->Close();
        s->Diagram_Type = 0;
        s->Clear_Indices();
    }
    void Draw(int type, bool dew = true) {
        s->Diagram_Type = type;
        s->draw_Thermodynamic_Diagram(dew ? 1 : 0, 10, Temps.data(), Heights.data(), 10,
                                      dew ? Dews.data() : nullptr, Heights.data(), Ground);
    }
    plat::Color At(Px p) { return s->SkewHidden.Canvas().Pixel(p.x, p.y); }
    // A curve 2 pixels wide covers its vertex or a pixel next to it.
    bool Near(Px p, plat::Color c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At({p.x + dx, p.y + dy}) == c) return true;
        return false;
    }
    // The level marker: a line in the marker's black from the level's point 30 pixels right and up.
    bool Marker_At(Px p) {
        for (int k = 2; k < 28; ++k)
            if (!Near({p.x + k, p.y - k}, plat::colors::Black)) return false;
        return At({p.x + 1, p.y - 1}) == plat::colors::Black || At({p.x + 2, p.y - 2}) == plat::colors::Black;
    }
    int Count(plat::Color c) {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) n += s->SkewHidden.Canvas().Pixel(x, y) == c;
        return n;
    }
    TSkewT* s = nullptr;
};

// ---- Coordinates

TEST(SkewTCoordinates, KnownPointsLandWhereTheFormulasPutThem) {
    struct Case {
        int type;
        double T, p;
    } cases[] = {{0, 223.17, 1050}, {0, 323.17, 1050}, {0, 273.15, 500}, {0, 250, 100},     {1, 223.15, 1000},
                 {1, 300, 850},     {1, 230, 300},     {1, 200, 150},    {2, 203.15, 1050}, {2, 323.15, 100},
                 {2, 273.15, 700},  {3, 203.15, 1050}, {3, 283.15, 400}, {3, 323.15, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " T " << c.T << " p " << c.p);
        const skewt::Point got = skewt::Pixel_Of(c.type, c.T, c.p, W, H);
        const Px want = Expected(c.type, c.T, c.p);
        EXPECT_EQ(got.X, want.x);
        EXPECT_EQ(got.Y, want.y);
    }
    // The corners: the skew-T's 1050 hPa line runs from 223.17 K to 323.17 K, its top is 100 hPa.
    EXPECT_EQ(skewt::Pixel_Of(0, 223.17, 1050, W, H).X, 0);
    EXPECT_NEAR(skewt::Pixel_Of(0, 323.17, 1050, W, H).X, W, 1);
    EXPECT_NEAR(skewt::Pixel_Of(0, 250, 100, W, H).Y, 0, 1);
    EXPECT_NEAR(skewt::Pixel_Of(2, 323.15, 100, W, H).Y, 0, 1);
    EXPECT_NEAR(skewt::Pixel_Of(3, 323.15, 100, W, H).X, W, 1);
}

TEST(SkewTCoordinates, ThePointerReadsBackTheAirOfAPixel) {
    // The skew-T's bottom-left pixel is about -50 °C at 1044 hPa, its top row about 100 hPa.
    const skewt::Air corner = skewt::Air_At(0, 0, H - 1, W, H);
    EXPECT_NEAR(corner.T - 273.15, -50.0, 0.5);
    EXPECT_NEAR(corner.p, 1044.0, 1.0);
    EXPECT_NEAR(skewt::Air_At(0, 100, 0, W, H).p, 100.0, 0.6);
    for (int type = 0; type < 4; ++type)
        for (const Px at : {Px{100, 300}, Px{400, 100}, Px{275, 205}}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " at " << at.x << "," << at.y);
            const skewt::Air a = skewt::Air_At(type, at.x, at.y, W, H);
            const skewt::Point back = skewt::Pixel_Of(type, a.T, a.p, W, H);
            EXPECT_NEAR(back.X, at.x, 1);
            EXPECT_NEAR(back.Y, at.y, 1);
            // The dry adiabat through the point: theta = T (1000 / p)^kappa, to the skew-T's constants.
            EXPECT_NEAR(a.Theta, a.T * std::pow(1000.0 / a.p, type == 0 ? R / Cp : Kappa), 0.2);
        }
}

// ---- Profiles

TEST_F(SkewTDiagram, BothProfilesAreDrawnAtTheirPixelsOnEveryType) {
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        Draw(type);
        for (std::size_t i = 0; i < Heights.size(); ++i) {
            const double p = Pressure(Ground, Heights[i]);
            EXPECT_TRUE(Near(Expected(type, Temps[i], p), Blue)) << i;
            EXPECT_TRUE(Near(Expected(type, Dews[i], p), Green)) << i;
        }
        EXPECT_TRUE(s->TppBut.Enabled());
    }
    EXPECT_EQ(s->SkewTBox.Caption(), "Emagram");
}

TEST_F(SkewTDiagram, TheTppCurveLiesSixtyKelvinLeftOfThePseudoPotentialTemperature) {
    constexpr plat::Color Red = 0x0000FF;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        Draw(type);
        s->TppBut.Click();
        for (std::size_t i = 1; i < Heights.size(); i += 2) {
            const double p = Pressure(Ground, Heights[i]);
            const float dew = TPCWindow::get_Temp_at_Pressure(Ground, static_cast<float>(p), 10,
                                                              Heights.data(), Dews.data());
            const double tpp = TPCWin.Pseudo_Potential_Temperature(Temps[i], dew, static_cast<float>(p));
            EXPECT_TRUE(Near(Expected(type, tpp - 60.0, p), Red)) << i;
        }
    }
}

TEST_F(SkewTDiagram, WithoutDewPointsOnlyTheTemperatureIsDrawnAndTppStaysOff) {
    Draw(0);
    const int dewPixels = Count(Green);
    Draw(0, false);
    EXPECT_EQ(s->Show_DewPoint, 0);
    EXPECT_EQ(s->DewPoint_Levels, 0);
    EXPECT_FALSE(s->TppBut.Enabled());
    EXPECT_LT(Count(Green), dewPixels - 50);  // the background's green lines stay
    EXPECT_EQ(At(Expected(0, Temps[3], Pressure(Ground, Heights[3]))), Blue);
}

TEST_F(SkewTDiagram, ATypeChangeRedrawsTheKeptProfilesOnTheOtherBackground) {
    Draw(0);
    s->Diagram_Type = 2;
    s->Redraw();
    EXPECT_EQ(s->SkewTBox.Caption(), "Stüve Diagram");
    EXPECT_EQ(At(Expected(2, Temps[5], Pressure(Ground, Heights[5]))), Blue);
    // Outside the curves the picture is the kept Stueve background.
    EXPECT_EQ(s->SkewHidden.Canvas().Pixel(W - 2, 2), s->SkewHidden4.Canvas().Pixel(W - 2, 2));
}

TEST_F(SkewTDiagram, DamagedProfilesDrawWhatCanBePlacedAndNeverReadPastTheTables) {
    // 150 levels offered, 100 kept; heights beyond any atmosphere and values that are not numbers.
    std::vector<std::int32_t> h(150);
    std::vector<float> t(150);
    for (int i = 0; i < 150; ++i) {
        h[i] = 100 * i;
        t[i] = 290.0f - 0.5f * i;
    }
    h[2] = INT_MAX;
    h[3] = INT_MIN;
    t[4] = NAN;
    t[5] = INFINITY;
    t[6] = -5.0f;
    s->Diagram_Type = 1;
    s->draw_Thermodynamic_Diagram(1, 150, t.data(), h.data(), 150, t.data(), h.data(), Ground);
    EXPECT_EQ(s->Temp_Levels, 100);
    EXPECT_EQ(s->DewPoint_Levels, 100);
    EXPECT_EQ(s->Tpp_Temp_Levels, 100);
    // The sound levels either side of the damage are still drawn.
    EXPECT_EQ(At(Expected(1, t[8], Pressure(Ground, h[8]))), Green);
    EXPECT_EQ(At(Expected(1, t[50], Pressure(Ground, h[50]))), Green);
    s->TppButClick();
    // Negative counts keep nothing; a ground pressure that is no pressure places nothing.
    for (float ground : {0.0f, -10.0f, NAN}) {
        s->draw_Thermodynamic_Diagram(1, -3, Temps.data(), Heights.data(), 10, Dews.data(), Heights.data(),
                                      ground);
        EXPECT_EQ(s->DewPoint_Levels, 0);
        EXPECT_EQ(s->Show_DewPoint, 0);
        EXPECT_FALSE(s->TppBut.Enabled());
        EXPECT_EQ(Count(Blue), 0);
        s->SkewPBMouseMove({}, 200, 200);
        EXPECT_EQ(s->CurAlt.Caption(), "---");
    }
}

// ---- Read-out

TEST_F(SkewTDiagram, ThePointerShowsTemperaturePressureAndAltitude) {
    Draw(1);
    const skewt::Air a = skewt::Air_At(1, 200, 150, W, H);
    s->SkewPBMouseMove({}, 200, 150);
    EXPECT_EQ(s->CurTemp.Caption(), Sprintf("%-.1f°C", a.T - 273.15));
    EXPECT_EQ(s->CurPress.Caption(), Sprintf("%d mbar", static_cast<int>(a.p)));
    EXPECT_EQ(s->CurAlt.Caption(), Sprintf("%d m", static_cast<int>(18400.0 * std::log10(Ground / a.p))));
    EXPECT_EQ(s->SkewCursor.Caption(), Sprintf("%-.1f°C / %d mbar", a.T - 273.15, static_cast<int>(a.p)));
    EXPECT_TRUE(s->SkewCursor.Visible());
    EXPECT_EQ(s->SkewCursor.Left(), s->SkewTBox.Left() + 200 + 60);
    EXPECT_EQ(s->SkewCursor.Top(), s->SkewTBox.Top() + 150 + 19);
    EXPECT_FALSE(s->SkewCursor2.Visible());

    // The same pixel again updates the panels but leaves the floating one alone.
    s->SkewCursor.SetCaption("kept");
    s->CurTemp.SetCaption("");
    s->SkewPBMouseMove({}, 200, 150);
    EXPECT_EQ(s->SkewCursor.Caption(), "kept");
    EXPECT_EQ(s->CurTemp.Caption(), Sprintf("%-.1f°C", a.T - 273.15));

    // With Shift the dry adiabat and the saturation mixing ratio.
    plat::ShiftState shift;
    shift.Shift = true;
    s->SkewPBMouseMove(shift, 210, 160);
    const skewt::Air b = skewt::Air_At(1, 210, 160, W, H);
    const double es = TPCWin.Es_of_T(static_cast<float>(b.T));
    EXPECT_EQ(s->SkewCursor2.Caption(),
              Sprintf("DryAd:%-.1f°C, MRs:%-.1f g/kg", b.Theta - 273.15, 622.0 * es / (b.p - es)));
    EXPECT_TRUE(s->SkewCursor2.Visible());
    // However wide the platform's font runs, the texts fit their panels.
    for (plat::Panel* p : {&s->SkewCursor, &s->SkewCursor2})
        EXPECT_GT(p->Width(), plat::TextWidth(p->GetFont(), p->Caption()));
    EXPECT_GE(s->SkewCursor2.Width(), TSkewT::Cursor2_Width);
    // Near the right edge of the window the read-outs go left of the pointer, whole.
    s->SkewPBMouseMove(shift, W - 5, 20);
    const int pointer = s->SkewTBox.Left() + s->SkewPB.Left() + W - 5;
    for (plat::Panel* p : {&s->SkewCursor, &s->SkewCursor2}) {
        EXPECT_LE(p->Left() + p->Width(), s->ClientWidth());
        EXPECT_EQ(p->Left() + p->Width(), pointer - 3);
    }
    // Shift let go: the next place shows the first read-out alone.
    s->SkewPBMouseMove({}, 220, 170);
    EXPECT_TRUE(s->SkewCursor.Visible());
    EXPECT_FALSE(s->SkewCursor2.Visible());
    s->SkewPBMouseMove(shift, 210, 160);
    // Outside the chart nothing changes; over the box both floating panels go.
    s->SkewPBMouseMove({}, W, 10);
    EXPECT_EQ(s->SkewCursor.Top(), s->SkewTBox.Top() + 160 + 19);
    // A move over the chart reaches the box and the form as well: there it hides nothing.
    const plat::Rect chart = s->SkewPB.BoundsRect();
    s->SkewTBox.MouseMove({}, chart.Left + 210, chart.Top + 160);
    s->MouseMove({}, s->SkewTBox.Left() + chart.Left + 210, s->SkewTBox.Top() + chart.Top + 160);
    EXPECT_TRUE(s->SkewCursor.Visible());
    // So does the move of a floating panel that steps out of the pointer's way.
    const int left = s->SkewCursor.Left(), top = s->SkewCursor.Top();
    s->SkewCursor.MouseMove({}, 5, 4);
    EXPECT_EQ(s->SkewCursor.Left(), left + 8);
    EXPECT_EQ(s->SkewCursor.Top(), top + 7);
    s->MouseMove({}, left + 5, top + 4);
    EXPECT_TRUE(s->SkewCursor.Visible());
    s->SkewTBox.MouseMove({}, 3, 3);
    EXPECT_FALSE(s->SkewCursor.Visible());
    EXPECT_FALSE(s->SkewCursor2.Visible());
}

TEST_F(SkewTDiagram, WhereSaturationTakesAllTheAirNoMixingRatioIsShown) {
    // Warm and high on the Stueve diagram's top right: e_s of 50 °C exceeds 100 hPa.
    Draw(2);
    plat::ShiftState shift;
    shift.Shift = true;
    s->SkewPBMouseMove(shift, W - 1, 0);
    const skewt::Air a = skewt::Air_At(2, W - 1, 0, W, H);
    ASSERT_GT(TPCWin.Es_of_T(static_cast<float>(a.T)), a.p);
    EXPECT_EQ(s->SkewCursor2.Caption(), Sprintf("DryAd:%-.1f°C, MRs:--- g/kg", a.Theta - 273.15));
}

// ---- Indices, levels, explanations

TEST_F(SkewTDiagram, IndexAndLevelPanelsAndTheMarkersOfTheirComputation) {
    Draw(0);
    const plat::Color before = At({Expected(0, 275, 800).x + 15, Expected(0, 275, 800).y - 15});
    Stability_Texts t;
    t.TTI = "44.0 K";
    t.KI = "20.0 K";
    t.KOI = "1.0 K";
    t.LI = "2.0 K";
    t.SI = "3.0 K";
    t.CAPE = " 120 J/kg";
    t.LCL = "  800 hPa";
    t.LCL2 = " 1700 m";
    TPCWin.LCLTemperature = 275.0f;
    TPCWin.LCLPressure = 800.0f;
    TPCWin.LFCTemperature = -1.0f;  // not found: its pressure is an earlier computation's
    TPCWin.LFCPressure = 600.0f;
    s->Show_Indices(t);
    EXPECT_EQ(s->TTInd.Caption(), "44.0 K");
    EXPECT_EQ(s->SInd.Caption(), "3.0 K");
    EXPECT_EQ(s->CAPEInd.Caption(), " 120 J/kg");
    EXPECT_EQ(s->LCL.Caption(), "  800 hPa");
    EXPECT_EQ(s->LCL2.Caption(), " 1700 m");
    EXPECT_EQ(s->LFC.Caption(), "");
    // The LCL marker runs from its point 30 pixels right and up; no LFC marker.
    const Px lcl = Expected(0, 275, 800), lfc = Expected(0, 250, 600);
    EXPECT_TRUE(Marker_At(lcl));
    const plat::Color lfcBefore = s->SkewHidden2.Canvas().Pixel(lfc.x + 15, lfc.y - 15);
    EXPECT_EQ(At({lfc.x + 15, lfc.y - 15}), lfcBefore);
    // On the tephigram too the marker starts at the level's own point.
    Draw(1);
    s->Show_Indices(t);
    EXPECT_TRUE(Marker_At(Expected(1, 275, 800)));
    s->Clear_Indices();
    Draw(0);
    // A new profile drops the old markers until its own computation; so does clearing.
    Draw(0);
    EXPECT_EQ(At({lcl.x + 15, lcl.y - 15}), before);
    s->Show_Indices(t);
    s->Clear_Indices();
    EXPECT_EQ(s->TTInd.Caption(), "");
    EXPECT_EQ(s->LCL.Caption(), "");
    EXPECT_EQ(At({lcl.x + 15, lcl.y - 15}), before);
}

TEST_F(SkewTDiagram, IndexPanelsOpenTheirExplanationAndTheOthersThatOfCape) {
    ASSERT_TRUE(MatrixFile);
    const std::pair<plat::Panel*, sta::Stability_Index> cases[] = {
        {&s->TTInd, sta::TTI}, {&s->KInd, sta::KI},      {&s->KOInd, sta::KOI},   {&s->LInd, sta::LI},
        {&s->SInd, sta::SI},   {&s->CAPEInd, sta::CAPE}, {&s->Panel1, sta::CAPE}, {&s->TPPLabel, sta::CAPE},
        {&s->LFC2, sta::CAPE}, {&s->Panel2, sta::CAPE}};
    for (const auto& [panel, index] : cases) {
        MatrixFile->SetCaption("");
        panel->Click();
        EXPECT_EQ(MatrixFile->Caption(), sta::Explanation_Caption(index));
    }
    MatrixFile->Close();
}

// ---- Strips, backgrounds, window

TEST_F(SkewTDiagram, TemperatureStripsTickEveryTenDegreesUpToFortyOnly) {
    struct Case {
        int type, from;
        double perK;
    } cases[] = {{0, -50, W * 0.01}, {1, -50, W * 0.01}, {2, -70, W / 120.0}, {3, -70, W / 120.0}};
    for (const Case& c : cases) {
        Draw(c.type);
        plat::Canvas& x = s->SkewXHidden.Canvas();
        for (int t = c.from; t <= 40; t += 10)
            EXPECT_EQ(x.Pixel(static_cast<int>((t - c.from) * c.perK + 50), 3), plat::colors::Black) << t;
        // Between ticks and at +50 °C (the strip's right frame aside) no tick.
        EXPECT_NE(x.Pixel(static_cast<int>((45 - c.from) * c.perK + 50), 3), plat::colors::Black);
    }
}

TEST_F(SkewTDiagram, ABusyWorkingImageLeavesTheLockedBackgroundsWithWhatItHeld) {
    s->build_Diagram_Backgrounds();
    plat::Canvas& work = s->SkewHidden.Canvas();
    ASSERT_TRUE(work.TryLock());
    s->build_Diagram_Backgrounds();
    work.Unlock();
    // The skew-T draws without the lock; the other three copied the skew-T it left behind.
    for (plat::Image* kept : {&s->SkewHidden3, &s->SkewHidden4, &s->SkewHidden5})
        for (const Px at : {Px{100, 100}, Px{300, 200}, Px{500, 380}, Px{20, 400}})
            EXPECT_EQ(kept->Canvas().Pixel(at.x, at.y), s->SkewHidden2.Canvas().Pixel(at.x, at.y));
    s->build_Diagram_Backgrounds();
    int differing = 0;
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 7)
            differing += s->SkewHidden3.Canvas().Pixel(x, y) != s->SkewHidden2.Canvas().Pixel(x, y);
    EXPECT_GT(differing, 100);
}

TEST_F(SkewTDiagram, TheShownWindowKeepsItsClientSize) {
    s->SetClientSize(500, 300);
    s->Show();
    EXPECT_EQ(s->ClientWidth(), 711);
    EXPECT_EQ(s->ClientHeight(), 536);
}

}  // namespace
