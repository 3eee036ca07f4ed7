// A language pass shows at once the words that stand for a state and the file names in the
// viewers' titles: nothing waits for the next report, click or load, and English gives back
// exactly what was shown before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "diagnostics/TDiag.h"
#include "filemgmt/transfer/TTransData.h"
#include "language/Localisation.h"
#include "language/ShownWords.h"
#include "language/TitleFileNames.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "shell/MainTitle.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles24/Profiles24.h"
#include "viewers/sensors/TIRTDisp.h"

namespace {

using language::Translation_Line;

TEST(TitleFileName, TheNameIsFoundInItsSlotAndPutIntoAnotherFormat) {
    struct Case {
        const char* format;
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {"IRT Chart  <%s>", "IRT Chart  <a 100%.IRT>", "a 100%.IRT"},
        {"Rel. Hum. [%%]  <%s>", "Rel. Hum. [%]  <x|y.HPC>", "x|y.HPC"},
        {"IRT Chart  <%s>", "IRT Chart", ""},         // no file shown yet
        {"IRT Chart  <%s>", "Other Chart  <a>", ""},  // another format's title
        {"Step %d  <%s>", "Step 1  <a>", ""},         // not a title format
        {"IRT Chart  <%s", "IRT Chart  <", ""},       // nothing in the slot
    };
    for (const Case& c : cases) EXPECT_EQ(language::Name_In_Title(c.format, c.title), c.name) << c.title;
    const std::pair<const char*, const char*> bare[] = {
        {"IR-Diagramm  <%s>", "IR-Diagramm"},
        {"Rel. F. [%%]  <%s>", "Rel. F. [%]"},
        {"<%s> Karte", "Karte"},
        {"Karte", "Karte"},
        {"Schritt %d  <%s>", "Schritt %d  <%s>"},  // not a title format: as it is
    };
    for (const auto& [format, title] : bare) EXPECT_EQ(language::Bare_Title(format), title) << format;
    // The name is copied, never read as a format.
    EXPECT_EQ(language::Title_With_Name("IR-Diagramm  <%s>  100%%", "%s%n.IRT"),
              "IR-Diagramm  <%s%n.IRT>  100%");
}

TEST(ReadOutValues, TheValuesAreFoundWhereTheFormatPutThemAndGoIntoAnotherFormat) {
    struct Case {
        const char* format;
        const char* shown;
        std::vector<std::string> values;  // empty: not written with the format
    };
    const Case cases[] = {
        {"Angular resolution: %4.2f°", "Angular resolution: 0.15°", {"0.15"}},
        {"%d of %5.1f s", "3 of  12.5 s", {"3", " 12.5"}},
        {"Rate %d Bd: %s", "Rate 96 Bd: a Bd: b", {"96", "a Bd: b"}},
        {"100%% %s", "100% x%n", {"x%n"}},
        {"Rate: %d Bd", "Rate: abc Bd", {}},  // letters where a number stands
        {"Rate: %d Bd", "Port: 3 Bd", {}},    // other plain text
        {"Rate: %d Bd", "Rate: 3 Bd!", {}},   // more after the format's end
        {"%d%d", "12", {}},                   // where one number ends cannot be told
        {"No values", "No values", {}},       // a plain text is no read-out
        {"Bad %", "Bad %", {}},               // no valid format
    };
    for (const Case& c : cases) {
        const auto values = language::Format_Arguments(c.format, c.shown);
        if (c.values.empty())
            EXPECT_FALSE(values) << c.shown;
        else
            EXPECT_EQ(values, c.values) << c.shown;
    }
    EXPECT_EQ(language::With_Arguments("%s: %5.1f°  (%%)", {"El", " 12.5"}), "El:  12.5°  (%)");
    EXPECT_EQ(language::With_Arguments("%s: %d", {"El"}), "");  // fewer values than the format asks
}

class ReshownWords : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        language::Apply_Translation({});
    }
    void TearDown() override { language::Apply_Translation({}); }
};

TEST_F(ReshownWords, StateWordsSwitchesAndTitlesTakeTheNewLanguageAtOnceAndComeBack) {
    TForm1& f = *Form1;
    IRTDisp->SetCaption("IRT Chart  <2026-12-30.IRT>");
    f.MRain.SetCaption(f.TextTable[70]);  // what the clock's status step shows while it rains
    Profiles24Win.HumidityMode = 1;
    Profiles24Win.ContoursOn = {1, 0, 1, 0};
    language::Apply_Translation({});
    const std::string rain = f.MRain.Caption(), hum_box = f.Hum24Box.Caption(),
                      hum_switch = f.SwitchARH.Caption();
    const std::string on = f.RHContOnOff.Caption(), off = f.TContOnOff.Caption();
    EXPECT_EQ(rain, "RAINING");
    EXPECT_EQ(off, "&Off");
    EXPECT_EQ(on, "&On");
    const std::vector<Translation_Line> german = {{"IR-Diagramm  <%s>", {8, 0, 0, 0, 67}, 1},
                                                  {"REGEN", {6, 0, 1, 1, 76}, 2},
                                                  {"EIN", {5, 0, 1, 0, 7}, 3},
                                                  {"AUS", {5, 0, 1, 0, 8}, 4},
                                                  {"Abs. Feuchte", {5, 0, 1, 0, 12}, 5},
                                                  {"Relative Feuchte", {3, 0, 1, 3, 13}, 6}};
    language::Apply_Translation(german);
    EXPECT_EQ(IRTDisp->Caption(), "IR-Diagramm  <2026-12-30.IRT>");
    EXPECT_EQ(f.MRain.Caption(), "REGEN");
    EXPECT_EQ(f.TContOnOff.Caption(), "AUS");  // contours drawn: the switch turns them off
    EXPECT_EQ(f.RHContOnOff.Caption(), "EIN");
    EXPECT_EQ(f.SwitchARH.Caption(), "Abs. Feuchte");
    // A click after the pass shows the word of the new state in the new language.
    f.TContOnOff.Click();
    EXPECT_EQ(f.TContOnOff.Caption(), "EIN");
    f.TContOnOff.Click();
    language::Apply_Translation({});
    EXPECT_EQ(IRTDisp->Caption(), "IRT Chart  <2026-12-30.IRT>");
    EXPECT_EQ(f.MRain.Caption(), rain);
    EXPECT_EQ(f.Hum24Box.Caption(), hum_box);
    EXPECT_EQ(f.SwitchARH.Caption(), hum_switch);
    EXPECT_EQ(f.RHContOnOff.Caption(), on);
    EXPECT_EQ(f.TContOnOff.Caption(), off);
    Profiles24Win.HumidityMode = 0;
    Profiles24Win.ContoursOn = {1, 1, 1, 0};
    language::Apply_Translation({});
}

TEST_F(ReshownWords, AViewerShowingNoFileShowsTheBareTitleNeverTheSlot) {
    IRTDisp->SetCaption("IRT Chart");
    language::Apply_Translation({{"IR-Diagramm  <%s>", {8, 0, 0, 0, 67}, 1}});
    EXPECT_EQ(IRTDisp->Caption(), "IR-Diagramm");
    language::Apply_Translation({});
    EXPECT_EQ(IRTDisp->Caption().rfind("IRT Chart", 0), 0u) << IRTDisp->Caption();
    EXPECT_EQ(IRTDisp->Caption().find("%s"), std::string::npos) << IRTDisp->Caption();
}

TEST_F(ReshownWords, AWindowTitledByItsMenuItemShowsNoAcceleratorMark) {
    language::Apply_Translation({{"Daten && Dateien ü&bertragen", {1, 4, 1, 1, 4}, 1}});
    EXPECT_EQ(TransData->Caption(), "Daten & Dateien übertragen");
    std::string item;
    ASSERT_TRUE(language::Read_Target({language::Target_Kind::MenuItem, "TransferDataFiles1", 0}, item));
    EXPECT_EQ(item, "Daten && Dateien ü&bertragen");  // the menu keeps its mark
}

TEST_F(ReshownWords, TheMainTitleNamesTheInstrumentInTheNewLanguage) {
    TForm1& f = *Form1;
    const std::string caption = f.Caption(), main = f.MainCaption;
    const std::int32_t model = RAD.Radiometer_Type[0];
    RAD.Radiometer_Type[0] = 3;
    Show_Main_Title(f, f.TextTable[224]);  // as configured for the instrument, in English
    language::Apply_Translation({{"QWV-KOLVAR Feuchte- und Temperaturprofiler", {7, 0, 1, 0, 76}, 1}});
    EXPECT_EQ(f.Caption().rfind("QWV-KOLVAR Feuchte- und Temperaturprofiler  (Version ", 0), 0u)
        << f.Caption();
    language::Apply_Translation({});
    EXPECT_EQ(f.Caption().rfind("QWV-KOLVAR Humidity- and Temperature-Profiler  (Version ", 0), 0u)
        << f.Caption();
    RAD.Radiometer_Type[0] = model;
    f.MainCaption = main;
    f.SetCaption(caption);
}

TEST_F(ReshownWords, AListWhoseItemsTakeTheNewWordsKeepsItsSelection) {
    plat::ComboBox& angles = Form1->AngCB;  // its first item is the word for every angle
    angles.SetItems({" All", " 90.0", " 30.0"});
    angles.SetItemIndex(2);
    language::Apply_Translation({{" Alle", {7, 0, 1, 0, 1}, 1}});
    EXPECT_EQ(angles.Items(), (std::vector<std::string>{" Alle", " 90.0", " 30.0"}));
    EXPECT_EQ(angles.ItemIndex(), 2);
    angles.SetItemIndex(0);
    language::Apply_Translation({});
    EXPECT_EQ(angles.Items(), (std::vector<std::string>{" All", " 90.0", " 30.0"}));
    EXPECT_EQ(angles.ItemIndex(), 0);
    angles.SetItems({" All"});  // as the window starts
    angles.SetItemIndex(0);
}

TEST_F(ReshownWords, TheThresholdCaptionsNameTheTypeTheirValuesAre) {
    MeasDef->Show_Threshold_Type(0);
    // The pass stores all four type words; the captions keep showing the type in the edits.
    language::Apply_Translation({{"Zenit", {6, 0, 2, 0, 96}, 1},
                                 {"CHI^2", {6, 0, 2, 0, 98}, 2},
                                 {"Korrelation", {6, 0, 2, 0, 99}, 3}});
    EXPECT_EQ(MeasDef->MAR1ThrType.Caption(), "Zenit");
    EXPECT_EQ(MeasDef->MAR2ThrType.Caption(), "Zenit");
    language::Apply_Translation({});
    EXPECT_EQ(MeasDef->MAR1ThrType.Caption(), "Zenith");
}

TEST_F(ReshownWords, TheObjectsToTrackTakeTheirNamesAndTheChosenObjectStays) {
    plat::ComboBox& objects = MeasDef->ScanObject;
    const int before = objects.ItemIndex();
    objects.SetItemIndex(9);
    language::Apply_Translation({{"Sonne", {6, 0, 2, 0, 15}, 1}, {"Fixstern", {6, 0, 2, 0, 24}, 2}});
    ASSERT_EQ(objects.Items().size(), 10u);
    EXPECT_EQ(objects.Item(0), "  Sonne");
    EXPECT_EQ(objects.Item(1), "   Moon");  // no line for it: the design's item
    EXPECT_EQ(objects.Item(9), "  Fixstern");
    EXPECT_EQ(objects.ItemIndex(), 9);  // the item index is the object: the same object stays chosen
    language::Apply_Translation({});
    EXPECT_EQ(objects.Items(), TMeasDef::Scan_Object_Items());
    EXPECT_EQ(objects.ItemIndex(), 9);
    objects.SetItemIndex(before);
}

TEST_F(ReshownWords, WordsAndReadOutsOfEveryWindowFollowEachPassAndComeBack) {
    TForm1& f = *Form1;
    TDiag& d = *Diag;
    d.ElResLb_M.SetCaption(Sprintf(f.FormatTexts[5].c_str(), 0.15));  // from a configuration reply
    d.AzStatus_M.SetCaption(f.TextTable[187]);                        // from a position report
    d.AzPos_M.SetCaption(f.TextTable[598] + "M3");                    // a text and a value after it
    d.F1.SetCaption(f.TextTable[187]);                                // typed: never rewritten
    // A word of the table within a read-out.
    d.AzPos_S.SetCaption(Sprintf(f.FormatTexts[61].c_str(), f.TextTable[187].c_str()));
    f.SatInfo.SetItems({f.TextTable[206], "#07  El: 45.0°"});
    f.SatInfo.SetItemIndex(1);
    struct Case {
        plat::Control* control;
        std::string german, chinese;
    };
    const std::string english_resolution = d.ElResLb_M.Caption(), english_state = d.AzStatus_M.Caption(),
                      english_results = d.AzPos_M.Caption(), english_missing = d.AzPos_S.Caption();
    const Case cases[] = {
        {&d.ElResLb_M, "Winkelauflösung: 0.15°", "角分辨率: 0.15°"},
        {&d.AzStatus_M, "STEHT", "静止"},
        {&d.AzPos_M, "Kalibrierergebnisse: M3", "校准结果: M3"},
        {&d.F1, english_state, english_state},
        {&d.AzPos_S, "STEHT|nicht gefunden!|Keine Information", "静止|未找到!|无信息"},
    };
    const std::vector<Translation_Line> german = {
        {"Winkelauflösung: %4.2f°", {6, 0, 2, 0, 93}, 1},
        {"STEHT", {7, 0, 1, 0, 36}, 2},
        {"Kalibrierergebnisse: ", {13, 0, 0, 0, 7}, 3},
        {"Satellitendaten gültig", {7, 0, 1, 0, 55}, 4},
        {"%s|nicht gefunden!|Keine Information", {9, 0, 0, 1, 93}, 5}};
    const std::vector<Translation_Line> chinese = {{"角分辨率: %4.2f°", {6, 0, 2, 0, 93}, 1},
                                                   {"静止", {7, 0, 1, 0, 36}, 2},
                                                   {"校准结果: ", {13, 0, 0, 0, 7}, 3},
                                                   {"卫星数据有效", {7, 0, 1, 0, 55}, 4},
                                                   {"%s|未找到!|无信息", {9, 0, 0, 1, 93}, 5}};
    language::Apply_Translation(german);
    for (const Case& c : cases) EXPECT_EQ(c.control->Caption(), c.german);
    EXPECT_EQ(f.SatInfo.Items(), (std::vector<std::string>{"Satellitendaten gültig", "#07  El: 45.0°"}));
    EXPECT_EQ(f.SatInfo.ItemIndex(), 1);
    // From one translation to the next, not only from English.
    language::Apply_Translation(chinese);
    for (const Case& c : cases) EXPECT_EQ(c.control->Caption(), c.chinese);
    EXPECT_EQ(f.SatInfo.Item(0), "卫星数据有效");
    EXPECT_EQ(f.SatInfo.ItemIndex(), 1);
    language::Apply_Translation({});
    EXPECT_EQ(d.ElResLb_M.Caption(), english_resolution);
    EXPECT_EQ(d.AzStatus_M.Caption(), english_state);
    EXPECT_EQ(d.AzPos_M.Caption(), english_results);
    EXPECT_EQ(d.AzPos_S.Caption(), english_missing);
    EXPECT_EQ(f.SatInfo.Item(0), f.TextTable[206]);
    for (plat::Control* c :
         {static_cast<plat::Control*>(&d.ElResLb_M), static_cast<plat::Control*>(&d.AzStatus_M),
          static_cast<plat::Control*>(&d.AzPos_M), static_cast<plat::Control*>(&d.F1),
          static_cast<plat::Control*>(&d.AzPos_S)})
        c->SetCaption("");
    f.SatInfo.SetItems({});
}

// Two entries may read alike in one language ("MESSUNG LÄUFT" for the short state word and the
// mode word): the word shown comes back from the entry that wrote it, not from the first entry
// with that text.
TEST_F(ReshownWords, AWordTwoEntriesShareComesBackFromTheEntryThatWroteIt) {
    TForm1& f = *Form1;
    const auto prefixes = f.StatusBarPrefix;
    const int mode = RAD.Operation_Mode[0], state = f.MeasState;
    const SensorCalibration calibration = Diag->Received_Calibration[0];
    f.StatusBarPrefix[0] = f.TextTable[252];
    f.StatusBarPrefix[2] = f.TextTable[250];
    RAD.Operation_Mode[0] = 1;
    f.Show_Master_Operation_Mode();  // the mode word: entry 271
    f.MeasState = 1;
    f.Show_Measurement_State(plat::colors::Green);  // the short state word: entry 78
    Diag->Received_Calibration[0] = {};
    Diag->Take_Current_Into_Editor(0);  // "UNCAL.": entry 200, which reads as entry 89 in one
    plat::Panel& sensor = *Diag->Sensor_Rows[0][0].Status;
    const std::string panel = f.StatusBar1.PanelText(1), label = f.Status.Caption();
    ASSERT_EQ(panel, f.TextTable[250] + "MEASUREMENT RUNNING");
    ASSERT_EQ(label, "MEAS. RUNNING");
    ASSERT_EQ(sensor.Caption(), "UNCAL.");
    const std::vector<Translation_Line> shared = {{"Modus: ", {7, 0, 1, 0, 100}, 1},
                                                  {"MESSUNG LÄUFT", {6, 0, 1, 1, 84}, 2},
                                                  {"MESSUNG LÄUFT", {7, 0, 1, 0, 121}, 3},
                                                  {"未定标", {6, 0, 2, 0, 47}, 4},
                                                  {"未定标", {7, 0, 1, 0, 49}, 5}};
    const std::vector<Translation_Line> apart = {{"Modus: ", {7, 0, 1, 0, 100}, 1},
                                                 {"MESS. LÄUFT", {6, 0, 1, 1, 84}, 2},
                                                 {"MESSUNG LÄUFT", {7, 0, 1, 0, 121}, 3}};
    language::Apply_Translation(shared);
    ASSERT_EQ(f.StatusBar1.PanelText(1), "Modus: MESSUNG LÄUFT");
    EXPECT_EQ(f.Status.Caption(), "MESSUNG LÄUFT");
    EXPECT_EQ(sensor.Caption(), "未定标");
    language::Apply_Translation(apart);  // from one translation to the next
    EXPECT_EQ(f.StatusBar1.PanelText(1), "Modus: MESSUNG LÄUFT");
    EXPECT_EQ(f.Status.Caption(), "MESS. LÄUFT");
    EXPECT_EQ(sensor.Caption(), "UNCAL.");
    language::Apply_Translation(shared);
    language::Apply_Translation({});
    EXPECT_EQ(f.StatusBar1.PanelText(1), panel);
    EXPECT_EQ(f.Status.Caption(), label);
    EXPECT_EQ(sensor.Caption(), "UNCAL.");
    // A word written since without its entry is found by its text, which only entry 271 has in
    // English, and comes back as that entry's word.
    f.Status.SetCaption(f.TextTable[271]);
    language::Apply_Translation(shared);
    EXPECT_EQ(f.Status.Caption(), "MESSUNG LÄUFT");
    language::Apply_Translation({});
    EXPECT_EQ(f.Status.Caption(), f.TextTable[271]);
    f.StatusBarPrefix = prefixes;
    RAD.Operation_Mode[0] = mode;
    f.MeasState = state;
    Diag->Received_Calibration[0] = calibration;
    Diag->Take_Current_Into_Editor(0);
    f.Show_Measurement_State(plat::colors::Green);
    f.StatusBar1.SetPanelText(1, "");
}

}  // namespace
