// GPS navigation files and satellite positions: the records of a navigation file written here in
// the RINEX 2 layout, how records of one satellite are merged, files that give no records, and
// satellite elevations and azimuths checked against directions found another way (orbits laid
// backwards through a wanted direction, a 12-hour orbit over the pole, and an eccentric orbit
// evaluated by the textbook rotation of the orbital plane with Kepler's equation solved by Newton).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "support/NavigationFileFixture.h"
#include "support/TempDir.h"

namespace {

using navtest::Ephemeris;

constexpr std::int32_t kTime = 760000000;  // 2025-01-31 07:06:40 UTC, seconds since 2001
constexpr double kLat = 50.5, kLon = 7.25;

// Difference of two azimuths, across north.
double Azimuth_Difference(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

class NavigationFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testsupport::FreshDir("NavigationFileTest");
        RAD.Nav_Record_Count = 0;
        FileStore.Leap_Seconds = 0;
        RAD.GPS_Latitude[0] = static_cast<float>(kLat);
        RAD.GPS_Longitude[0] = static_cast<float>(kLon);
    }
    void TearDown() override {
        RAD.Nav_Record_Count = 0;
        FileStore.Leap_Seconds = 0;
        RAD.GPS_Latitude[0] = RAD.GPS_Longitude[0] = 0.0f;
    }
    std::string Write(const std::string& name, const std::string& text) {
        testsupport::WriteFileBytes(dir + name, text);
        return dir + name;
    }
    static const Navigation_Record& Record(int j) {
        return FileStore.Navigation_Table[static_cast<std::size_t>(j)];
    }
    static std::vector<int> Satellites() {
        std::vector<int> s;
        for (int j = 0; j < RAD.Nav_Record_Count; ++j) s.push_back(Record(j).Nav_PRN);
        return s;
    }
    std::string dir;
};

// A record whose every kept field has a value of its own.
Ephemeris Distinct(int satellite, int week, double toe) {
    Ephemeris e;
    e.Satellite = satellite;
    e.Week = week;
    e.Toe = toe;
    e.Crs = -12.5;
    e.DeltaN = 4.5e-9;
    e.M0 = -1.25;
    e.Cuc = -6.5e-7;
    e.E = 0.0125;
    e.Cus = 8.25e-6;
    e.SqrtA = 5153.5;
    e.Cic = 1.5e-7;
    e.Omega0 = 2.75;
    e.Cis = -3.5e-8;
    e.I0 = 0.96875;
    e.Crc = 212.25;
    e.Omega = -0.625;
    e.OmegaDot = -8.125e-9;
    e.IDot = 2.5e-10;
    return e;
}

TEST_F(NavigationFileTest, ReadsEveryFieldOfTheRecordsAndTheLeapSeconds) {
    // Satellite numbers written "10", " 1" and with a system letter.
    const std::string path =
        Write("BRUX0010.24N", navtest::Header(18) + navtest::Record(Distinct(10, 2350, 345600)) +
                                  navtest::Record(Distinct(1, 2350, 352800)) +
                                  navtest::Record(Distinct(5, 2350, 345600), "G05"));
    FileStore.read_RINEX(path, kTime);
    EXPECT_EQ(Satellites(), (std::vector<int>{10, 1, 5}));
    EXPECT_EQ(FileStore.Leap_Seconds, 18);

    const Navigation_Record& r = Record(1);
    EXPECT_EQ(r.Nav_Toe, 352800);
    // Week 2350 began 2350 weeks after 1980-01-06; the leap seconds put it 18 s earlier in UTC.
    EXPECT_EQ(r.Nav_Week_Start, 2350 * 604800 - 662342400 - 18);
    EXPECT_DOUBLE_EQ(r.Nav_Crs, -12.5);
    EXPECT_DOUBLE_EQ(r.Nav_Delta_n, 4.5e-9);
    EXPECT_DOUBLE_EQ(r.Nav_M0, -1.25);
    EXPECT_DOUBLE_EQ(r.Nav_Cuc, -6.5e-7);
    EXPECT_DOUBLE_EQ(r.Nav_e, 0.0125);
    EXPECT_DOUBLE_EQ(r.Nav_Cus, 8.25e-6);
    EXPECT_DOUBLE_EQ(r.Nav_A, 5153.5 * 5153.5);
    EXPECT_DOUBLE_EQ(r.Nav_Cic, 1.5e-7);
    EXPECT_DOUBLE_EQ(r.Nav_Omega0, 2.75);
    EXPECT_DOUBLE_EQ(r.Nav_Cis, -3.5e-8);
    EXPECT_DOUBLE_EQ(r.Nav_i0, 0.96875);
    EXPECT_DOUBLE_EQ(r.Nav_Crc, 212.25);
    EXPECT_DOUBLE_EQ(r.Nav_omega, -0.625);
    EXPECT_DOUBLE_EQ(r.Nav_Omega_Dot, -8.125e-9);
    EXPECT_DOUBLE_EQ(r.Nav_IDOT, 2.5e-10);

    // A file without the leap-seconds line keeps the last value known.
    RAD.Nav_Record_Count = 0;
    FileStore.read_RINEX(Write("ONE.24N", navtest::Header() + navtest::Record(Distinct(3, 2350, 0))), kTime);
    EXPECT_EQ(Record(0).Nav_Week_Start, 2350 * 604800 - 662342400 - 18);
}

TEST_F(NavigationFileTest, KeepsPerSatelliteTheRecordNearestToTheTime) {
    int week = 0;
    double toe = 0;
    navtest::Week_Of(kTime, 0, week, toe);
    // Satellite 7: two hours before, one hour after (kept), then one hour before (as near: the
    // first stays). Satellite 9 only once.
    const std::string path =
        Write("MERG0010.24N", navtest::Header() + navtest::Record(Distinct(7, week, toe - 7200)) +
                                  navtest::Record(Distinct(9, week, toe)) +
                                  navtest::Record(Distinct(7, week, toe + 3600)) +
                                  navtest::Record(Distinct(7, week, toe - 3600)));
    FileStore.read_RINEX(path, kTime);
    ASSERT_EQ(Satellites(), (std::vector<int>{7, 9}));
    EXPECT_EQ(Record(0).Nav_Toe, static_cast<int>(toe) + 3600);

    // A later file adds to the table: a nearer record replaces, a new satellite is appended.
    FileStore.read_RINEX(
        Write("MORE0010.24N", navtest::Header() + navtest::Record(Distinct(7, week, toe + 60)) +
                                  navtest::Record(Distinct(21, week, toe))),
        kTime);
    EXPECT_EQ(Satellites(), (std::vector<int>{7, 9, 21}));
    EXPECT_EQ(Record(0).Nav_Toe, static_cast<int>(toe) + 60);
}

TEST_F(NavigationFileTest, FilesThatGiveNoRecordsChangeNothing) {
    const std::string record = navtest::Record(Distinct(4, 2350, 0));
    FileStore.read_RINEX(dir + "MISSING.24N", kTime);
    EXPECT_EQ(RAD.Nav_Record_Count, 0);
    // No end of the header: nothing is taken for a record.
    std::string header = navtest::Header();
    header.erase(header.find("                                                            END OF HEADER"));
    FileStore.read_RINEX(Write("NOEND.24N", header + record), kTime);
    EXPECT_EQ(RAD.Nav_Record_Count, 0);
    // A record cut short after its third orbit line, and blank lines: left out.
    std::string cut = record;
    std::size_t at = 0;
    for (int line = 0; line < 4; ++line) at = cut.find('\n', at) + 1;
    FileStore.read_RINEX(Write("CUT.24N", navtest::Header() + "\n   \n" + cut.substr(0, at)), kTime);
    EXPECT_EQ(RAD.Nav_Record_Count, 0);
    // A full table takes no further satellite.
    RAD.Nav_Record_Count = static_cast<int>(FileStore.Navigation_Table.size());
    FileStore.read_RINEX(Write("FULL.24N", navtest::Header() + record), kTime);
    EXPECT_EQ(RAD.Nav_Record_Count, static_cast<int>(FileStore.Navigation_Table.size()));
}

TEST_F(NavigationFileTest, LongLinesAreReadWholeAndALineShortOfANumberDropsItsRecord) {
    // Satellite 12's orbit line carries its numbers behind 300 blanks; a header comment of 500
    // characters does not spill into the next line.
    std::string longRecord = navtest::Record(Distinct(12, 2350, 0));
    std::size_t second = longRecord.find('\n') + 1;
    longRecord.insert(second, std::string(300, ' '));
    std::string header = navtest::Header();
    header.insert(0, std::string(500, 'x') + "\n");
    // Satellite 14's second orbit line has lost its eccentricity: the record is left out and
    // satellite 15 after it is read as written, not with 14's values.
    std::string shortRecord = navtest::Record(Distinct(14, 2350, 0));
    const std::size_t orbit2 = shortRecord.find('\n', shortRecord.find('\n') + 1) + 1;
    shortRecord.replace(orbit2 + 3 + 19, 19, std::string(19, ' '));
    Ephemeris other = Distinct(15, 2350, 7200);
    other.E = 0.005;
    FileStore.read_RINEX(Write("LONG0010.24N", header + longRecord + shortRecord + navtest::Record(other)),
                         kTime);
    ASSERT_EQ(Satellites(), (std::vector<int>{12, 15}));
    EXPECT_DOUBLE_EQ(Record(0).Nav_Crs, -12.5);
    EXPECT_DOUBLE_EQ(Record(0).Nav_M0, -1.25);
    EXPECT_DOUBLE_EQ(Record(1).Nav_e, 0.005);
    EXPECT_EQ(Record(1).Nav_Toe, 7200);
}

TEST(NavigationNumbers, TouchingFortranFieldsComeApart) {
    struct Case {
        std::string line;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"-1.234567890123D-04-5.000000000000D-01", {-1.234567890123e-4, -0.5}},
        {"   1.000000000000d+00 2.500000000000D-01", {1.0, 0.25}},
        {"1.5 2.5 x 3.5", {3.5}},  // a letter drops what came before it
        {" 12.5", {1.0, 2.5}},     // one digit before the point: two numbers
        {"3;4,5:6\t7", {3, 4, 5, 6, 7}},
        {"1.5 - 2.5 .", {1.5, 2.5}},  // a sign or point alone is no number
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        double values[10] = {};
        ASSERT_EQ(Files::parse_RINEX_numbers(line, values, 10), static_cast<int>(c.values.size())) << c.line;
        for (std::size_t k = 0; k < c.values.size(); ++k) EXPECT_DOUBLE_EQ(values[k], c.values[k]) << c.line;
    }
}

TEST_F(NavigationFileTest, SatellitesAreSeenWhereTheirOrbitsPutThem) {
    struct Seen {
        double el, az;
    };
    const Seen directions[] = {{45.67, 10.5}, {30, 120}, {5, 250}, {80, 359.5}, {60, 180},
                               {20, 90},      {20, 270}, {0, 45},  {12, 0.5}};
    std::string text = navtest::Header(18);
    for (std::size_t k = 0; k < std::size(directions); ++k)
        text += navtest::Record(navtest::Seen_At(static_cast<int>(k + 1), kLat, kLon, directions[k].el,
                                                 directions[k].az, kTime, 18));
    FileStore.read_RINEX(Write("SEEN0010.25N", text), kTime);
    ASSERT_EQ(RAD.Nav_Record_Count, static_cast<int>(std::size(directions)));
    for (std::size_t k = 0; k < std::size(directions); ++k) {
        float el = 0, az = 0;
        FileStore.Satellite_Position(static_cast<int>(k), el, az, kTime);
        EXPECT_NEAR(el, directions[k].el, 0.001) << k;
        EXPECT_LT(Azimuth_Difference(az, directions[k].az), 0.001) << k << " " << az;
        EXPECT_TRUE(az >= 0.0f && az <= 360.0f) << az;
    }
}

TEST(SatelliteDirection, AtTheZenithTheAzimuthIs270) {
    // Station on the equator at Greenwich, satellite straight above it at the epoch.
    Navigation_Record r;
    r.Nav_A = navtest::kOrbitRadius;
    r.Nav_i0 = navtest::kPi / 2;
    float el = 0, az = 0;
    Satellite_Direction(r, 0.0, 0.0, r.Nav_Week_Start, el, az);
    EXPECT_FLOAT_EQ(el, 90.0f);
    EXPECT_FLOAT_EQ(az, 270.0f);
}

TEST(SatelliteDirection, ATwelveHourPolarOrbitIsOverThePoleAQuarterPeriodAfterTheNode) {
    // Period T = 2 pi sqrt(A^3 / mu) = 43200 s: northbound over the equator at the epoch, over the
    // North Pole 3 h later and over the equator again, on the far side of the earth, 6 h later,
    // where the orbit plane then stands 6 h of the earth's turn further west.
    const double period = 43200.0;
    const double A = std::cbrt(navtest::kGravity * std::pow(period / (2 * navtest::kPi), 2));
    Navigation_Record r;
    r.Nav_A = A;
    r.Nav_i0 = navtest::kPi / 2;
    r.Nav_Toe = 0;
    r.Nav_Week_Start = kTime;
    r.Nav_Omega0 = 20.0 * navtest::kPi / 180;  // the node's longitude at the epoch: 20 degrees east
    struct Moment {
        int after;
        double x, y, z;  // earth-fixed, m
    };
    const double node = 20.0 * navtest::kPi / 180 - navtest::kEarthRotation * 21600;
    const Moment moments[] = {
        {0, A * std::cos(20.0 * navtest::kPi / 180), A * std::sin(20.0 * navtest::kPi / 180), 0},
        {10800, 0, 0, A},
        {21600, -A * std::cos(node), -A * std::sin(node), 0},
    };
    for (const Moment& m : moments) {
        const double p[3] = {m.x, m.y, m.z};
        double el = 0, az = 0;
        navtest::Seen_From(kLat, kLon, p, el, az);
        float gotEl = 0, gotAz = 0;
        Satellite_Direction(r, kLat, kLon, kTime + m.after, gotEl, gotAz);
        EXPECT_NEAR(gotEl, el, 0.001) << m.after;
        EXPECT_LT(Azimuth_Difference(gotAz, az), 0.001) << m.after;
    }
}

TEST(SatelliteDirection, EccentricInclinedOrbitWithCorrectionsMatchesTheTextbookEvaluation) {
    Navigation_Record r;
    r.Nav_A = 26560000.0;
    r.Nav_e = 0.02;
    r.Nav_i0 = 55.0 * navtest::kPi / 180;
    r.Nav_Omega0 = 1.2;
    r.Nav_omega = 0.7;
    r.Nav_M0 = 2.1;
    r.Nav_Delta_n = 4.0e-9;
    r.Nav_Omega_Dot = -8.0e-9;
    r.Nav_IDOT = 1.0e-10;
    r.Nav_Cuc = 2.0e-6;
    r.Nav_Cus = -3.0e-6;
    r.Nav_Crc = 150.0;
    r.Nav_Crs = -40.0;
    r.Nav_Cic = 1.0e-7;
    r.Nav_Cis = -2.0e-7;
    r.Nav_Toe = 7200;
    r.Nav_Week_Start = kTime - 7200;
    for (int tk : {-3000, 0, 5400}) {
        // Kepler's equation by Newton's method, the true anomaly by atan2, the orbital plane
        // turned by the argument of latitude, the inclination and the node.
        const double mu = navtest::kGravity, we = navtest::kEarthRotation;
        const double n = std::sqrt(mu / std::pow(r.Nav_A, 3)) + r.Nav_Delta_n;
        const double M = r.Nav_M0 + n * tk;
        double E = M;
        for (int k = 0; k < 20; ++k) E -= (E - r.Nav_e * std::sin(E) - M) / (1 - r.Nav_e * std::cos(E));
        const double v = std::atan2(std::sqrt(1 - r.Nav_e * r.Nav_e) * std::sin(E), std::cos(E) - r.Nav_e);
        const double phi = v + r.Nav_omega;
        const double u = phi + r.Nav_Cus * std::sin(2 * phi) + r.Nav_Cuc * std::cos(2 * phi);
        const double radius = r.Nav_A * (1 - r.Nav_e * std::cos(E)) + r.Nav_Crs * std::sin(2 * phi) +
                              r.Nav_Crc * std::cos(2 * phi);
        const double i =
            r.Nav_i0 + r.Nav_IDOT * tk + r.Nav_Cis * std::sin(2 * phi) + r.Nav_Cic * std::cos(2 * phi);
        const double node = r.Nav_Omega0 + (r.Nav_Omega_Dot - we) * tk - we * r.Nav_Toe;
        const double xp = radius * std::cos(u), yp = radius * std::sin(u);
        const double p[3] = {xp * std::cos(node) - yp * std::cos(i) * std::sin(node),
                             xp * std::sin(node) + yp * std::cos(i) * std::cos(node), yp * std::sin(i)};
        double el = 0, az = 0;
        navtest::Seen_From(-33.9, -70.6, p, el, az);
        float gotEl = 0, gotAz = 0;
        Satellite_Direction(r, -33.9, -70.6, kTime + tk, gotEl, gotAz);
        // Ten bisection steps leave the eccentric anomaly within e/1024.
        EXPECT_NEAR(gotEl, el, 0.01) << tk;
        EXPECT_LT(Azimuth_Difference(gotAz, az), 0.01) << tk;
    }
}

}  // namespace
