// The scan grid of the sky maps: the order the instrument visits it (the simulated radiometer and
// the program rebuild the same one), the cell of a direction, the 45-colour rule, the grids that
// are refused before anything is sized by them, and the polar projection of the drawer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "sim/SentDefinition.h"
#include "sim/SimFrame.h"
#include "sim/SkyScan.h"
#include "viewers/maps2d/PolarMap.h"
#include "viewers/maps2d/SkyGrid.h"

namespace {

using maps::Sky_Grid;

TEST(SkyGridTest, TheDefaultGridIsVisitedColumnByColumnSweepingUpAndDownWithTheZenithOnce) {
    const std::vector<maps::Sky_Direction> p = maps::Scan_Sequence(Sky_Grid{});
    ASSERT_EQ(p.size(), 325u);
    const std::vector<std::pair<float, float>> start = {{9, 0},   {18, 0},  {81, 0}, {90, 0},
                                                        {81, 10}, {72, 10}, {9, 10}, {9, 20}};
    const std::size_t at[] = {0, 1, 8, 9, 10, 11, 18, 19};
    for (std::size_t i = 0; i < start.size(); ++i) {
        SCOPED_TRACE(at[i]);
        EXPECT_FLOAT_EQ(p[at[i]].Elevation, start[i].first);
        EXPECT_FLOAT_EQ(p[at[i]].Azimuth, start[i].second);
    }
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](auto d) { return d.Elevation > 89.9f; }), 1);
}

TEST(SkyGridTest, TheSimulatedRadiometerScansInTheOrderTheProgramRebuilds) {
    const Sky_Grid grids[] = {
        {}, {10, 80, 10, 0, 330, 30}, {0, 90, 15, 0, 345, 15}, {30, 90, 5, 90, 270, 20}};
    for (const Sky_Grid& g : grids) {
        SCOPED_TRACE(g.ElStep);
        const std::vector<maps::Sky_Direction> host = maps::Scan_Sequence(g);
        const sim::Sky_Scan_Plan plan({sim::Scan_Definition{sim::Scan_Kind::Sky_Map, g.ElMin, g.ElMax,
                                                            g.ElStep, g.AzMin, g.AzMax, g.AzStep}});
        ASSERT_EQ(plan.Count(0), static_cast<int>(host.size()));
        for (std::size_t k = 0; k < host.size(); ++k) {
            ASSERT_FLOAT_EQ(plan.At(static_cast<std::int64_t>(k)).Elevation, host[k].Elevation) << k;
            ASSERT_FLOAT_EQ(plan.At(static_cast<std::int64_t>(k)).Azimuth, host[k].Azimuth) << k;
        }
        // Only the last position closes the scan, and the next scan starts over.
        EXPECT_EQ(plan.At(static_cast<std::int64_t>(host.size()) - 1).Closes, 0);
        EXPECT_EQ(plan.At(0).Closes, -1);
        EXPECT_FLOAT_EQ(plan.At(static_cast<std::int64_t>(host.size())).Elevation, host[0].Elevation);
    }
}

// The thirteen frames of a definition whose scanning frame is the given one.
std::vector<sim::Bytes> Definition_Frames(const sim::Bytes& scanning) {
    std::vector<sim::Bytes> frames(1 + sim::kFramesPerDefinition);  // the batch header first
    sim::Packer products, name, timing, retrievals, angles;
    for (int i = 0; i < 13; ++i) products.i32(0);
    name.text("SCAN.MDF").u8(0);
    timing.i32(1).i32(0).i32(0).f32(0).i32(1);  // UTC, immediate start, unlimited
    retrievals.u8(0);
    angles.u8(0).u8(0).u8(0);
    frames[1] = products.data;
    frames[3] = name.data;
    frames[4] = timing.data;
    frames[5] = scanning;
    frames[12] = retrievals.data;
    frames[13] = angles.data;
    return frames;
}

TEST(SkyGridTest, TheSimulatedRadiometerRunsTheGeneralScanItIsSent) {
    // Scan 0: a 2D scan (samples per position below 0); scan 1: an azimuth scan at 30 degrees.
    // One frame runs scans 0 .. 1 twice.
    sim::Packer p;
    p.i32(1).i32(2);
    for (auto pair : {std::pair{9.0f, 30.0f},
                      {90.0f, 30.0f},
                      {9.0f, 0.0f},
                      {0.0f, 0.0f},
                      {350.0f, 350.0f},
                      {10.0f, 10.0f}})
        p.f32(pair.first).f32(pair.second);
    p.i32(-1).i32(1);
    p.i32(1).i32(0).i32(1).i32(2);
    const std::optional<sim::SentDefinition> d = sim::Read_Sent_Definition(Definition_Frames(p.data), 1);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->GeneralScans.size(), 4u);
    EXPECT_EQ(d->GeneralScans[0].Kind, sim::Scan_Kind::Sky_Map);
    EXPECT_EQ(d->GeneralScans[1].Kind, sim::Scan_Kind::Azimuth);
    const sim::Sky_Scan_Plan plan(d->GeneralScans);
    EXPECT_EQ(plan.Count(0), 325);
    EXPECT_EQ(plan.Count(1), 36);
    EXPECT_EQ(plan.At(324).Closes, 0);
    EXPECT_FLOAT_EQ(plan.At(325).Elevation, 30.0f);
    EXPECT_EQ(plan.At(325 + 35).Closes, 1);
    // Tables longer than the transfer holds are refused.
    sim::Packer hostile;
    hostile.i32(1).i32(100000);
    EXPECT_FALSE(sim::Read_Sent_Definition(Definition_Frames(hostile.data), 1));
}

TEST(SkyGridTest, TheSimulatedSlantPathKeepsEveryBandBetweenItsZenithValueAndTheRadiatingTemperature) {
    // A transparent K-band channel and an opaque V-band one, at the zenith and low down.
    for (float tb : {20.0f, 280.0f}) {
        EXPECT_NEAR(sim::Scanned_Brightness(tb, 90, 300), tb, 0.01);
        const float low = sim::Scanned_Brightness(tb, 15, 300);
        EXPECT_GT(low, tb);
        EXPECT_LT(low, 285.0f);
    }
    EXPECT_GT(sim::Scanned_Brightness(20, 30, 300), sim::Scanned_Brightness(20, 60, 300));
}

TEST(SkyGridTest, ADirectionFindsItsCellFoldedOverTheZenithAndWrappedRoundTheCircle) {
    const Sky_Grid g;  // 10 rows x 36 columns
    struct Case {
        float el, az;
        int cell;
    } cases[] = {
        {9, 0, 0},         {90, 0, 9},
        {18, 10, 10 + 1},  {99, 10, 19 * 10 + 8},  // beyond the zenith: 81 deg at 190 deg
        {9, 365, 0},                               // 365 is 5
        {9, -10, 35 * 10},                         // -10 is 350
        {4, 0, -1},                                // below the grid
    };
    for (const Case& c : cases) EXPECT_EQ(maps::Cell_Index(g, c.el, c.az), c.cell) << c.el << " " << c.az;
    // A grid that covers half the circle has no cell behind it.
    EXPECT_EQ(maps::Cell_Index({9, 90, 9, 0, 170, 10}, 45, 200), -1);
}

TEST(SkyGridTest, AValueTakesOneOf45ColoursOfItsLimits) {
    struct Case {
        double v, lo, hi;
        int index;
    } cases[] = {{20, 15, 25, 22}, {15.01, 15, 25, 0}, {24.99, 15, 25, 44},
                 {25, 15, 25, 44}, {14, 15, 25, 0},    {-30, -40, -20, 22},
                 {5, 10, 0, 44},   {7, 7, 7, 44},      {NAN, 15, 25, 0}};
    for (const Case& c : cases) EXPECT_EQ(maps::Colour_Index(c.v, c.lo, c.hi), c.index) << c.v;
}

TEST(SkyGridTest, GridsTheTablesCannotHoldOrLoopsWouldNotEndAreRefusedWithTheirReason) {
    struct Case {
        Sky_Grid g;
        const char* reason;  // nullptr: accepted
    } cases[] = {
        {{}, nullptr},
        {{0, 98, 2, 0, 343, 7}, nullptr},                           // 50 x 50 = 2500 cells
        {{0, 90, 1.2f, 0, 359, 1}, "27360 cells, more than 2500"},  // 76 x 360
        {{9, 90, 0, 0, 350, 10}, "step 0.0° / 10.0° too small"},
        {{9, 90, 9, 0, 350, -10}, "step 9.0° / -10.0° too small"},
        {{90, 9, 9, 0, 350, 10}, "maximum below minimum"},
        {{9, NAN, 9, 0, 350, 10}, "angles outside the sky"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.ElStep);
        EXPECT_EQ(maps::Grid_Fault(c.g), c.reason ? c.reason : "");
        EXPECT_EQ(maps::Scan_Sequence(c.g).empty(), c.reason != nullptr);
    }
}

TEST(SkyGridTest, TheMapsPlaceAzimuthZeroAtTheTopAndNinetyAtTheLeft) {
    const maps::Polar_Geometry g{275, 275, 250};
    struct Case {
        double el, az;
        int x, y;
    } cases[] = {
        {45, 0, 275, 150}, {45, 90, 150, 275}, {45, 180, 275, 400}, {45, 270, 400, 275}, {90, 33, 275, 275}};
    for (const Case& c : cases) {
        const plat::Point p = g.At(g.Radius_Of(c.el), c.az);
        EXPECT_NEAR(p.X, c.x, 1) << c.az;
        EXPECT_NEAR(p.Y, c.y, 1) << c.az;
    }
    maps::Sky_Direction d;
    ASSERT_TRUE(g.Direction_At(275, 275, d));
    EXPECT_FLOAT_EQ(d.Elevation, 90);
    EXPECT_FLOAT_EQ(d.Azimuth, 0);
    ASSERT_TRUE(g.Direction_At(275, 280, d));  // 5 px below the centre
    EXPECT_NEAR(d.Elevation, 88.2, 0.01);
    EXPECT_NEAR(d.Azimuth, 180, 0.01);
    EXPECT_FALSE(g.Direction_At(275 + 250, 275, d));  // on the horizon: outside
}

TEST(SkyGridTest, ThePolarCellsCoverTheirRingsAndSpokes) {
    const maps::Polar_Geometry g{275, 275, 250};
    maps::Polar_Cells cells;
    ASSERT_TRUE(cells.Prepare(g, Sky_Grid{}));
    auto cell_at = [&](double el, double az) {
        const plat::Point p = g.At(g.Radius_Of(el), az);
        return cells.Cell_At(p.X, p.Y);
    };
    EXPECT_EQ(cell_at(45, 0), maps::Cell_Index(Sky_Grid{}, 45, 0));
    EXPECT_EQ(cell_at(45, 124), maps::Cell_Index(Sky_Grid{}, 45, 120));  // nearest column
    EXPECT_EQ(cell_at(45, 357), maps::Cell_Index(Sky_Grid{}, 45, 0));    // last half column before N
    EXPECT_EQ(cell_at(88, 200) % 10, 9);  // the zenith row, which every column shares
    EXPECT_EQ(cell_at(2, 0), -1);         // below the lowest ring
    EXPECT_FALSE(cells.Prepare(g, Sky_Grid{9, 90, 0, 0, 350, 10}));
}

}  // namespace
