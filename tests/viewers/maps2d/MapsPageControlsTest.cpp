// The controls of the "2D-Maps" page: the limit edits put their limits in order and show them in
// the product's format, the switches redraw, the obstacle pattern is taken only whole and of the
// scan's grid, the range buttons and obstacle azimuth ranges, the read-out beside the pointer and
// its clearing, and the cuts of the Hovmoeller diagrams into the cut window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "platform/Pointer.h"
#include "shell/TForm1.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/hovmoeller/THvDiag.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/maps2d/MapControls.h"
#include "viewers/maps2d/PolarMap.h"

namespace {

constexpr std::int32_t T0 = 820000000;

TEST(MapControlRulesTest, LimitsAreOrderedAndShownInTheProductsFormat) {
    struct Case {
        int n;
        bool upper;
        double lo, hi;
        const char* text;
    } cases[] = {
        {1, false, 20, 10, "   9.000"},    // the minimum of IWV one below the maximum
        {1, true, 20, 10, "  21.000"},     // the maximum one above the minimum
        {3, false, -20, -20, " -22.0°C"},  // IRT keeps 2 degrees apart
        {3, false, 5, 0, "  -2.0°C"},     {2, true, 0, 1000, " 1000.0"},  // in order: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double v = c.upper ? maps::Ordered_Max(c.n, c.lo, c.hi) : maps::Ordered_Min(c.n, c.lo, c.hi);
        EXPECT_EQ(maps::Limit_Text(c.n, v), c.text);
    }
    // Obstacle azimuth ranges: whole degrees within 0 .. 359, the lower end below the upper.
    EXPECT_EQ(maps::Obstacle_Range_Min(200, 100), 99);
    EXPECT_EQ(maps::Obstacle_Range_Min(400, 500), 359);
    EXPECT_EQ(maps::Obstacle_Range_Max(0, 400), 359);
    EXPECT_EQ(maps::Obstacle_Range_Max(350, 10), 351);
}

// A history of scans at 30° elevation, 36 positions from 0° every 10°, value 10 + position.
hovm::Scan_View Three_Scans(bool lwpMissingInTheMiddle) {
    hovm::History h;
    const float grid[3] = {0, 350, 10};
    for (int i = 0; i < 3; ++i) {
        std::vector<float> values(36);
        for (int j = 0; j < 36; ++j) values[static_cast<std::size_t>(j)] = 10.0f + static_cast<float>(j);
        const bool carried = !(lwpMissingInTheMiddle && i == 1);
        h.Append(T0 + 600 * i + (i == 2 ? 1 : 0), 30, grid, {0, carried ? 1 : 0, 0}, values.data(),
                 carried ? 36 : 0);
    }
    return h.Take(1, hovm::Range_Seconds(3));
}

TEST(HovmoellerPointerTest, ThePointerFindsTheNearestScanAndPositionAndReadsOutItsValue) {
    const hovm::Scan_View v = Three_Scans(true);
    const int W = 395, H = 420;  // xs = 1 px per degree, ys = 400 px per 3 h
    const std::int32_t R = hovm::Range_Seconds(3);
    auto y_of = [&](std::int32_t dt) { return (H - 20) - static_cast<int>(std::ceil(dt * 400.0 / R)); };
    // Outside the plot area nothing counts.
    EXPECT_FALSE(hovm::Place_Pointer(v, W, H, R, 25, 200).Valid);
    EXPECT_FALSE(hovm::Place_Pointer(v, W, H, R, 100, H - 20).Valid);
    // 45° lies nearer 40° (position 4) at scan 0 (27 s after its time).
    hovm::Pointer_Place p = hovm::Place_Pointer(v, W, H, R, 25 + 45, y_of(27));
    ASSERT_TRUE(p.Valid);
    EXPECT_EQ(p.Scan, 0u);
    EXPECT_EQ(hovm::Readout(2, v, p, false), "  14.0 g/m2");
    EXPECT_EQ(hovm::Readout(2, v, p, true), "   7.0 g/m2");  // sin 30°
    // Over the scan that did not carry the product: NAN, not the missing marker.
    p = hovm::Place_Pointer(v, W, H, R, 100, y_of(600));
    EXPECT_EQ(p.Scan, 1u);
    EXPECT_EQ(hovm::Readout(2, v, p, false), "NAN");
    // Above the newest strip (its top half way to a next scan): NAN.
    p = hovm::Place_Pointer(v, W, H, R, 100, y_of(1601));
    EXPECT_TRUE(p.Above);
    EXPECT_EQ(hovm::Readout(2, v, p, false), "NAN");
    // Beyond the last azimuth widened by half a step (355°): NAN.
    p = hovm::Place_Pointer(v, W, H, R, 25 + 358, y_of(27));
    EXPECT_EQ(hovm::Readout(2, v, p, false), "NAN");
    // Exactly between two scan times the later one is taken.
    const hovm::Scan_View even = [] {
        hovm::History h;
        const float grid[3] = {0, 350, 10};
        std::vector<float> values(36, 1.0f);
        for (int i = 0; i < 2; ++i) h.Append(T0 + 540 * i, 30, grid, {1, 0, 0}, values.data(), 36);
        return h.Take(0, hovm::Range_Seconds(3));
    }();
    // 270 s is y 390: trunc(10 / (400 / 10800)) = 270.
    EXPECT_EQ(hovm::Place_Pointer(even, W, H, R, 100, 390).Time, T0 + 270);
    EXPECT_EQ(hovm::Place_Pointer(even, W, H, R, 100, 390).Scan, 1u);
}

TEST(HovmoellerPointerTest, CutsLeaveOutMissingValuesAndKeepEverySecond) {
    const hovm::Scan_View v = Three_Scans(true);
    const hovm::Cut series = hovm::Time_Series_Cut(v, 44, false);
    // The scan without the product is left out; the times stay exact to the second.
    ASSERT_EQ(series.X.size(), 2u);
    EXPECT_EQ(series.X[0], static_cast<double>(T0));
    EXPECT_EQ(series.X[1], static_cast<double>(T0 + 1201));
    EXPECT_EQ(series.Y[1], 14.0);
    EXPECT_NE(static_cast<double>(static_cast<float>(T0 + 1201)), series.X[1]);  // float32 would move it
    const hovm::Cut scan = hovm::Azimuth_Scan_Cut(v, 2, true);
    ASSERT_EQ(scan.X.size(), 36u);
    EXPECT_EQ(scan.X[35], 350.0);
    EXPECT_NEAR(scan.Y[35], 45.0 * std::sin(0.0174533 * 30), 1e-5);
    EXPECT_TRUE(hovm::Azimuth_Scan_Cut(v, 1, false).X.empty());
    // A scan that covers only 200 .. 350° (a file starting in mid-scan) is in the series at 250°
    // but gives no point at 44°, where its nearest end would stand in for a value it never had.
    const hovm::Scan_View partial = [] {
        hovm::History h;
        const float full[3] = {0, 350, 10}, half[3] = {200, 350, 10};
        std::vector<float> values(36, 1.0f);
        h.Append(T0, 30, half, {1, 0, 0}, values.data(), 16);
        h.Append(T0 + 600, 30, full, {1, 0, 0}, values.data(), 36);
        h.Append(T0 + 1200, 30, full, {1, 0, 0}, values.data(), 36);
        return h.Take(0, hovm::Range_Seconds(3));
    }();
    EXPECT_EQ(hovm::Time_Series_Cut(partial, 44, false).X, (std::vector<double>{T0 + 600.0, T0 + 1200.0}));
    EXPECT_EQ(hovm::Time_Series_Cut(partial, 250, false).X.size(), 3u);
}

class MapsPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Form1->MainRegister.SetActivePage(&Form1->TabSheet6);
        Form1->Layout_Panels(1280, 800);
        Reset();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Map2DWin.Scan_Ready = 0;
        Map2DWin.Map_Has_Sample = {0, 0, 0};
        Map2DWin.Scan_Positions.clear();
        Map2DWin.Obst_Enabled = false;
        Map2DWin.Obst_Cells.fill(0);
        Map2DWin.Obst_Grid = {};
        Map2DWin.Scale = {{{15, 25}, {0, 1000}, {-95, 0}}};
        Map2DWin.Scan_Grid = maps::Sky_Grid{}.Values();
        Map2DWin.Hv_History.Clear();
        Map2DWin.Hv_Pick = {};
        for (int n = 1; n <= 3; ++n) Form1->MapsPage.Map(n).Auto.SetChecked(true);
        Form1->MapsPage.ObstEnable.SetChecked(false);
        Form1->MapsPage.HvRange3h.Click();
        if (HvDiag) HvDiag->Hide();
    }
    // A 2D scan of the default grid with IWV 20 / sin(el) everywhere.
    static void IWV_Scan() {
        const maps::Sky_Grid g;
        const std::array<float, 6> six = g.Values();
        std::copy(six.begin(), six.end(), RAD.Map_Grid);
        RAD.Map_Cell_Index = 325;
        const std::vector<maps::Sky_Direction> p = maps::Scan_Sequence(g);
        for (std::size_t k = 0; k < p.size(); ++k)
            RAD.Map_Buffer[k] = 20.0f / static_cast<float>(std::sin(0.0174533 * p[k].Elevation));
        Map2DWin.Map_Has_Sample = {1, 0, 0};
        Map2DWin.Scan_Ready = 1;
        Map2DWin.new_scan();
    }
    static void Hovmoeller_Scans(int count) {
        for (int i = 0; i < count; ++i) {
            const float grid[4] = {30, 0, 350, 10};
            std::copy(grid, grid + 4, RAD.Hovm_Grid);
            RAD.Hovm_Scan_Time = T0 + 600 * i;
            RAD.Hovm_Cell_Index = 36;
            for (int j = 0; j < 36; ++j) RAD.Hovm_Buffer[j] = 10.0f + static_cast<float>(j);
            Map2DWin.Azimuth_Diagram_Sample = {1, 0, 0};
            Map2DWin.Hovm_Ready = 1;
            Map2DWin.add_hovmoeller_scan();
        }
    }
    static std::string Pattern_File(const std::string& name, maps::Sky_Grid g, std::size_t cut = 0) {
        maps::Obstacle_Pattern p;
        p.Grid = g.Values();
        p.Cells[9 * 10 + 4] = 1;  // 90°, 45°
        std::vector<std::uint8_t> bytes = maps::Encode_Obstacle_Pattern(p);
        bytes.resize(bytes.size() - cut);
        const std::string path = testsupport::FreshDir("obstacles-" + name) + name + ".OBS";
        testsupport::WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
        return path;
    }
};

TEST_F(MapsPageTest, TheMapsLimitEditsAndSwitchesActOnceAScanIsThere) {
    Sky_Map_Controls& c = Form1->MapsPage.IWV2D;
    // Before the first scan a typed limit stays as typed and changes nothing.
    c.Auto.SetChecked(false);
    c.Min.SetText("30");
    c.Min.OnExit();
    EXPECT_EQ(c.Min.Text(), "30");
    EXPECT_EQ(Map2DWin.Scale[0].Lo, 15);
    IWV_Scan();
    // "Auto" off: the edits hold, a minimum above the maximum becomes one below it.
    c.Max.SetText(" 25.000");
    c.Min.SetText("30");
    c.Min.OnExit();
    EXPECT_EQ(c.Min.Text(), "  24.000");
    EXPECT_EQ(Map2DWin.Scale[0].Lo, 24);
    // "Auto" on draws at once with the data's limits, and the edits show them.
    c.Auto.SetChecked(true);
    EXPECT_EQ(c.Min.Text(), "  20.000");
    EXPECT_EQ(c.Max.Text(), "  20.100");
    EXPECT_EQ(c.Var.Caption(), " 0.0 (  0.0%)");
    // "Normalize" off: the map is drawn again with the slant values.
    c.Norm.SetChecked(false);
    EXPECT_EQ(c.Max.Text(), " 127.949");  // 20 / sin 9°, + 0.1
    c.Norm.SetChecked(true);
}

TEST_F(MapsPageTest, AnObstaclePatternIsTakenOnlyWholeAndOfTheScansGrid) {
    IWV_Scan();
    // Within 0.1° on each angle and with the same rows and columns, or not.
    maps::Sky_Grid near;
    near.ElMin = 9.05f;
    maps::Sky_Grid other;
    other.ElMin = 9.1f;
    // A pattern of another grid, and a file cut short, are refused; grid and cells stay as they
    // were (a later scan of the refused grid must not take the old cells for it).
    for (const std::string& path : {Pattern_File("other", other), Pattern_File("short", {}, 4)}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Map2DWin.apply_obstacle_file(path),
                  "Obstacle pattern not compatible with current grid.|No obstacle cells displayed.|Pattern "
                  "Mismatch");
        EXPECT_EQ(Map2DWin.Obst_Grid, (std::array<float, 6>{}));
        EXPECT_EQ(Map2DWin.Obst_Cells[94], 0);
        EXPECT_EQ(Form1->MapsPage.ObstMatch.GetColor(), plat::colors::Red);
    }
    EXPECT_TRUE(Form1->MapsPage.ObstEnable.Enabled());
    // The near one is taken, and masks the maps once the mask is on.
    EXPECT_EQ(Map2DWin.apply_obstacle_file(Pattern_File("near", near)), "");
    EXPECT_EQ(Map2DWin.Obst_Cells[94], 1);
    EXPECT_EQ(Form1->MapsPage.ObstMatch.GetColor(), plat::colors::Green);
    Map2D::Cursor_Text t;
    const maps::Polar_Geometry g{Map2DWin.CentreX, Map2DWin.CentreY, Map2DWin.Radius};
    const plat::Point p = g.At(g.Radius_Of(45), 90);
    ASSERT_TRUE(Map2DWin.cursor_value_2D(1, p.X, p.Y, t));
    EXPECT_EQ(t.Value, " 20.000 kg/m2");
    Form1->MapsPage.ObstEnable.SetChecked(true);
    ASSERT_TRUE(Map2DWin.cursor_value_2D(1, p.X, p.Y, t));
    EXPECT_EQ(t.Value, "NAN");
}

TEST_F(MapsPageTest, RangeButtonsAndObstacleRangesSetWhatTheDiagramsDraw) {
    Maps_Page_Controls& c = Form1->MapsPage;
    EXPECT_FALSE(c.HvRange3h.Enabled());
    c.HvRange6h.Click();
    EXPECT_EQ(Map2DWin.Hv_Range, 6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Range_Button(i).Enabled(), i != 1) << i;
    c.ObstRange2.Max.SetText("100");
    c.ObstRange2.Max.OnExit();
    c.ObstRange2.Min.SetText("200");
    c.ObstRange2.Min.OnExit();
    EXPECT_EQ(c.ObstRange2.Min.Text(), "99");
    EXPECT_EQ(Map2DWin.Obst_Range_Min[1], 99);
    EXPECT_EQ(Map2DWin.Obst_Range_Max[1], 100);
    c.ObstRange2.On.OnClick();
    EXPECT_EQ(Map2DWin.ObstRangeOn[1], 1);
    EXPECT_EQ(c.ObstRange2.On.GetColor(), plat::colors::Green);
    c.ObstRange2.On.OnClick();
    EXPECT_EQ(c.ObstRange2.On.GetColor(), plat::colors::Gray);
    // The configuration file keeps the main window's copies; read back, the page follows them.
    EXPECT_EQ(Form1->ObstRang2Min_Hv.Text(), "99");
    EXPECT_EQ(Form1->ObstRang2Max_Hv.Text(), "100");
    Form1->ObstRang3Min_Hv.SetText("10");
    Form1->ObstRang3Max_Hv.SetText("40");
    Map2DWin.ObstRangeOn[2] = 1;
    Map2DWin.restore_obstacle_ranges();
    EXPECT_EQ(c.ObstRange3.Min.Text(), "10");
    EXPECT_EQ(Map2DWin.Obst_Range_Max[2], 40);
    EXPECT_EQ(c.ObstRange3.On.GetColor(), plat::colors::Green);
    c.ObstRange3.On.OnClick();
    for (plat::Edit* e : {&Form1->ObstRang3Min_Hv, &Form1->ObstRang3Max_Hv}) e->SetText("0");
    Map2DWin.restore_obstacle_ranges();
}

TEST_F(MapsPageTest, TheReadOutBesideThePointerIsTakenDownOnceThePointerLeaves) {
    IWV_Scan();
    const int before = Form1->CursorCount;
    const maps::Polar_Geometry g{Map2DWin.CentreX, Map2DWin.CentreY, Map2DWin.Radius};
    const plat::Point p = g.At(g.Radius_Of(45), 90);
    Form1->IWV2DPB.OnMouseMove(plat::ShiftState{}, p.X, p.Y);
    EXPECT_TRUE(Form1->MapsCursor.Visible());
    EXPECT_EQ(Form1->MapsCursor.Caption(), " 20.000 kg/m2");
    Map2D::Cursor_Text t;
    ASSERT_TRUE(Map2DWin.cursor_value_2D(1, p.X, p.Y, t));
    EXPECT_EQ(Form1->MapsPage.IWV2D.El.Caption(), t.Elevation);
    EXPECT_EQ(Form1->MapsPage.IWV2D.Az.Caption(), t.Azimuth);
    EXPECT_EQ(Form1->CursorCount, before + 1);
    EXPECT_TRUE(Form1->ClearCursor.Enabled());
    // The pointer far from every chart: the next tick hides the read-out and counts it down.
    plat::SetPointerPos({-5000, -5000});
    Form1->ClearCursorTimer();
    EXPECT_FALSE(Form1->MapsCursor.Visible());
    EXPECT_EQ(Form1->CursorCount, before);
}

TEST_F(MapsPageTest, APressInAPickModeOpensTheCutAndADoubleClickEndsTheMode) {
    Hovmoeller_Scans(3);
    plat::PaintBox& pb = Form1->IWVHvPB;
    const int x = 25 + static_cast<int>(45 * (pb.Width() - 35) / 360.0), y = pb.Height() - 30;
    // Without a pick mode a press opens nothing.
    EXPECT_FALSE(Map2DWin.show_cut(1, x, y));
    Form1->MapsPage.IWVHv.TimeSeries.Click();
    EXPECT_EQ(pb.Cursor(), static_cast<int>(plat::Cursor::SizeNS));
    ASSERT_TRUE(Map2DWin.show_cut(1, x, y));
    EXPECT_EQ(HvDiag->Caption(), "IWV Time Series");
    EXPECT_EQ(HvDiag->CutValLB.Caption(), "Azimuth:");
    EXPECT_EQ(HvDiag->CutVal.Caption(), "  40.0°");
    // Values 7, 7, 7 normalised (14 x sin 30°): the axis spans 2 either side.
    EXPECT_NEAR(HvDiag->Shown_Values().Lo, 5.0, 1e-4);
    EXPECT_NEAR(HvDiag->Shown_Values().Hi, 9.0, 1e-4);
    Form1->MapsPage.IWVHv.AzScan.Click();
    ASSERT_TRUE(Map2DWin.show_cut(1, x, y));
    EXPECT_EQ(HvDiag->Caption(), "IWV Azimuth Scan");
    EXPECT_EQ(HvDiag->CutValLB.Caption(), "T/D:");
    pb.OnDblClick();
    EXPECT_EQ(pb.Cursor(), static_cast<int>(plat::Cursor::Cross));
    EXPECT_FALSE(Map2DWin.show_cut(1, x, y));
}

TEST_F(MapsPageTest, ThePageShowsEveryControlWholeAt1280x800And1920x1080) {
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        Form1->Layout_Panels(w, h);
        for (int n = 1; n <= 3; ++n) {
            const Sky_Map_Controls& c = Form1->MapsPage.Map(n);
            const plat::Control& box = *c.Min.Parent();
            for (const plat::Control* k :
                 std::vector<const plat::Control*>{&c.MinLB, &c.MaxLB, &c.Min, &c.Max, &c.Auto, &c.Norm,
                                                   &c.Redraw, &c.El, &c.Az, &c.Var, &c.VarLB})
                layout::Expect_Within(*k, box.Width(), box.Height());
            for (const plat::Label* l : {&c.MinLB, &c.MaxLB, &c.VarLB, &c.ElLB, &c.AzLB})
                layout::Expect_Whole_Text(*l);
            // A diagram's colour limits stand in its colour-scale group, the group and the cut
            // buttons in the diagram's box.
            const Hovmoeller_Controls& d = Form1->MapsPage.Diagram(n);
            const plat::Control& dbox = *d.ColourGB.Parent();
            for (const plat::Control* k :
                 std::vector<const plat::Control*>{&d.MinLB, &d.Min, &d.MaxLB, &d.Max, &d.Auto, &d.Norm})
                layout::Expect_Within(*k, d.ColourGB.Width(), d.ColourGB.Height());
            for (const plat::Control* k :
                 std::vector<const plat::Control*>{&d.ColourGB, &d.TimeSeries, &d.AzScan})
                layout::Expect_Within(*k, dbox.Width(), dbox.Height());
            layout::Expect_Apart({&d.ColourGB, &d.TimeSeries, &d.AzScan});
        }
        // The widest variation of an LWP map short of a thousand g/m^2 reads whole.
        const plat::Panel& var = Form1->MapsPage.Map(2).Var;
        plat::Label probe(var.Parent(), "");
        probe.Hide();
        probe.SetFont(var.GetFont());
        probe.SetCaption("999.9 (200.0%)");
        EXPECT_LE(probe.Width(), var.Width() - 4);
        const Maps_Page_Controls& c = Form1->MapsPage;
        layout::Expect_Within(c.ObstGB, Form1->Scan2DGB.Width(), Form1->Scan2DGB.Height());
        layout::Expect_Within(c.ObstRangeGB, Form1->HovmGB.Width(), Form1->HovmGB.Height());
        layout::Expect_Within(c.DateHv, Form1->HovmGB.Width(), Form1->HovmGB.Height());
        for (const plat::Label* l : {&c.ObstMatchLB, &c.Time2DLB, &c.BaseTDLB}) layout::Expect_Whole_Text(*l);
    }
    Form1->Layout_Panels(1280, 800);
}

}  // namespace
