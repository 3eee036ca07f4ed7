// GPS navigation files (RINEX 2 navigation messages) written by the tests, and broadcast
// ephemerides built backwards from where a satellite is to be seen: the station is placed on the
// WGS-84 ellipsoid with the textbook geodetic formulas, the point in the wanted direction at the
// orbit's radius is found, and a circular polar orbit is laid through it at the reference epoch.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace navtest {

constexpr double kPi = 3.141592653589793;
constexpr double kEarthRotation = 7.2921151467e-5;  // rad/s
constexpr double kGravity = 3.986005e14;            // m^3/s^2
constexpr std::int64_t kWeek = 604800;
constexpr std::int64_t kGpsEpochTo2001 = 662342400;  // 1980-01-06 to 2001-01-01, s
constexpr double kOrbitRadius = 26560000.0;          // m, a GPS orbit

// One broadcast ephemeris as the file writes it.
struct Ephemeris {
    int Satellite = 1;
    int Week = 0;
    double Toe = 0;  // seconds of the week
    double Crs = 0, DeltaN = 0, M0 = 0;
    double Cuc = 0, E = 0, Cus = 0, SqrtA = 0;
    double Cic = 0, Omega0 = 0, Cis = 0;
    double I0 = 0, Crc = 0, Omega = 0, OmegaDot = 0;
    double IDot = 0;
};

// A field of a navigation record: D19.12, the fields touching each other.
inline std::string Field(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%19.12E", v);
    std::string s(b);
    for (char& c : s)
        if (c == 'E') c = 'D';
    return s;
}

// The header: version line, an optional leap-seconds line and its end.
inline std::string Header(int leapSeconds = -1) {
    std::string h = "     2.10           N: GPS NAV DATA                         RINEX VERSION / TYPE\n";
    if (leapSeconds >= 0) {
        char b[100];
        std::snprintf(b, sizeof b, "%6d%54sLEAP SECONDS\n", leapSeconds, "");
        h += b;
    }
    h += "                                                            END OF HEADER\n";
    return h;
}

// The eight lines of a record; the first line's satellite number as given (" 1", "10", "G01").
inline std::string Record(const Ephemeris& e, const std::string& satellite = {}) {
    char first[40];
    std::snprintf(first, sizeof first, "%2d 24  1  1  0  0  0.0", e.Satellite);
    std::string r = satellite.empty() ? std::string(first) : satellite + std::string(first + 2);
    r += Field(-1.5e-5) + Field(-2.0e-12) + Field(0.0) + "\n";
    auto line = [&r](double a, double b, double c, double d) {
        r += "   " + Field(a) + Field(b) + Field(c) + Field(d) + "\n";
    };
    line(55.0, e.Crs, e.DeltaN, e.M0);
    line(e.Cuc, e.E, e.Cus, e.SqrtA);
    line(e.Toe, e.Cic, e.Omega0, e.Cis);
    line(e.I0, e.Crc, e.Omega, e.OmegaDot);
    line(e.IDot, 1.0, static_cast<double>(e.Week), 0.0);
    line(2.0, 0.0, -1.1e-8, 55.0);
    line(e.Toe - 30.0, 4.0, 0.0, 0.0);
    return r;
}

// GPS week and time of week of a program time (seconds since 2001, UTC).
inline void Week_Of(std::int32_t time, int leapSeconds, int& week, double& toe) {
    const std::int64_t gps = static_cast<std::int64_t>(time) + kGpsEpochTo2001 + leapSeconds;
    week = static_cast<int>(gps / kWeek);
    toe = static_cast<double>(gps - week * kWeek);
}

// Earth-fixed position of a point at height 0 on the WGS-84 ellipsoid.
inline void Station(double latDeg, double lonDeg, double xyz[3]) {
    const double a = 6378137.0, e2 = 0.00669437999014;
    const double lat = latDeg * kPi / 180, lon = lonDeg * kPi / 180;
    const double n = a / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));  // prime vertical radius
    xyz[0] = n * std::cos(lat) * std::cos(lon);
    xyz[1] = n * std::cos(lat) * std::sin(lon);
    xyz[2] = n * (1 - e2) * std::sin(lat);
}

// Unit vector of a direction (elevation, azimuth clockwise from north) at the station.
inline void Direction(double latDeg, double lonDeg, double elDeg, double azDeg, double d[3]) {
    const double lat = latDeg * kPi / 180, lon = lonDeg * kPi / 180;
    const double el = elDeg * kPi / 180, az = azDeg * kPi / 180;
    const double east[3] = {-std::sin(lon), std::cos(lon), 0};
    const double north[3] = {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
    const double up[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
    for (int k = 0; k < 3; ++k)
        d[k] = std::cos(el) * (std::sin(az) * east[k] + std::cos(az) * north[k]) + std::sin(el) * up[k];
}

// Elevation and azimuth (clockwise from north, 0 to 360) of an earth-fixed point at the station.
inline void Seen_From(double latDeg, double lonDeg, const double p[3], double& elDeg, double& azDeg) {
    const double lat = latDeg * kPi / 180, lon = lonDeg * kPi / 180;
    double s[3];
    Station(latDeg, lonDeg, s);
    const double d[3] = {p[0] - s[0], p[1] - s[1], p[2] - s[2]};
    const double e = -std::sin(lon) * d[0] + std::cos(lon) * d[1];
    const double n =
        -std::sin(lat) * std::cos(lon) * d[0] - std::sin(lat) * std::sin(lon) * d[1] + std::cos(lat) * d[2];
    const double u =
        std::cos(lat) * std::cos(lon) * d[0] + std::cos(lat) * std::sin(lon) * d[1] + std::sin(lat) * d[2];
    elDeg = std::atan2(u, std::hypot(e, n)) * 180 / kPi;
    azDeg = std::atan2(e, n) * 180 / kPi;
    if (azDeg < 0) azDeg += 360;
}

// A satellite on a circular polar orbit of radius kOrbitRadius that stands at the elevation and
// azimuth seen from the station at the time (its reference epoch).
inline Ephemeris Seen_At(int satellite, double latDeg, double lonDeg, double elDeg, double azDeg,
                         std::int32_t time, int leapSeconds = 0) {
    double s[3], d[3];
    Station(latDeg, lonDeg, s);
    Direction(latDeg, lonDeg, elDeg, azDeg, d);
    // Where the line of sight meets the sphere of the orbit: |s + rho d| = R.
    const double sd = s[0] * d[0] + s[1] * d[1] + s[2] * d[2];
    const double ss = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
    const double rho = -sd + std::sqrt(sd * sd - ss + kOrbitRadius * kOrbitRadius);
    const double p[3] = {s[0] + rho * d[0], s[1] + rho * d[1], s[2] + rho * d[2]};
    // On a polar orbit with perigee at the node the point is R (cos node cos u, sin node cos u,
    // sin u); the node's earth-fixed longitude at the epoch is Omega0 minus the earth's turn
    // since the start of the week.
    Ephemeris e;
    e.Satellite = satellite;
    Week_Of(time, leapSeconds, e.Week, e.Toe);
    e.SqrtA = std::sqrt(kOrbitRadius);
    e.I0 = kPi / 2;
    e.M0 = std::asin(p[2] / kOrbitRadius);
    e.Omega0 = std::atan2(p[1], p[0]) + kEarthRotation * e.Toe;
    return e;
}

}  // namespace navtest
