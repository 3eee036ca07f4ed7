// The sky-map windows: a stored 2D scan file loads, its cells are drawn in their colour of the
// 45-colour scale and read out under the pointer; obstacle cells are marked, masked, stored and
// loaded only onto the grid they belong to; a grid larger than the cell tables is refused with
// its reason; the sequence steps through the maps.
#include <gtest/gtest.h>

#include <cmath>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/skymaps/SkyMapFiles.h"
#include "viewers/skymaps/TIRT3D.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/skymaps/TLWP3D.h"

namespace {

using namespace skymap_test;

// The pixel of elevation el at azimuth az on the map (azimuth 0 up, 90 left).
std::pair<int, int> Pixel_Of(double el, double az) {
    const double r = (90 - el) * 250 / 90, t = az * M_PI / 180 + M_PI / 2;
    return {static_cast<int>(std::lround(275 + r * std::cos(t))),
            static_cast<int>(std::lround(275 - r * std::sin(t)))};
}

TEST(SkyMapWindowTest, AStoredTwoDimensionalScanIsDrawnReadOutMaskedAndStepped) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-window");
    const std::string path =
        Write(dir, "SCAN.IWV",
              Scan_File(Two_D_Passes(2, [](float el, float az) { return 10 + el / 10 + az / 100; })));
    TIWV3D w;
    EXPECT_EQ(w.Load(path), "");
    EXPECT_EQ(w.Caption(), "Normalized IWV Map  <SCAN.IWV>");
    EXPECT_EQ(w.MapInd.Caption(), " 1 / 2");
    EXPECT_TRUE(w.NextMapBut.Enabled());
    EXPECT_FALSE(w.PrevMapBut.Enabled());
    // Not normalised, colour range 15 .. 25: 15.9 at 50°/90° is class trunc(0.9 x 4.495) = 4.
    w.Norm.SetChecked(false);
    const auto [x, y] = Pixel_Of(50, 90);
    EXPECT_EQ(w.MapHidden.Canvas().Pixel(x, y), Form1->ColorPalette[4]);
    w.Read_Out(x, y);
    EXPECT_EQ(w.DispValue.Caption(), " 15.900");
    // An obstacle cell turns white, reads as missing and leaves the variation.
    w.ObstEnable.SetChecked(true);
    w.Edit_Obstacle(x, y);
    EXPECT_EQ(w.MapHidden.Canvas().Pixel(x, y), plat::colors::White);
    w.Read_Out(x, y);
    EXPECT_EQ(w.DispValue.Caption(), " NAN");
    // "Clear Obstacles" frees the cell on the map at once; a second mark takes it again.
    w.Button7.Click();
    EXPECT_EQ(w.MapHidden.Canvas().Pixel(x, y), Form1->ColorPalette[4]);
    w.Edit_Obstacle(x, y);
    EXPECT_EQ(w.MapHidden.Canvas().Pixel(x, y), plat::colors::White);
    // Stored under the name chosen with the extension OBS; a folder that does not exist says so.
    EXPECT_EQ(w.Store_Obstacles(dir + "SITE.DAT"),
              "Obstacle Pattern File successfully stored to disk!| |File Storage");
    EXPECT_EQ(plat::fs::FileSize(dir + "SITE.OBS"), 10024);
    EXPECT_EQ(w.Store_Obstacles(dir + "missing/SITE.OBS"),
              "Obstacle Pattern File could not be stored to disk!| |File Storage");
    // The sequence shows map 0, then 1, then wraps to 0.
    w.ButDiagStartMA.Click();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        w.Timer1.Fire();
        shown.push_back(w.MapInd.Caption());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{" 1 / 2", " 2 / 2", " 1 / 2"}));
    w.ButDiagStopMA.Click();
    EXPECT_FALSE(w.Timer1.Enabled());
}

TEST(SkyMapWindowTest, PatternsOfAnotherGridAndGridsBeyondTheCellTablesAreRefused) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-refused");
    TIWV3D w;
    ASSERT_EQ(w.Load(Write(dir, "A.IWV", Scan_File(Two_D_Passes(1, [](float, float) { return 20.0f; })))),
              "");
    w.ObstEnable.SetChecked(true);
    w.Edit_Obstacle(Pixel_Of(50, 90).first, Pixel_Of(50, 90).second);
    ASSERT_EQ(w.Store_Obstacles(dir + "A.OBS"),
              "Obstacle Pattern File successfully stored to disk!| |File Storage");
    // 1-degree elevation sweeps over 36 columns: 90 x 36 cells, more than the tables hold.
    std::vector<Point> fine;
    for (int a = 0; a < 36; ++a)
        for (int e = 1; e <= 90; ++e)
            fine.push_back({static_cast<float>(e), 10.0f * static_cast<float>(a), 20});
    fine.push_back({1, 0, 20});
    EXPECT_EQ(w.Load(Write(dir, "FINE.IWV", Scan_File(fine))), "");
    EXPECT_EQ(w.VarPanel.Caption(), "3240 cells, more than 2500");
    EXPECT_EQ(w.Load_Obstacles(dir + "A.OBS"),
              "Obstacle file pattern not compatible|with current grid. Process aborted!|Incompatibility");
    // A file that is not one whole pattern is refused as well.
    testsupport::WriteFileBytes(dir + "HALF.OBS", std::string(5000, '\0'));
    ASSERT_EQ(w.Load(dir + "A.IWV"), "");
    EXPECT_EQ(w.Load_Obstacles(dir + "HALF.OBS"),
              "Obstacle file pattern not compatible|with current grid. Process aborted!|Incompatibility");
    EXPECT_EQ(w.Load_Obstacles(dir + "A.OBS"), "");
}

TEST(SkyMapWindowTest, AnInfraredAzimuthScanIsChartedWithItsRangeAroundTheData) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-irt-window");
    std::vector<Point> scan;
    for (int a = 0; a <= 35; ++a)
        scan.push_back({30, 10.0f * static_cast<float>(a), -40.0f + static_cast<float>(a) / 3.5f});
    scan.push_back({30, 0, -40});
    TIRT3D w;
    w.TypeAz.SetChecked(true);
    EXPECT_EQ(w.Load(Write(dir, "AZ.IRT", Scan_File(scan, true))), "");
    EXPECT_EQ(w.Map.Shown, skymap::Display::Azimuth_Chart);
    EXPECT_LT(w.Scan_Min, -40);
    EXPECT_GT(w.Scan_Max, -30);
    EXPECT_EQ(w.FixedEl.Caption(), "30.0 °");
    // Halfway out from the centre the value halfway through the range.
    w.Read_Out(275, 275 - 125);
    EXPECT_EQ(w.DispValue.Caption(), Sprintf("%5.1f°C", (w.Scan_Min + w.Scan_Max) / 2));
}

// The open dialog asks in the language in force when it opens: the IWV and LWP windows take
// their title from the text table, the infrared window keeps the one a language pass wrote.
TEST(SkyMapWindowTest, TheOpenDialogTitleFollowsTheTextTable) {
    testsupport::EnsureProgramWindows();
    struct Restore {
        ~Restore() { Program_Texts().Fill_Defaults(); }
    } restore;
    Program_Texts().Formats[37].Set("BRT- oder IWV-Datei laden");
    Program_Texts().Formats[35].Set("BRT- oder LWP-Datei laden");
    TIWV3D iwv;
    TLWP3D lwp;
    TIRT3D irt;
    irt.OpenDialog1.Title = "IRT-Datei laden";
    struct Case {
        skymap::Sky_Map_Window& window;
        const char* title;
    } const cases[] = {
        {iwv, "BRT- oder IWV-Datei laden"}, {lwp, "BRT- oder LWP-Datei laden"}, {irt, "IRT-Datei laden"}};
    for (const Case& c : cases) {
        c.window.RetrievalLoaded = 1;
        c.window.OpenDialog1.Answer("");  // cancelled: nothing is loaded
        c.window.Button1.Click();
        EXPECT_EQ(c.window.OpenDialog1.Title, c.title);
    }
}

// A real run's file names ("MEASTEST_250131_071000.IWV") and an obstacle pattern's name read
// whole in their panels; a longer name keeps its start and its extension.
TEST(SkyMapWindowTest, ARealRunsFileNamesReadWholeInTheirPanels) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-names");
    const std::string name = "MEASTEST_250131_071000.IWV";
    TIWV3D w;
    w.Show();
    ASSERT_EQ(w.Load(Write(dir, name, Scan_File(Two_D_Passes(1, [](float, float) { return 20.0f; })))), "");
    EXPECT_EQ(w.WVLFileName.ShownCaption(), name);
    EXPECT_EQ(w.Store_Obstacles(dir + "ROOFTOP_NORTH.OBS"),
              "Obstacle Pattern File successfully stored to disk!| |File Storage");
    EXPECT_EQ(w.ObstacleFileName.ShownCaption(), "ROOFTOP_NORTH.OBS");
    const std::string longer = "MEASTEST_SITE_ON_THE_ROOF_250131_071000.IWV";
    ASSERT_EQ(w.Load(Write(dir, longer, Scan_File(Two_D_Passes(1, [](float, float) { return 20.0f; })))), "");
    const std::string shown = w.WVLFileName.ShownCaption();
    EXPECT_NE(shown, longer);
    EXPECT_EQ(shown.substr(0, 8), "MEASTEST");
    EXPECT_EQ(shown.substr(shown.size() - 4), ".IWV");
    w.Hide();
}

// A file in which the chosen pattern finds no map leaves no map of the file before on screen:
// the grid shows empty and the pointer reads nothing out of it.
TEST(SkyMapWindowTest, AFileWithoutAMapOfThePatternLeavesTheMapEmpty) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-no-map");
    TIWV3D w;
    w.Norm.SetChecked(false);
    ASSERT_EQ(w.Load(Write(dir, "MAP.IWV", Scan_File(Two_D_Passes(1, [](float, float) { return 20.0f; })))),
              "");
    const auto [x, y] = Pixel_Of(50, 90);
    const plat::Color drawn = w.MapHidden.Canvas().Pixel(x, y);
    ASSERT_EQ(drawn, Form1->ColorPalette[22]);
    std::vector<Point> azimuthScan;
    for (int a = 0; a <= 35; ++a) azimuthScan.push_back({30, 10.0f * static_cast<float>(a), 18});
    EXPECT_EQ(w.Load(Write(dir, "AZ.IWV", Scan_File(azimuthScan))),
              "Data not compatible with 2D-scan patterns!|Further loading aborted...|Inconsistent Scan");
    EXPECT_NE(w.MapHidden.Canvas().Pixel(x, y), drawn);
    EXPECT_EQ(w.MapInd.Caption(), "");
    w.DispValue.SetCaption("");
    w.Read_Out(x, y);
    EXPECT_EQ(w.DispValue.Caption(), "");
}

// The read-out names the file on the map: after another file is loaded it shows nothing of the
// one before, and the pointer's next move reads the new map.
TEST(SkyMapWindowTest, AnotherFileLoadedTakesTheReadoutOfTheOneBefore) {
    testsupport::EnsureProgramWindows();
    const std::string dir = testsupport::FreshDir("skymap-readout");
    TIWV3D w;
    w.Norm.SetChecked(false);
    const auto [x, y] = Pixel_Of(50, 90);
    ASSERT_EQ(w.Load(Write(dir, "A.IWV", Scan_File(Two_D_Passes(1, [](float, float) { return 20.0f; })))),
              "");
    w.Read_Out(x, y);
    ASSERT_EQ(w.DispValue.Caption(), " 20.000");
    ASSERT_EQ(w.Load(Write(dir, "B.IWV", Scan_File(Two_D_Passes(1, [](float, float) { return 22.0f; })))),
              "");
    for (const plat::Panel* p : {&w.DispElev, &w.DispAzi, &w.DispValue}) EXPECT_EQ(p->Caption(), "");
    w.Read_Out(x, y);
    EXPECT_EQ(w.DispValue.Caption(), " 22.000");
}

}  // namespace
