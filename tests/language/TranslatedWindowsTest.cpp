// Translated texts where a person reads them: each line of a small window in its place, and a
// window that writes its own texts when it is shown keeps those of the language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/LayoutWords.h"
#include "base/TextFormat.h"
#include "diagnostics/TDiag.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "filemgmt/transfer/TTransData.h"
#include "files/windows/TConcatFil.h"
#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "language/TextTableAccess.h"
#include "language/TranslationFile.h"
#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TPassword.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/OpenDialog.h"
#include "platform/TextFit.h"
#include "shell/MainTitle.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "shell/TLocSet.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/spectral/TBLBSingle1.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TWVLDisp.h"

namespace {

language::Translation_Line Line(const std::string& text, std::array<std::int32_t, 5> numbers) {
    return {text, numbers, 1};
}

// The key of the layout's own line for a text that no key of the thirteen sections names.
language::Key Own_Key(const std::string& english) {
    language::Key key{};
    for (const language::Entry& e : language::Section_Entries(language::Layout_Section))
        if (english == e.english) key = e.key;
    EXPECT_NE(key[0], 0) << english;
    return key;
}

// The lines of a shipped language's translation file.
std::vector<language::Translation_Line> Shipped_Lines(const std::string& name) {
    const std::string file =
        std::string(ORLENTA_TRANSLATION_DIR) + name + "/TranslationData_" + name + ".TXT";
    const std::string bytes = testsupport::ReadFileBytes(file);
    return language::Parse_Translation(
               std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        .lines;
}

// The text of the line with key among lines; empty when none.
std::string Line_Text(const std::vector<language::Translation_Line>& lines, const language::Key& key) {
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const language::Translation_Line& l) { return l.numbers == key; });
    return line == lines.end() ? std::string() : line->text;
}

class TranslatedWindows : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
    void TearDown() override { language::Apply_Translation({}); }
};

// The password dialog's three lines take the texts of their entries in reading order.
TEST_F(TranslatedWindows, ThePasswordLinesReadInTheOrderOfTheirEntries) {
    language::Apply_Translation({Line("first", {6, 0, 2, 1, 137}), Line("second", {6, 0, 2, 1, 138}),
                                 Line("third", {6, 0, 2, 1, 139})});
    std::vector<plat::Label*> lines = {&Password->Label1, &Password->Label2, &Password->Label3};
    std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
    EXPECT_EQ(lines[0]->Caption(), "first");
    EXPECT_EQ(lines[1]->Caption(), "second");
    EXPECT_EQ(lines[2]->Caption(), "third");
}

// A break shows the countdown line in the language chosen, not the built-in English.
TEST_F(TranslatedWindows, TheCommunicationBreakShowsItsCountdownLineTranslated) {
    language::Apply_Translation({Line("Neue Verbindung in ", {6, 0, 2, 0, 55})});
    TCommunicationError& w = *CommunicationError;
    w.ShowForm();
    EXPECT_EQ(w.Label2.Caption(), "Neue Verbindung in ");
    RAD.Com_Error_Countdown = 0;
    w.Timer1.SetEnabled(false);
    w.Close();
}

// A caption the window shows as an item of a list takes its translation in the item's place,
// the list keeps the speed chosen, and English gives the item back.
TEST_F(TranslatedWindows, TheReplaySpeedListShowsItsFirstSpeedTranslatedAndKeepsTheChoice) {
    plat::ComboBox& speeds = AutoViewer->SpeedCB;
    const std::vector<std::string> built = speeds.Items();
    speeds.SetItemIndex(3);
    language::Apply_Translation({Line("Originaltempo", {4, 0, 2, 0, 136})});
    std::vector<std::string> expected = built;
    expected[0] = "Originaltempo";
    EXPECT_EQ(speeds.Items(), expected);
    EXPECT_EQ(speeds.ItemIndex(), 3);
    language::Apply_Translation({});
    EXPECT_EQ(speeds.Items(), built);
    EXPECT_EQ(speeds.ItemIndex(), 3);
}

// The tool button that drops the viewers down shows its tip in the language, not a caption.
TEST_F(TranslatedWindows, TheViewerDropDownButtonTakesItsTipAndKeepsItsCaption) {
    plat::ToolButton& button = *Form1->ToolButton20;
    const std::string caption = button.Caption(), tip = button.Hint();
    language::Apply_Translation({Line("Datendateien öffnen", {8, 0, 0, 0, 11})});
    EXPECT_EQ(button.Hint(), "Datendateien öffnen");
    EXPECT_EQ(button.Caption(), caption);
    language::Apply_Translation({});
    EXPECT_EQ(button.Hint(), tip);
}

// An entry whose window shows its text in another control than the one of the design name
// reaches the control a person reads: the boundary-layer profile reads its rows by elevation in
// the read-out column, and the voltage page's slave read-outs stand in their own group.
TEST_F(TranslatedWindows, EntriesReachTheControlsShownForThem) {
    language::Apply_Translation({Line("elevation", {6, 0, 1, 1, 94}), Line("slave", {3, 0, 2, 12, 12})});
    EXPECT_EQ(BLBSingle1->LabelFrq.Caption(), "elevation");
    EXPECT_EQ(Diag->DiagSlaveStatusGB.Caption(), "slave");
}

// Messages are shown in message boxes and axis words on the charts: no window takes one as its
// title (a viewer kept the row title "Da:" of its time axis, the measurement definition a
// message it shows).
TEST_F(TranslatedWindows, MessagesAndAxisWordsLeaveTheWindowTitles) {
    Create_Every_Window();
    std::vector<language::Translation_Line> lines;
    language::For_Each_Entry([&lines](const language::Entry& e) {
        if (e.key[0] == 9) lines.push_back(Line("message|shown|in a box", e.key));
        if (e.key[0] == 11) lines.push_back(Line("axis word", e.key));
    });
    language::Apply_Translation(lines);
    for (const plat::Form* form : plat::Application::Instance().Forms()) {
        EXPECT_NE(form->Caption(), "axis word") << testsupport::Window_Class_Name(*form);
        EXPECT_NE(form->Caption(), "message|shown|in a box") << testsupport::Window_Class_Name(*form);
    }
}

// A menu item's entry that also titles its window shows in the title without its accelerator.
TEST_F(TranslatedWindows, WindowTitlesShowNoAccelerators) {
    const struct {
        const char* text;
        const char* title;
    } cases[] = {{"\xE4\xBC\xA0\xE8\xBE\x93\xE6\x95\xB0\xE6\x8D\xAE\xE6\x96\x87\xE4\xBB\xB6(&T)",
                  "\xE4\xBC\xA0\xE8\xBE\x93\xE6\x95\xB0\xE6\x8D\xAE\xE6\x96\x87\xE4\xBB\xB6"},
                 {"Daten&transfer", "Datentransfer"},
                 {"Send && &Receive", "Send & Receive"}};
    for (const auto& c : cases) {
        language::Apply_Translation({Line(c.text, {1, 4, 1, 1, 4})});
        EXPECT_EQ(TransData->Caption(), c.title);
        EXPECT_EQ(Form1->MainMenu1.Find("TransferDataFiles1")->Caption(), c.text);  // the item keeps its mark
    }
}

// The main window's title names the configured instrument in the language chosen, and in
// English again after the return, not in the language it was built in.
TEST_F(TranslatedWindows, TheMainTitleNamesTheInstrumentInTheLanguageInForce) {
    TForm1& f = *Form1;
    const int type = RAD.Radiometer_Type[0];
    const std::string caption = f.Caption(), built = f.MainCaption, suffix = RAD.Title_Suffix,
                      customer = RAD.Customer_Code[0];
    const std::int32_t sub = f.ShowSubVersion;
    RAD.Radiometer_Type[0] = 3;
    RAD.Title_Suffix = " ";
    RAD.Customer_Code[0] = "STATION-7";
    f.ShowSubVersion = 0;
    Show_Main_Title(f, f.TextTable[224]);
    language::Apply_Translation(
        {Line("Profiler of the language", {7, 0, 1, 0, 76}), Line("%s%s [%4.2f] at %s", {8, 0, 0, 0, 2})});
    EXPECT_EQ(f.Caption(), Sprintf("Profiler of the language  [%4.2f] at STATION-7", f.HostVersion));
    language::Apply_Translation({});
    EXPECT_EQ(f.Caption(),
              Sprintf("QWV-KOLVAR Humidity- and Temperature-Profiler  (Version %4.2f), Radiometer:STATION-7",
                      f.HostVersion));
    RAD.Radiometer_Type[0] = type;
    RAD.Title_Suffix = suffix;
    RAD.Customer_Code[0] = customer;
    f.ShowSubVersion = sub;
    f.MainCaption = built;
    f.SetCaption(caption);
}

// The replay's refusal of a start reads in the language chosen: one shown before the choice takes
// its words, and the next refusal shows them again. Each shipped language has its own words.
TEST_F(TranslatedWindows, TheReplaysRefusalsReadInEveryShippedLanguage) {
    TAutoViewer& w = *AutoViewer;
    const std::string source = w.SourceDir, target = w.TargetDir;
    w.SourceDir = w.TargetDir = testsupport::FreshDir("replay-refusal");
    w.ShowForm();
    w.StartBut.Click();
    const std::string english = w.Phase.Caption();
    ASSERT_EQ(english, "Source and target directory must lie apart.");
    for (const char* name : {"German", "Chinese", "French", "Spanish", "Italian", "Korean"}) {
        SCOPED_TRACE(name);
        const std::vector<language::Translation_Line> lines = Shipped_Lines(name);
        const std::string refusal = Line_Text(lines, {language::Layout_Section, 0, 6, 0, 5});
        ASSERT_FALSE(refusal.empty());
        EXPECT_NE(refusal, english);
        language::Apply_Translation(lines);
        EXPECT_EQ(w.Phase.Caption(), refusal);
        w.StartBut.Click();
        EXPECT_FALSE(w.Running());
        EXPECT_EQ(w.Phase.Caption(), refusal);
    }
    language::Apply_Translation({});
    EXPECT_EQ(w.Phase.Caption(), english);
    w.Close();
    w.SourceDir = source;
    w.TargetDir = target;
}

// The Local Settings' note on the position the exports carry reads in every shipped language,
// whole in the window: the GPS's, named after the language's words, or the typed one. A note
// shown before the language is chosen takes its words at once.
TEST_F(TranslatedWindows, TheLocalSettingsPositionNoteReadsWholeInEveryShippedLanguage) {
    const std::array<float, 2> lat = RAD.GPS_Latitude, lon = RAD.GPS_Longitude;
    const std::string position = "50°30'00\" N, 07°15'00\" E";
    const std::string gpsEnglish = language::Default_Text(layout_word::GPS_Position_Carried),
                      typedEnglish = language::Default_Text(layout_word::Typed_Position_Carried);
    TLocSet& w = *LocSet;
    for (const char* name : {"German", "Chinese", "French", "Spanish", "Italian", "Korean"}) {
        SCOPED_TRACE(name);
        const std::vector<language::Translation_Line> lines = Shipped_Lines(name);
        const std::string gps = Line_Text(lines, Own_Key(gpsEnglish)),
                          typed = Line_Text(lines, Own_Key(typedEnglish));
        EXPECT_FALSE(gps.empty() || typed.empty());
        EXPECT_NE(gps, gpsEnglish);
        EXPECT_NE(typed, typedEnglish);
        RAD.GPS_Latitude[0] = 0.0f;  // no fix
        RAD.GPS_Longitude[0] = 0.0f;
        Form1->LocalSettingsExecute();
        language::Apply_Translation(lines);
        EXPECT_EQ(w.PositionNote.Caption(), typed);
        for (const plat::CutText& cut : plat::CutTexts(w))
            ADD_FAILURE() << cut.Control << " \"" << cut.Text << "\" cut";
        w.Close();
        RAD.GPS_Latitude[0] = 50.5f;
        RAD.GPS_Longitude[0] = 7.25f;
        Form1->LocalSettingsExecute();
        EXPECT_EQ(w.PositionNote.Caption(), gps + " " + position);
        for (const plat::CutText& cut : plat::CutTexts(w))
            ADD_FAILURE() << cut.Control << " \"" << cut.Text << "\" cut";
        w.Close();
        language::Apply_Translation({});
    }
    RAD.GPS_Latitude = lat;
    RAD.GPS_Longitude = lon;
}

// Each profile and spectrum viewer's contour group takes the line of its own quantity: the
// temperature viewers the temperature line, the humidity viewer the humidity line, and the
// brightness-temperature, water-vapour-line and oxygen-line viewers a line of their own.
TEST_F(TranslatedWindows, ContourGroupsTakeTheLineOfTheirQuantity) {
    language::Apply_Translation(
        {Line("Temperaturkonturen", {3, 0, 3, 1, 1}), Line("Feuchtekonturen", {3, 0, 3, 1, 3})});
    EXPECT_EQ(TempProf->ContourGroup.Caption(), "Temperaturkonturen");
    EXPECT_EQ(TempProfB->ContourGroup.Caption(), "Temperaturkonturen");
    EXPECT_EQ(HPCDisp->GroupBox1.Caption(), "Feuchtekonturen");
    for (plat::GroupBox* box : {&BRTDisp->GroupBox1, &WVLDisp->GroupBox1, &O2LDisp->GroupBox1})
        EXPECT_EQ(box->Caption(), "BT Contours");
    language::Apply_Translation(
        {Line("Feuchtekonturen", {3, 0, 3, 1, 3}), Line("TB-Konturen", Own_Key("BT Contours"))});
    EXPECT_EQ(HPCDisp->GroupBox1.Caption(), "Feuchtekonturen");
    for (plat::GroupBox* box : {&BRTDisp->GroupBox1, &WVLDisp->GroupBox1, &O2LDisp->GroupBox1})
        EXPECT_EQ(box->Caption(), "TB-Konturen");
}

// A connected radiometer with one noise diode and one switch for all channels keeps their words
// through a pass: the per-receiver lines, which set the boxes at once, do not write over them.
TEST_F(TranslatedWindows, TheNoiseBoxesOfAConnectedRadiometerKeepTheWordsOfItsConfiguration) {
    const std::uint8_t connected = RAD.Slot_Connected[0];
    const std::int32_t full = RAD.Full_Dicke[0];
    RAD.Slot_Connected[0] = 1;
    RAD.Full_Dicke[0] = 1;
    const std::vector<language::Translation_Line> german = {Line("RD1", {4, 0, 2, 0, 129}),
                                                            Line("RD2", {4, 0, 2, 0, 130}),
                                                            Line("Rauschschaltung (E1)", {4, 0, 2, 0, 131}),
                                                            Line("RDs", {4, 0, 2, 0, 155}),
                                                            Line("RSs", {4, 0, 2, 0, 156}),
                                                            Line("Rauschschaltung", {4, 0, 2, 0, 157})};
    language::Apply_Translation(german);
    EXPECT_EQ(Diag->MADiagNDRec1.Caption(), "RDs");
    EXPECT_EQ(Diag->MADiagNDRec2.Caption(), "RSs");
    EXPECT_EQ(Diag->Dicke1.Caption(), "Rauschschaltung");
    RAD.Full_Dicke[0] = 0;
    language::Apply_Translation(german);
    EXPECT_EQ(Diag->MADiagNDRec1.Caption(), "RD1");
    EXPECT_EQ(Diag->Dicke1.Caption(), "Rauschschaltung (E1)");
    RAD.Full_Dicke[0] = 1;
    language::Apply_Translation({});
    EXPECT_EQ(Diag->MADiagNDRec1.Caption(), "NDs");
    EXPECT_EQ(Diag->Dicke1.Caption(), "Noise Switching");
    RAD.Slot_Connected[0] = connected;
    RAD.Full_Dicke[0] = full;
    Diag->Show_Noise_Words(0, full != 0);
}

// The file dialogs and the lists of file types show their descriptions in the language, with
// their masks as they were, and in English again after the return.
TEST_F(TranslatedWindows, FileFiltersNameTheirTypesInTheLanguageAndKeepTheirMasks) {
    Create_Every_Window();
    language::Apply_Translation({Line("Messdefinitionen (*.MDF)", Own_Key("Meas. Def. Files (*.MDF)")),
                                 Line("Alle Dateien (*.*)", Own_Key("All Files (*.*)"))});
    EXPECT_EQ(plat::Shown_Filters(MeasDef->OpenMDF.Filter),
              std::vector<std::string>{"Messdefinitionen (*.MDF) (*.MDF)"});
    const auto& filters = ConcatFil->FilterComboBox1.Filters();
    ASSERT_FALSE(filters.empty());
    EXPECT_EQ(filters[0].Description, "Alle Dateien (*.*)");
    EXPECT_EQ(filters[0].Mask, "*.*");
    EXPECT_EQ(ConcatFil->FilterComboBox1.Item(0), "Alle Dateien (*.*)");
    language::Apply_Translation({});
    EXPECT_EQ(plat::Shown_Filters(MeasDef->OpenMDF.Filter),
              std::vector<std::string>{"Meas. Def. Files (*.MDF) (*.MDF)"});
    EXPECT_EQ(ConcatFil->FilterComboBox1.Filters()[0].Description, "All Files (*.*)");
}

// A window made after the pass shows the layout's own words in the language in force too.
TEST_F(TranslatedWindows, AWindowMadeAfterThePassShowsTheLayoutsWordsInTheLanguage) {
    testsupport::FreshProgramWindows();
    ASSERT_EQ(LWProf.existing(), nullptr);
    language::Apply_Translation({Line("RS-Daten &anzeigen", Own_Key("&Display RS Data"))});
    EXPECT_EQ(LWProf->DispRadDataBut.Caption(), "RS-Daten &anzeigen");
    language::Apply_Translation({});
    EXPECT_EQ(LWProf->DispRadDataBut.Caption(), "&Display RS Data");
}

}  // namespace
