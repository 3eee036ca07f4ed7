// Sun, moon, planet and fixed-star positions checked against values found another way: a solar
// position after the astronomical almanac's low-accuracy formulae, planets from the J2000 mean
// elements of the approximate planetary ephemeris (precessed to the date), and observed events
// (total solar eclipses, transits of Mercury and Venus, the 2020 Jupiter-Saturn conjunction).
//
// Tolerances: the routines are low-precision. The almanac sun is good to about 0.01 degree, so the
// sun is held to 0.02 degree; the mean-element planets are good to about 0.01 degree except Jupiter
// and Saturn (0.11 and 0.17 degree), which are held to 0.2 and 0.25 degree here and to 0.03 degree
// by their conjunction. The observed events are held to 0.03 degree, the eclipses to 0.08 degree
// (the Moon's parallax there is about 0.4 degree, so a position seen from the Earth's centre fails).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "acquisition/AstroPositions.h"
#include "link/Radiometer.h"
#include "platform/Clock.h"
#include "support/AstroReference.h"

namespace {

using namespace astroref;

plat::DateTimeParts Utc(int y, int mo, int d, int h, int mi, int s) {
    plat::DateTimeParts t;
    t.Year = y;
    t.Month = mo;
    t.Day = d;
    t.Hour = h;
    t.Minute = mi;
    t.Second = s;
    return t;
}

astro::Observation At(const plat::DateTimeParts& t, double lat, double lon) {
    astro::Observation o;
    o.utc = t;
    o.latitude = lat;
    o.longitude = lon;
    return o;
}

using astroref::Separation;
double Separation(const astro::Horizontal& p, const Direction& r) {
    return Separation(p.elevation, p.azimuth, r.elevation, r.azimuthCcw);
}

struct Case {
    plat::DateTimeParts utc;
    double lat, lon;
};
const std::vector<Case>& Moments() {
    static const std::vector<Case> cases = {
        {Utc(2000, 1, 1, 12, 0, 0), 51.48, 0.0},      {Utc(2024, 6, 21, 11, 30, 0), 50.94, 6.96},
        {Utc(2023, 12, 21, 10, 30, 0), 50.94, 6.96},  {Utc(2025, 1, 15, 2, 0, 0), -33.87, 151.21},
        {Utc(2022, 3, 20, 18, 0, 0), 40.0, -105.27},  {Utc(2021, 9, 10, 4, 0, 0), 1.35, 103.82},
        {Utc(2019, 2, 28, 23, 45, 10), -22.9, -43.2}, {Utc(2026, 11, 5, 14, 20, 0), 64.15, -21.94},
        {Utc(2010, 7, 4, 20, 0, 0), 35.68, 139.69},   {Utc(2030, 4, 1, 9, 0, 0), -77.85, 166.67},
        {Utc(2016, 8, 15, 1, 0, 0), 19.82, -155.47},  {Utc(2005, 10, 30, 16, 0, 0), -1.29, 36.82},
    };
    return cases;
}

}  // namespace

TEST(AstroPositions, SunAgreesWithTheAlmanacFormulaeOverATableOfTimesAndStations) {
    int compared = 0;
    for (const Case& c : Moments()) {
        const Direction ref = Reference_Horizontal(Reference_Sun_Longitude(c.utc), 0.0, c.utc, c.lat, c.lon);
        const astro::Horizontal sun = astro::Sun_At(At(c.utc, c.lat, c.lon));
        ASSERT_GE(sun.azimuth, 0.0f);
        ASSERT_LT(sun.azimuth, 360.0f);
        if (ref.elevation < 12.0) {
            // Below the band where the refraction formulae agree only the direction is held.
            EXPECT_NEAR(sun.elevation, ref.elevation, 0.5);
            continue;
        }
        ++compared;
        EXPECT_LT(Separation(sun, ref), 0.02) << c.utc.Year << "-" << c.utc.Month << "-" << c.utc.Day << " "
                                              << c.utc.Hour << ":" << c.utc.Minute << " at " << c.lat;
    }
    EXPECT_GE(compared, 6);
}

TEST(AstroPositions, PlanetsAgreeWithTheMeanElementEphemeris) {
    const double tolerance[7] = {0.03, 0.03, 0.03, 0.2, 0.25, 0.03, 0.03};
    int compared[7] = {};
    for (const Case& c : Moments())
        for (int k = 0; k < 7; ++k) {
            const Direction ref = Reference_Planet(k, c.utc, c.lat, c.lon);
            if (ref.elevation < 15.0) continue;
            ++compared[k];
            EXPECT_LT(Separation(astro::Planet_At(k, At(c.utc, c.lat, c.lon)), ref), tolerance[k])
                << "planet " << k << " at " << c.utc.Year << "-" << c.utc.Month << "-" << c.utc.Day;
        }
    for (int k = 0; k < 7; ++k) EXPECT_GE(compared[k], 2) << "planet " << k;
}

TEST(AstroPositions, TheMoonAgreesWithTheAlmanacSeriesSeenFromTheStation) {
    // The series is good to about 0.3 degree; a missing or turned perturbation term of the Moon
    // (the largest 1.3 degrees) or a parallax applied the wrong way (about 1 degree) shows.
    int compared = 0;
    for (const Case& m : Moments())
        for (int hours : {0, 6, 12, 18}) {
            Case c = m;
            c.utc.Hour = (c.utc.Hour + hours) % 24;
            const Direction ref = Reference_Moon(c.utc, c.lat, c.lon);
            if (ref.elevation < 15.0) continue;
            ++compared;
            EXPECT_LT(Separation(astro::Moon_At(At(c.utc, c.lat, c.lon)), ref), 0.4)
                << c.utc.Year << "-" << c.utc.Month << "-" << c.utc.Day << " " << c.utc.Hour << "h at "
                << c.lat;
        }
    EXPECT_GE(compared, 8);
}

TEST(AstroPositions, ObservedAlignmentsAreReproduced) {
    struct Event {
        const char* what;
        plat::DateTimeParts utc;
        double lat, lon;
        int body;           // -1 the Moon, else a planet index, each against the Sun
        int other;          // a second planet in place of the Sun (-1 none)
        double separation;  // observed, degrees
        double tolerance;
    };
    const Event events[] = {
        // Greatest eclipse, seen from its point on the central line: the Moon covers the Sun.
        {"eclipse 2017", Utc(2017, 8, 21, 18, 25, 32), 36.97, -87.67, -1, -1, 0.0, 0.08},
        {"eclipse 2024", Utc(2024, 4, 8, 18, 17, 20), 25.29, -104.14, -1, -1, 0.0, 0.08},
        {"Mercury transit 2019", Utc(2019, 11, 11, 15, 20, 0), -15.8, -47.9, 0, -1, 0.021, 0.03},
        {"Venus transit 2012", Utc(2012, 6, 6, 1, 29, 36), 13.44, 144.79, 1, -1, 0.154, 0.03},
        {"Jupiter-Saturn 2020", Utc(2020, 12, 21, 18, 20, 0), -22.9, -43.2, 3, 4, 0.102, 0.03},
    };
    for (const Event& e : events) {
        const astro::Observation o = At(e.utc, e.lat, e.lon);
        const astro::Horizontal a = e.body < 0 ? astro::Moon_At(o) : astro::Planet_At(e.body, o);
        const astro::Horizontal b = e.other < 0 ? astro::Sun_At(o) : astro::Planet_At(e.other, o);
        EXPECT_NEAR(Separation(a.elevation, a.azimuth, b.elevation, b.azimuth), e.separation, e.tolerance)
            << e.what;
    }
    // The eclipse point of 2017: the Sun stood 63.9 degrees high.
    EXPECT_NEAR(astro::Sun_At(At(Utc(2017, 8, 21, 18, 25, 32), 36.97, -87.67)).elevation, 63.9, 0.1);
}

TEST(AstroPositions, HorizontalConversionAndRefraction) {
    EXPECT_EQ(astro::Day_Number(2000, 1, 1), 1);
    EXPECT_EQ(astro::Day_Number(1999, 12, 31), 0);
    EXPECT_EQ(astro::Day_Number(2001, 1, 1), 367);                                 // 2000 had 366 days
    EXPECT_EQ(astro::Day_Number(2024, 3, 1) - astro::Day_Number(2024, 2, 28), 2);  // leap day
    // Refraction: none in the zenith, the 10-degree term below 10 degrees, also below the horizon.
    EXPECT_DOUBLE_EQ(astro::Refracted(90.0), 90.0);
    EXPECT_NEAR(astro::Refracted(-3.0) + 3.0, 0.0915, 0.0005);
    EXPECT_NEAR(astro::Refracted(5.0) - 5.0, astro::Refracted(10.0) - 10.0, 1e-12);
    // The celestial pole stands due north at the height of the latitude, whatever the time.
    for (const Case& c : Moments()) {
        if (c.lat < 5.0) continue;
        const astro::Horizontal pole = astro::Sky_Object_At(123.0f, 90.0f, At(c.utc, c.lat, c.lon));
        EXPECT_NEAR(pole.elevation, astro::Refracted(c.lat), 1e-4);
        EXPECT_TRUE(pole.azimuth < 1e-3f || pole.azimuth > 359.999f) << pole.azimuth;
    }
    // A star placed where the almanac puts the Sun is found where the Sun is.
    const Case& c = Moments()[1];
    const double lambda = Reference_Sun_Longitude(c.utc) * kDeg, eps = 23.4366 * kDeg;
    const float ra = static_cast<float>(
        std::fmod(std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda)) / kDeg + 360.0, 360.0));
    const float dec = static_cast<float>(std::asin(std::sin(eps) * std::sin(lambda)) / kDeg);
    const astro::Horizontal star = astro::Sky_Object_At(ra, dec, At(c.utc, c.lat, c.lon));
    const astro::Horizontal sun = astro::Sun_At(At(c.utc, c.lat, c.lon));
    EXPECT_LT(Separation(star.elevation, star.azimuth, sun.elevation, sun.azimuth), 0.03);
    EXPECT_EQ(astro::Planet_At(7, At(c.utc, c.lat, c.lon)).elevation, -90.0f);
}

TEST(AstroPositions, TheHostsClockAndOnlyTheMastersStationCount) {
    const std::array<float, 2> lon = RAD.GPS_Longitude, lat = RAD.GPS_Latitude;
    // The host's clock held at the greatest eclipse of 2017-08-21 (18:25:32 UTC); the master
    // stands at the eclipse point, the slave far away.
    RAD.GPS_Longitude = {-87.67f, 151.21f};
    RAD.GPS_Latitude = {36.97f, -33.87f};
    plat::Clock::HoldAt(1503339932);
    float el = 0, az = 0, moonEl = 0, moonAz = 0;
    Sun_Position(&el, &az);
    Moon_Position(&moonEl, &moonAz);
    plat::Clock::ReleaseHold();
    RAD.GPS_Longitude = lon;
    RAD.GPS_Latitude = lat;
    const plat::DateTimeParts t = Utc(2017, 8, 21, 18, 25, 32);
    const Direction ref = Reference_Horizontal(Reference_Sun_Longitude(t), 0.0, t, 36.97, -87.67);
    EXPECT_LT(Separation(el, az, ref.elevation, ref.azimuthCcw), 0.02);
    EXPECT_NEAR(el, 63.9, 0.1);                           // the Sun's height published for the eclipse
    EXPECT_LT(Separation(el, az, moonEl, moonAz), 0.08);  // the Moon covers it
}
