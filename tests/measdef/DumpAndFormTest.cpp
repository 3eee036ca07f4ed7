// The readable dump of a definition, and the rules that keep the window's settings consistent.
#include <string>
#include <vector>

#include "measdef/MeasDefFixtures.h"
#include "platform/Files.h"
#include "platform/FindNamed.h"

using mdtest::MeasDefTest;

namespace {

// Checks the text dump of a definition and the rules by which the window corrects or couples its
// settings. The tests set controls as a user would, run the action or handler where one is needed,
// and read the result from the controls, the dump or the last message box. They work on the one
// shared window, so the order of steps within a test matters and settings outlast it.
#define DEG "\xC2\xB0"

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(MeasDefTest, TheDumpListsTheDefinitionAsText) {
    Minimal_Definition();
    m->SKDRainContr.SetChecked(true);  // without sky tipping the rain control reads NO
    m->SmoothTS.SetChecked(true);
    m->SmoothHS.SetChecked(false);
    m->StartTimeImmRB.SetChecked(true);
    m->GeneralScanRB.SetChecked(true);
    m->ScanStartAng.SetText("10.0" DEG);
    m->NoiseSourceEnable.SetChecked(true);
    m->AddScanExecute();
    m->AddScanExecute();
    m->StartScanLB.SetSelected(0, true);
    m->StopScanLB.SetSelected(1, true);
    m->AddFrameExecute();
    m->SaveMDF.Answer(dir + "scan.mdf");
    m->StoreMDFASCFileExecute();
    // The dump keeps the case of the chosen name and changes only the extension, unlike the store
    // action, which puts the whole name in upper case.
    const std::string text = testsupport::ReadFileBytes(dir + "scan.MDF.ASC");
    // A search limited to position 0 tests that the text starts with the file's path.
    EXPECT_EQ(text.rfind(dir + "scan.MDF.ASC\r\n\r\n", 0), 0u);
    EXPECT_TRUE(Has(text,
                    "Skydip:\r\nActivated: NO\r\n\r\nControlled by rain flag: NO\r\n\r\nRelative (Gain) "
                    "Calibrations:\r\nEnabled: NO\r\n\r\nNoise Calibrations:\r\n"));
    EXPECT_TRUE(
        Has(text,
            "Measurement Start Time: Immediately\r\nData Smoothing: Temperature Sensor: YES\r\nHumidity "
            "Sensor: NO\r\n"));
    // With an immediate start there is no trigger date to ignore, so the line is left out.
    EXPECT_FALSE(Has(text, "Ignore Date (Start Trigger)"));
    EXPECT_TRUE(Has(
        text, "Scan #: 1    Elevation Start Angle: 2010.0\xB0\r\n"));  // the noise-source mark, ANSI degree
    EXPECT_TRUE(
        Has(text,
            "Number of Frames: 1\r\nFrame Start Scan(s):\r\nFrame #: 1    Start Scan: 1\r\nFrame Stop "
            "Scan(s):\r\nFrame #: 1    Stop Scan: 2\r\n"));
    EXPECT_TRUE(Has(text, "Termination Mode: LIMITED\r\n"));
    EXPECT_EQ(mdtest::Last_Message(), "MDF.ASC File successfully stored to disk!| |File Storage");
}

// Every control within the general scan group, in whichever of its sub-groups it sits, is usable
// exactly while the general scan is the chosen scan type; the constant angles are chosen last.
TEST_F(MeasDefTest, TheGeneralScansControlsAreUsableOnlyWhileItIsChosen) {
    std::vector<plat::Control*> controls;
    for (plat::Control* c : plat::Descendants(m->GeneralScanGB))
        if (c != &m->GeneralScanGB && !dynamic_cast<plat::GroupBox*>(c)) controls.push_back(c);
    // Guards against an empty or nearly empty list, with which the loop below would pass without
    // testing much.
    ASSERT_GT(controls.size(), 40u);
    for (int mode = 0; mode < 4; ++mode) {
        m->enable_Scan_Controls(mode);
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->Enabled(), mode == 1)
                << "mode " << mode << ", control " << i << " \"" << controls[i]->Caption() << "\"";
    }
    m->enable_Scan_Controls(0);
}

TEST_F(MeasDefTest, TheWindowKeepsItsSettingsConsistent) {
    // Coupled lists and boundary-layer products.
    m->IntTPB.SetItemIndex(7);
    m->IntTPB.OnChange();
    EXPECT_EQ(m->IntBLB.ItemIndex(), 7);
    m->BLBCB.SetEnabled(true);
    m->TPBCB.SetEnabled(true);
    m->TPBCB.SetChecked(true);
    // The coupling works both ways: clearing BLBCB clears TPBCB, and ticking TPBCB ticks BLBCB.
    m->BLBCB.SetChecked(false);
    EXPECT_FALSE(m->TPBCB.Checked());
    m->TPBCB.SetChecked(true);
    EXPECT_TRUE(m->BLBCB.Checked());

    // File backup caps the file interval and the duration; the duration's own limit.
    m->FileBackup.SetChecked(false);
    m->RunNoHost.SetChecked(false);
    m->NewFNCB.SetItemIndex(1);
    m->Duration.SetText("     10000");
    // Ticking the box applies the caps at once: 10000 becomes 3600. Without backup the limit is
    // 20000, applied on leaving the field.
    m->FileBackup.SetChecked(true);
    EXPECT_EQ(m->NewFNCB.ItemIndex(), 0);
    EXPECT_EQ(m->Duration.Text(), "3600");
    m->FileBackup.SetChecked(false);
    m->Duration.SetText("30000");
    m->DurationExit();
    EXPECT_EQ(m->Duration.Text(), "20000");
    m->MeasFn.SetText("site_A_01");
    m->MeasFn.OnExit();
    EXPECT_EQ(m->MeasFn.Text(), "site-A-01");

    // Right ascension and declination in both forms.
    m->AstroRA.SetText("400");
    m->check_RA();
    EXPECT_EQ(m->AstroRA.Text(), "359.99" DEG);
    // An hour is 15 degrees: 359.99 / 15 = 23.99933 h, which leaves 59.96 minutes and so 57.6
    // seconds.
    EXPECT_EQ(m->RAh.Text() + m->RAm.Text() + m->RAs.Text(), "23h59'57.6\"");
    m->AstroRA.SetText("100");
    m->check_RA();
    EXPECT_EQ(m->RAh.Text() + m->RAm.Text() + m->RAs.Text(), "6h40'0.0\"");
    m->AstroDecl.SetText("-45.5");
    m->check_Decl();
    EXPECT_EQ(m->DECd.Text() + m->DECm.Text() + m->DECs.Text(), "-45" DEG "30'0.0\"");
    // The way back from degrees and minutes. The minutes take the sign of the degrees: -(45 + 30 /
    // 60) = -45.5, not -44.5.
    m->check_Decl_Minutes();
    EXPECT_EQ(m->AstroDecl.Text(), "-45.50" DEG);

    // Sky-tipping angles on the elevation step (0.6 degrees).
    RAD.Elevation_Resolution[0] = 0.6f;
    m->MASktLB.SetItems({"  90.0" DEG});
    for (const char* typed : {"31", "30.59", "0", "90.5", "8"}) {
        m->MASktAng.SetText(typed);
        m->AddSKTAngleExecute();
    }
    // Angles are rounded down to a multiple of 0.6 and kept in ascending order: 31 gives 51 steps
    // or 30.6, 30.59 gives 50 steps or 30.0, and 8 gives 13 steps or 7.8. Typing 0 adds nothing,
    // and 90.5 adds no second 90.0.
    EXPECT_EQ(m->MASktLB.Items(),
              (std::vector<std::string>{"   7.8" DEG, "  30.0" DEG, "  30.6" DEG, "  90.0" DEG}));

    // The 2D grid fit of a scan.
    m->Scan3D.SetChecked(true);
    m->ScanDelAng2.SetText("7");
    m->ScanStartAng2.SetText("0");
    m->ScanStopAng2.SetText("100");
    m->ScanStartAng.SetText("45");
    m->ScanStopAng.SetText("90");
    m->ScanDelAng.SetText("2.4");
    // The azimuth step becomes 6.0, and the stop moves to 17 steps, 102.0. In elevation the stop
    // stays at 90.0 and the start moves: 45 / 2.4 = 18.75 becomes 19 steps, and 90 - 19 * 2.4 =
    // 44.4.
    m->Fit_2D_Geometry(true);
    EXPECT_EQ(m->ScanDelAng2.Text(), "     6.0" DEG);
    EXPECT_EQ(m->ScanStopAng2.Text(), "   102.0" DEG);
    EXPECT_EQ(m->ScanStartAng.Text(), "    44.4" DEG);
    EXPECT_EQ(m->ScanStopAng.Text(), "    90.0" DEG);
    EXPECT_EQ(
        mdtest::Last_Message(),
        "Adjusted the scanning limits and angular|increments for 2D-scanning geometry!|Parameter Change");
}

}  // namespace
