// Reference positions of the Sun and the planets found without the program's astronomy: the
// Sun after the astronomical almanac's low-accuracy formulae, the planets from the J2000 mean
// elements of the approximate planetary ephemeris (precessed to the date), both turned into
// elevation and azimuth (counted counter-clockwise from north) with the Bennett refraction.
#pragma once

#include <cmath>

#include "platform/CalendarTime.h"

namespace astroref {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// ---- Reference: days since J2000.0 from the proleptic Gregorian calendar.
inline long Days_From_Civil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
inline double Days_J2000(const plat::DateTimeParts& t) {
    return static_cast<double>(Days_From_Civil(t.Year, t.Month, t.Day) - Days_From_Civil(2000, 1, 1)) - 0.5 +
           (t.Hour + t.Minute / 60.0 + t.Second / 3600.0) / 24.0;
}

struct Direction {
    double elevation, azimuthCcw;
};

// Ecliptic longitude and latitude of the date (degrees) to elevation and azimuth counted
// counter-clockwise from north, with the Bennett refraction.
inline Direction Reference_Horizontal(double lambda, double beta, const plat::DateTimeParts& t, double lat,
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
inline double Reference_Sun_Longitude(const plat::DateTimeParts& t) {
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
inline const MeanElements kPlanets[7] = {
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
inline const MeanElements kEarthMoon = {1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193,
                                        0.0,        0.00000562, -0.00004392, -0.01294668,  35999.37244981,
                                        0.32327364, 0.0};

struct Vec {
    double x, y, z;
};
inline Vec Heliocentric(const MeanElements& m, double T) {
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

inline Direction Reference_Planet(int k, const plat::DateTimeParts& t, double lat, double lon) {
    const double T = Days_J2000(t) / 36525.0;
    const Vec p = Heliocentric(kPlanets[k], T), e = Heliocentric(kEarthMoon, T);
    const Vec g{p.x - e.x, p.y - e.y, p.z - e.z};
    const double lambda = std::atan2(g.y, g.x) / kDeg + 1.396971 * T;  // J2000 to the equinox of date
    const double beta = std::atan2(g.z, std::hypot(g.x, g.y)) / kDeg;
    return Reference_Horizontal(lambda, beta, t, lat, lon);
}

// The Moon after the almanac's low-precision series (0.3 degree in longitude, 0.2 in latitude),
// seen from the station: the horizontal parallax lowers it by asin(sin(parallax) cos(elevation)).
inline Direction Reference_Moon(const plat::DateTimeParts& t, double lat, double lon) {
    const double T = Days_J2000(t) / 36525.0;
    auto s = [](double deg) { return std::sin(deg * kDeg); };
    auto c = [](double deg) { return std::cos(deg * kDeg); };
    const double lambda = 218.32 + 481267.881 * T + 6.29 * s(135.0 + 477198.87 * T) -
                          1.27 * s(259.3 - 413335.36 * T) + 0.66 * s(235.7 + 890534.22 * T) +
                          0.21 * s(269.9 + 954397.74 * T) - 0.19 * s(357.5 + 35999.05 * T) -
                          0.11 * s(186.5 + 966404.03 * T);
    const double beta = 5.13 * s(93.3 + 483202.02 * T) + 0.28 * s(228.2 + 960400.89 * T) -
                        0.28 * s(318.3 + 6003.15 * T) - 0.17 * s(217.6 - 407332.21 * T);
    const double parallax = 0.9508 + 0.0518 * c(135.0 + 477198.87 * T) + 0.0095 * c(259.3 - 413335.36 * T) +
                            0.0078 * c(235.7 + 890534.22 * T) + 0.0028 * c(269.9 + 954397.74 * T);
    Direction d = Reference_Horizontal(lambda, beta, t, lat, lon);
    d.elevation -= std::asin(std::sin(parallax * kDeg) * std::cos(d.elevation * kDeg)) / kDeg;
    return d;
}

// Angle between two directions, degrees.
inline double Separation(double el1, double az1, double el2, double az2) {
    const double a = std::sin((el2 - el1) * kDeg / 2), b = std::sin((az2 - az1) * kDeg / 2);
    const double h = a * a + std::cos(el1 * kDeg) * std::cos(el2 * kDeg) * b * b;
    return 2 * std::asin(std::sqrt(h)) / kDeg;
}

// Greenwich mean sidereal time, degrees.
inline double Reference_Sidereal_Time(const plat::DateTimeParts& t) {
    const double D = Days_J2000(t), T = D / 36525.0;
    return std::fmod(280.46061837 + 360.98564736629 * D + 0.000387933 * T * T, 360.0);
}

}  // namespace astroref
