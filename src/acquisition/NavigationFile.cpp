// GPS navigation files and satellite positions: the broadcast ephemerides of a RINEX navigation
// message file ("Tracking/*.??N") are merged into the file store's navigation table, one record
// per satellite, and each record gives the elevation and azimuth of its satellite at the
// station by the user algorithm of the GPS broadcast ephemeris.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "retrieval/LineReader.h"

namespace {

constexpr const char* kContext = "Files --> Files::read_RINEX";
// Lines are read whole, however long: numbers far out on a line are not cut off, and the rest
// of a long line never passes for the next line.
constexpr std::size_t kLineLimit = std::numeric_limits<std::size_t>::max();
constexpr int kLineValues = 100;

constexpr double kEarthGravity = 3.986005e14;       // m^3/s^2
constexpr double kEarthRotation = 7.2921151467e-5;  // rad/s
constexpr double kPi = 3.141592653589793;
constexpr double kWgs84A = 6378137.0;                // m
constexpr double kWgs84E2 = 0.00669437999014;        // first eccentricity squared
constexpr std::int64_t kSecondsPerWeek = 604800;     // GPS week
constexpr std::int64_t kGpsEpochTo2001 = 662342400;  // 1980-01-06 to 2001-01-01
constexpr int kKeplerSteps = 10;                     // bisection steps for Kepler's equation
constexpr double kDeg = kPi / 180.0, kRad = 180.0 / kPi;

bool Is_Number_Char(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == 'e' || c == 'E' || c == 'd' || c == 'D' ||
           c == '.' || c == '+' || c == '-';
}

bool Is_Separator(char c) {
    return c == '\r' || c == '\n' || c == '\t' || c == ' ' || c == ',' || c == ':' || c == ';';
}

double Clamp_Cosine(double c) {
    return std::clamp(c, -1.0, 1.0);
}

// The eccentric anomaly E of Kepler's equation E = M + e sin E, by bisection on [M - e, M + e].
double Eccentric_Anomaly(double M, double e) {
    auto f = [&](double x) { return e * std::sin(x) + M - x; };
    double low = M - e, high = M + e;
    double prev = high, fPrev = f(prev);
    double mid = 0.5 * (low + high), fMid = f(mid);
    for (int step = 0; step < kKeplerSteps; ++step) {
        const bool rootBetween = fMid * fPrev <= 0;  // between prev and mid
        if (rootBetween == (prev <= mid))
            high = mid;
        else
            low = mid;
        prev = mid;
        fPrev = fMid;
        mid = 0.5 * (low + high);
        fMid = f(mid);
    }
    return mid;
}

// The lines of one record after its first line: broadcast orbits 1 to 5 carry what is kept.
struct Orbit_Line {
    int needed;  // values the line must carry
};
constexpr Orbit_Line kOrbitLines[5] = {{4}, {4}, {4}, {4}, {3}};

// Stores the numbers of broadcast orbit line k (0 = orbit 1) in the record.
void Take_Orbit_Line(int k, const double* v, Navigation_Record& r) {
    switch (k) {
        case 0:  // IODE, Crs, delta n, M0
            r.Nav_Crs = v[1];
            r.Nav_Delta_n = v[2];
            r.Nav_M0 = v[3];
            break;
        case 1:  // Cuc, e, Cus, square root of A
            r.Nav_Cuc = v[0];
            r.Nav_e = v[1];
            r.Nav_Cus = v[2];
            r.Nav_A = v[3] * v[3];
            break;
        case 2:  // Toe, Cic, OMEGA0, Cis
            r.Nav_Toe = static_cast<std::int32_t>(v[0] + 0.001);
            r.Nav_Cic = v[1];
            r.Nav_Omega0 = v[2];
            r.Nav_Cis = v[3];
            break;
        case 3:  // i0, Crc, omega, OMEGA DOT
            r.Nav_i0 = v[0];
            r.Nav_Crc = v[1];
            r.Nav_omega = v[2];
            r.Nav_Omega_Dot = v[3];
            break;
        default:  // IDOT, codes on L2, GPS week
            r.Nav_IDOT = v[0];
            break;
    }
}

// A file value that is cut to an int32 (after adding 0.001) without overflow.
bool In_Int32(double v) {
    return std::isfinite(v) && v > -2147483647.0 && v < 2147483646.0;
}

// The integer at the start of a header line, bounded to what a GPS-UTC difference can be.
std::int32_t Leading_Leap_Seconds(const std::string& line) {
    const long v = std::strtol(line.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp(v, -1000L, 1000L));
}

}  // namespace

int Files::parse_RINEX_numbers(std::string& line, double* values, int capacity) {
    // Exponents written with D become E, and a blank goes in front of every number that has a
    // decimal point, so that touching fields come apart. The line is built anew in one pass.
    std::string spaced;
    spaced.reserve(line.size() + line.size() / 4);
    for (char c : line) {
        if (c == 'd' || c == 'D') c = 'E';
        if (c == '.') {
            // The number starts at the digit or minus before the point, or the minus before that.
            std::size_t back = 0;
            const std::size_t n = spaced.size();
            if (n > 0 && (std::isdigit(static_cast<unsigned char>(spaced[n - 1])) || spaced[n - 1] == '-'))
                ++back;
            if (n > back && spaced[n - back - 1] == '-') ++back;
            spaced.insert(n - back, 1, ' ');
        }
        spaced.push_back(c);
    }
    line.swap(spaced);
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (Is_Separator(c)) {
            ++i;
            continue;
        }
        if (!Is_Number_Char(c)) {
            count = 0;  // only the numbers behind a foreign character count
            ++i;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-') {
            // A sign or point with no number behind it is no value: the line then falls short of
            // its numbers instead of reading 0 there.
            char* end = nullptr;
            const double v = std::strtod(line.c_str() + i, &end);
            if (end != line.c_str() + i) {
                if (count < capacity) values[count] = v;
                ++count;
            }
        }
        while (i < line.size() && Is_Number_Char(line[i])) ++i;
    }
    return count;
}

void Files::read_RINEX(const std::string& fileName, std::int32_t time) {
    if (!safe_exists(kContext, fileName)) return;
    const int handle = safe_open(kContext, fileName, "rb");
    if (handle < 0) return;
    std::string line;
    double v[kLineValues] = {};
    auto next_line = [&] {
        Read_Text_Line(kContext, handle, line, kLineLimit);
        return !line.empty() || !safe_eof(handle);
    };

    // Header: the leap seconds and its end.
    bool header = true;
    while (header && !safe_eof(handle)) {
        Read_Text_Line(kContext, handle, line, kLineLimit);
        if (line.size() <= 61) continue;
        if (line.compare(60, 13, "END OF HEADER") == 0)
            header = false;
        else if (line.compare(60, 12, "LEAP SECONDS") == 0)
            Leap_Seconds = Leading_Leap_Seconds(line);
    }
    if (header) {  // no end of the header: no records
        safe_close(handle);
        return;
    }

    // Records of eight lines: the satellite, then seven broadcast orbits.
    while (!safe_eof(handle)) {
        Read_Text_Line(kContext, handle, line, kLineLimit);
        // The satellite number, behind a blank or a satellite-system letter.
        std::string first = std::isdigit(static_cast<unsigned char>(line.empty() ? ' ' : line[0]))
                                ? line
                                : line.substr(std::min<std::size_t>(1, line.size()));
        if (parse_RINEX_numbers(first, v, kLineValues) < 1 || !In_Int32(v[0])) continue;  // no record
        Navigation_Record r;
        r.Nav_PRN = static_cast<std::int32_t>(v[0] + 0.001);
        bool complete = true;
        double week = 0;
        // Every line of the record is read, also after a faulty one, so that the next record
        // starts where it stands in the file.
        for (int k = 0; k < 5; ++k) {
            const bool present = next_line();
            if (!complete) continue;
            complete = present && parse_RINEX_numbers(line, v, kLineValues) >= kOrbitLines[k].needed;
            if (complete && k == 2) complete = In_Int32(v[0]);
            if (complete && k == 4) {
                week = v[2];
                complete = std::isfinite(week) && week >= 0 && week < 100000;
            }
            if (complete) Take_Orbit_Line(k, v, r);
        }
        next_line();  // orbits 6 and 7: accuracy, health, delays, transmission time
        next_line();
        // A record cut short by the end of the file, or with a line short of numbers, is left out.
        if (!complete) continue;
        const std::int64_t weekStart =
            static_cast<std::int64_t>(week + 0.001) * kSecondsPerWeek - kGpsEpochTo2001 - Leap_Seconds;
        if (weekStart < std::numeric_limits<std::int32_t>::min() ||
            weekStart > std::numeric_limits<std::int32_t>::max())
            continue;
        r.Nav_Week_Start = static_cast<std::int32_t>(weekStart);
        Merge_Navigation_Record(r, time);
    }
    safe_close(handle);
}

void Files::Merge_Navigation_Record(const Navigation_Record& r, std::int32_t time) {
    const int count = std::clamp(RAD.Nav_Record_Count, 0, static_cast<int>(Navigation_Table.size()));
    auto distance = [time](const Navigation_Record& n) { return std::llabs(n.Epoch() - time); };
    for (int j = 0; j < count; ++j) {
        Navigation_Record& held = Navigation_Table[static_cast<std::size_t>(j)];
        if (held.Nav_PRN != r.Nav_PRN) continue;
        if (distance(r) < distance(held)) held = r;
        return;
    }
    // A full table takes no further satellite.
    if (count == static_cast<int>(Navigation_Table.size())) return;
    Navigation_Table[static_cast<std::size_t>(count)] = r;
    RAD.Nav_Record_Count = count + 1;
}

void Files::Satellite_Position(int record, float& elevation, float& azimuth, std::int32_t time) const {
    if (record < 0 || record >= static_cast<int>(Navigation_Table.size())) return;
    Satellite_Direction(Navigation_Table[static_cast<std::size_t>(record)], RAD.GPS_Latitude[0],
                        RAD.GPS_Longitude[0], time, elevation, azimuth);
}

void Satellite_Direction(const Navigation_Record& r, double latitudeDeg, double longitudeDeg,
                         std::int32_t time, float& elevation, float& azimuth) {
    // The satellite in earth-fixed coordinates. The week start carries the leap seconds, so the
    // time from the reference epoch needs no week cross-over correction.
    const double tk = static_cast<double>(static_cast<std::int64_t>(time) - r.Epoch());
    const double A = r.Nav_A, e = r.Nav_e;
    const double n = std::sqrt(kEarthGravity / (A * A * A)) + r.Nav_Delta_n;
    const double M = r.Nav_M0 + n * tk;
    const double E = Eccentric_Anomaly(M, e);
    const double denominator = 1.0 - e * std::cos(E);
    const double sinV = std::sqrt(1.0 - e * e) * std::sin(E) / denominator;
    const double cosV = (std::cos(E) - e) / denominator;
    double v = std::acos(Clamp_Cosine(cosV));
    if (sinV < 0) v = 2.0 * kPi - v;
    const double phi2 = 2.0 * (v + r.Nav_omega);
    const double du = r.Nav_Cus * std::sin(phi2) + r.Nav_Cuc * std::cos(phi2);
    const double dr = r.Nav_Crs * std::sin(phi2) + r.Nav_Crc * std::cos(phi2);
    const double di = r.Nav_Cis * std::sin(phi2) + r.Nav_Cic * std::cos(phi2);
    const double w = r.Nav_omega + du;
    const double radius = A * denominator + dr;
    const double i = r.Nav_i0 + r.Nav_IDOT * tk + di;
    const double Omega = r.Nav_Omega0 + (r.Nav_Omega_Dot - kEarthRotation) * tk -
                         kEarthRotation * static_cast<double>(r.Nav_Toe);
    const double x = radius * std::cos(v), y = radius * std::sin(v);
    const double cO = std::cos(Omega), sO = std::sin(Omega), cw = std::cos(w), sw = std::sin(w);
    const double ci = std::cos(i), si = std::sin(i);
    const double X = (cO * cw - sO * sw * ci) * x - (cO * sw + sO * cw * ci) * y;
    const double Y = (sO * cw + cO * sw * ci) * x + (cO * cw * ci - sO * sw) * y;
    const double Z = sw * si * x + cw * si * y;

    // The station at height 0 on the ellipsoid.
    const double lat = latitudeDeg * kDeg, lon = longitudeDeg * kDeg;
    const double sLat = std::sin(lat), cLat = std::cos(lat), sLon = std::sin(lon), cLon = std::cos(lon);
    const double t2 = std::tan(lat) * std::tan(lat);
    const double Xs = kWgs84A * cLon / std::sqrt(1.0 + (1.0 - kWgs84E2) * t2);
    const double Ys = kWgs84A * sLon / std::sqrt(1.0 + (1.0 - kWgs84E2) * t2);
    const double Zs = (1.0 - kWgs84E2) * kWgs84A * sLat / std::sqrt(1.0 - kWgs84E2 * sLat * sLat);

    // Line of sight, split into its part along the local vertical and the horizontal rest.
    double d[3] = {X - Xs, Y - Ys, Z - Zs};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > 0)
        for (double& c : d) c /= length;
    const double up[3] = {cLat * cLon, cLat * sLon, sLat};
    const double s = d[0] * up[0] + d[1] * up[1] + d[2] * up[2];
    elevation = static_cast<float>(90.0 - std::acos(Clamp_Cosine(s)) * kRad);
    double h[3] = {d[0] - s * up[0], d[1] - s * up[1], d[2] - s * up[2]};
    const double hLength = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
    if (hLength > 0)
        for (double& c : h) c /= hLength;
    const double north[3] = {-sLat * cLon, -sLat * sLon, cLat};
    const double a = std::acos(Clamp_Cosine(h[0] * north[0] + h[1] * north[1] + h[2] * north[2])) * kRad;
    // East of the meridian the angle from north is the azimuth; west of it, its complement to 360.
    azimuth = static_cast<float>(h[0] * sLon - h[1] * cLon < 0 ? a : 360.0 - a);
}
