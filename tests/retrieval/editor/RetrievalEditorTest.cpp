// The retrieval editor window: list inputs and visibility rules, generated templates, loading,
// the checks and normalisation on save, and the text viewer it opens.
#include <gtest/gtest.h>

#include <memory>

#include "level2/TAutoTrans.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "platform/MainThread.h"
#include "retrieval/RetrievalFixtures.h"
#include "retrieval/editor/TEditRetrievalFile.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"

using namespace fixtures;

namespace {

// The degree sign in UTF-8, two bytes long, as the window and the editor hold it. Saved files
// carry it as the single byte B0, so checks on file bytes spell that byte out instead of using
// this constant.
const std::string kDeg = "\xC2\xB0";

// The windows are global objects that outlive a test, so whatever one test types or chooses would
// still be there in the next. The fixture therefore puts every input the tests depend on back to a
// known value instead of building a new window.
class Editor : public ::testing::Test {
  protected:
    // Must stay repeatable: one test also calls it directly, once per table row, to start again
    // from empty lists.
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Clear_Retrievals();
        for (const char* d : {"LWP", "IWV", "ATTENUATION", "TPROFILE_TROP", "TPROFILE_BL", "HPROFILE", "TMR"})
            plat::fs::ForceDirectories(Retrieval_Dir() + d);
        // The elevation step decides where typed angles land. All angle values expected in these
        // tests assume 0.6 degrees, except where a test sets its own step.
        RAD.Elevation_Resolution[0] = 0.6f;
        e = EditRetrievalFile;
        e->Editor.Clear();
        for (plat::ComboBox* list : {&e->FreqCB, &e->AltCB, &e->AngCB}) {
            list->ClearItems();
            list->SetText("");
        }
        // Index 0 everywhere means product LWP, linear regression and brightness temperatures,
        // which is the starting point that tests change from.
        for (plat::ComboBox* list : {&e->TypeRetCB, &e->ProductRetCB, &e->RetBasisCB}) list->SetItemIndex(0);
        // With all three surface sensors on and the infrared one off, templates get three sensor
        // columns. The expected SL and IM rows count on that.
        for (plat::CheckBox* box : {&e->SensHumCB, &e->SensTempCB, &e->SensPressCB}) box->SetChecked(true);
        e->IRRCB.SetChecked(false);
        for (plat::Edit* edit :
             {&e->CustomCode, &e->CustID, &e->CloudAna, &e->Radiosonds, &e->RetVal, &e->OtherTopics})
            edit->SetText("");
        // The number fields hold padded text. A template copies this one with its blanks, as "DB=
        // 1", while the version is written bare, as "VN=1".
        e->DataBase.SetText("      1");
        e->VersionNumber.SetText("      1");
        e->KnotLayers.SetText("   4");
        e->AngEdit.SetText("       90 " + kDeg);
        OKMess->Close();
        // Clearing the label as well as closing the box keeps a message of an earlier test from
        // being taken for one of this test.
        OKMess->Label1.SetCaption("");
    }
    void TearDown() override {
        // The radiometer settings are global too, and the angle test changes the step to 0.15.
        RAD.Elevation_Resolution[0] = 0.6f;
        OKMess->Close();
    }

    // Goes through the text field and the button as a user would, so the checks behind the button
    // decide whether the entry is taken.
    void Type(plat::ComboBox& list, const std::string& text, plat::Button& add) {
        list.SetText(text);
        add.Click();
    }
    void Frequencies(std::initializer_list<const char*> values) {
        for (const char* v : values) Type(e->FreqCB, v, e->AddFreqBut);
    }
    void Angles(std::initializer_list<const char*> values) {
        for (const char* v : values) Type(e->AngCB, v, e->AddAngBut);
    }
    void Altitudes(std::initializer_list<const char*> values) {
        for (const char* v : values) Type(e->AltCB, v, e->AddAltBut);
    }
    // Generates the template, answering the overwrite question when it comes.
    void Template(bool yes = true) {
        // The answer is queued before the click because the click does not return while the
        // question is open. The test for Modal makes the queued answer do nothing when no question
        // came up, and the pumping afterwards lets a leftover answer run before the next step.
        plat::MainThread::Post([yes] {
            if (YesNoDialog->Modal()) (yes ? YesNoDialog->Yes : YesNoDialog->No).Click();
        });
        e->TemplateRet.Click();
        testsupport::Pump(5);
    }
    // Works like Template: the queued answer concerns the question about an existing file, and it
    // falls through when the file is new or the save is refused earlier.
    void Save(bool overwrite = true) {
        plat::MainThread::Post([overwrite] {
            if (YesNoDialog->Modal()) (overwrite ? YesNoDialog->Yes : YesNoDialog->No).Click();
        });
        e->SaveRetFileBut.Click();
        testsupport::Pump(5);
    }
    // An empty result means that no message box is open, so comparing with "" checks that nothing
    // was reported.
    std::string Message() const { return OKMess->Visible() ? OKMess->Label1.Caption() : std::string(); }
    // Gives the index of the first line that begins with the text, or -1. rfind with position 0
    // can match only at the line start, so a key quoted inside a comment line is not found.
    int Line_Of(const std::string& start) const {
        const auto lines = e->Editor.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    // The IWV retrieval of the template example: 23.84 and 31.40 GHz, 90 and 30 degrees.
    void IWV_Example() {
        // Index 1 is the integrated water vapour product, whose files go to the IWV directory
        // under names starting with IWV_.
        e->ProductRetCB.SetItemIndex(1);
        e->CustomCode.SetText("ABC");
        Frequencies({"23.84", "31.4"});
        Angles({"90", "30"});
    }

    TEditRetrievalFile* e = nullptr;
};

// ---- Lists and visibility

TEST_F(Editor, FrequenciesAreTakenInTheirBandsOnceAndTruncatedToHundredths) {
    // 23.845 is cut to 23.84, so the 23.84 after it is a repetition and is dropped; 22.235 becomes
    // 22.230. The pairs 36.4 and 36.5, and 50.69 and 50.7, sit on either side of a lower band
    // limit, and only the second of each is taken.
    Frequencies({"23.845", "23.84", "22.235", "31.4", "36.5", "90", "36.4", "45", "60", "210", "50.69",
                 "59.95", "50.7", "183.31"});
    // Entries stay in the order of typing: 22.230 comes after 23.840.
    EXPECT_EQ(e->FreqCB.Items(),
              (std::vector<std::string>{"23.840 GHz", "22.230 GHz", "31.400 GHz", "36.500 GHz", "90.000 GHz",
                                        "50.700 GHz", "183.310 GHz"}));
    EXPECT_EQ(e->FreqCB.Text(), "183.31");  // the typed text stays
}

// The order is by number, not by text, which would put "19999 m" before "500 m". 19999 is the
// highest value taken here, 20000 is dropped, and the last three inputs together leave a single "0
// m".
TEST_F(Editor, AltitudesAreKeptAscendingWithoutRepetition) {
    Altitudes({"500", "100", "500", "20000", "19999", "-1", "", ""});
    EXPECT_EQ(e->AltCB.Items(), (std::vector<std::string>{"0 m", "100 m", "500 m", "19999 m"}));
}

TEST_F(Editor, AnglesGoDownOntoThePositionerGridAndKeepTheirTextOrder) {
    // 45.1 / 0.6 is 75.17, and 75 steps give 45.0. Unlike frequencies and altitudes, a repeated
    // angle is kept, so 45.0 appears twice. The single 90.0 therefore shows that 90.5 was refused
    // rather than lowered to 90. Padding to a fixed width makes text order agree with numeric
    // order.
    Angles({"0", "90.5", "90", "30", "45.1", "45.1", "5"});
    // 5 is no multiple of 0.6 and goes down to 4.8; angles on the grid stay.
    EXPECT_EQ(e->AngCB.Items(), (std::vector<std::string>{"  4.8" + kDeg, " 30.0" + kDeg, " 45.0" + kDeg,
                                                          " 45.0" + kDeg, " 90.0" + kDeg}));
    e->AngCB.ClearItems();
    // With the finer step 19.26 is 128.4 steps and goes down to 128 * 0.15 = 19.2; 45.1 is 300.67
    // steps and goes down to 45.0.
    RAD.Elevation_Resolution[0] = 0.15f;
    Angles({"45.1", "19.26"});
    EXPECT_EQ(e->AngCB.Items(), (std::vector<std::string>{" 19.2" + kDeg, " 45.0" + kDeg}));
    e->AngEdit.SetText("45.1");
    // Enter applies the same grid to the single angle field and pads the result to eight
    // characters before the degree sign.
    char enter = 13;
    e->AngEditKeyPress(enter);
    EXPECT_EQ(e->AngEdit.Text(), "    45.0" + kDeg);
    // A value above 90 is left as typed, without correction or formatting, when the field loses
    // the focus.
    e->AngEdit.SetText("100");
    e->AngEditExit();
    EXPECT_EQ(e->AngEdit.Text(), "100");
}

TEST_F(Editor, DeletingRemovesTheSelectedEntryOnly) {
    Altitudes({"100", "200", "300"});
    // Index -1 means that nothing is selected; the delete button must then leave all three
    // entries.
    e->AltCB.SetItemIndex(-1);
    e->DelAltBut.Click();
    EXPECT_EQ(e->AltCB.ItemCount(), 3);
    e->AltCB.SetItemIndex(1);
    e->DelAltBut.Click();
    EXPECT_EQ(e->AltCB.Items(), (std::vector<std::string>{"100 m", "300 m"}));
}

// The expected values depend on the path taken: product 5 shows the angle list when the choice
// changes, but the single angle when the window is activated. Both handlers have to be called to
// see the difference.
TEST_F(Editor, TheProductAndTypeDecideWhichInputsAreShown) {
    const struct {
        int product;
        bool singleAngle, altitudes;
    } changes[] = {{0, false, false}, {3, true, true}, {4, false, true}, {5, false, true}, {6, false, false}};
    for (const auto& c : changes) {
        e->ProductRetCB.SetItemIndex(c.product);
        e->ProductRetCBChange();
        EXPECT_EQ(e->AngEdit.Visible(), c.singleAngle) << c.product;
        EXPECT_EQ(e->AngGB.Visible(), !c.singleAngle) << c.product;
        EXPECT_EQ(e->AltGB.Visible(), c.altitudes) << c.product;
        EXPECT_TRUE(e->FrqGB.Visible());
    }
    // On activation the humidity profile takes the single angle.
    e->ProductRetCB.SetItemIndex(5);
    e->FormActivate();
    EXPECT_TRUE(e->AngEdit.Visible());
    EXPECT_TRUE(e->AltGB.Visible());
    e->TypeRetCB.SetItemIndex(2);
    e->TypeRetCBChange();
    EXPECT_TRUE(e->NNGB.Visible());
    e->TypeRetCB.SetItemIndex(0);
    // The basis is changed together with the type to show that a linear type hides the network
    // group even with the other basis selected.
    e->RetBasisCB.SetItemIndex(1);
    e->TypeRetCBChange();
    EXPECT_FALSE(e->NNGB.Visible());
}

TEST_F(Editor, ARightClickOffersTheFontDialog) {
    // A negative font height gives the character height in pixels, so -15 is read back as 15.
    // Answer sets the reply of the dialog in advance, and nullptr stands for cancelling, which
    // must leave the font alone.
    plat::Font chosen{"Courier New", -15};
    e->FontDialog2.Answer(&chosen);
    e->Editor.ContextPopup(5, 5);
    EXPECT_EQ(e->Editor.GetFont().PixelHeight(), 15);
    e->FontDialog2.Answer(nullptr);
    e->Editor.ContextPopup(5, 5);
    EXPECT_EQ(e->Editor.GetFont().PixelHeight(), 15);
}

// ---- Templates

TEST_F(Editor, TheTemplateOfALinearWaterVapourRetrieval) {
    IWV_Example();
    Template();
    // The comparison is exact, so the blanks at line ends count and there is no line break after
    // the last line. Angles run from 90 down to 30 although the list box holds them ascending; the
    // coefficient rows follow that same descending order.
    const std::string text = R"(6795005     # Retrieval File ID-Code
#
# Retrieval Product :   Integrated Water Vapour (IWV)
RP=1
# Retrieval Type    :   Linear Regression
RT=0
# Retrieval based on:   Brightness Temp.
RB=0
# Customer ID       :   
CC=ABC
# Data Base
DB=      1
# Version Number
VN=1
# Retrieval Validity       :   
# Radiosonde Info          :   
# Cloud Analysis Algorithm :   
# Other Topics             :   
#
#
# -----------------Retrieval Input Parameters--------------------
#
# >>>>>>>>>>>>>>>>>>>Meteorological Sensors<<<<<<<<<<<<<<<<<<<<<<
#       Environmental Surface Temperature Sensor
TS=1
#       Surface Humidity Sensor
HS=1
#       Barometric Pressure Sensor
PS=1
#       Infrared Radiometer
IS=0
#
# >>>>>>>>Brightness Temp. at following Frequencies [GHz]:<<<<<<<
FR= 23.840    31.400   
# >>>>>>>>Measurements are performed at following Angles [°]:<<<<<<
AG= 90.0    30.0   
#
#
# ---------------------Retrieval Coefficients--------------------
#
# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<
OS=0.0000e+00  # Ang= 90.0 degree
:  0.0000e+00  # Ang= 30.0 degree
# >>>>>>>>>>>Sensor Coefficients<<<<<<<<<<<
#  Temp. Sens  Humi. Sens  Pres. Sens     (linear Coefficients!)
SL=0.0000e+00  0.0000e+00  0.0000e+00  # Ang= 90.0 degree
:  0.0000e+00  0.0000e+00  0.0000e+00  # Ang= 30.0 degree
# >>>>>>>>Brightness Temp. Coefficients<<<<<<
#  23.840 GHz  31.400 GHz     (linear Coefficients!)
TL=0.0000e+00  0.0000e+00  # Ang= 90.0 degree
:  0.0000e+00  0.0000e+00  # Ang= 30.0 degree)";
    EXPECT_EQ(e->Editor.Text(), text);
    // The name is put together from product, regression type, customer code and version. It is
    // already shown when the template is made, before anything is saved.
    EXPECT_EQ(e->RetFileName.Caption(), "IWV_LR_ABC_V1.RET");
}

TEST_F(Editor, ProfileTemplatesAreLaidOutByAltitude) {
    e->ProductRetCB.SetItemIndex(3);
    // Product 3 reads its angle from the single field, so the angle list stays empty and the line
    // starts "AG=90.0" without the blank that list values get.
    e->AngEdit.SetText("90");
    Frequencies({"51.26"});
    Altitudes({"0", "500"});
    Template();
    EXPECT_GE(Line_Of("AG=90.0"), 0);
    EXPECT_EQ(e->Editor.Line(Line_Of("AL=")), "AL= 0    500   ");
    EXPECT_EQ(e->Editor.Line(Line_Of("OS=")), "OS=0.0000e+00  # H=0 m");
    EXPECT_EQ(e->Editor.Line(Line_Of("OS=") + 1), ":  0.0000e+00  # H=500 m");
    // An empty customer code leaves two underscores next to each other in the proposed name.
    EXPECT_EQ(e->RetFileName.Caption(), "TPT_LR__V1.RET");
}

// Here the columns are angles and the rows are altitudes, so the frequency cannot be a column and
// each one needs blocks of its own.
TEST_F(Editor, AQuadraticBoundaryLayerTemplateHasALinearAndAQuadraticBlockPerFrequency) {
    e->ProductRetCB.SetItemIndex(4);
    e->TypeRetCB.SetItemIndex(1);
    Frequencies({"51.26", "52.28"});
    Angles({"90", "30"});
    Altitudes({"0", "100", "200"});
    Template();
    std::vector<std::string> blocks;
    for (const std::string& line : e->Editor.Lines())
        if (line.find("Coefficients for") != std::string::npos) blocks.push_back(line);
    const std::string columns = "#    90.0" + kDeg + "    30.0" + kDeg + "     (";
    EXPECT_EQ(blocks, (std::vector<std::string>{columns + "linear Coefficients for 51.260 GHz!)",
                                                columns + "quadratic Coefficients for 51.260 GHz!)",
                                                columns + "linear Coefficients for 52.280 GHz!)",
                                                columns + "quadratic Coefficients for 52.280 GHz!)"}));
    // The first heading is followed by three altitude rows at +1 to +3 and the heading of the
    // quadratic block at +4, which puts the first TQ row at +5.
    const int first = Line_Of("#    90.0");
    EXPECT_EQ(e->Editor.Line(first + 1), "TL=0.0000e+00  0.0000e+00  # H=0 m");
    EXPECT_EQ(e->Editor.Line(first + 3), ":  0.0000e+00  0.0000e+00  # H=200 m");
    EXPECT_EQ(e->Editor.Line(first + 5).substr(0, 3), "TQ=");
}

// Each row belongs to one pair of angle and frequency. With three frequencies the row is 3 * angle
// index + frequency index, so row 3 is the first frequency at the second angle. The columns are
// again the three frequencies.
TEST_F(Editor, ATmrTemplateRunsOverAnglesAndThenFrequencies) {
    e->ProductRetCB.SetItemIndex(6);
    Frequencies({"22.24", "23.04", "31.4"});
    Angles({"30", "90"});
    Template();
    const int os = Line_Of("OS=");
    EXPECT_EQ(e->Editor.Line(os), "OS=0.0000e+00  # F= 22.24 GHz, Ang=90.0" + kDeg);
    EXPECT_EQ(e->Editor.Line(os + 1), ":  0.0000e+00  # F= 23.04 GHz, Ang=90.0" + kDeg);
    EXPECT_EQ(e->Editor.Line(os + 3), ":  0.0000e+00  # F= 22.24 GHz, Ang=30.0" + kDeg);
    EXPECT_EQ(e->Editor.Line(Line_Of("TL=")),
              "TL=0.0000e+00  0.0000e+00  0.0000e+00  # F= 22.24 GHz, Ang=90.0" + kDeg);
    EXPECT_EQ(Line_Of("TQ="), -1);
    // No coefficients for a network type.
    e->TypeRetCB.SetItemIndex(2);
    // The editor already holds the first template, so the default answer yes lets this one replace
    // it.
    Template();
    const auto lines = e->Editor.Lines();
    EXPECT_EQ(lines[lines.size() - 2], "# ---------------------Retrieval Coefficients--------------------");
    EXPECT_EQ(lines.back(), "#");
}

// The input matrix has one row per knot, labelled K1 onwards, so the line after IM= is the
// continuation for the second knot.
TEST_F(Editor, NetworkTemplatesFollowTheKnots) {
    e->TypeRetCB.SetItemIndex(2);
    Frequencies({"23.84", "31.4"});
    Angles({"90"});
    e->KnotLayers.SetText("  2");
    Template();
    EXPECT_EQ(e->Editor.Line(Line_Of("NK=")), "NK=2");
    // Temperature, humidity and pressure, the bias and two frequencies.
    std::string six;
    for (int i = 0; i < 6; ++i) six += "0.0000e+00  ";
    EXPECT_EQ(e->Editor.Line(Line_Of("IM=")), "IM=" + six + "# K1");
    EXPECT_EQ(e->Editor.Line(Line_Of("IM=") + 1).substr(0, 3), ":  ");
    // The length is the three characters of the key, five columns of 12 characters (a
    // ten-character number and two blanks) and the label.
    EXPECT_EQ(e->Editor.Line(Line_Of("OM=")).size(), 3 + 5 * 12 + std::string("# Ang= 90.0 degree").size());
    // Text that is no number counts as zero knots. The matrix headings are still written, but no
    // IM or OM rows follow them.
    e->KnotLayers.SetText("knots");
    Template();
    EXPECT_EQ(e->Editor.Line(Line_Of("NK=")), "NK=0");
    EXPECT_EQ(Line_Of("IM="), -1);
    EXPECT_EQ(Line_Of("OM="), -1);
    EXPECT_EQ(e->Editor.Lines().back(), "# >>>>>>>>Output Coefficient Matrix<<<<<<<<");
}

// The first half answers yes and only shows that the text is replaced. The second answers no, and
// then both the text and the file name shown must stay.
TEST_F(Editor, ATemplateAsksBeforeItReplacesAText) {
    e->Editor.SetText("one line only");
    Template();
    EXPECT_GT(e->Editor.LineCount(), 10);
    e->Editor.SetText("my\ncoefficients");
    e->RetFileName.SetCaption("MINE.RET");
    Template(false);
    EXPECT_EQ(e->Editor.Text(), "my\ncoefficients");
    EXPECT_EQ(e->RetFileName.Caption(), "MINE.RET");
}

// Guards the agreement between the writer and the engine's reader: a change of layout in the
// templates that the engine cannot parse fails here, even if the text comparisons were adapted to
// it.
TEST_F(Editor, SavedTemplatesAreReadByTheRetrievalEngine) {
    e->CustomCode.SetText("ENG");
    struct Product {
        int product, type, slot;
        const char* path;
    };
    const Product products[] = {{0, 0, PS_LWP, "LWP/LWP_LR_ENG_V1.RET"},
                                {4, 1, PS_TPB, "TPROFILE_BL/TPB_QR_ENG_V1.RET"},
                                {6, 0, PS_TMR, "TMR/TMR_LR_ENG_V1.RET"}};
    // One set of inputs serves all three products. The angles lie on the 0.6 grid, 42 being 70
    // steps, so they reach the files unchanged.
    Frequencies({"51.26", "52.28"});
    Angles({"90", "42", "30"});
    Altitudes({"0", "250"});
    for (const Product& p : products) {
        SCOPED_TRACE(p.path);
        e->ProductRetCB.SetItemIndex(p.product);
        e->TypeRetCB.SetItemIndex(p.type);
        Template();
        Save();
        EXPECT_EQ(Message(), "Retrieval File successfully stored!");
        OKMess->Close();
        TAutoTrans engine(true);
        const std::string path = Retrieval_Dir() + p.path;
        // TMR files have a loader of their own and fill separate fields, not the arrays indexed by
        // slot. That is also why their checks end with continue.
        const Retrieval_Load r = p.slot == PS_TMR ? engine.Load_Tmr_Retrieval_ASCII(path)
                                                  : engine.Load_Retrieval_ASCII(p.slot, path);
        // An assertion rather than an expectation, because the values read below mean nothing
        // after a refused load.
        ASSERT_EQ(r, Retrieval_Load::Loaded) << engine.LastRefusal.Reason;
        const Retrieval_Set& s = *engine.RetrievalSet;
        if (p.slot == PS_TMR) {
            EXPECT_EQ(s.TmrNFreq, 2);
            EXPECT_EQ(s.TmrNAng, 3);
            EXPECT_EQ(s.TmrAng[0], 90);
            continue;
        }
        EXPECT_EQ(s.RetType[p.slot], p.type);
        EXPECT_EQ(s.NFreq[p.slot], 2);
        EXPECT_EQ(s.NAng[p.slot], 3);
        // Angles are stored in the order of the file, 90, 42, 30, so the last index holds the
        // lowest.
        EXPECT_EQ(s.Ang[p.slot][2], 30);
        EXPECT_EQ(s.UseTS[p.slot] + s.UseHS[p.slot] + s.UsePS[p.slot], 3);
    }
}

// ---- Saving

TEST_F(Editor, SavingChecksTheTextAndNormalisesItsLines) {
    IWV_Example();
    Template();
    const int fr = Line_Of("FR="), tl = Line_Of("TL=");
    // A decimal comma is accepted on input; the saved line has points and the fixed column layout
    // again.
    e->Editor.SetLine(fr, "FR= 23,84 31.4");
    // The row lost its label and its column spacing. Saving rounds 0.123456789 to 1.2346e-01 and
    // adds the label anew, ending in "degrees" where the template writes "degree".
    e->Editor.SetLine(tl, "TL=0.123456789 -2");
    e->Editor.SetLine(Line_Of("RT="), "RT=7");
    // A block ends at the first line that is no continuation, whatever that line holds.
    e->Editor.SetLine(Line_Of("# >>>>>>>>>>>Sensor"), "DB=      1");
    Save();
    EXPECT_EQ(Message(), "Retrieval File successfully stored!");
    EXPECT_EQ(e->RetFileName.Caption(), "IWV_LR_ABC_V1.RET");
    const std::string saved = testsupport::ReadFileBytes(Retrieval_Dir() + "IWV/IWV_LR_ABC_V1.RET");
    // The line breaks on both sides make the search match the whole line, trailing blanks
    // included, and also check that lines end in CR LF.
    EXPECT_NE(saved.find("\r\nFR= 23.840    31.400   \r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nTL=1.2346e-01  -2.0000e+00  # Ang= 90.0 degrees\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nRT=0\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Angles [\xB0]"), std::string::npos);  // single-byte text
    EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n");
}

// Each case spoils one line of a valid template for two frequencies, two angles and three sensors.
// The message names the line at fault, and no file may be left behind.
TEST_F(Editor, TheFirstDisagreementRefusesTheSaveWithItsMessage) {
    const struct {
        const char* what;
        const char* line;  // replaces the line with the same key
        const char* message;
    } cases[] = {
        {"three frequencies", "FR= 23.84 31.4 52.28", "Frequency definition line 'FR=...' not consistent!"},
        {"one angle", "AG= 90", "Angle definition line 'AG=...' not consistent!"},
        {"a sensor row short", "SL=0 0", "Number of columns in Sensor Linear Coefficient line 'SL=...'"},
        {"an offset row with two values", "OS=1 2", "Number of columns in Offset Coefficient line 'OS=...'"},
    };
    for (const auto& c : cases) {
        // Without this reset the angles 90 and 30 would be added once more in each pass, since the
        // angle list keeps repetitions, and the templates would grow.
        SetUp();
        IWV_Example();
        Template();
        // The first three characters, such as "FR=", are the key that finds the line to replace.
        e->Editor.SetLine(Line_Of(std::string(c.line).substr(0, 3)), c.line);
        Save();
        EXPECT_EQ(Message(), c.message) << c.what;
        EXPECT_FALSE(plat::fs::FileExists(Retrieval_Dir() + "IWV/IWV_LR_ABC_V1.RET")) << c.what;
    }
}

TEST_F(Editor, ABlockWithTooFewLinesIsRefusedAfterTheLinesAboveWereRewritten) {
    IWV_Example();
    // 19.2 is 32 steps of 0.6 and stays as it is, giving three angles and so three offset rows.
    // The comment at os + 2 ends the block after two of them.
    Angles({"19.2"});
    Template();
    e->Editor.SetLine(Line_Of("FR="), "FR=23.84;31.4");
    const int os = Line_Of("OS=");
    e->Editor.SetLine(os + 2, "# a comment in place of the third row");
    Save();
    EXPECT_EQ(Message(), "Number of data lines in Offset Coefficient line 'OS=...'");
    // The frequency line comes before the offsets and has already been rewritten in the editor
    // when the save is refused, so a refusal does not imply an unchanged text.
    EXPECT_EQ(e->Editor.Line(Line_Of("FR=")), "FR= 23.840    31.400   ");
}

TEST_F(Editor, MissingLinesAndEmptyTextsAreRefused) {
    Save();
    EXPECT_EQ(Message(), "Nothing to save!");
    IWV_Example();
    e->TypeRetCB.SetItemIndex(1);
    Template();
    // Two angles give two TQ rows. Both have to go, or a continuation line without its key would
    // be left. The quadratic type needs the block, and its absence is noticed before any line is
    // rewritten, hence the unchanged text.
    const int tq = Line_Of("TQ=");
    e->Editor.SetLine(tq, "# no quadratic block");
    e->Editor.SetLine(tq + 1, "#");
    const std::string before = e->Editor.Text();
    Save();
    EXPECT_EQ(Message(), "One or more definition lines missing!");
    EXPECT_EQ(e->Editor.Text(), before);
}

// The text in the editor still says CC=ABC and VN=1, so the expected names show that the fields
// decide, not those lines.
TEST_F(Editor, TheFileNameComesFromTheCustomerCodeAndVersionFields) {
    IWV_Example();
    Template();
    const struct {
        const char* code;
        const char* version;
        const char* message;
        const char* file;
    } cases[] = {
        {"   ..AB ", "      2", "Retrieval File successfully stored!", "IWV/IWV_LR_AB _V2.RET"},
        {" . . ", "1", "Not able to construct retrieval filename!", nullptr},
        {"ABC", "0", "Not able to construct retrieval filename!", nullptr},
        {"ABC", "v3", "Not able to construct retrieval filename!", nullptr},
    };
    for (const auto& c : cases) {
        OKMess->Close();
        e->CustomCode.SetText(c.code);
        e->VersionNumber.SetText(c.version);
        Save();
        EXPECT_EQ(Message(), c.message) << c.code << "/" << c.version;
        if (c.file) {
            EXPECT_TRUE(plat::fs::FileExists(Retrieval_Dir() + c.file));
        }
    }
    // This is the second line of the message from the last case, where the code is valid and only
    // the version "v3" cannot be read as a number.
    EXPECT_EQ(OKMess->Label2.Caption(), "Version Number not specified.");
}

TEST_F(Editor, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    IWV_Example();
    Template();
    const std::string path = Retrieval_Dir() + "IWV/IWV_LR_ABC_V1.RET";
    // The known content "old" shows whether the file was touched. After a no, the file, the
    // proposed name and the closed message box must all be as before.
    testsupport::WriteFileBytes(path, "old");
    e->RetFileName.SetCaption("before");
    Save(false);
    EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(e->RetFileName.Caption(), "before");
    Save(true);
    EXPECT_NE(testsupport::ReadFileBytes(path), "old");
    EXPECT_EQ(Message(), "Retrieval File successfully stored!");
}

TEST_F(Editor, TmrRowsAreCheckedAsAnglesTimesFrequenciesAndLabelledOnSave) {
    e->ProductRetCB.SetItemIndex(6);
    e->CustomCode.SetText("T");
    Frequencies({"22.24", "23.04", "31.4"});
    Angles({"30", "90"});
    Template();
    // Row 4 is 1 * 3 + 1, the second angle with the second frequency. The value 5 is kept, while
    // its label is replaced by the one that belongs to this position.
    e->Editor.SetLine(Line_Of("OS=") + 4, ":  5  # wrong label");
    Save();
    EXPECT_EQ(Message(), "Retrieval File successfully stored!");
    EXPECT_EQ(e->Editor.Line(Line_Of("OS=") + 4), ":  5.0000e+00  # F= 23.04 GHz, Ang=30.0" + kDeg);
}

// ---- Loading

TEST_F(Editor, LoadingPutsTheTextIntoTheEditorAndItsKeysIntoTheWindow) {
    // Eighteen lines, one of them empty, so 17 reach the editor and the last has index 16. Ang 10
    // is off the 0.6 grid and still appears as 10.0: loaded angles are not moved onto the grid as
    // typed ones are. The altitude 250.7 loses its fraction.
    const std::string text =
        "6795005\r\n\r\nRP=4\r\nRT=1\r\nRB=1\r\nCC= XY\r\nDB=db "
        "7\r\nVN=3\r\nTS=0\r\nHS=1\r\nPS=0\r\nIS=1\r\nNK=9\r\n"
        "FR= 51.26 52.28\r\nAG= 90 30 10\r\nAL= 0 250.7\r\n# Ang [\xB0]\r\nTL=1 2";
    const std::string path = Write_Retrieval("TPROFILE_BL/TPB_QR_XY_V3.RET", text);
    e->OpenRetFile.Answer(path);
    e->LoadRetFileBut.Click();
    EXPECT_EQ(e->Editor.LineCount(), 17);  // the empty line is left out
    EXPECT_EQ(e->Editor.Line(16), "TL=1 2");
    EXPECT_EQ(e->Editor.Line(15), "# Ang [" + kDeg + "]");
    EXPECT_EQ(e->ProductRetCB.ItemIndex(), 4);
    EXPECT_EQ(e->TypeRetCB.ItemIndex(), 1);
    EXPECT_EQ(e->RetBasisCB.ItemIndex(), 1);
    EXPECT_EQ(e->CustomCode.Text(), " XY");
    EXPECT_EQ(e->DataBase.Text(), "db 7");
    EXPECT_EQ(e->VersionNumber.Text(), "    3");
    // NK=9 in this quadratic file does not change the field, which keeps the value from SetUp.
    EXPECT_EQ(e->KnotLayers.Text(), "   4");
    EXPECT_FALSE(e->SensTempCB.Checked());
    EXPECT_TRUE(e->SensHumCB.Checked());
    EXPECT_TRUE(e->IRRCB.Checked());
    EXPECT_EQ(e->FreqCB.Items(), (std::vector<std::string>{"51.260 GHz", "52.280 GHz"}));
    EXPECT_EQ(e->AngCB.Items(), (std::vector<std::string>{" 10.0" + kDeg, " 30.0" + kDeg, " 90.0" + kDeg}));
    EXPECT_EQ(e->AltCB.Items(), (std::vector<std::string>{"0 m", "250 m"}));
    EXPECT_EQ(e->FreqCB.ItemIndex(), 0);
    EXPECT_TRUE(e->AngGB.Visible());
    EXPECT_TRUE(e->AltGB.Visible());
    EXPECT_FALSE(e->NNGB.Visible());
    EXPECT_EQ(e->RetFileName.Caption(), "TPB_QR_XY_V3.RET");
}

TEST_F(Editor, AnUnknownProductPutsItsFirstAngleIntoTheSingleAngleField) {
    const std::string path = Write_Retrieval("X/ODD.RET", "RP=9\nRT=2\nAG= 42 30\n");
    // This entry is there to show that the list is left alone: the count must still be 1 after
    // loading, and the second angle of the file, 30, goes nowhere.
    e->AngCB.AddItem(" 19.2" + kDeg);
    e->OpenRetFile.Answer(path);
    e->LoadRetFileBut.Click();
    EXPECT_EQ(e->ProductRetCB.ItemIndex(), 0);
    EXPECT_EQ(e->AngEdit.Text(), "42.0" + kDeg);
    EXPECT_EQ(e->AngCB.ItemCount(), 1);
    // The product box falls back to index 0, yet the single angle and the altitudes are shown,
    // which choosing product 0 by hand would hide.
    EXPECT_TRUE(e->AngEdit.Visible());
    EXPECT_TRUE(e->AltGB.Visible());
    EXPECT_TRUE(e->NNGB.Visible());
}

// Cancelling and failing differ: an empty answer from the dialog keeps the text, while a name that
// does not exist leaves the editor empty.
TEST_F(Editor, ACancelledOrMissingFileLeavesTheWindow) {
    e->Editor.SetText("kept");
    e->OpenRetFile.Answer("");
    e->LoadRetFileBut.Click();
    EXPECT_EQ(e->Editor.Text(), "kept");
    e->OpenRetFile.Answer(Retrieval_Dir() + "NONE.RET");
    e->LoadRetFileBut.Click();
    EXPECT_EQ(e->Editor.LineCount(), 0);
    EXPECT_EQ(e->ProductRetCB.ItemIndex(), 0);
}

TEST_F(Editor, TheWindowReturnsToItsDesignSizeAndOffersItsHelpPage) {
    // Showing the window fixes its least and greatest size to the same value, so limits left by an
    // earlier test would block the resize below. Zero means no limit.
    e->SetConstraints(0, 0, 0, 0);
    e->SetClientSize(900, 600);
    e->ShowForm();
    EXPECT_EQ(e->ClientWidth(), 716);
    EXPECT_EQ(e->ClientHeight(), 462);
    EXPECT_EQ(e->MinWidth(), e->MaxWidth());
    EXPECT_EQ(e->MinHeight(), e->MaxHeight());
    e->Close();
    const std::string page =
        Form1->ProgramDir + "Help/" + Form1->Help_Folder() + "Retrieval_File_Structure.rtf";
    // Everything before the last slash is the directory; it has to exist before the page can be
    // written.
    plat::fs::ForceDirectories(page.substr(0, page.find_last_of('/')));
    testsupport::WriteFileBytes(page, "{\\rtf1 Structure of the retrieval files}");
    HelpWin->SetCaption("");
    e->BitBtn7.Click();
    EXPECT_TRUE(HelpWin->Visible());
    EXPECT_EQ(HelpWin->Caption(), "Retrieval File Editor");
    HelpWin->Close();
}

// ---- The way from the main window

TEST_F(Editor, TheMainWindowOpensTheEditorThroughTheMeasurementDefinition) {
    // Other tests share these windows, and one left open would make the visibility checks pass
    // without the buttons having done anything.
    for (plat::Form* f : std::initializer_list<plat::Form*>{MeasDef, EditRetrievalFile, MatrixFile})
        f->Close();
    EXPECT_TRUE(Form1->MeasureDef.Execute());
    EXPECT_TRUE(MeasDef->Visible());
    MeasDef->DefineRet.Click();
    EXPECT_TRUE(EditRetrievalFile->Visible());
    EXPECT_TRUE(Form1->ListEventStatus.Execute());
    EXPECT_TRUE(MatrixFile->Visible());
    for (plat::Form* f : std::initializer_list<plat::Form*>{MeasDef, EditRetrievalFile, MatrixFile})
        f->Close();
}

// ---- The text viewer

TEST_F(Editor, ADataMatrixIsShownInTheTextViewer) {
    MatrixFile->Close();
    const std::string path = Write_Retrieval("MATRIX.TXT", "1 2 3\r\n\r\n4 5 6");
    e->OpenMatrix.Answer(path);
    e->LoadDataMatrixBut.Click();
    EXPECT_TRUE(MatrixFile->Visible());
    EXPECT_EQ(MatrixFile->Caption(), "MATRIX.TXT");
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines(), (std::vector<std::string>{"1 2 3", "4 5 6"}));
    MatrixFile->Close();
    // Cancelling still brings up the viewer, with the matrix loaded before.
    e->OpenMatrix.Answer("");
    e->LoadDataMatrixBut.Click();
    EXPECT_TRUE(MatrixFile->Visible());
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines(), (std::vector<std::string>{"1 2 3", "4 5 6"}));
    MatrixFile->Close();
}

TEST_F(Editor, TheViewerComesUpBesideTheMainWindowAndKeepsItsLeastSize) {
    // Shown once before, so that its frame is known.
    MatrixFile->ShowForm();
    MatrixFile->Close();
    // The main window's position decides where the viewer may appear, so it is fixed first. A
    // viewer at 10 is moved to 300, which is 200 to the right of the main window's left edge; its
    // top at 500 is kept.
    Form1->SetBounds(100, 80, Form1->Width(), Form1->Height());
    MatrixFile->SetBounds(10, 500, 600, 400);
    MatrixFile->ShowForm();
    EXPECT_EQ(MatrixFile->Left(), 300);
    EXPECT_EQ(MatrixFile->Top(), 500);
    EXPECT_EQ(MatrixFile->ClientWidth(), 459);
    EXPECT_EQ(MatrixFile->ClientHeight(), 279);
    EXPECT_EQ(MatrixFile->MinWidth(), MatrixFile->Width());
    // There is a lower limit but no upper one, so the user can enlarge the viewer but not shrink
    // it below the size it comes up with.
    EXPECT_EQ(MatrixFile->MaxWidth(), 0);
    MatrixFile->Close();
    // This position already lies far enough to the right and below, so it is kept.
    MatrixFile->SetBounds(400, 300, 600, 400);
    MatrixFile->ShowForm();
    EXPECT_EQ(MatrixFile->Left(), 400);
    EXPECT_EQ(MatrixFile->Top(), 300);
    MatrixFile->Close();
}

TEST_F(Editor, DeletingTheLogClearsTheViewerAndNoKeepsEverything) {
    const std::string log = Form1->ProgramDir + "FileAccessErrors.LOG";
    testsupport::WriteFileBytes(log, "entry");
    // Text, caption and button are set by hand to the state of a displayed log, so the test does
    // not depend on how the log gets opened.
    MatrixFile->MatrixEditor.SetText("entry");
    MatrixFile->SetCaption("<FileAccessErrors.LOG>");
    MatrixFile->DelLogBut.Show();
    MatrixFile->ShowForm();
    // Queued before the click, which waits for the answer. There is no test for Modal here because
    // the question is expected both times.
    plat::MainThread::Post([] { YesNoDialog->No.Click(); });
    MatrixFile->DelLogBut.Click();
    EXPECT_TRUE(MatrixFile->Visible());
    EXPECT_TRUE(plat::fs::FileExists(log));
    EXPECT_EQ(MatrixFile->Caption(), "<FileAccessErrors.LOG>");
    plat::MainThread::Post([] { YesNoDialog->Yes.Click(); });
    MatrixFile->DelLogBut.Click();
    EXPECT_FALSE(MatrixFile->Visible());
    EXPECT_FALSE(plat::fs::FileExists(log));
    EXPECT_EQ(MatrixFile->Caption(), "");
    EXPECT_EQ(MatrixFile->MatrixEditor.LineCount(), 0);
    EXPECT_FALSE(MatrixFile->DelLogBut.Visible());
}

}  // namespace
