#include "acquisition/AstroPositions.h"

#include <cmath>

#include "link/Radiometer.h"

namespace astro {
namespace {

constexpr double kRad = 0.017453292519943295;  // degrees to radians

// An orbital element that is linear in the time argument d.
struct Element {
    double base, rate;
    double at(double d) const { return base + rate * d; }
};

// Mean orbital elements of Mercury to Neptune: node N, inclination i, argument of perihelion w
// (degrees), semi-major axis a (AU), eccentricity e, mean anomaly M (degrees).
constexpr Element kNode[PlanetCount] = {{48.3313, 3.24587e-5},  {76.6799, 2.4659e-5},  {49.5574, 2.11081e-5},
                                        {100.4542, 2.76854e-5}, {113.6634, 2.3898e-5}, {74.0005, 1.3978e-5},
                                        {131.7806, 3.0173e-5}};
constexpr Element kInclination[PlanetCount] = {{7.0047, 5e-8},     {3.3946, 2.75e-8},   {1.8497, -1.78e-8},
                                               {1.303, -1.557e-7}, {2.4886, -1.081e-7}, {0.7733, 1.9e-8},
                                               {1.77, -2.55e-7}};
constexpr Element kPerihelion[PlanetCount] = {
    {29.1241, 1.01444e-5},  {54.891, 1.38374e-5}, {286.5016, 2.92961e-5}, {273.8777, 1.64505e-5},
    {339.3939, 2.97661e-5}, {96.6612, 3.0565e-5}, {272.8461, -6.027e-6}};
constexpr Element kAxis[PlanetCount] = {{0.387098, 0.0},     {0.72333, 0.0}, {1.523688, 0.0},
                                        {5.20256, 0.0},      {9.55475, 0.0}, {19.18171, -1.55e-8},
                                        {30.05826, 3.313e-8}};
constexpr Element kEccentricity[PlanetCount] = {
    {0.205635, 5.59e-10},  {0.006773, -1.302e-9}, {0.093405, 2.516e-9}, {0.048498, 4.469e-9},
    {0.055546, -9.499e-9}, {0.047318, 7.45e-9},   {0.008606, 2.15e-9}};
constexpr Element kMeanAnomaly[PlanetCount] = {
    {168.6562, 4.0923344368}, {48.0052, 1.6021302244}, {18.6021, 0.5240207766}, {19.895, 0.0830853001},
    {316.967, 0.0334442282},  {142.5905, 0.011725806}, {260.2471, 0.005995147}};
constexpr int kJupiter = 3, kSaturn = 4, kUranus = 5;

// A mean anomaly brought into [0, 360] (exactly 360 stays).
double Reduce(double angle) {
    while (angle > 360.0) angle -= 360.0;
    while (angle < 0.0) angle += 360.0;
    return angle;
}

double Obliquity(double d) {
    return (23.4393 - 3.563e-7 * d) * kRad;
}

// The Sun's mean elements, which every position needs for the sidereal time.
struct SunElements {
    double w, e, M, L;  // degrees, except e
};
SunElements Sun_Elements(double d) {
    SunElements s;
    s.w = 282.9404 + 4.70935e-5 * d;
    s.e = 0.016709 - 1.151e-9 * d;
    s.M = Reduce(356.047 + 0.9856002585 * d);
    s.L = s.w + s.M;
    return s;
}

// Eccentric anomaly (radians) from the mean anomaly (degrees) by ten Newton steps.
double Eccentric_Anomaly(double meanAnomaly, double e) {
    const double M = meanAnomaly * kRad;
    double E = M;
    for (int k = 0; k < 10; ++k) E += (e * std::sin(E) + M - E) / (1.0 - e * std::cos(E));
    return E;
}

struct Vector3 {
    double x, y, z;
};

// The Sun's geocentric ecliptic position (z is 0), distance in AU.
Vector3 Sun_Ecliptic(const SunElements& s) {
    const double E = Eccentric_Anomaly(s.M, s.e);
    const double xv = std::cos(E) - s.e;
    const double yv = std::sqrt(1.0 - s.e * s.e) * std::sin(E);
    const double v = std::atan2(yv, xv);
    const double r = std::sqrt(xv * xv + yv * yv);
    const double lon = s.w * kRad + v;
    return {r * std::cos(lon), r * std::sin(lon), 0.0};
}

// Position on an orbit with the given elements (angles in degrees): ecliptic longitude and
// latitude (degrees) and distance.
struct Spherical {
    double lon, lat, r;
};
Spherical Orbit_Position(double N, double i, double w, double a, double e, double M) {
    const double E = Eccentric_Anomaly(M, e);
    const double xv = a * (std::cos(E) - e);
    const double yv = a * std::sqrt(1.0 - e * e) * std::sin(E);
    const double v = std::atan2(yv, xv);
    const double r = std::sqrt(xv * xv + yv * yv);
    const double n = N * kRad, inc = i * kRad, u = v + w * kRad;
    const double xh = r * (std::cos(n) * std::cos(u) - std::sin(n) * std::sin(u) * std::cos(inc));
    const double yh = r * (std::sin(n) * std::cos(u) + std::cos(n) * std::sin(u) * std::cos(inc));
    const double zh = r * std::sin(u) * std::sin(inc);
    return {std::atan2(yh, xh) / kRad, std::atan2(zh, std::sqrt(xh * xh + yh * yh)) / kRad, r};
}

Vector3 Rectangular(const Spherical& s) {
    const double lon = s.lon * kRad, lat = s.lat * kRad;
    return {s.r * std::cos(lon) * std::cos(lat), s.r * std::sin(lon) * std::cos(lat), s.r * std::sin(lat)};
}

// Right ascension and declination (radians) of an ecliptic vector.
struct Equatorial {
    double ra, dec;
};
Equatorial To_Equatorial(const Vector3& g, double obliquity, double* distance = nullptr) {
    const double xe = g.x;
    const double ye = g.y * std::cos(obliquity) - g.z * std::sin(obliquity);
    const double ze = g.y * std::sin(obliquity) + g.z * std::cos(obliquity);
    if (distance) *distance = std::sqrt(xe * xe + ye * ye + ze * ze);
    return {std::atan2(ye, xe), std::atan2(ze, std::sqrt(xe * xe + ye * ye))};
}

// Local sidereal angle in degrees (not reduced).
double Sidereal(double sunMeanLongitude, const Observation& o, double dayFraction) {
    return sunMeanLongitude + 180.0 + o.longitude + 360.0 * dayFraction;
}

double Day_Fraction(const plat::DateTimeParts& t) {
    return (t.Hour + t.Minute / 60.0 + t.Second / 3600.0) / 24.0;
}

// Elevation and azimuth (counter-clockwise from north) from hour angle and declination.
Horizontal To_Horizontal(double hourAngle, double dec, double latitude) {
    const double phi = latitude * kRad;
    const double x = std::cos(hourAngle) * std::cos(dec);
    const double y = std::sin(hourAngle) * std::cos(dec);
    const double z = std::sin(dec);
    const double xhor = x * std::sin(phi) - z * std::cos(phi);
    const double yhor = y;
    const double zhor = x * std::cos(phi) + z * std::sin(phi);
    const double azimuth = std::atan2(yhor, xhor) / kRad + 180.0;  // north through east
    const double elevation = std::atan2(zhor, std::sqrt(xhor * xhor + yhor * yhor)) / kRad;
    Horizontal h;
    h.elevation = static_cast<float>(Refracted(elevation));
    h.azimuth = static_cast<float>(360.0 - azimuth);
    // An azimuth a hair below 360 (or exactly 360) rounds to 360 in single precision: that is north.
    if (h.azimuth >= 360.0f) h.azimuth -= 360.0f;
    return h;
}

// Moves a geocentric position of a near body to the station (parallax p in radians) and turns
// it into elevation and azimuth.
Horizontal Topocentric(Equatorial eq, double parallax, double lst, const Observation& o) {
    const double phi = o.latitude * kRad;
    const double gclat = (o.latitude - 0.1924 * std::sin(2.0 * phi)) * kRad;
    const double rho = 0.99833 + 0.00167 * std::cos(2.0 * phi);
    const double ha = lst * kRad - eq.ra;
    const double g = std::atan(std::tan(gclat) / std::cos(ha));
    double ra = eq.ra;
    // At a celestial pole the right ascension has no meaning; the Moon and planets never get there.
    const double cosDec = std::cos(eq.dec);
    if (std::fabs(cosDec) > 1e-12) ra -= parallax * rho * std::cos(gclat) * std::sin(ha) / cosDec;
    double dec = eq.dec;
    if (g != 0.0) dec -= parallax * rho * std::sin(gclat) * std::sin(g - eq.dec) / std::sin(g);
    return To_Horizontal(lst * kRad - ra, dec, o.latitude);
}

// Perturbations of Jupiter, Saturn and Uranus by each other (degrees).
void Perturb_Giant(int k, double d, double& lon, double& lat) {
    const double Mj = (19.895 + 0.0830853001 * d) * kRad;
    const double Ms = (316.967 + 0.0334442282 * d) * kRad;
    const double Mu = (142.5905 + 0.011725806 * d) * kRad;
    auto deg = [](double a) { return a * kRad; };
    if (k == kJupiter) {
        lon += -0.332 * std::sin(2 * Mj - 5 * Ms - deg(67.6)) - 0.056 * std::sin(2 * Mj - 2 * Ms + deg(21)) +
               0.042 * std::sin(3 * Mj - 5 * Ms + deg(21)) - 0.036 * std::sin(Mj - 2 * Ms) +
               0.022 * std::cos(Mj - Ms) + 0.023 * std::sin(2 * Mj - 3 * Ms + deg(52)) -
               0.016 * std::sin(Mj - 5 * Ms - deg(69));
    } else if (k == kSaturn) {
        lon += 0.812 * std::sin(2 * Mj - 5 * Ms - deg(67.6)) - 0.229 * std::cos(2 * Mj - 4 * Ms - deg(2)) +
               0.119 * std::sin(Mj - 2 * Ms - deg(3)) + 0.046 * std::sin(2 * Mj - 6 * Ms - deg(69)) +
               0.014 * std::sin(Mj - 3 * Ms + deg(32));
        lat += -0.020 * std::cos(2 * Mj - 4 * Ms - deg(2)) + 0.018 * std::sin(2 * Mj - 6 * Ms - deg(49));
    } else if (k == kUranus) {
        lon += 0.040 * std::sin(Ms - 2 * Mu + deg(6)) + 0.035 * std::sin(Ms - 3 * Mu + deg(33)) -
               0.015 * std::sin(Mj - Mu + deg(20));
    }
}

}  // namespace

int Day_Number(int year, int month, int day) {
    // Day 0 is 1999-12-31, the origin of the mean elements.
    return static_cast<int>(plat::DaysSince2001(year, month, day) - plat::DaysSince2001(1999, 12, 31));
}

double Day_Argument(const plat::DateTimeParts& utc) {
    return Day_Number(utc.Year, utc.Month, utc.Day) + Day_Fraction(utc);
}

double Refracted(double elevation) {
    const double zr = (90.0 - (elevation < 10.0 ? 10.0 : elevation)) * kRad;
    const double t = std::tan(zr);
    return elevation + t / 60.0 - t * t * t / 60000.0;
}

Horizontal Sun_At(const Observation& o) {
    const double f = Day_Fraction(o.utc);
    const double d = Day_Argument(o.utc) - 0.0057716;  // the light time from the Sun
    const SunElements s = Sun_Elements(d);
    const Equatorial eq = To_Equatorial(Sun_Ecliptic(s), Obliquity(d));
    const double lst = Sidereal(s.L, o, f);
    return To_Horizontal(lst * kRad - eq.ra, eq.dec, o.latitude);
}

Horizontal Moon_At(const Observation& o) {
    const double f = Day_Fraction(o.utc);
    const double d = Day_Argument(o.utc);
    const SunElements s = Sun_Elements(d);
    const double N = 125.1228 - 0.0529538083 * d;
    const double w = 318.0634 + 0.1643573223 * d;
    const double M = Reduce(115.3654 + 13.0649929509 * d);
    Spherical p = Orbit_Position(N, 5.1454, w, 60.2666, 0.0549, M);

    const double Lm = N + w + M;
    const double D = (Lm - s.L) * kRad, F = (Lm - N) * kRad;
    const double Mm = M * kRad, Ms = s.M * kRad;
    p.lon += -1.274 * std::sin(Mm - 2 * D) + 0.658 * std::sin(2 * D) - 0.186 * std::sin(Ms) -
             0.059 * std::sin(2 * Mm - 2 * D) - 0.057 * std::sin(Mm - 2 * D + Ms) +
             0.053 * std::sin(Mm + 2 * D) + 0.046 * std::sin(2 * D - Ms) + 0.041 * std::sin(Mm - Ms) -
             0.035 * std::sin(D) - 0.031 * std::sin(Mm + Ms) - 0.015 * std::sin(2 * F - 2 * D) +
             0.011 * std::sin(Mm - 4 * D);
    p.lat += -0.173 * std::sin(F - 2 * D) - 0.055 * std::sin(Mm - F - 2 * D) -
             0.046 * std::sin(Mm + F - 2 * D) + 0.033 * std::sin(F + 2 * D) + 0.017 * std::sin(2 * Mm + F);
    p.r += -0.58 * std::cos(Mm - 2 * D) - 0.46 * std::cos(2 * D);

    const Equatorial eq = To_Equatorial(Rectangular(p), Obliquity(d));
    return Topocentric(eq, std::asin(1.0 / p.r), Sidereal(s.L, o, f), o);
}

Horizontal Planet_At(int k, const Observation& o) {
    if (k < 0 || k >= PlanetCount) return {-90.0f, 0.0f};
    const double f = Day_Fraction(o.utc);
    const double d = Day_Argument(o.utc);
    const SunElements s = Sun_Elements(d);
    Spherical p = Orbit_Position(kNode[k].at(d), kInclination[k].at(d), kPerihelion[k].at(d), kAxis[k].at(d),
                                 kEccentricity[k].at(d), Reduce(kMeanAnomaly[k].at(d)));
    Perturb_Giant(k, d, p.lon, p.lat);
    const Vector3 h = Rectangular(p);
    const Vector3 sun = Sun_Ecliptic(s);
    double distance = 0.0;
    const Equatorial eq = To_Equatorial({h.x + sun.x, h.y + sun.y, h.z}, Obliquity(d), &distance);
    const double parallax = (8.794 / 3600.0) * kRad / distance;
    return Topocentric(eq, parallax, Sidereal(s.L, o, f), o);
}

Horizontal Sky_Object_At(float right_ascension, float declination, const Observation& o) {
    const double f = Day_Fraction(o.utc);
    const SunElements s = Sun_Elements(Day_Argument(o.utc));
    const double lst = Sidereal(s.L, o, f);
    return To_Horizontal(lst * kRad - right_ascension * kRad, declination * kRad, o.latitude);
}

}  // namespace astro

namespace {

// Now, at the master's station. The coordinates are read without a lock: a position changed
// meanwhile by the window or a GPS fix is seen old or new.
astro::Observation Now_At_Station() {
    astro::Observation o;
    o.utc = plat::Clock::UtcNow();
    o.longitude = RAD.GPS_Longitude[0];
    o.latitude = RAD.GPS_Latitude[0];
    return o;
}

void Store(const astro::Horizontal& h, float* elevation, float* azimuth) {
    *elevation = h.elevation;
    *azimuth = h.azimuth;
}

}  // namespace

void Sun_Position(float* elevation, float* azimuth) {
    Store(astro::Sun_At(Now_At_Station()), elevation, azimuth);
}

void Moon_Position(float* elevation, float* azimuth) {
    Store(astro::Moon_At(Now_At_Station()), elevation, azimuth);
}

void Planet_Position(int planet, float* elevation, float* azimuth) {
    Store(astro::Planet_At(planet, Now_At_Station()), elevation, azimuth);
}

void Sky_Object_Position(float right_ascension, float declination, float* elevation, float* azimuth) {
    Store(astro::Sky_Object_At(right_ascension, declination, Now_At_Station()), elevation, azimuth);
}
