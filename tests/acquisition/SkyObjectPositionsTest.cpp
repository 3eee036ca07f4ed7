// Utility code 3: the sky object positions of the azimuth adjustment window, with the radiometer's
// clock (or, without a link, the host's) as the moment shown.
#include <gtest/gtest.h>

#include <cstdio>

#include "acquisition/AcquisitionTestSupport.h"
#include "diagnostics/AstroPositions.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "shell/TextFormat.h"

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

class SkyObjectPositions : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        TAzimuthAdjustment& w = *AzimuthAdjustment;
        w.SunPos.SetEnabled(false);
        w.AstroRA.SetText("100.00\xC2\xB0");
        w.AstroDecl.SetText("-20.50\xC2\xB0");
        RAD.GPS_Longitude[0] = 6.96f;
        RAD.GPS_Latitude[0] = 50.94f;
        // Showing the window asks for the positions once; that code has run before a test posts.
        w.Show();
        ASSERT_TRUE(Run(3));
        w.SunPos.SetEnabled(false);
        for (plat::Panel* p : Panels()) p->SetCaption("");
        w.Sun_Elevation = w.Sun_Azimuth = -1.0f;
    }
    void TearDown() override {
        AzimuthAdjustment->Close();
        AcquisitionTest::TearDown();
    }
    static std::vector<plat::Panel*> Panels() {
        TAzimuthAdjustment& w = *AzimuthAdjustment;
        return {&w.SolarPos,   &w.MoonPos,   &w.MercuryPos, &w.VenusPos,   &w.MarsPos,
                &w.JupiterPos, &w.SaturnPos, &w.UranusPos,  &w.NeptunePos, &w.FixedStarPos};
    }
    // The panels show each object where the astronomy puts it now (a clock second apart at most),
    // in the panel's format.
    static void Expect_Panels_Show_Positions() {
        astro::Observation now;
        now.utc = plat::Clock::UtcNow();
        now.longitude = 6.96;
        now.latitude = 50.94;
        std::vector<astro::Horizontal> expected = {astro::Sun_At(now), astro::Moon_At(now)};
        for (int k = 0; k < astro::PlanetCount; ++k) expected.push_back(astro::Planet_At(k, now));
        expected.push_back(astro::Sky_Object_At(100.0f, -20.5f, now));
        const std::vector<plat::Panel*> panels = Panels();
        const TUtility& u = *RAD.Utility[0];
        for (std::size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->Caption(), Sprintf(kPositionFormat, u.ObjElevation[i], u.ObjAzimuth[i]))
                << i;
            float el = 0, az = 0;
            ASSERT_EQ(std::sscanf(panels[i]->Caption().c_str(), " %f\xC2\xB0 / %f", &el, &az), 2) << i;
            EXPECT_NEAR(el, expected[i].elevation, 0.02) << i;
            EXPECT_NEAR(az, expected[i].azimuth, 0.02) << i;
        }
        EXPECT_TRUE(AzimuthAdjustment->SunPos.Enabled());
        EXPECT_EQ(AzimuthAdjustment->Sun_Elevation.load(), u.ObjElevation[0]);
        EXPECT_EQ(AzimuthAdjustment->Sun_Azimuth.load(), u.ObjAzimuth[0]);
    }
};

TEST_F(SkyObjectPositions, WithALinkTheRadiometersClockIsTheMomentShown) {
    Attach(0, sim::LineMode::TwoWire);
    Inst().ClockOffset = -3 * 86400 - 3723;  // the radiometer's clock is days behind
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(Inst().CommandLetters(), "A3");
    const std::int32_t shown = RAD.Utility[0]->PositionTime;
    EXPECT_EQ(shown, RAD.Radiometer_Time[0]);
    EXPECT_LT(std::abs(shown - Inst().ClockSeconds()), 3);
    EXPECT_EQ(AzimuthAdjustment->Time.Caption(), Clock_Text(shown));
    EXPECT_EQ(AzimuthAdjustment->Date.Caption(), Date_Text(shown));
    Expect_Panels_Show_Positions();
}

TEST_F(SkyObjectPositions, WithoutALinkTheHostsClockIsTheMomentShown) {
    RAD.Radiometer_Time[0] = 12345;  // a stale clock reading must not be shown
    ASSERT_TRUE(Run(3));
    const std::int32_t shown = RAD.Utility[0]->PositionTime;
    EXPECT_LT(std::abs(shown - sim::HostSeconds2001()), 3);
    EXPECT_EQ(AzimuthAdjustment->Time.Caption(), Clock_Text(shown));
    EXPECT_EQ(AzimuthAdjustment->Date.Caption(), Date_Text(shown));
    Expect_Panels_Show_Positions();
}

TEST_F(SkyObjectPositions, AFailedClockReadShowsTheHostsClockAndTheComputedPositions) {
    Attach(0, sim::LineMode::TwoWire);
    RAD.Radiometer_Time[0] = 12345;
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 2; });  // half a clock reading
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(ErrorWindowRoutine(), "Get_Radiometer_Time()");
    EXPECT_LT(std::abs(RAD.Utility[0]->PositionTime - sim::HostSeconds2001()), 3);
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
