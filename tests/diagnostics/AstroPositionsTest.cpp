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

#include "diagnostics/AstroPositions.h"
#include "link/Radiometer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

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

// ---- Reference: days since J2000.0 from the proleptic Gregorian calendar.
long Days_From_Civil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
double Days_J2000(const plat::DateTimeParts& t) {
    return static_cast<double>(Days_From_Civil(t.Year, t.Month, t.Day) - Days_From_Civil(2000, 1, 1)) - 0.5 +
           (t.Hour + t.Minute / 60.0 + t.Second / 3600.0) / 24.0;
}

struct Direction {
    double elevation, azimuthCcw;
};

// Ecliptic longitude and latitude of the date (degrees) to elevation and azimuth counted
// counter-clockwise from north, with the Bennett refraction.
Direction Reference_Horizontal(double lambda, double beta, const plat::DateTimeParts& t, double lat,
                               double lon) {
    const double D = Days_J2000(t), T = D / 36525.0;
    const double eps = (23.439291 - 0.0130042 * T) * kDeg;
    const double l = lambda * kDeg, b = beta * kDeg;
    const double ra = std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l));
    const double dec = std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l));
    const double gmst = 280.46061837 + 360.98564736629 * D + 0.000387933 * T * T;
    const double H = (gmst + lon) * kDeg - ra, phi = lat * kDeg;
    const double east = -std::cos(dec) * std::sin(H);
    const double north = std::cos(phi) * std::sin(dec) - std::sin(phi) * std::cos(dec) * std::cos(H);
    const double up = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(H);
    double h = std::atan2(up, std::hypot(east, north)) / kDeg;
    h += 1.0 / std::tan((h + 7.31 / (h + 4.4)) * kDeg) / 60.0;
    double az = std::atan2(east, north) / kDeg;  // clockwise from north
    return {h, std::fmod(720.0 - az, 360.0)};
}

// The Sun's apparent ecliptic longitude (almanac low-accuracy formulae).
double Reference_Sun_Longitude(const plat::DateTimeParts& t) {
    const double T = Days_J2000(t) / 36525.0;
    const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kDeg;
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                     (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
    const double omega = (125.04 - 1934.136 * T) * kDeg;
    return L0 + C - 0.00569 - 0.00478 * std::sin(omega);
}

// J2000 mean elements and rates per century: a, e, I, L, longitude of perihelion, node.
struct MeanElements {
    double a, e, I, L, peri, node;
    double da, de, dI, dL, dperi, dnode;
};
const MeanElements kPlanets[7] = {
    {0.38709927, 0.20563593, 7.00497902, 252.25032350, 77.45779628, 48.33076593, 0.00000037, 0.00001906,
     -0.00594749, 149472.67411175, 0.16047689, -0.12534081},
    {0.72333566, 0.00677672, 3.39467605, 181.97909950, 131.60246718, 76.67984255, 0.00000390, -0.00004107,
     -0.00078890, 58517.81538729, 0.00268329, -0.27769418},
    {1.52371034, 0.09339410, 1.84969142, -4.55343205, -23.94362959, 49.55953891, 0.00001847, 0.00007882,
     -0.00813131, 19140.30268499, 0.44441088, -0.29257343},
    {5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909, -0.00011607, -0.00013253,
     -0.00183714, 3034.74612775, 0.21252668, 0.20469106},
    {9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448, -0.00125060, -0.00050991,
     0.00193609, 1222.49362201, -0.41897216, -0.28867794},
    {19.18916464, 0.04725744, 0.77263783, 313.23810451, 170.95427630, 74.01692503, -0.00196176, -0.00004397,
     -0.00242939, 428.48202785, 0.40805281, 0.04240589},
    {30.06992276, 0.00859048, 1.77004347, -55.12002969, 44.96476227, 131.78422574, 0.00026291, 0.00005105,
     0.00035372, 218.45945325, -0.32241464, -0.00508664}};
const MeanElements kEarthMoon = {1.00000261, 0.01671123,  -0.00001531, 100.46457166,   102.93768193, 0.0,
                                 0.00000562, -0.00004392, -0.01294668, 35999.37244981, 0.32327364,   0.0};

struct Vec {
    double x, y, z;
};
Vec Heliocentric(const MeanElements& m, double T) {
    const double a = m.a + m.da * T, e = m.e + m.de * T, I = (m.I + m.dI * T) * kDeg;
    const double L = m.L + m.dL * T, peri = m.peri + m.dperi * T, node = m.node + m.dnode * T;
    const double w = (peri - node) * kDeg, N = node * kDeg;
    const double M = std::remainder(L - peri, 360.0) * kDeg;
    double E = M;
    for (int k = 0; k < 30; ++k) E -= (E - e * std::sin(E) - M) / (1 - e * std::cos(E));
    const double xp = a * (std::cos(E) - e), yp = a * std::sqrt(1 - e * e) * std::sin(E);
    const double cw = std::cos(w), sw = std::sin(w), cN = std::cos(N), sN = std::sin(N), cI = std::cos(I);
    return {(cw * cN - sw * sN * cI) * xp + (-sw * cN - cw * sN * cI) * yp,
            (cw * sN + sw * cN * cI) * xp + (-sw * sN + cw * cN * cI) * yp,
            sw * std::sin(I) * xp + cw * std::sin(I) * yp};
}

Direction Reference_Planet(int k, const plat::DateTimeParts& t, double lat, double lon) {
    const double T = Days_J2000(t) / 36525.0;
    const Vec p = Heliocentric(kPlanets[k], T), e = Heliocentric(kEarthMoon, T);
    const Vec g{p.x - e.x, p.y - e.y, p.z - e.z};
    const double lambda = std::atan2(g.y, g.x) / kDeg + 1.396971 * T;  // J2000 to the equinox of date
    const double beta = std::atan2(g.z, std::hypot(g.x, g.y)) / kDeg;
    return Reference_Horizontal(lambda, beta, t, lat, lon);
}

// Angle between two directions, degrees.
double Separation(double el1, double az1, double el2, double az2) {
    const double a = std::sin((el2 - el1) * kDeg / 2), b = std::sin((az2 - az1) * kDeg / 2);
    const double h = a * a + std::cos(el1 * kDeg) * std::cos(el2 * kDeg) * b * b;
    return 2 * std::asin(std::sqrt(h)) / kDeg;
}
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

TEST(AstroPositions, OnlyTheMastersStationCounts) {
    const std::array<float, 2> lon = RAD.GPS_Longitude, lat = RAD.GPS_Latitude;
    RAD.GPS_Longitude = {6.96f, -120.0f};
    RAD.GPS_Latitude = {50.94f, -45.0f};
    float el = 0, az = 0;
    // The sun where it stood at some moment between the two clock readings around the call.
    const astro::Horizontal before = astro::Sun_At(At(plat::Clock::UtcNow(), 50.94f, 6.96f));
    Sun_Position(&el, &az);
    const astro::Horizontal after = astro::Sun_At(At(plat::Clock::UtcNow(), 50.94f, 6.96f));
    const double moved = Separation(before.elevation, before.azimuth, after.elevation, after.azimuth);
    EXPECT_LT(Separation(el, az, before.elevation, before.azimuth), moved + 0.01);
    EXPECT_LT(Separation(el, az, after.elevation, after.azimuth), moved + 0.01);
    RAD.GPS_Longitude = lon;
    RAD.GPS_Latitude = lat;
}
