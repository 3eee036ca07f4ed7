// Utility code 3: the sky object positions of the azimuth adjustment window, with the radiometer's
// clock (or, without a link, the host's) as the moment shown, checked at a held moment against
// positions found without the program's astronomy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/AstroPositions.h"
#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"
#include "support/AstroReference.h"

namespace {

using acqtest::AcquisitionTest;

constexpr const char* kPositionFormat = " %5.2f\xC2\xB0 / %6.2f\xC2\xB0";

std::string Clock_Text(std::int32_t s) {
    int y, mo, d, h, mi, sec;
    TForm1::Sec2001_to_DateTime(s, y, mo, d, h, mi, sec);
    return Sprintf("%02d:%02d:%02d", h, mi, sec);
}
std::string Date_Text(std::int32_t s) {
    int y, mo, d, h, mi, sec;
    TForm1::Sec2001_to_DateTime(s, y, mo, d, h, mi, sec);
    return Sprintf("%02d-%02d-%d", d, mo, y);
}

// The host's clock is held at the greatest eclipse of 2017-08-21, 18:25:32 UTC, and the master
// stands at the eclipse point: the Moon then covers the Sun.
constexpr std::int64_t kHeldUnixSeconds = 1503339932;
constexpr std::int32_t kHeldSeconds2001 = 525032732;
constexpr double kLat = 36.97, kLon = -87.67;
// The fixed star: on the meridian at the held moment, 10 degrees south of the zenith.
constexpr double kStarDeclination = kLat - 10.0;

plat::DateTimeParts Held_Moment() {
    plat::DateTimeParts t;
    t.Year = 2017;
    t.Month = 8;
    t.Day = 21;
    t.Hour = 18;
    t.Minute = 25;
    t.Second = 32;
    return t;
}

class SkyObjectPositions : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        plat::Clock::HoldAt(kHeldUnixSeconds);
        TAzimuthAdjustment& w = *AzimuthAdjustment;
        w.SunPos.SetEnabled(false);
        // Right ascension = local sidereal time: the star culminates.
        const double ra = std::fmod(astroref::Reference_Sidereal_Time(Held_Moment()) + kLon + 720.0, 360.0);
        w.AstroRA.SetText(Sprintf("%.4f\xC2\xB0", ra));
        w.AstroDecl.SetText(Sprintf("%.4f\xC2\xB0", kStarDeclination));
        RAD.GPS_Longitude[0] = static_cast<float>(kLon);
        RAD.GPS_Latitude[0] = static_cast<float>(kLat);
        // Showing the window asks for the positions once; that code has run before a test posts.
        w.Show();
        ASSERT_TRUE(Run(3));
        w.SunPos.SetEnabled(false);
        for (plat::Panel* p : Panels()) p->SetCaption("");
        w.Sun_Elevation = w.Sun_Azimuth = -1.0f;
    }
    void TearDown() override {
        AzimuthAdjustment->Close();
        plat::Clock::ReleaseHold();
        AcquisitionTest::TearDown();
    }
    static std::vector<plat::Panel*> Panels() {
        TAzimuthAdjustment& w = *AzimuthAdjustment;
        return {&w.SolarPos,   &w.MoonPos,   &w.MercuryPos, &w.VenusPos,   &w.MarsPos,
                &w.JupiterPos, &w.SaturnPos, &w.UranusPos,  &w.NeptunePos, &w.FixedStarPos};
    }
    // The panels show each object, in the panel's format, where references found without the
    // program's astronomy put it at the held moment: the Sun after the almanac's formulae, the
    // Moon over the Sun, the planets from their mean elements (those well above the horizon),
    // the culminating star 80 degrees high due south.
    static void Expect_Panels_Show_Positions() {
        const plat::DateTimeParts t = Held_Moment();
        const astroref::Direction sun =
            astroref::Reference_Horizontal(astroref::Reference_Sun_Longitude(t), 0.0, t, kLat, kLon);
        const std::vector<plat::Panel*> panels = Panels();
        const TUtility& u = *RAD.Utility[0];
        std::vector<std::pair<float, float>> shown;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->Caption(), Sprintf(kPositionFormat, u.ObjElevation[i], u.ObjAzimuth[i]))
                << i;
            float el = 0, az = 0;
            ASSERT_EQ(std::sscanf(panels[i]->Caption().c_str(), " %f\xC2\xB0 / %f", &el, &az), 2) << i;
            shown.emplace_back(el, az);
        }
        auto off = [&](std::size_t i, const astroref::Direction& d) {
            return astroref::Separation(shown[i].first, shown[i].second, d.elevation, d.azimuthCcw);
        };
        EXPECT_LT(off(0, sun), 0.03);
        EXPECT_NEAR(shown[0].first, 63.9, 0.1);  // the Sun's height published for the eclipse
        EXPECT_LT(off(1, sun), 0.1);
        const double tolerance[astro::PlanetCount] = {0.04, 0.04, 0.04, 0.21, 0.26, 0.04, 0.04};
        for (int k = 0; k < astro::PlanetCount; ++k) {
            const astroref::Direction planet = astroref::Reference_Planet(k, t, kLat, kLon);
            if (planet.elevation >= 10.0) {
                EXPECT_LT(off(2 + static_cast<std::size_t>(k), planet), tolerance[k]) << k;
            }
        }
        EXPECT_LT(off(9, {80.0, 180.0}), 0.03);
        EXPECT_TRUE(AzimuthAdjustment->SunPos.Enabled());
        EXPECT_EQ(AzimuthAdjustment->Sun_Elevation.load(), u.ObjElevation[0]);
        EXPECT_EQ(AzimuthAdjustment->Sun_Azimuth.load(), u.ObjAzimuth[0]);
    }
};

TEST_F(SkyObjectPositions, WithALinkTheRadiometersClockIsTheMomentShown) {
    Attach(0, sim::LineMode::TwoWire);
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().UseClock(std::make_shared<sim::ManualClock>());  // stands at 760000000 s
        Inst().ClockOffset = -3 * 86400 - 3723;                 // the radiometer's clock is days behind
    }
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(Inst().CommandLetters(), "A3");
    const std::int32_t shown = RAD.Utility[0]->PositionTime;
    EXPECT_EQ(shown, RAD.Radiometer_Time[0]);
    EXPECT_EQ(shown, 760000000 - 3 * 86400 - 3723);
    EXPECT_EQ(AzimuthAdjustment->Time.Caption(), Clock_Text(shown));
    EXPECT_EQ(AzimuthAdjustment->Date.Caption(), Date_Text(shown));
    Expect_Panels_Show_Positions();
}

TEST_F(SkyObjectPositions, WithoutALinkTheHostsClockIsTheMomentShown) {
    RAD.Radiometer_Time[0] = 12345;  // a stale clock reading must not be shown
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(RAD.Utility[0]->PositionTime, kHeldSeconds2001);
    EXPECT_EQ(AzimuthAdjustment->Time.Caption(), "18:25:32");
    EXPECT_EQ(AzimuthAdjustment->Date.Caption(), "21-08-2017");
    Expect_Panels_Show_Positions();
}

TEST_F(SkyObjectPositions, AFailedClockReadShowsTheHostsClockAndTheComputedPositions) {
    Attach(0, sim::LineMode::TwoWire);
    RAD.Radiometer_Time[0] = 12345;
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 2; });  // half a clock reading
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(ErrorWindowRoutine(), "Get_Radiometer_Time()");
    EXPECT_EQ(RAD.Utility[0]->PositionTime, kHeldSeconds2001);
    Expect_Panels_Show_Positions();
}

TEST_F(SkyObjectPositions, ACodeThatRunsAfterTheWindowClosedLeavesItsTimerOff) {
    AzimuthAdjustment->Close();
    ASSERT_TRUE(Run(3));
    EXPECT_FALSE(AzimuthAdjustment->SunPos.Enabled());
    EXPECT_NE(AzimuthAdjustment->SolarPos.Caption(), "");
}

TEST_F(SkyObjectPositions, TheWindowsTimerAsksTheMastersUtilityThread) {
    AzimuthAdjustment->SunPos.Fire();
    ASSERT_TRUE(linktest::PumpUntil([] { return AzimuthAdjustment->SunPos.Enabled(); }));
    EXPECT_TRUE(Run(3));  // the ring is empty again
    EXPECT_NE(AzimuthAdjustment->SolarPos.Caption(), "");
}

}  // namespace
