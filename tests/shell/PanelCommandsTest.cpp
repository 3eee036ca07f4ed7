// Commands of the main window's monitor panels, clicked on the real main window: the master/slave
// status switch, the navigation file shown from the tracking page (every line whole, however
// long, and only files of the tracking folder), and the hour buttons of the 24-hour strips showing
// which span is in force, and the housekeeping page's colour legend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/PanelCommands.h"
#include "platform/Files.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/MainWindowTestSupport.h"
#include "viewers/sensors/THKDColor.h"

namespace {

using mainwindow::Program_File;

class PanelCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
};

// The button names the radiometer the next click shows; what it shows follows the group in view,
// whatever words the button carries in the language.
TEST_F(PanelCommandsTest, TheMasterSlaveSwitchShowsOneStatusGroup) {
    TForm1& f = *Form1;
    f.MSBut.SetCaption("Slave");
    f.MSBut.Click();
    EXPECT_EQ(f.MSBut.Caption(), "Master");
    EXPECT_FALSE(f.MRadiometerStatus.Visible());
    EXPECT_TRUE(f.SRadiometerStatus.Visible());
    f.MSBut.Click();
    EXPECT_EQ(f.MSBut.Caption(), "Slave");
    EXPECT_TRUE(f.MRadiometerStatus.Visible());
    EXPECT_FALSE(f.SRadiometerStatus.Visible());
    f.MSBut.SetCaption("\xE4\xBB\x8E");  // "slave" in Chinese
    f.MSBut.Click();
    EXPECT_EQ(f.MSBut.Caption(), "Master");
    EXPECT_TRUE(f.SRadiometerStatus.Visible());
    f.MSBut.Click();
    EXPECT_EQ(f.MSBut.Caption(), "Slave");
    EXPECT_TRUE(f.MRadiometerStatus.Visible());
}

// CR LF, LF CR, CR and LF each end one line, blank lines are left out, and a line of 2,000
// characters (four times any line buffer) comes out whole, not cut into the next one. A name that
// leaves the tracking folder, or a missing file, opens nothing.
TEST_F(PanelCommandsTest, TheNavigationFileIsShownLineByLine) {
    TForm1& f = *Form1;
    ASSERT_TRUE(plat::fs::ForceDirectories(Program_File("Tracking")));
    const std::string longLine(2000, 'x');
    testsupport::WriteFileBytes(Program_File("Tracking/BRDC0010.26N"),
                                "first\r\n\r\nsecond\n\rthird\rfourth\n\n" + longLine + "\r\nlast");
    MatrixFile->Hide();
    f.NavigationFile.SetCaption("BRDC0010.26N");
    f.NavigationFile.OnDblClick();
    EXPECT_TRUE(MatrixFile->Visible());
    EXPECT_EQ(MatrixFile->Caption(), "BRDC0010.26N");
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines(),
              (std::vector<std::string>{"first", "second", "third", "fourth", longLine, "last"}));

    for (const char* name : {"MISSING.26N", "../VT9K.CFG", "..", " "}) {
        MatrixFile->Hide();
        MatrixFile->MatrixEditor.Clear();
        f.NavigationFile.SetCaption(name);
        f.NavigationFile.OnDblClick();
        EXPECT_FALSE(MatrixFile->Visible()) << name;
        EXPECT_TRUE(MatrixFile->MatrixEditor.Lines().empty()) << name;
    }
}

// The hour button of the span in force is the bold one.
TEST_F(PanelCommandsTest, TheHourButtonInForceStandsOut) {
    TForm1& f = *Form1;
    const std::pair<plat::Button*, int> rows[][4] = {
        {{&f.IWV24, 24}, {&f.IWV12, 12}, {&f.IWV6, 6}, {&f.IWV3, 3}},
        {{&f.LWP24, 24}, {&f.LWP12, 12}, {&f.LWP6, 6}, {&f.LWP3, 3}},
        {{&f.SENS24, 24}, {&f.SENS12, 12}, {&f.SENS6, 6}, {&f.SENS3, 3}},
    };
    for (const auto& row : rows)
        for (const auto& [clicked, hours] : row) {
            clicked->Click();
            for (const auto& [button, h] : row) EXPECT_EQ(button->GetFont().Bold(), h == hours) << h;
        }
    f.IWV24.Click();
    f.LWP24.Click();
    f.SENS24.Click();
}

// The housekeeping page's "Color Legend" opens the legend window with every colour's meaning:
// the four quality colours and the thirteen status groups, each entry a coloured swatch with its
// label beside it; "Close" hides it again.
TEST_F(PanelCommandsTest, TheColourLegendShowsEveryEntry) {
    ASSERT_NE(panel_commands::Panel_Controls(), nullptr);
    ASSERT_NE(HKDColor, nullptr);
    HKDColor->Hide();
    panel_commands::Panel_Controls()->ColLegBut.Click();
    ASSERT_TRUE(HKDColor->Visible());
    EXPECT_EQ(HKDColor->Caption(), "HKD Color Legend");
    EXPECT_EQ(HKDColor->ClientWidth(), 685);
    EXPECT_EQ(HKDColor->ClientHeight(), 514);
    ASSERT_EQ(HKDColor->Groups.size(), 13u);
    EXPECT_EQ(HKDColor->Groups.front()->Caption(), "Channel Performance");
    EXPECT_EQ(HKDColor->Groups.back()->Caption(), "Ambient Temperature Target Sensor Stability");
    ASSERT_EQ(HKDColor->Labels.size(), 32u);
    ASSERT_EQ(HKDColor->Swatches.size(), HKDColor->Labels.size());
    const struct {
        std::size_t entry;
        plat::Color colour;
        const char* label;
    } entries[] = {
        {0, plat::colors::Gray, "= not evaluated"},
        {3, plat::colors::Red, "= low data quality"},
        {4, plat::colors::Green, "= channel ok"},
        {7, plat::colors::Aqua, "= raining"},
        {24, plat::colors::Yellow, "= not enough data available"},
    };
    for (const auto& e : entries) {
        EXPECT_EQ(HKDColor->Labels[e.entry]->Caption(), e.label);
        EXPECT_EQ(HKDColor->Swatches[e.entry]->GetColor(), e.colour) << e.label;
    }
    // Each swatch stands left of its label, inside the same box.
    for (std::size_t i = 0; i < HKDColor->Labels.size(); ++i) {
        const plat::Panel& swatch = *HKDColor->Swatches[i];
        const plat::Label& label = *HKDColor->Labels[i];
        EXPECT_EQ(swatch.Parent(), label.Parent()) << label.Caption();
        EXPECT_EQ(swatch.Width(), 41);
        EXPECT_EQ(swatch.Height(), 9);
        EXPECT_LE(swatch.Left() + swatch.Width(), label.Left()) << label.Caption();
    }
    HKDColor->Button1.Click();
    EXPECT_FALSE(HKDColor->Visible());
}

}  // namespace
