// The "Radiosonde File Format" window: a radiosonde text read through the asking viewer's
// "&Import RS Data" fills that viewer's profile (kelvin from the text's degrees Celsius, relative
// and absolute humidity), switches its overlay on and tells the single-profile windows; a text
// that cannot be taken is reported and leaves everything as it was; and an imported level j is
// the data line j the matched copy writes back into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "filemgmt/radiosonde/TRS.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/profiles/ProfileRecords.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"

namespace {

// Pressure, height, temperature (degrees Celsius), relative humidity under two header lines, with
// blank lines, decimal commas and mixed line ends.
const std::string Sonde_Text =
    "Ascent 2013-07-05 12:00\r\n"
    "P[hPa] H[m] T[C] RH[%]\r\n"
    "\r\n"
    "1013.0  120   15.5  80\r\n"
    "1000,0  230   14,0  75\n"
    "\n"
    "850.0   1500  5.0   60\r"
    "500.0   5600  -20.5  30\r\n";
const std::vector<float> Heights = {120, 230, 1500, 5600};
const std::vector<float> Celsius = {15.5f, 14.0f, 5.0f, -20.5f};
const std::vector<float> Humidity = {80, 75, 60, 30};

std::string Last_Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

class RadiosondeImport : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ASSERT_TRUE(RS && TempProf && TempProfB && HPCDisp && TPCSingle1 && HPCSingle1 && OKMess);
        dir = testsupport::FreshDir("sondes");
        // A state from an earlier import that a refused file must leave alone.
        RS->TPCProfile->Height[0] = 77.0f;
        RS->TPBProfile->Height[0] = 88.0f;
        RS->HPCProfile->Height[0] = 99.0f;
        RS->FileName = "EARLIER.TXT";
        RS->AltColumn = 1, RS->TempColumn = 2, RS->HumColumn = 3;
        for (Time_Height_Viewer* v :
             {static_cast<Time_Height_Viewer*>(TempProf), static_cast<Time_Height_Viewer*>(TempProfB)}) {
            v->RSLevelCount = 7;
            v->RSShown = 0;
        }
        TempProf->DispRadDataBut.SetEnabled(false);
        HPCDisp->RSLevelCount = 7;
        HPCDisp->ShowRSData = 0;
        HPCDisp->DispRadDataBut.SetEnabled(false);
        TPCSingle1->RS_Loaded = HPCSingle1->RS_Loaded = 0;
        OKMess->PMess("none|none|none");
        OKMess->Hide();
    }
    void TearDown() override {
        RS->Hide();
        OKMess->Hide();
        Form1->RSDir = Form1->DataDir + "RS/";
    }

    // The window as the viewer's button opens it, with column numbers typed in.
    void Open_From(plat::Button& importButton, const std::string& alt, const std::string& temp,
                   const std::string& hum) {
        importButton.Click();
        ASSERT_TRUE(RS->Visible());
        RS->AltEdit.SetText(alt);
        RS->TempEdit.SetText(temp);
        RS->HumEdit.SetText(hum);
        // Heights in m above a radiometer at sea level, degrees Celsius, %, no header lines.
        Plain_Layout();
    }
    static void Plain_Layout() {
        RS->AltUnit.SetItemIndex(RS_Metres);
        RS->TempUnit.SetItemIndex(RS_Celsius);
        RS->HumUnit.SetItemIndex(RS_Percent);
        RS->Ignore.SetText("0");
        RS->Reverse.SetChecked(false);
        RS->StationAlt.SetText("0");
        RS->RadiometerAlt.SetText("0");
    }
    // "&Load Radiosonde File" with the file chosen in its dialog.
    void Load(const std::string& path) {
        RS->OpenRSFile.Answer(path);
        RS->LoadRS.Click();
    }
    void Expect_Untouched() {
        EXPECT_EQ(RS->TPCProfile->Height[0], 77.0f);
        EXPECT_EQ(RS->TPBProfile->Height[0], 88.0f);
        EXPECT_EQ(RS->HPCProfile->Height[0], 99.0f);
        EXPECT_EQ(RS->FileName, "EARLIER.TXT");
        EXPECT_EQ(RS->AltColumn * 100 + RS->TempColumn * 10 + RS->HumColumn, 123);
        EXPECT_EQ(TempProf->RSLevelCount, 7);
        EXPECT_EQ(TempProf->RSShown, 0);
        EXPECT_FALSE(TempProf->DispRadDataBut.Enabled());
        EXPECT_EQ(TPCSingle1->RS_Loaded, 0);
        EXPECT_EQ(HPCSingle1->RS_Loaded, 0);
    }
    std::string dir;
};

TEST_F(RadiosondeImport, TroposphericViewerGetsKelvinHumiditiesAndItsOverlaySwitchedOn) {
    const std::string path = dir + "SONDE.TXT";
    testsupport::WriteFileBytes(path, Sonde_Text);
    Open_From(TempProf->ImportRSBut, "2", "3", "4");
    Load(path);

    EXPECT_FALSE(OKMess->Visible()) << Last_Message();
    const RS_Profile& p = *RS->TPCProfile;
    for (std::size_t i = 0; i < Heights.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(p.Height[i], Heights[i]);
        EXPECT_NEAR(p.Temperature[i], Celsius[i] + 273.15f, 1e-4);
        EXPECT_FLOAT_EQ(p.RelativeHumidity[i], Humidity[i]);
        EXPECT_FLOAT_EQ(p.AbsHumidity[i],
                        TTempProf::calc_Absolute_Humidity(p.Temperature[i], Humidity[i]) * 1000);
    }
    // 15.5 degrees Celsius at 80 % is about 10.5 g/m^3.
    EXPECT_NEAR(p.AbsHumidity[0], 10.5f, 0.2f);
    EXPECT_EQ(TempProf->RSLevelCount, 4);
    EXPECT_EQ(TempProf->RSShown, 1);
    EXPECT_TRUE(TempProf->DispRadDataBut.Enabled());
    EXPECT_EQ(TempProf->DispRadDataBut.Caption(), "Hide RS Data");
    EXPECT_EQ(TPCSingle1->RS_Loaded, 1);
    EXPECT_EQ(HPCSingle1->RS_Loaded, 1);
    EXPECT_EQ(RS->FileName, path);
    EXPECT_EQ(RS->AltColumn * 100 + RS->TempColumn * 10 + RS->HumColumn, 234);
    // The viewer names the file; the window has closed, and the next import starts in its folder.
    EXPECT_EQ(TempProf->Panel3.Caption(), "SONDE.TXT");
    EXPECT_FALSE(RS->Visible());
    EXPECT_EQ(Form1->RSDir, dir);
    // The other viewers' sets and counts stay as they were.
    EXPECT_EQ(RS->TPBProfile->Height[0], 88.0f);
    EXPECT_EQ(TempProfB->RSLevelCount, 7);
    EXPECT_EQ(HPCDisp->RSLevelCount, 7);
}

// A name longer than the viewer's panel shows as far as it fits, and whole in the panel's hint.
TEST_F(RadiosondeImport, ALongFileNameIsShownAsFarAsItFits) {
    const std::string path = dir + "Ascent_of_the_fifth_of_July_2013_at_noon.txt";
    testsupport::WriteFileBytes(path, Sonde_Text);
    Open_From(TempProfB->ImportRSBut, "2", "3", "4");
    Load(path);
    const plat::Panel& panel = TempProfB->Panel3;
    const std::string shown = panel.Caption();
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(shown.substr(0, 8), "ASCENT_O");
    EXPECT_LE(plat::TextWidth(panel.GetFont(), shown), panel.Width());
    EXPECT_EQ(panel.Hint(), "ASCENT_OF_THE_FIFTH_OF_JULY_2013_AT_NOON.TXT");
    // Inside the window, clear of its edge.
    EXPECT_LE(panel.Top() + panel.Height(), TempProfB->ClientHeight());
}

// A cancelled choice of the file closes the window and touches no viewer.
TEST_F(RadiosondeImport, ACancelledChoiceClosesTheWindow) {
    Open_From(TempProf->ImportRSBut, "2", "3", "4");
    RS->OpenRSFile.Answer("");
    RS->LoadRS.Click();
    EXPECT_FALSE(RS->Visible());
    EXPECT_FALSE(OKMess->Visible());
    Expect_Untouched();
}

TEST_F(RadiosondeImport, MatchedCopyOfAnImportGivesBackItsCelsiusLineByLine) {
    const std::string path = dir + "SONDE.TXT";
    testsupport::WriteFileBytes(path, Sonde_Text);
    Open_From(TempProf->ImportRSBut, "2", "3", "4");
    Load(path);
    ASSERT_EQ(TempProf->RSLevelCount, 4);
    const int largest = std::max({RS->AltColumn, RS->TempColumn, RS->HumColumn});
    ASSERT_TRUE(viewer::Write_Matched_Sonde("test", RS->FileName, path + ".TMOD", largest, RS->TempColumn,
                                            std::span<const float>(RS->TPCProfile->Temperature, 4),
                                            -273.15f));
    EXPECT_EQ(testsupport::ReadFileBytes(path + ".TMOD"),
              "Ascent 2013-07-05 12:00\r\n"
              "P[hPa] H[m] T[C] RH[%]\r\n"
              "1013.0  120   15.5  80\r\n"
              "1000.0  230   14.0  75\r\n"
              "850.0   1500  5.0   60\r\n"
              "500.0   5600  -20.5  30\r\n");
}

TEST_F(RadiosondeImport, BoundaryLayerAndHumidityViewersFillTheirOwnSets) {
    const std::string path = dir + "SONDE.TXT";
    testsupport::WriteFileBytes(path, Sonde_Text);
    Open_From(TempProfB->ImportRSBut, "2", "3", "4");
    Load(path);
    EXPECT_FLOAT_EQ(RS->TPBProfile->Height[3], 5600.0f);
    EXPECT_EQ(TempProfB->RSLevelCount, 4);
    EXPECT_EQ(TempProfB->RSShown, 1);
    EXPECT_EQ(RS->TPCProfile->Height[0], 77.0f);
    EXPECT_EQ(TempProf->RSLevelCount, 7);

    RS->Hide();
    Open_From(HPCDisp->Button1, "2", "3", "4");
    Load(path);
    EXPECT_FLOAT_EQ(RS->HPCProfile->RelativeHumidity[2], 60.0f);
    EXPECT_GT(RS->HPCProfile->AbsHumidity[2], 0.0f);
    EXPECT_EQ(HPCDisp->RSLevelCount, 4);
    EXPECT_EQ(HPCDisp->ShowRSData, 1);
    EXPECT_TRUE(HPCDisp->DispRadDataBut.Enabled());
    EXPECT_EQ(HPCDisp->DispRadDataBut.Caption(), "Hide RS Data");
    EXPECT_EQ(HPCDisp->Panel3.Caption(), "SONDE.TXT");
    EXPECT_EQ(TempProfB->Panel3.Caption(), "SONDE.TXT");
}

// An ascent of 10,000 levels is taken whole; of a longer one the first 10,000 are taken, and the
// message says so.
TEST_F(RadiosondeImport, TheLargestAscentIsTakenAndALongerOneUpToIt) {
    ASSERT_EQ(RS_Profile::Max_Levels, 10000);
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        SetUp();
        std::string text = "H T RH\r\n";
        for (int i = 0; i < RS_Profile::Max_Levels + extra; ++i)
            text += std::to_string(10 * i) + " 10.0 50\r\n";
        const std::string path = dir + "LONG.TXT";
        testsupport::WriteFileBytes(path, text);
        Open_From(TempProf->ImportRSBut, "1", "2", "3");
        Load(path);
        EXPECT_EQ(TempProf->RSLevelCount, RS_Profile::Max_Levels);
        EXPECT_FLOAT_EQ(RS->TPCProfile->Height[RS_Profile::Max_Levels - 1],
                        10.0f * (RS_Profile::Max_Levels - 1));
        EXPECT_EQ(OKMess->Visible(), extra == 1);
        if (extra == 1) {
            EXPECT_EQ(Last_Message(),
                      "LONG.TXT holds more than 10000 levels:|its first 10000 were imported.|Radiosonde File "
                      "Format");
        }
        TearDown();
    }
}

TEST_F(RadiosondeImport, HeightsAtTheEdgesOfTheAtmosphereAreTakenAndLookedUpInWholeMetres) {
    const std::string path = dir + "EDGES.TXT";
    testsupport::WriteFileBytes(path, "H T RH\r\n-500 100 110\r\n1234.6 5 50\r\n100000 -200 0\r\n");
    Open_From(TempProf->ImportRSBut, "1", "2", "3");
    Load(path);
    EXPECT_FALSE(OKMess->Visible()) << Last_Message();
    ASSERT_EQ(TempProf->RSLevelCount, 3);
    const RS_Profile& p = *RS->TPCProfile;
    EXPECT_EQ(p.Whole_Metres(0), -500);
    EXPECT_EQ(p.Whole_Metres(1), 1235);
    EXPECT_EQ(p.Whole_Metres(2), 100000);
    // A set filled other than by the import still gives heights in the band.
    RS_Profile damaged;
    damaged.Height[0] = 3e9f;
    damaged.Height[1] = -3e9f;
    damaged.Height[2] = std::nanf("");
    EXPECT_EQ(damaged.Whole_Metres(0), 100000);
    EXPECT_EQ(damaged.Whole_Metres(1), -500);
    EXPECT_EQ(damaged.Whole_Metres(2), 0);
    EXPECT_EQ(damaged.Whole_Metres(RS_Profile::Max_Levels), 0);
}

struct Refused_Case {
    const char* Name;
    std::string Text;  // the file's bytes; "-" for a file that is not there
    const char *Alt, *Temp, *Hum;
    std::string Message;
};

TEST_F(RadiosondeImport, TextsThatCannotBeTakenAreReportedAndHandNothingOver) {
    const std::string columns =
        "The column numbers must lie between 1 and 64.|Nothing was imported.|Radiosonde File Format";
    const std::vector<Refused_Case> cases = {
        {"column zero", Sonde_Text, "0", "3", "4", columns},
        {"column past the line's room", Sonde_Text, "2", "65", "4", columns},
        {"column not a number", Sonde_Text, "2", "x3", "4", columns},
        {"column beyond every line", Sonde_Text, "2", "3", "5",
         "SONDE.TXT holds no data line of 5 numbers;|check the column numbers.|Radiosonde File Format"},
        {"empty file", "", "1", "2", "3",
         "SONDE.TXT holds no data line of 3 numbers;|check the column numbers.|Radiosonde File Format"},
        {"header lines only", "Ascent\r\nH T RH\r\n\r\n", "1", "2", "3",
         "SONDE.TXT holds no data line of 3 numbers;|check the column numbers.|Radiosonde File Format"},
        {"value beyond float range", "H T RH\r\n100 10 50\r\n200 1e39 50\r\n", "1", "2", "3",
         "SONDE.TXT: a value of level 2 is out of range;|nothing was imported.|Radiosonde File Format"},
        // A damaged ascent: a height of 3e9 m in its first level.
        {"height far above the atmosphere", testsupport::ReadFileBytes(ORLENTA_FIXTURE_DIR "F06-SONDE.TXT"),
         "1", "2", "3",
         "SONDE.TXT: the height of level 1 (3e+09 m)|lies outside -500 m to 100 km; nothing was "
         "imported.|Radiosonde File Format"},
        {"height below the lowest land", "H T RH\r\n0 10 50\r\n-500.5 10 50\r\n", "1", "2", "3",
         "SONDE.TXT: the height of level 2 (-500.5 m)|lies outside -500 m to 100 km; nothing was "
         "imported.|Radiosonde File Format"},
        {"temperature below any atmosphere's", "H T RH\r\n0 10 50\r\n100 -200.5 50\r\n", "1", "2", "3",
         "SONDE.TXT: a value of level 2 is out of range;|nothing was imported.|Radiosonde File Format"},
        {"temperature above boiling", "H T RH\r\n0 100.5 50\r\n", "1", "2", "3",
         "SONDE.TXT: a value of level 1 is out of range;|nothing was imported.|Radiosonde File Format"},
        {"humidity far beyond saturation", "H T RH\r\n0 10 110.5\r\n", "1", "2", "3",
         "SONDE.TXT: a value of level 1 is out of range;|nothing was imported.|Radiosonde File Format"},
        {"negative humidity", "H T RH\r\n0 10 50\r\n10 10 -1\r\n", "1", "2", "3",
         "SONDE.TXT: a value of level 2 is out of range;|nothing was imported.|Radiosonde File Format"},
        // A damaged ascent with a temperature of 78100000 degrees: its profile window's axis
        // would have drawn a tick per step for ever.
        {"temperature that hangs the axis",
         testsupport::ReadFileBytes(ORLENTA_FIXTURE_DIR "hang-TPB-SONDE.TXT"), "2", "3", "4",
         "SONDE.TXT: a value of level 4 is out of range;|nothing was imported.|Radiosonde File Format"},
        {"missing file", "-", "1", "2", "3",
         "The radiosonde file could not be read:|SONDE.TXT|Radiosonde File Format"},
    };
    for (const Refused_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        const std::string path = dir + "SONDE.TXT";
        if (c.Text != "-") testsupport::WriteFileBytes(path, c.Text);
        Open_From(TempProf->ImportRSBut, c.Alt, c.Temp, c.Hum);
        Load(path);
        EXPECT_TRUE(OKMess->Visible());
        EXPECT_EQ(Last_Message(), c.Message);
        Expect_Untouched();
        EXPECT_TRUE(RS->Visible());  // open for another layout or file
        RS->OpenRSFile.Answer("");   // a dialog answer the refused columns left unused
        RS->OpenRSFile.Execute();
        TearDown();
    }
}

}  // namespace
