// The live sky maps of the "2D-Maps" page: a finished 2D scan handed over by the level-2 thread
// fills the cells of each shown map (normalised to the zenith, the zenith row, empty cells from
// their neighbours, masked cells), sets the automatic limits and the variation, and is drawn in
// the 45 colours; a scan whose grid or count does not fit is refused and the last map stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "link/Radiometer.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/PictureCompare.h"
#include "support/ProgramWindows.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/maps2d/PolarMap.h"

namespace {

class LiveSkyMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        saved_ = {Form1->MainWidth, Form1->MainHeight};
        Form1->MainRegister.SetActivePage(&Form1->TabSheet6);
        Form1->Layout_Panels(1280, 800);
        Reset();
    }
    void TearDown() override {
        Reset();
        Form1->Layout_Panels(saved_[0], saved_[1]);
    }
    static void Reset() {
        Map2DWin.Scan_Ready = 0;
        Map2DWin.Map_Has_Sample = {0, 0, 0};
        Map2DWin.Scan_Positions.clear();
        Map2DWin.Scan_Refused.clear();
        Map2DWin.Obst_Enabled = false;
        Map2DWin.Obst_Cells.fill(0);
        Map2DWin.Obst_Grid = {};
        Map2DWin.Scale = {{{15, 25}, {0, 1000}, {-95, 0}}};
        Map2DWin.Scan_Grid = maps::Sky_Grid{}.Values();
        for (auto& v : Map2DWin.Scan_Values) v.clear();
        Form1->Scan2DGB.SetCaption("Sky Scans");
    }
    // Hands a scan over as the level-2 thread does: products' blocks one after another, the value
    // of position k of product p given by value(p, direction).
    template <typename Value>
    static void Hand_Over(const maps::Sky_Grid& g, std::array<std::int32_t, 3> shown, int count,
                          Value value) {
        const std::array<float, 6> six = g.Values();
        std::copy(six.begin(), six.end(), RAD.Map_Grid);
        RAD.Map_Cell_Index = static_cast<std::int16_t>(count);
        const std::vector<maps::Sky_Direction> p = maps::Scan_Sequence(g);
        int at = 0;
        for (int product = 0; product < 3; ++product) {
            if (!shown[static_cast<std::size_t>(product)]) continue;
            for (int k = 0; k < count && at < Radiometer::Scan_Buffer_Size; ++k)
                RAD.Map_Buffer[at++] =
                    k < static_cast<int>(p.size()) ? value(product, p[static_cast<std::size_t>(k)]) : 0.0f;
        }
        Map2DWin.Map_Has_Sample = shown;
        Map2DWin.Scan_Ready = 1;
        Map2DWin.new_scan();
    }
    static float Cell(int n, float el, float az) {
        return Map2DWin.Map_Cells[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(
            maps::Cell_Index(maps::Sky_Grid::From(Map2DWin.Scan_Grid.data()), el, az))];
    }
    static plat::Color Pixel(int n, float el, float az) {
        plat::Image* const images[] = {&Form1->IWV2DHidden, &Form1->LWP2DHidden, &Form1->IRT2DHidden};
        const maps::Polar_Geometry g{Map2DWin.CentreX, Map2DWin.CentreY, Map2DWin.Radius};
        const plat::Point p = g.At(g.Radius_Of(el), az);
        return images[n - 1]->Picture()->Image().Pixel(p.X, p.Y);
    }
    std::array<int, 2> saved_{};
};

// IWV 20 kg/m2 in the zenith, LWP 100 g/m2, infrared -40 °C, each seen along the slant path.
float Slant(int product, maps::Sky_Direction d) {
    const float zenith[] = {20.0f, 100.0f, -40.0f};
    const float s = static_cast<float>(std::sin(0.0174533 * d.Elevation));
    return product == 2 ? zenith[2] + d.Azimuth / 10.0f : zenith[product] / s;
}

TEST_F(LiveSkyMapTest, AScanFillsEachShownMapNormalisedToTheZenith) {
    Hand_Over(maps::Sky_Grid{}, {1, 0, 1}, 325, Slant);
    ASSERT_EQ(Map2DWin.Cell_Count, 325);
    EXPECT_TRUE(Map2DWin.Scan_Refused.empty());
    // Normalised, every IWV cell holds the zenith value; the zenith row holds it in every column.
    EXPECT_NEAR(Cell(1, 27, 40), 20.0f, 1e-3);
    EXPECT_NEAR(Cell(1, 90, 0), 20.0f, 1e-3);
    EXPECT_NEAR(Map2DWin.Map_Cells[0][35 * 10 + 9], 20.0f, 1e-3);
    // The infrared map is never normalised and keeps its values below 0 °C as its limits.
    EXPECT_FLOAT_EQ(Cell(3, 45, 200), -20.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(Map2DWin.Scale[2].Lo), -40.0f);
    EXPECT_NEAR(Map2DWin.Scale[2].Hi, -5.0 + 0.1, 1e-4);
    EXPECT_EQ(Map2DWin.Variation[2], "35.0");
    // The map's cells are drawn in their colours.
    const std::size_t index = static_cast<std::size_t>(maps::Colour_Index(-20.0, -40.0, -4.9));
    EXPECT_EQ(Pixel(3, 45, 200), Form1->ColorPalette[index]);
    EXPECT_EQ(Pixel(3, 2, 200), maps::polar_colours::Sky);  // below the lowest ring
}

TEST_F(LiveSkyMapTest, WithoutNormalisingAThirtyDegreeCellKeepsTwiceTheZenithValue) {
    Map2DWin.Scale[0].Normalise = false;
    Hand_Over(maps::Sky_Grid{0, 90, 30, 0, 270, 90}, {1, 0, 0}, 13, Slant);
    EXPECT_NEAR(Cell(1, 30, 90), 40.0f, 1e-3);
    EXPECT_NEAR(Cell(1, 90, 0), 20.0f, 1e-3);
    Map2DWin.Scale[0].Normalise = true;
    Map2DWin.draw_map(1);
    EXPECT_NEAR(Cell(1, 30, 90), 20.0f, 1e-3);
}

TEST_F(LiveSkyMapTest, AnEmptyCellTakesTheMeanOfItsScannedNeighbours) {
    // Positions 0 .. 3 of the first column, then a hole (the instrument sent nothing there).
    Hand_Over(maps::Sky_Grid{10, 50, 10, 0, 20, 10}, {0, 1, 0}, 15, [](int, maps::Sky_Direction d) {
        return d.Azimuth == 10.0f && d.Elevation == 30.0f ? NAN : d.Azimuth + 1.0f;
    });
    Map2DWin.Scale[1].Normalise = false;
    Map2DWin.draw_map(2);
    // Neighbours at azimuth 0 (1 g/m2, three of them), 10 (11, two) and 20 (21, three).
    EXPECT_NEAR(Cell(2, 30, 10), (3 * 1.0f + 2 * 11.0f + 3 * 21.0f) / 8.0f, 1e-4);
    // The half circle's grid has no neighbours beyond its ends: nothing outside the grid is read.
    EXPECT_FLOAT_EQ(Cell(2, 10, 0), 1.0f);
}

TEST_F(LiveSkyMapTest, MaskedCellsAreWhiteAndLeftOutOfTheLimitsWhileThePatternMatches) {
    Map2DWin.Obst_Grid = maps::Sky_Grid{}.Values();
    Map2DWin.Obst_Grid[0] = 9.05f;  // within the live maps' 0.1°, the same rows
    for (int iEl = 0; iEl < 9; ++iEl)
        Map2DWin.Obst_Cells[static_cast<std::size_t>(12 * 10 + iEl)] = 1;  // 120°
    Map2DWin.Obst_Enabled = true;
    Hand_Over(maps::Sky_Grid{}, {0, 0, 1}, 325,
              [](int, maps::Sky_Direction d) { return d.Azimuth == 120.0f ? 50.0f : -30.0f; });
    EXPECT_EQ(Pixel(3, 9, 120), maps::polar_colours::Obstructed);
    EXPECT_FLOAT_EQ(static_cast<float>(Map2DWin.Scale[2].Lo), -30.0f);
    EXPECT_NEAR(Map2DWin.Scale[2].Hi, -29.9, 1e-4);
    // A pattern of another grid does not mask: the map looks as with the mask off.
    Map2DWin.Obst_Grid[0] = 9.1f;
    Map2DWin.draw_map(3);
    EXPECT_NE(Pixel(3, 9, 120), maps::polar_colours::Obstructed);
    EXPECT_NEAR(Map2DWin.Scale[2].Hi, 50.1, 1e-4);
}

TEST_F(LiveSkyMapTest, AScanWhoseGridOrCountDoesNotFitIsRefusedAndTheLastMapStays) {
    Hand_Over(maps::Sky_Grid{}, {1, 0, 0}, 325, Slant);
    const float kept = Cell(1, 45, 90);
    struct Case {
        maps::Sky_Grid grid;
        int count;
        const char* caption;
    } cases[] = {
        {{0, 90, 1.2f, 0, 359, 1}, 3000, "Sky Scans: scan refused (27360 cells, more than 2500)"},
        {{9, 90, 0, 0, 350, 10}, 325, "Sky Scans: scan refused (step 0.0° / 10.0° too small)"},
        {{}, 324, "Sky Scans: scan refused (324 samples for 325 positions)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Hand_Over(c.grid, {1, 1, 1}, c.count, [](int p, maps::Sky_Direction) { return 100.0f * p; });
        EXPECT_EQ(Form1->Scan2DGB.Caption(), c.caption);
        EXPECT_EQ(Map2DWin.Cell_Count, 325);
        EXPECT_FLOAT_EQ(Cell(1, 45, 90), kept);
    }
    // The next scan that fits is taken again and the caption says nothing more.
    Hand_Over(maps::Sky_Grid{}, {1, 0, 0}, 325, Slant);
    EXPECT_EQ(Form1->Scan2DGB.Caption(), "Sky Scans");
}

TEST_F(LiveSkyMapTest, TheReadOutShowsTheNearestCellUnderThePointer) {
    Map2D::Cursor_Text t;
    const maps::Polar_Geometry g{Map2DWin.CentreX, Map2DWin.CentreY, Map2DWin.Radius};
    // Before a scan: the direction only.
    ASSERT_TRUE(Map2DWin.cursor_value_2D(1, g.Cx, g.Cy, t));
    EXPECT_EQ(t.Elevation, "  90.0 °");
    EXPECT_EQ(t.Azimuth, "   0.0 °");
    EXPECT_EQ(t.Value, "");
    EXPECT_FALSE(Map2DWin.cursor_value_2D(1, g.Cx + g.R, g.Cy, t));  // on the horizon
    Hand_Over(maps::Sky_Grid{}, {1, 0, 1}, 325,
              [](int p, maps::Sky_Direction d) { return p == 2 ? -50.0f + d.Azimuth / 10.0f : 20.0f; });
    auto value_at = [&](int n, double el, double az) {
        const plat::Point p = g.At(g.Radius_Of(el), az);
        EXPECT_TRUE(Map2DWin.cursor_value_2D(n, p.X, p.Y, t));
        return t.Value;
    };
    EXPECT_EQ(value_at(1, 45, 90), " 14.142 kg/m2");  // normalised: 20 x sin 45
    EXPECT_EQ(value_at(3, 45, 357), "-50.0°C");       // the last half column before north: column 0
    EXPECT_EQ(value_at(3, 45, 351), "-15.0°C");       // column 35
    EXPECT_EQ(value_at(3, 3, 90), "NAN");             // below the lowest row
    EXPECT_EQ(value_at(2, 45, 90), "");               // no LWP in this scan
    // A masked cell reads NAN while its pattern matches, its value otherwise.
    Map2DWin.Obst_Grid = maps::Sky_Grid{}.Values();
    Map2DWin.Obst_Cells[9 * 10 + 4] = 1;  // 90 degrees, 45 degrees
    Map2DWin.Obst_Enabled = true;
    EXPECT_EQ(value_at(1, 45, 90), "NAN");
    Map2DWin.Obst_Grid[5] = 12;
    EXPECT_EQ(value_at(1, 45, 90), " 14.142 kg/m2");  // normalised: 20 x sin 45
}

// A scan that comes while another page is shown is in the maps' quicklook pictures, as an
// unattended export reads them, pixel for pixel as on the page shown all along; the page shows
// the same maps when it comes to be shown.
TEST_F(LiveSkyMapTest, AScanOnAHiddenPageIsInTheQuicklookPicturesOfTheMaps) {
    TForm1& f = *Form1;
    const std::array<plat::Image*, 3> maps{&f.IWV2DHidden, &f.LWP2DHidden, &f.IRT2DHidden};
    const std::array<int, 3> quicklooks{53, 54, 55};  // "IWV2D", "LWP2D", "IRT2D"
    auto grab = [&maps] {
        std::vector<plat::Image32> images;
        for (plat::Image* m : maps) images.push_back(m->Picture()->Image());
        return images;
    };
    Hand_Over(maps::Sky_Grid{}, {1, 1, 1}, 325, Slant);
    const std::vector<plat::Image32> shown = grab();
    ASSERT_NE(Pixel(3, 45, 200), maps::polar_colours::Sky);

    f.MainRegister.SetActivePage(&f.TabSheet2);
    for (plat::Image* m : maps) {
        plat::Canvas& c = m->Canvas();
        c.Lock();
        c.Brush.Color = plat::colors::Black;
        c.FillRect({0, 0, c.Width(), c.Height()});
        c.Unlock();
    }
    Hand_Over(maps::Sky_Grid{}, {1, 1, 1}, 325, Slant);
    for (std::size_t n = 0; n < maps.size(); ++n) {
        SCOPED_TRACE(n);
        const plat::BitmapPtr quicklook = f.Quicklook_Picture(quicklooks[n]);
        ASSERT_TRUE(quicklook);
        EXPECT_EQ(testsupport::First_Difference(quicklook->Image(), shown[n]), "");
    }
    f.MainRegister.SetActivePage(&f.TabSheet6);
    const std::vector<plat::Image32> drawn = grab();
    for (std::size_t n = 0; n < maps.size(); ++n)
        EXPECT_EQ(testsupport::First_Difference(drawn[n], shown[n]), "") << n;
}

TEST_F(LiveSkyMapTest, ThePageShowsTheThreeMaps) {
    Hand_Over(maps::Sky_Grid{}, {1, 1, 1}, 325, [](int p, maps::Sky_Direction d) {
        const double moist = std::exp(-std::pow(std::remainder(d.Azimuth - 120.0, 360.0) / 40.0, 2));
        const double s = std::sin(0.0174533 * d.Elevation);
        const double zenith[] = {15.0 * (1 + 0.4 * moist), 30.0 * (1 + 3 * moist), -45 + 12 * moist};
        return static_cast<float>(p == 2 ? zenith[2] + 25 * (1 / std::max(0.2, s) - 1) / 4 : zenith[p] / s);
    });
    const TForm1& f = *Form1;
    plat::Bitmap page(f.ScIRTGB.Left() + f.ScIRTGB.Width() + 4, f.ScIWVGB.Top() + f.ScIWVGB.Height() + 4);
    page.Image().Fill(plat::colors::Silver);
    for (const auto& [box, pb, hidden] : {std::tuple{&f.ScIWVGB, &f.IWV2DPB, &f.IWV2DHidden},
                                          std::tuple{&f.ScLWPGB, &f.LWP2DPB, &f.LWP2DHidden},
                                          std::tuple{&f.ScIRTGB, &f.IRT2DPB, &f.IRT2DHidden}}) {
        const plat::Image32& image = hidden->Picture()->Image();
        page.Canvas().CopyFrom(box->Left() + pb->Left(), box->Top() + pb->Top(), image,
                               {0, 0, image.Width(), image.Height()});
    }
    EXPECT_TRUE(page.SaveToPNG(plat::fs::CurrentDirectory() + "/LiveSkyMaps.png"));
    // The moist sector is the wettest part of the IWV map, the top of its scale.
    EXPECT_EQ(Pixel(1, 45, 120), Form1->ColorPalette[44]);
    EXPECT_EQ(Pixel(1, 45, 300), Form1->ColorPalette[0]);
}

}  // namespace
