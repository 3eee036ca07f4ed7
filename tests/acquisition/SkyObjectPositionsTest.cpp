// Utility code 3: the sky object positions of the azimuth adjustment window, with the radiometer's
// clock (or, without a link, the host's) as the moment shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "diagnostics/AstroPositions.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "platform/Clock.h"
#include "shell/TextFormat.h"

namespace {

using acqtest::AcquisitionTest;

// The degree sign is spelled as its two UTF-8 bytes, C2 B0. An elevation of 5.5 and an azimuth of
// 123.456 give "  5.50° / 123.46°".
constexpr const char* kPositionFormat = " %5.2f\xC2\xB0 / %6.2f\xC2\xB0";

// Takes seconds counted from the start of 2001, so 3723 becomes "01:02:03".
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

// Starts each test with the window open, its timer off and its panels blank, so that whatever a
// test finds there was written by its own run of code 3.
class SkyObjectPositions : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        TAzimuthAdjustment& w = *AzimuthAdjustment;
        // Keeps the timer from posting a request of its own during the setup.
        w.SunPos.SetEnabled(false);
        // The right ascension and declination typed here, and the station set below, must match
        // the numbers in Expect_Panels_Show_Positions, which computes the expected positions from
        // them.
        w.AstroRA.SetText("100.00\xC2\xB0");
        w.AstroDecl.SetText("-20.50\xC2\xB0");
        RAD.GPS_Longitude[0] = 6.96f;
        RAD.GPS_Latitude[0] = 50.94f;
        // Showing the window asks for the positions once; that code has run before a test posts.
        w.Show();
        ASSERT_TRUE(Run(3));
        // A run of code 3 with the window open switches the timer on again, so it is turned off
        // once more; a test that finds it enabled then knows its own run did it.
        w.SunPos.SetEnabled(false);
        for (plat::Panel* p : Panels()) p->SetCaption("");
        w.Sun_Elevation = w.Sun_Azimuth = -1.0f;
    }
    void TearDown() override {
        AzimuthAdjustment->Close();
        AcquisitionTest::TearDown();
    }
    // The order is a rule: a panel's index also selects its entry in ObjElevation and ObjAzimuth
    // and in the computed list, with the Sun first, then the Moon, the planets and the fixed star
    // last.
    static std::vector<plat::Panel*> Panels() {
        TAzimuthAdjustment& w = *AzimuthAdjustment;
        return {&w.SolarPos,   &w.MoonPos,   &w.MercuryPos, &w.VenusPos,   &w.MarsPos,
                &w.JupiterPos, &w.SaturnPos, &w.UranusPos,  &w.NeptunePos, &w.FixedStarPos};
    }
    // The panels show each object where the astronomy puts it at some moment between the two
    // clock readings around the code's run, in the panel's format.
    static void Expect_Panels_Show_Positions(const plat::DateTimeParts& before) {
        // Read after the run, so that the unknown moment of the computation lies between this
        // reading and the caller's.
        const plat::DateTimeParts after = plat::Clock::UtcNow();
        auto positions = [](const plat::DateTimeParts& t) {
            astro::Observation o;
            o.utc = t;
            o.longitude = 6.96;
            o.latitude = 50.94;
            std::vector<astro::Horizontal> p = {astro::Sun_At(o), astro::Moon_At(o)};
            for (int k = 0; k < astro::PlanetCount; ++k) p.push_back(astro::Planet_At(k, o));
            p.push_back(astro::Sky_Object_At(100.0f, -20.5f, o));
            return p;
        };
        const std::vector<astro::Horizontal> first = positions(before), last = positions(after);
        const std::vector<plat::Panel*> panels = Panels();
        const TUtility& u = *RAD.Utility[0];
        for (std::size_t i = 0; i < panels.size(); ++i) {
            // The caption must be exactly the utility's stored values in print; the astronomy is
            // checked separately below with a tolerance.
            EXPECT_EQ(panels[i]->Caption(), Sprintf(kPositionFormat, u.ObjElevation[i], u.ObjAzimuth[i]))
                << i;
            float el = 0, az = 0;
            ASSERT_EQ(std::sscanf(panels[i]->Caption().c_str(), " %f\xC2\xB0 / %f", &el, &az), 2) << i;
            // An object may rise or sink between the readings, hence min and max. The 0.02 degrees
            // cover the rounding to two decimals, at most 0.005, and small differences between
            // float and double input.
            const auto between = [el](float a, float b) {
                return el >= std::min(a, b) - 0.02f && el <= std::max(a, b) + 0.02f;
            };
            EXPECT_TRUE(between(first[i].elevation, last[i].elevation)) << i << ": " << el;
            // With 359.99 and then 0.01 the difference is 359.98, so the azimuth of that object is
            // left unchecked, while its elevation still counts.
            const float azFirst = first[i].azimuth, azLast = last[i].azimuth;
            // Near north the azimuth may pass 360 between the readings.
            if (std::abs(azFirst - azLast) < 180.0f) {
                EXPECT_TRUE(az >= std::min(azFirst, azLast) - 0.02f &&
                            az <= std::max(azFirst, azLast) + 0.02f)
                    << i << ": " << az;
            }
        }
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
        // 3723 s are 1 h 2 min 3 s, so the date and the time of day both differ from the unshifted
        // clock: 760000000 - 262923 = 759737077.
        Inst().ClockOffset = -3 * 86400 - 3723;                 // the radiometer's clock is days behind
    }
    const plat::DateTimeParts before = plat::Clock::UtcNow();
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(Inst().CommandLetters(), "A3");
    const std::int32_t shown = RAD.Utility[0]->PositionTime;
    EXPECT_EQ(shown, RAD.Radiometer_Time[0]);
    EXPECT_EQ(shown, 760000000 - 3 * 86400 - 3723);
    EXPECT_EQ(AzimuthAdjustment->Time.Caption(), Clock_Text(shown));
    EXPECT_EQ(AzimuthAdjustment->Date.Caption(), Date_Text(shown));
    // The positions are compared with the host's UTC readings, although the time and date captions
    // above follow the radiometer's clock.
    Expect_Panels_Show_Positions(before);
}

TEST_F(SkyObjectPositions, WithoutALinkTheHostsClockIsTheMomentShown) {
    RAD.Radiometer_Time[0] = 12345;  // a stale clock reading must not be shown
    const plat::DateTimeParts before = plat::Clock::UtcNow();
    // The host's clock moves on during the run, so the time shown is held between two readings
    // instead of to one value.
    const std::int32_t first = sim::HostSeconds2001();
    ASSERT_TRUE(Run(3));
    const std::int32_t shown = RAD.Utility[0]->PositionTime;
    EXPECT_GE(shown, first);
    EXPECT_LE(shown, sim::HostSeconds2001());
    EXPECT_EQ(AzimuthAdjustment->Time.Caption(), Clock_Text(shown));
    EXPECT_EQ(AzimuthAdjustment->Date.Caption(), Date_Text(shown));
    Expect_Panels_Show_Positions(before);
}

TEST_F(SkyObjectPositions, AFailedClockReadShowsTheHostsClockAndTheComputedPositions) {
    Attach(0, sim::LineMode::TwoWire);
    RAD.Radiometer_Time[0] = 12345;
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 2; });  // half a clock reading
    const plat::DateTimeParts before = plat::Clock::UtcNow();
    const std::int32_t first = sim::HostSeconds2001();
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(ErrorWindowRoutine(), "Get_Radiometer_Time()");
    // The old reading of 12345 lies far below this bound, so falling back on it would fail here.
    EXPECT_GE(RAD.Utility[0]->PositionTime, first);
    EXPECT_LE(RAD.Utility[0]->PositionTime, sim::HostSeconds2001());
    Expect_Panels_Show_Positions(before);
}

// The run still fills the panels, which the setup had blanked, but must not restart the timer of a
// closed window.
TEST_F(SkyObjectPositions, ACodeThatRunsAfterTheWindowClosedLeavesItsTimerOff) {
    AzimuthAdjustment->Close();
    ASSERT_TRUE(Run(3));
    EXPECT_FALSE(AzimuthAdjustment->SunPos.Enabled());
    EXPECT_NE(AzimuthAdjustment->SolarPos.Caption(), "");
}

TEST_F(SkyObjectPositions, TheWindowsTimerAsksTheMastersUtilityThread) {
    AzimuthAdjustment->SunPos.Fire();
    // The setup left the timer off, so its being enabled again is the sign that the request posted
    // by Fire has been carried out.
    ASSERT_TRUE(linktest::PumpUntil([] { return AzimuthAdjustment->SunPos.Enabled(); }));
    EXPECT_TRUE(Run(3));  // the ring is empty again
    EXPECT_NE(AzimuthAdjustment->SolarPos.Caption(), "");
}

}  // namespace
