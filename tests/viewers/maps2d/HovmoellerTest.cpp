// The live Hovmoeller diagrams: the day of azimuth scans kept behind them (trimmed to 24 hours and
// to 5760 scans (one every 15 s), refusing rows longer than 400 positions), the strips and ticks of the
// diagram, the automatic scale that never counts a missing product, and the plot threads drawing each scan
// the level-2 hand-over brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "link/Radiometer.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "viewers/maps2d/HovmoellerDiagram.h"
#include "viewers/maps2d/HovmoellerHistory.h"
#include "viewers/maps2d/Map2D.h"

namespace {

constexpr std::int32_t T0 = 820000000;
const float Grid36[3] = {0, 350, 10};

// Appends a scan of 36 positions whose value at azimuth a is base + a / 10 for each product shown.
std::string Append(hovm::History& h, std::int32_t t, std::array<std::int32_t, 3> shown, float base,
                   float elevation = 30) {
    std::vector<float> values;
    for (int p = 0; p < 3; ++p)
        if (shown[static_cast<std::size_t>(p)])
            for (int j = 0; j < 36; ++j) values.push_back(base + static_cast<float>(j));
    return h.Append(t, elevation, Grid36, shown, values.data(), static_cast<int>(values.size()));
}

TEST(HovmoellerHistoryTest, KeepsADayOfScansAndAtMostTheRing) {
    hovm::History h;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Append(h, T0 + 3600 * i, {1, 1, 1}, 0), "");
    // 86400 s after the first scan it is still kept; a second later it is dropped.
    ASSERT_EQ(Append(h, T0 + 86400, {1, 1, 1}, 0), "");
    EXPECT_EQ(h.Stored(), 11);
    ASSERT_EQ(Append(h, T0 + 86401, {1, 1, 1}, 0), "");
    EXPECT_EQ(h.Stored(), 11);
    EXPECT_EQ(h.Take(0, 86400).Scans.front().Time, T0 + 3600);
    // A clock set back starts anew.
    ASSERT_EQ(Append(h, T0, {1, 1, 1}, 0), "");
    EXPECT_EQ(h.Stored(), 1);
    // A day of scans every 15 s fits; scans every 10 s would be 8640 a day: the ring keeps the
    // newest 5760.
    hovm::History dense;
    for (int i = 0; i < 6000; ++i) ASSERT_EQ(Append(dense, T0 + 10 * i, {1, 0, 0}, 0), "");
    EXPECT_EQ(dense.Stored(), hovm::Max_Scans);
    const hovm::Scan_View v = dense.Take(0, 86400);
    ASSERT_EQ(v.Scans.size(), 5760u);
    EXPECT_EQ(v.Scans.front().Time, T0 + 10 * 240);
    EXPECT_EQ(v.Scans.back().Time, T0 + 10 * 5999);
}

TEST(HovmoellerHistoryTest, RefusesRowsItCannotHoldAndMarksMissingProducts) {
    hovm::History h;
    const float fine[3] = {0, 360, 0.5f};  // 721 positions
    std::vector<float> values(3 * 721, 1.0f);
    EXPECT_EQ(h.Append(T0, 30, fine, {1, 1, 1}, values.data(), 3 * 721),
              "azimuth grid 0.0 .. 360.0 step 0.5: more than 400 positions or none");
    const float still[3] = {0, 350, 0};
    EXPECT_NE(h.Append(T0, 30, still, {1, 1, 1}, values.data(), 3 * 721), "");
    EXPECT_EQ(h.Stored(), 0);
    EXPECT_EQ(Append(h, T0, {1, 0, 1}, 5), "");
    const hovm::Scan_View lwp = h.Take(1, 10800), irt = h.Take(2, 10800);
    EXPECT_TRUE(
        std::all_of(lwp.Values.begin(), lwp.Values.end(), [](float v) { return v == hovm::Missing; }));
    // The infrared block follows the IWV block in the buffer.
    EXPECT_EQ(irt.Values[35], 40.0f);
}

TEST(HovmoellerDiagramTest, StripsTicksAndTheAutomaticScale) {
    hovm::History h;
    Append(h, T0, {1, 1, 0}, 10, 30);
    hovm::Scan_View v = h.Take(0, 10800);
    int top = 0, bottom = 0;
    hovm::Strip_Rows(v, 0, 420, 10800, top, bottom);  // a lone scan: 450 s
    EXPECT_EQ(bottom, 400);
    EXPECT_EQ(top, 400 - static_cast<int>(450 * 400.0 / 10800));
    for (auto [hours, step] : {std::pair{3, 600}, {6, 1200}, {12, 3600}, {24, 7200}}) {
        EXPECT_EQ(hovm::Time_Tick_Step(hours, 420), step);
        EXPECT_EQ(hovm::Time_Tick_Step(hours, 417), step);
    }
    // Normalised at 30 degrees the missing marker would be -500: it is left out all the same.
    double lo = 0, hi = 0;
    hovm::Automatic_Limits(h.Take(2, 10800), true, lo, hi);
    EXPECT_EQ(lo, -1000);
    EXPECT_EQ(hi, 0);
    // Each scan is normalised with its own elevation.
    Append(h, T0 + 600, {1, 1, 0}, 10, 90);
    hovm::Automatic_Limits(h.Take(0, 10800), true, lo, hi);
    EXPECT_NEAR(lo, 5.0, 1e-4);   // 10 x sin 30
    EXPECT_NEAR(hi, 45.0, 1e-4);  // 45 at the zenith
}

TEST(HovmoellerDiagramTest, CellsAroundNorthAreDrawnAtBothEndsAndMissingCellsGrey) {
    hovm::History h;
    for (int i = 0; i < 6; ++i) Append(h, T0 + 600 * i, {1, 0, 0}, 0);
    std::array<plat::Color, 54> palette{};
    for (std::size_t k = 0; k < palette.size(); ++k)
        palette[k] = static_cast<plat::Color>(0x010101 * (k + 1));
    plat::Bitmap b(301, 420);
    hovm::Diagram_Settings s;
    s.Obst_On = {0, 1, 0};
    s.Obst_Min = {0, 200, 0};
    s.Obst_Max = {0, 230, 0};
    const hovm::Diagram_Drawn d = hovm::Draw_Diagram(b.Canvas(), 301, 420, h.Take(0, 10800), s, palette);
    EXPECT_EQ(d.Lo, 0);
    EXPECT_EQ(d.Hi, 35);
    EXPECT_EQ(d.Base_Time, T0);
    const int y = 395;  // the oldest strip (its bottom row 399 is the frame)
    // The cell -5 .. 5 degrees (value 0: colour 0) at the left and at the right end.
    EXPECT_EQ(b.Image().Pixel(27, y), palette[0]);
    EXPECT_EQ(b.Image().Pixel(301 - 10 - 2, y), palette[0]);  // 358 degrees
    EXPECT_EQ(b.Image().Pixel(25 + static_cast<int>(215 * 266 / 360.0), y), plat::colors::White);  // obstacle
    const hovm::Diagram_Drawn missing =
        hovm::Draw_Diagram(b.Canvas(), 301, 420, h.Take(2, 10800), s, palette);
    EXPECT_EQ(missing.Lo, -1000);
    EXPECT_EQ(b.Image().Pixel(100, y), hovm::Missing_Colour);
}

// A scan whose grid lies beyond the circle (azimuth 9e12 degrees, from a damaged angle) has no
// column in the diagram: its strip stays as the empty plot, and the scans beside it are drawn.
TEST(HovmoellerDiagramTest, AScanBeyondTheCircleDrawsNoCell) {
    std::array<plat::Color, 54> palette{};
    for (std::size_t k = 0; k < palette.size(); ++k)
        palette[k] = static_cast<plat::Color>(0x010101 * (k + 1));
    const float far[3] = {9.0e12f, 9.0e12f, 10};
    const float wide[3] = {0, 0, 1.0e30f};
    for (const float* grid : {far, wide}) {
        hovm::History h;
        Append(h, T0, {1, 0, 0}, 0);
        const float value = 5;
        EXPECT_EQ(h.Append(T0 + 1800, 30, grid, {1, 0, 0}, &value, 1), "");
        Append(h, T0 + 3600, {1, 0, 0}, 0);
        plat::Bitmap b(301, 420);
        hovm::Diagram_Settings s;
        hovm::Draw_Diagram(b.Canvas(), 301, 420, h.Take(0, 10800), s, palette);
        const plat::Image32& image = b.Image();
        // The bottom strip holds the oldest scan, the middle one the scan beyond the circle.
        int top = 0, bottom = 0;
        hovm::Strip_Rows(h.Take(0, 10800), 1, 420, hovm::Range_Seconds(3), top, bottom);
        for (int x = 26; x < 301 - 11; ++x)
            EXPECT_EQ(image.Pixel(x, (top + bottom) / 2), plat::colors::White) << x;
        EXPECT_EQ(image.Pixel(27, 395), palette[0]);
    }
}

TEST(HovmoellerDiagramTest, ThePlotThreadsDrawEachScanTheHandOverBrings) {
    testsupport::EnsureProgramWindows();
    TForm1& f = *Form1;
    f.MainRegister.SetActivePage(&f.TabSheet6);
    f.Layout_Panels(1280, 800);
    // Threads ended (as the end of a main window ends them) start again.
    Map2DWin.Stop_Hovmoeller_Threads(5000);
    Map2DWin.Start_Hovmoeller_Threads();
    Map2DWin.Hv_History.Clear();
    const std::array<std::int32_t, 3> before = Map2DWin.Hv_Redraws;
    for (int i = 0; i < 3 * 12; ++i) {
        const float grid[4] = {30, 0, 350, 10};
        std::copy(grid, grid + 4, RAD.Hovm_Grid);
        RAD.Hovm_Scan_Time = T0 + 300 * i;
        RAD.Hovm_Cell_Index = 36;
        for (int p = 0; p < 3; ++p)
            for (int j = 0; j < 36; ++j) {
                const double moist =
                    std::exp(-std::pow(std::remainder(10.0 * j - 120.0 + 3 * i, 360.0) / 40.0, 2));
                const double zenith[] = {15 * (1 + 0.4 * moist), 30 * (1 + 3 * moist), -40 + 12 * moist};
                RAD.Hovm_Buffer[p * 36 + j] = static_cast<float>(zenith[p] * (p == 2 ? 1 : 2));
            }
        Map2DWin.Azimuth_Diagram_Sample = {1, 1, 1};
        Map2DWin.Hovm_Ready = 1;
        Map2DWin.add_hovmoeller_scan();
    }
    EXPECT_EQ(Map2DWin.Hovm_Refused, "");
    EXPECT_EQ(f.HovmGB.Caption(), "Hovmöller-Diagrams (Elevation: 30.0°)");
    // Each thread draws until the newest scan is in its picture.
    ASSERT_TRUE(linktest::PumpUntil([&] {
        for (std::size_t n = 0; n < 3; ++n)
            if (Map2DWin.Hv_Redraws[n] == before[n] || Map2DWin.Hv_Base_Time[n] != T0 + 300 * 0) return false;
        return true;
    }));
    // A scan whose count differs from its positions is refused with the reason.
    RAD.Hovm_Cell_Index = 35;
    Map2DWin.add_hovmoeller_scan();
    EXPECT_EQ(f.HovmGB.Caption(), "Hovmöller-Diagrams: scan refused (35 samples for 36 positions)");
    EXPECT_EQ(Map2DWin.Hv_History.Stored(), 36);

    plat::Bitmap page(f.HvIRTGB.Left() + f.HvIRTGB.Width() + 4, f.HvIWVGB.Top() + f.HvIWVGB.Height() + 4);
    page.Image().Fill(plat::colors::Silver);
    for (const auto& [box, pb, hidden] : {std::tuple{&f.HvIWVGB, &f.IWVHvPB, &f.IWVHvHidden},
                                          std::tuple{&f.HvLWPGB, &f.LWPHvPB, &f.LWPHvHidden},
                                          std::tuple{&f.HvIRTGB, &f.IRTHvPB, &f.IRTHvHidden}}) {
        const plat::Image32& image = hidden->Picture()->Image();
        page.Canvas().CopyFrom(box->Left() + pb->Left(), box->Top() + pb->Top(), image,
                               {0, 0, image.Width(), image.Height()});
    }
    EXPECT_TRUE(page.SaveToPNG(plat::fs::CurrentDirectory() + "/LiveHovmoeller.png"));
    Map2DWin.Hv_History.Clear();
}

}  // namespace
