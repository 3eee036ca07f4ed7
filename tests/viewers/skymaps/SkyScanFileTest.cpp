// Stored scan files cut into maps and built: the grid of a 2D map (its step not spoilt by the
// return jumps between sweeps), the scan patterns and their messages, the capacity of the map
// store, short files, horizon samples, fine steps, infrared extremes and the scan-chart scale.
#include <gtest/gtest.h>

#include <cmath>

#include "base/TextTable.h"
#include "support/ProgramWindows.h"
#include "viewers/skymaps/SkyMapDrawing.h"
#include "viewers/skymaps/SkyMapFiles.h"
#include "viewers/skymaps/SkyScanFile.h"

namespace {

using namespace skymap_test;

// Reads a stored scan file that has to load without a message. The check is an EXPECT because an
// ASSERT cannot stand in a function that returns a value; after a failed read the test goes on
// with whatever f then holds.
skymap::Sky_File Read(const std::string& path, skymap::File_Kind kind = skymap::File_Kind::IWV) {
    skymap::Sky_File f;
    EXPECT_EQ(skymap::Read_Sky_File("test", path, kind, f), "");
    return f;
}

// One sweep at a fixed elevation, both ends included. The 0.01 margin keeps the last azimuth when
// repeated float additions land slightly above it. The value rises by 0.01 per degree, so 0 .. 90
// in steps of 10 from value 5 gives ten points, 5 .. 5.9.
std::vector<Point> Azimuth_Scan(float el, float from, float to, float step, float value) {
    std::vector<Point> out;
    for (float a = from; a <= to + 0.01f; a += step) out.push_back({el, a, value + a / 100});
    return out;
}

TEST(SkyScanFileTest, TwoDimensionalPassesGiveOneMapEachWithTheGridOfTheirSweeps) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-2d");
    // Each pass has the zenith and 36 columns of 8 elevations, 289 records, so the file holds 578.
    // The value depends on both angles, so a cell put in the wrong row or column shows up in the
    // checks below.
    const auto points = Two_D_Passes(2, [](float el, float az) { return 10 + el / 10 + az / 100; });
    const skymap::Sky_File f = Read(Write(dir, "SCAN.IWV", Scan_File(points)));
    const skymap::Map_Store s = skymap::Analyse_Maps(f, skymap::Scan_Pattern::Map_2D);
    EXPECT_EQ(s.Message, "");
    ASSERT_EQ(s.Maps.size(), 2u);
    EXPECT_EQ(s.Maps[0].Count, 289u);
    EXPECT_EQ(s.Maps[1].Count, 289u);  // the last record closes the last map and belongs to it
    // The return jumps of 70 degrees between columns are no elevation steps.
    EXPECT_EQ(s.Maps[0].Grid.Values(), (std::array<float, 6>{10, 90, 10, 0, 350, 10}));
    const skymap::Built_Map m = skymap::Build_Map(f, s.Maps[1], {});
    EXPECT_EQ(m.Shown, skymap::Display::Polar_Map);
    // With default options the values stay as stored: the minimum is 10 + 1 + 0 at 10°/0°, the
    // maximum 10 + 8 + 3.5 at 80°/350°. The zenith, 19, lies between them.
    EXPECT_FLOAT_EQ(m.Min, 11);
    EXPECT_FLOAT_EQ(m.Max, 10 + 8 + 3.5f);
    // The cells: azimuth column x 9 rows + elevation row; the zenith fills its row everywhere.
    const std::vector<float> cells = skymap::Grid_Values(m, 0.05f, {});
    // Column 5 is azimuth 50 and row 2 is elevation 30, hence 13.5.
    EXPECT_FLOAT_EQ(cells[5 * 9 + 2], 10 + 3 + 0.5f);
    // Row 8 is the zenith. The file stores it at azimuth 0 only, yet the column of 350 degrees
    // holds it too, without an azimuth share in the value.
    EXPECT_FLOAT_EQ(cells[35 * 9 + 8], 19);
    // 36 columns x 9 rows use the indices 0 .. 323, so 324 is the first cell behind the grid.
    EXPECT_EQ(cells[324], maps::Empty_Cell);
}

TEST(SkyScanFileTest, PatternsThatDoNotFitStopWithTheirMessage) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-patterns");
    // An empty message means the pattern is accepted; a refused file must leave no maps in the
    // store.
    struct Case {
        std::vector<Point> points;
        skymap::Scan_Pattern pattern;
        const char* message;
        std::size_t maps;
    };
    // Neither angle moves, so no pattern at all can be found, and the message differs from the one
    // for a scan of the wrong pattern.
    const std::vector<Point> still = {{30, 10, 1}, {30, 10, 1}, {30, 10, 1}};
    std::vector<Point> twoAz = Azimuth_Scan(30, 0, 90, 10, 5);
    const std::vector<Point> second = Azimuth_Scan(30, 0, 90, 10, 5);
    twoAz.insert(twoAz.end(), second.begin(), second.end());
    const Case cases[] = {
        {still, skymap::Scan_Pattern::Map_2D,
         "Data not compatible with 2D-, El- or Az-scans!|Further loading aborted...|Inconsistent Scan", 0},
        {twoAz, skymap::Scan_Pattern::Map_2D,
         "Data not compatible with 2D-scan patterns!|Further loading aborted...|Inconsistent Scan", 0},
        {twoAz, skymap::Scan_Pattern::Elevation,
         "Data not compatible with El-scan patterns!|Further loading aborted...|Inconsistent Scan", 0},
        // The azimuth falls back at the second scan: one map; the last record closes the second.
        {twoAz, skymap::Scan_Pattern::Azimuth, "", 2},
    };
    // Every case overwrites the same file, which is read in full into f before the next case
    // writes it.
    for (const Case& c : cases) {
        const skymap::Sky_File f = Read(Write(dir, "P.IWV", Scan_File(c.points)));
        const skymap::Map_Store s = skymap::Analyse_Maps(f, c.pattern);
        EXPECT_EQ(s.Message, c.message);
        EXPECT_EQ(s.Maps.size(), c.maps);
    }
}

TEST(SkyScanFileTest, TheMapStoreStopsAtItsCapacityWithAMessage) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-capacity");
    std::vector<Point> points;
    // Each pair of azimuths 0 and 10 is a scan of its own, since the azimuth falls back at the
    // next pair. That makes ten scans more than the store takes.
    for (std::size_t k = 0; k < skymap::Max_Maps + 10; ++k)
        for (float a : {0.0f, 10.0f}) points.push_back({30, a, 5});
    const skymap::Sky_File f = Read(Write(dir, "MANY.IWV", Scan_File(points)));
    const skymap::Map_Store s = skymap::Analyse_Maps(f, skymap::Scan_Pattern::Azimuth);
    // The maps found before the limit stay in the store; the message comes in addition to them.
    EXPECT_EQ(s.Maps.size(), skymap::Max_Maps);
    EXPECT_EQ(s.Message, Program_Text(skymap::Too_Many_Maps_Text));
}

TEST(SkyScanFileTest, ShortFilesReadOnlyTheRecordsTheyHoldAndNegativeElevationsKeepTheirTenths) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-short");
    // The first point is stored as the angle code -180005: the minus sign covers azimuth and
    // elevation together, and decoding has to give back -5 and a positive 180.
    const std::vector<Point> points = {{-5, 180, 1}, {30, 0, 2}, {30, 10, 3}};
    // The header announces 1000 samples while three records follow; the record count has to come
    // from what the file really holds.
    const skymap::Sky_File f = Read(Write(dir, "SHORT.IWV", Scan_File(points, false, 1000)));
    ASSERT_EQ(f.Records(), 3u);
    EXPECT_FLOAT_EQ(f.El[0], -5.0f);
    EXPECT_FLOAT_EQ(f.Az[0], 180.0f);
    // The same file, written with the IWV identifier, is now asked for as an infrared file and
    // must be refused.
    skymap::Sky_File irt;
    EXPECT_EQ(skymap::Read_Sky_File("test", dir + "SHORT.IWV", skymap::File_Kind::IRT, irt),
              "This file does not have the correct file ID!|Process aborted...|File ID Incorrect");
}

TEST(SkyScanFileTest, NormalisedHorizonSamplesAreMissingAndOneDegreeScansAreCharted) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-horizon");
    std::vector<Point> points = Azimuth_Scan(30, 0, 20, 1, 10);
    // The sample at elevation 0 goes in between azimuths 2 and 3 and so becomes index 3, the one
    // checked below.
    points.insert(points.begin() + 3, {0, 2.5f, 10});
    const skymap::Sky_File f = Read(Write(dir, "ONE.IWV", Scan_File(points)));
    // The entry is made by hand over all records, so Build_Map is tested without the cutting done
    // by Analyse_Maps.
    skymap::Map_Entry all{0, f.Records(), skymap_test::T0, {}};
    skymap::Map_Options o;
    o.Normalise = true;
    const skymap::Built_Map m = skymap::Build_Map(f, all, o);
    EXPECT_TRUE(std::isnan(m.Value[3]));
    // Normalising multiplies by the sine of the elevation, 0.5 at 30 degrees; the largest value,
    // 10.2 at azimuth 20, becomes 5.1.
    EXPECT_NEAR(m.Max, (10 + 0.2f) * 0.5f, 1e-4);  // the horizon sample does not widen the range
    // 1-degree steps are steps: the scan at one elevation is an azimuth chart.
    std::vector<Point> flat = Azimuth_Scan(30, 0, 20, 1, 10);
    const skymap::Sky_File g = Read(Write(dir, "FLAT.IWV", Scan_File(flat)));
    const skymap::Built_Map c = skymap::Build_Map(g, {0, g.Records(), skymap_test::T0, {}}, {});
    EXPECT_EQ(c.Shown, skymap::Display::Azimuth_Chart);
    EXPECT_FLOAT_EQ(c.Az_Step, 1.0f);
}

TEST(SkyScanFileTest, InfraredMapsKeepTheirExtremesBelowZeroAndChartsWidenAroundThem) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-irt");
    // Eleven samples from -40 to -39, all below zero: a maximum search that started at 0 would
    // never leave it.
    const std::vector<Point> points = Azimuth_Scan(30, 0, 100, 10, -40);
    const skymap::Sky_File f = Read(Write(dir, "COLD.IRT", Scan_File(points, true)), skymap::File_Kind::IRT);
    const skymap::Built_Map m = skymap::Build_Map(f, {0, f.Records(), skymap_test::T0, {}}, {});
    EXPECT_FLOAT_EQ(m.Min, -40);
    EXPECT_FLOAT_EQ(m.Max, -39);
    EXPECT_EQ(skymap::Variation_Text(m, {}, false), " 1.0");
    // The factors used for positive scans would fail here: half of -40 is -20, a lower limit above
    // all the data. The range must enclose the values whatever their sign.
    const auto [lo, hi] = skymap::Auto_Scan_Range(m.Shown, m.Min, m.Max, 1);
    EXPECT_LT(lo, -40);
    EXPECT_GT(hi, -39);
    // Positive IWV scans keep the factors: 10 .. 20 gives 5 .. 26.
    const auto [ilo, ihi] = skymap::Auto_Scan_Range(skymap::Display::Azimuth_Chart, 10, 20, 1);
    // The lower limit is 0.5 x 10 and the upper one 1.3 x 20.
    EXPECT_DOUBLE_EQ(ilo, 5);
    EXPECT_NEAR(ihi, 26, 1e-5);
}

TEST(SkyScanFileTest, ScaleRingsFollowTheRangeAndStayBounded) {
    const skymap::Chart_Style iwv{false}, lwp{true};
    struct Case {
        double lo, hi;
        skymap::Chart_Style s;
        std::vector<double> rings;
    };
    // The ring step grows with the range: 2 for a width of 10, 4 for 20, 100 for 500. A ring may
    // lie on the lower end, as 0 does in the third case, but none lies on the upper end. A range
    // without width has no rings.
    const Case cases[] = {
        {15, 25, iwv, {16, 18, 20, 22, 24}},
        {10, 30, iwv, {12, 16, 20, 24, 28}},
        {0, 500, lwp, {0, 100, 200, 300, 400}},
        {-5.3, -1, iwv, {-4, -3, -2}},
        {20, 20, iwv, {}},
        {0, 0.9, lwp, {}},
        {0, 1e9, iwv, {}},  // beyond the limits the charts take
    };
    for (const Case& c : cases) {
        const std::vector<double> r = skymap::Ring_Values(c.lo, c.hi, c.s);
        // The sizes must agree before the loop, which indexes the expected rings by the length of
        // the result.
        ASSERT_EQ(r.size(), c.rings.size()) << c.lo << " .. " << c.hi;
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.rings[i], 1e-4);
    }
    // A wide range that is still accepted is cut to exactly Max_Rings rings, unlike the far larger
    // one above, which gives none.
    EXPECT_EQ(skymap::Ring_Values(0, 9999, iwv).size(), skymap::Max_Rings);
}

}  // namespace
