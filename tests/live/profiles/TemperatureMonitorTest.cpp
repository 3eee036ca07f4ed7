// The tropospheric and composite temperature monitors of the " Profiles" page, driven as the
// temperature handler's display step drives them: the temperature axis that follows the profile,
// the freezing level, the axis labels in each unit, the dew points of the newest humidity sample,
// the hand-over to the thermodynamic diagram, the panels of the newest sample, and the picture of
// both monitors (TemperatureMonitors.png, made once from this test and looked at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/profiles/TPCMonitor.h"
#include "platform/Snapshot.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/profiles/TTPBSingle1.h"

namespace {

constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00

struct Profile {
    std::vector<std::int32_t> Heights;
    std::vector<float> T;
};

// Levels every 500 m up to 10 km, linear from the ground temperature to the top one.
Profile Linear(float ground, float top) {
    Profile p;
    for (int h = 0; h <= 10000; h += 500) {
        p.Heights.push_back(h);
        p.T.push_back(ground + (top - ground) * static_cast<float>(h) / 10000.0f);
    }
    return p;
}

int Count_Of(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

class TemperatureMonitorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layout_.emplace();
        // The monitors draw only while their page is shown.
        Form1->MainRegister.SetActivePage(&Form1->TabSheet5);
        Restart();
    }
    void TearDown() override {
        Restart();
        layout_.reset();
    }
    // The state after a measurement launch: no samples, no composite, no humidity, kelvin.
    static void Restart() {
        TPCWindow& w = TPCWin;
        w.FileCount = -1;
        w.Levels = w.CmpLevels = 0;
        TPCMonitor.TempUnit = 1;
        w.Display_Reset = 0;
        TPCMonitor.CmpTAxisMin = 245;
        TPCMonitor.CmpTAxisMax = 305;
        w.FreezingLevel = 15000.0f;
        TPCMonitor.DiagramTLevels = TPCMonitor.DiagramTdLevels = -1;
        w.LCLTemperature = w.LFCTemperature = -1.0f;
        TPBWin.NewProfile = HPCWin.NewProfile = 0;
        TPBWin.AcceptedFlags = 0;
        RAD.HPCLevelCount = 0;
        RAD.RHValid = 0;
        RAD.Pressure[0] = 1000.0f;
        RAD.Time_Reference = 1;
        TPCMonitor.clear_Profile(1);
    }

    // An accepted tropospheric sample as the handler leaves it for the display step.
    static void Sample(const Profile& p, std::uint8_t flags = 0, std::int32_t fileCount = 0) {
        TPCWindow& w = TPCWin;
        w.Levels = static_cast<std::int32_t>(p.Heights.size());
        std::copy(p.Heights.begin(), p.Heights.end(), w.Heights);
        std::copy(p.T.begin(), p.T.end(), w.Profile);
        w.SampleTime = T0;
        w.SampleFlags = flags;
        w.SampleValid = 1;
        w.FileCount = fileCount;
        w.RetrievalType = 2;
    }
    static void Composite(const Profile& p) {
        TPCWindow& w = TPCWin;
        w.CmpLevels = static_cast<std::int32_t>(p.Heights.size());
        std::copy(p.Heights.begin(), p.Heights.end(), w.CmpHeights);
        std::copy(p.T.begin(), p.T.end(), w.CmpProfile);
        TPBWin.NewProfile = 1;
    }
    // A humidity sample of 60 % relative humidity at every kilometre up to 5 km.
    static void Humidity() {
        RAD.HPCLevelCount = 6;
        for (int j = 0; j < 6; ++j) {
            RAD.HPCLevels[j] = 1000 * j;
            RAD.RH_Profile[j] = 60.0f;
            RAD.HPC_Profile[j] = 5.0f;
        }
        RAD.RHValid = 1;
        HPCWin.NewProfile = 1;
    }

    static plat::Color Pixel(plat::Image& image, int x, int y) {
        return image.Picture()->Image().Pixel(x, y);
    }
    static int W(plat::Image& image) { return image.Picture()->Width(); }
    static int H(plat::Image& image) { return image.Picture()->Height(); }
    // Where the tropospheric monitor draws a level.
    static plat::Point At(float T, std::int32_t h) {
        const TPC_Monitor& w = TPCMonitor;
        plat::Image& i = Form1->TPMonHidden;
        const double xs = (W(i) - 40.0) / (w.TAxisMax - w.TAxisMin);
        const double ys = (H(i) - 30.0) / (w.HAxisMax - w.HAxisMin);
        return {static_cast<int>((T - w.TAxisMin) * xs + 40),
                static_cast<int>((H(i) - 31) - (h - w.HAxisMin) * ys)};
    }

    std::optional<livetest::Reference_Layout> layout_;
};

TEST_F(TemperatureMonitorTest, TheTemperatureAxisKeepsOneToThreeKelvinAroundTheProfile) {
    const struct {
        float ground, top;
        std::int32_t min, max;
    } steps[] = {
        {290.0f, 250.0f, 248, 293},  // from the start range 245 .. 305 K
        {291.0f, 251.0f, 248, 293},  // within 1 .. 3 K at both ends: kept
        {300.0f, 230.0f, 228, 303},
        {299.0f, 231.0f, 228, 303},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.ground);
        Sample(Linear(s.ground, s.top));
        TPCMonitor.update_Display();
        EXPECT_EQ(TPCMonitor.TAxisMin, s.min);
        EXPECT_EQ(TPCMonitor.TAxisMax, s.max);
    }
    // The curve is blue at the place of a level; the read-out has one line per level.
    const Profile last = Linear(299.0f, 231.0f);
    const plat::Point level = At(last.T[4], last.Heights[4]);
    EXPECT_EQ(Pixel(Form1->TPMonHidden, level.X, level.Y), plat::colors::Blue);
    const std::vector<std::string> lines = Form1->RichTPMon.Lines();
    ASSERT_EQ(lines.size(), 3u + last.Heights.size());
    EXPECT_EQ(lines[1], "Temperature");
    EXPECT_EQ(lines[3], " 0 m: 299.00 K");
    EXPECT_EQ(lines.back(), " 10000 m: 231.00 K");
}

TEST_F(TemperatureMonitorTest, TheFreezingLevelIsTheHighestCrossingOfTheDrawnProfiles) {
    const Profile inversion{{0, 1000, 2000, 3000}, {280.0f, 272.0f, 276.0f, 270.0f}};
    const Profile cold = Linear(270.0f, 220.0f);
    const Profile warm = Linear(290.0f, 250.0f);  // crosses at 4207.5 m
    Sample(inversion);
    TPCMonitor.update_Display();
    EXPECT_NEAR(TPCWin.FreezingLevel, 2000.0f + 1000.0f * 2.83f / 6.0f, 0.01f);
    Sample(cold);
    TPCMonitor.update_Display();
    EXPECT_EQ(TPCWin.FreezingLevel, 0.0f);
    // The composite's crossing, drawn after the tropospheric one, stands; one without a crossing
    // leaves the tropospheric value.
    Sample(inversion);
    Composite(warm);
    TPCMonitor.update_Display();
    EXPECT_NEAR(TPCWin.FreezingLevel, (290.0f - 273.17f) / 0.004f, 0.5f);
    Composite(cold);
    TPCMonitor.update_Display();
    EXPECT_NEAR(TPCWin.FreezingLevel, 2000.0f + 1000.0f * 2.83f / 6.0f, 0.01f);
}

// 248 .. 293 K in °F is -13.27 .. 67.73 °F: 81 units, step 15, ticks at 0, 15, 30, 45 and 60 °F;
// in °C -25.15 .. 19.85 °C: 45 units, step 10, ticks from -20 °C.
TEST_F(TemperatureMonitorTest, TheTemperatureAxisTicksAreWholeStepsOfTheUnitShown) {
    plat::Image& image = Form1->TPMonHidden;
    const struct {
        std::int32_t unit;
        std::vector<int> ticks, none;
    } units[] = {
        {3, {0, 15, 30, 45, 60}, {-15, 5, 10, 20, 75}},
        {2, {-20, -10, 0, 10}, {-25, -15, -5, 20}},
        {1, {250, 260, 270, 280, 290}, {255, 265, 275}},
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        auto shown = [&u](double kelvin) {
            return u.unit == 1 ? kelvin : u.unit == 2 ? kelvin - 273.15 : (kelvin - 273.15) * 1.8 + 32.0;
        };
        TPCMonitor.TempUnit = u.unit;
        TPCMonitor.set_Mon_Temperature_axis(248, 293);
        const double a = shown(248), scale = (W(image) - 40) / (shown(293) - a);
        auto x = [&](int t) { return static_cast<int>((t - a) * scale + 40); };
        const int y = H(image) - 28;
        for (int t : u.ticks) EXPECT_EQ(Pixel(image, x(t), y), plat::colors::Black) << t;
        for (int t : u.none)
            if (x(t) >= 40 && x(t) < W(image)) {
                EXPECT_EQ(Pixel(image, x(t), y), plat::colors::Aqua) << t;
            }
    }
}

TEST_F(TemperatureMonitorTest, DewPointsAppearOnlyAfterAHumiditySampleAndReachTheDiagram) {
    const Profile p = Linear(290.0f, 250.0f);
    Sample(p);
    TPCMonitor.update_Display();
    std::vector<std::string> lines = Form1->RichTPMon.Lines();
    EXPECT_EQ(Count_Of(lines, "Dewpoint"), 0);
    EXPECT_EQ(lines.size(), 3u + p.Heights.size());
    EXPECT_EQ(TPCMonitor.DiagramTLevels, static_cast<std::int32_t>(p.Heights.size()));
    EXPECT_EQ(TPCMonitor.DiagramTdLevels, -1);

    Humidity();
    TPCMonitor.update_Display();
    lines = Form1->RichTPMon.Lines();
    EXPECT_EQ(Count_Of(lines, "Dewpoint"), 1);
    EXPECT_EQ(lines.size(), 6u + p.Heights.size() + 6u);
    for (int j = 0; j < 6; ++j) {
        const float expected =
            TTPBSingle1::calc_DewPoint(1, 1000 * j, 60.0f, TPCWin.Levels, TPCWin.Heights, TPCWin.Profile);
        EXPECT_FLOAT_EQ(TPBWin.DewPointProfile[j], expected) << j;
        EXPECT_FLOAT_EQ(TPCMonitor.DiagramDewPoints[j], expected) << j;
    }
    EXPECT_EQ(TPCMonitor.DiagramTdLevels, 6);
    // Drawn in lime at the level of 2 km, a few kelvin left of the temperature curve.
    const plat::Point dew = At(TPBWin.DewPointProfile[2], 2000);
    EXPECT_EQ(Pixel(Form1->TPMonHidden, dew.X, dew.Y), plat::colors::Lime);
    EXPECT_LT(dew.X, At(p.T[4], 2000).X);
}

TEST_F(TemperatureMonitorTest, TheCompositeGoesToTheDiagramAndShowsTheWorseOfItsTwoSamples) {
    const Profile troposphere = Linear(290.0f, 250.0f);
    Profile composite = Linear(292.0f, 250.0f);
    composite.Heights.insert(composite.Heights.begin() + 1, 100);
    composite.T.insert(composite.T.begin() + 1, 293.0f);
    Sample(troposphere, 0x03);  // raining, quality HIGH
    Composite(composite);
    TPBWin.AcceptedFlags = 0x06 | 0x10;  // quality LOW for "LWP too high", no rain
    TPCMonitor.update_Display();
    TForm1& f = *Form1;
    EXPECT_EQ(TPCMonitor.DiagramTLevels, static_cast<std::int32_t>(composite.Heights.size()));
    EXPECT_EQ(TPCMonitor.DiagramTHeights[1], 100);
    EXPECT_EQ(f.TPCQual.Caption(), "HIGH");
    EXPECT_EQ(f.TPCReas.Caption(), "----");
    EXPECT_EQ(f.TPMonRF.GetColor(), plat::colors::Navy);
    EXPECT_EQ(f.CompQual.Caption(), "LOW");
    EXPECT_EQ(f.CompReas.Caption(), "LWP too high");
    EXPECT_EQ(f.TPCompRF.GetColor(), plat::colors::Gray);
    for (plat::Panel* p : {&f.TPMonSamp, &f.TPCompSamp}) EXPECT_EQ(p->Caption(), "1");
    for (plat::Panel* p : {&f.TPMonRet, &f.TPCompRet}) EXPECT_EQ(p->Caption(), "NN");
    EXPECT_EQ(f.TPMonTime.Caption(), "08:00:00 (U)");
    EXPECT_EQ(f.TPCompDate.Caption(), "31-01-2025");
    EXPECT_EQ(f.RichTComp.Lines().size(), 3u + composite.Heights.size());
}

TEST_F(TemperatureMonitorTest, ARejectedSampleTurnsTheCountRedAndLeavesTheCurve) {
    const Profile p = Linear(290.0f, 250.0f);
    Sample(p);
    TPCMonitor.update_Display();
    EXPECT_EQ(Form1->TPMonSamp.GetColor(), plat::colors::HighlightText);
    TPCWin.SampleValid = 0;
    TPCWin.Profile[4] = 200.0f;
    TPCMonitor.update_Display();
    EXPECT_EQ(Form1->TPMonSamp.GetColor(), plat::colors::Red);
    const plat::Point level = At(p.T[4], p.Heights[4]);
    EXPECT_EQ(Pixel(Form1->TPMonHidden, level.X, level.Y), plat::colors::Blue);
}

// A display restart spans the tropospheric height axis to the retrieval's top level; the
// composite monitor, labelled with that range at the next layout, places its levels with it.
TEST_F(TemperatureMonitorTest, ADisplayRestartSpansTheHeightAxisToTheTopLevel) {
    Profile p = Linear(290.0f, 250.0f);
    p.Heights.resize(17);  // up to 8 km
    p.T.resize(17);
    Sample(p);
    TPCWin.Display_Reset = 1;
    TPCMonitor.update_Display();
    EXPECT_EQ(TPCMonitor.HAxisMin, 0);
    EXPECT_EQ(TPCMonitor.HAxisMax, 8000);
    TPCMonitor.clear_Profile(0);
    EXPECT_EQ(TPCMonitor.CmpHAxisMin, 0);
    EXPECT_EQ(TPCMonitor.CmpHAxisMax, 8000);
    // A level list without levels keeps the fallback range.
    TPCWin.Levels = 0;
    TPCWin.Display_Reset = 1;
    TPCMonitor.update_Display();
    EXPECT_EQ(TPCMonitor.HAxisMax, 10000);
}

TEST_F(TemperatureMonitorTest, BothMonitorsOfOneProfileWithItsDewPoints) {
    TForm1& f = *Form1;
    Sample(Profile{{0, 250, 500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000},
                   {285.0f, 283.5f, 284.5f, 282.0f, 278.5f, 275.0f, 268.5f, 262.0f, 255.5f, 249.0f, 236.0f,
                    223.0f}},
           0x02);
    Composite(Profile{{0, 100, 200, 400, 600, 800, 1000, 1200, 1500, 2000, 3000, 5000, 8000, 10000},
                      {286.0f, 285.0f, 284.0f, 285.5f, 284.0f, 282.6f, 281.3f, 280.0f, 278.0f, 275.0f, 268.5f,
                       255.5f, 236.0f, 223.0f}});
    TPBWin.AcceptedFlags = 0x04;
    Humidity();
    TPCMonitor.update_Display();
    f.MainRegister.SetActivePage(&f.TabSheet5);
    plat::Bitmap tropospheric, composite;
    ASSERT_TRUE(plat::GrabToBitmap(f.TPCGB, tropospheric));
    ASSERT_TRUE(plat::GrabToBitmap(f.CompGB, composite));
    plat::Bitmap both(tropospheric.Width() + composite.Width() + 6,
                      std::max(tropospheric.Height(), composite.Height()));
    both.Image().Fill(plat::colors::Silver);
    both.Canvas().CopyFrom(0, 0, tropospheric.Image(), {0, 0, tropospheric.Width(), tropospheric.Height()});
    both.Canvas().CopyFrom(tropospheric.Width() + 6, 0, composite.Image(),
                           {0, 0, composite.Width(), composite.Height()});
    livetest::Expect_Matches_Reference(both, "TemperatureMonitors.png");
}

}  // namespace
