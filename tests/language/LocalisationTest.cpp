// A language switch on the real windows: the Language menu applies a translation file to the
// whole program at once, damaged lines are refused one by one, and English gives back every
// built-in text exactly.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "language/EnglishTemplate.h"
#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/ToolkitLanguage.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TLocSet.h"

namespace {

using language::Key;

struct Line {
    std::string text;
    Key key;
};

void Write_Translation(const std::string& folder, const std::vector<Line>& lines) {
    std::vector<language::Template_Line> out;
    for (const Line& l : lines) out.push_back({l.text, l.key, ""});
    const std::string dir = mainwindow::Program_File("Translation/" + folder + "/");
    plat::fs::ForceDirectories(dir);
    const auto bytes = language::Encode_Translation(out);
    testsupport::WriteFileBytes(dir + "TranslationData_" + folder + ".TXT",
                                std::string(bytes.begin(), bytes.end()));
}

// What every target that exists now shows, by entry and target.
std::map<std::pair<Key, int>, std::string> Every_Text() {
    std::map<std::pair<Key, int>, std::string> texts;
    language::For_Each_Entry([&texts](const language::Entry& e) {
        for (std::size_t i = 0; i < e.targets.size(); ++i) {
            std::string text;
            if (language::Read_Target(e.targets[i], text)) texts[{e.key, static_cast<int>(i)}] = text;
        }
    });
    return texts;
}

// Every text of before shows again (windows made since then may add texts).
void Expect_Shown_Again(const std::map<std::pair<Key, int>, std::string>& before) {
    const auto now = Every_Text();
    for (const auto& [target, text] : before) {
        const auto it = now.find(target);
        ASSERT_NE(it, now.end());
        EXPECT_EQ(it->second, text) << "entry " << target.first[0] << "." << target.first[2] << "."
                                    << target.first[3] << "." << target.first[4] << " target "
                                    << target.second;
    }
}

std::string Target_Text(const Key& key, std::size_t target = 0) {
    const language::Entry* e = language::Find_Entry(key);
    std::string text;
    if (!e || target >= e->targets.size() || !language::Read_Target(e->targets[target], text))
        return "<none>";
    return text;
}

class Localisation : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        plat::fs::RemoveTree(mainwindow::Program_File("Translation"));
        Form1->Language = Form1->LoadedLanguage = 0;
        language::Apply_Translation({});
    }
    void TearDown() override {
        Form1->Lang_English.Execute();
        if (OKMess) OKMess->Close();
        plat::fs::RemoveTree(mainwindow::Program_File("Translation"));
    }
};

TEST_F(Localisation, TheLanguageMenuSwitchesCaptionsMessagesTitlesAndAxesAndEnglishGivesThemBack) {
    const auto english = Every_Text();
    ASSERT_GT(english.size(), 500u);
    const Key change{5, 0, 1, 0, 1}, files{1, 1, 1, 1, 1}, message{9, 0, 0, 1, 1}, question{10, 0, 0, 0, 1},
        settingsHint{8, 0, 0, 0, 6}, axis{11, 0, 0, 0, 2}, tab{2, 0, 1, 0, 1}, sun{6, 0, 2, 0, 15};
    Write_Translation("German",
                      {{"&Ändern", change},
                       {"&Dateien", files},
                       {"Keine Verbindung zum Radiometer!|Vorgang abgebrochen...|Keine Verbindung", message},
                       {"Diesen Standort wirklich überschreiben?| |Überschreiben", question},
                       {"Lokale Einstellungen", settingsHint},
                       {"Zeit", axis},
                       {"Status und Konf.", tab},
                       {"Sonne", sun},
                       {"Messdefinition 100%", {8, 0, 0, 0, 24}}});
    Form1->Lang_German.Execute();
    EXPECT_EQ(Form1->Language, 1);
    EXPECT_EQ(Target_Text(change), "&Ändern");
    EXPECT_EQ(Target_Text(change, 1), "&Ändern");
    EXPECT_EQ(Form1->MainMenu1.Find("Files1")->Caption(), "&Dateien");
    EXPECT_EQ(Target_Text(message),
              "Keine Verbindung zum Radiometer!|Vorgang abgebrochen...|Keine Verbindung");
    EXPECT_EQ(Target_Text(question), "Diesen Standort wirklich überschreiben?| |Überschreiben");
    EXPECT_EQ(Target_Text(axis), "Zeit");
    EXPECT_EQ(Form1->TabSheet1.Caption(), "Status und Konf.");
    // The object's name in the text table; the label that names it keeps its colon.
    EXPECT_EQ(Target_Text(sun), "Sonne");
    EXPECT_EQ(Target_Text(sun, 1), "Sonne:");
    // A window title keeps its file-name slot; a "%" of the title stays a plain "%".
    EXPECT_EQ(Form1->FormatTexts[45].Text(), "Messdefinition 100%%  <%s>");
    EXPECT_EQ(Sprintf(Form1->FormatTexts[45].c_str(), "A.MDF"), "Messdefinition 100%  <A.MDF>");
    // The entry sets the window's title and the hint of the action that opens it.
    EXPECT_EQ(LocSet->Caption(), "Lokale Einstellungen");
    EXPECT_EQ(Form1->LocalSettings.Hint(), "Lokale Einstellungen");
    // The toolkit's own words (the file dialog's) follow the language.
    EXPECT_EQ(plat::Toolkit_Text("QFileDialog", "Look in:"), "Suchen in:");

    Form1->Lang_English.Execute();
    EXPECT_EQ(Form1->Language, 0);
    Expect_Shown_Again(english);
    EXPECT_EQ(plat::Toolkit_Text("QFileDialog", "Look in:"), "Look in:");
}

TEST_F(Localisation, EveryTargetChangesWithAWholeFileAndEveryOneComesBack) {
    const auto english = Every_Text();
    // Every line of the English template, its text marked: every target that exists changes.
    std::vector<Line> lines;
    for (const auto& l : language::English_Template()) lines.push_back({"ß" + l.text, l.numbers});
    Write_Translation("French", lines);
    Form1->Lang_French.Execute();
    const auto french = Every_Text();
    std::size_t changed = 0;
    for (const auto& [target, text] : english)
        if (french.at(target) != text) ++changed;
    // Formats and messages keep their conversions and fields; the marked texts keep them too.
    EXPECT_GT(changed, english.size() * 9 / 10);
    // A switch straight to another language leaves nothing of the first.
    Write_Translation("Italian", {{"Cambia", {5, 0, 1, 0, 1}}});
    Form1->Lang_Italian.Execute();
    auto italian = Every_Text();
    EXPECT_EQ(italian.at({{5, 0, 1, 0, 1}, 0}), "Cambia");
    italian.erase({{5, 0, 1, 0, 1}, 0});
    italian.erase({{5, 0, 1, 0, 1}, 1});
    for (const auto& [target, text] : italian) EXPECT_EQ(text, english.at(target));
    Form1->Lang_English.Execute();
    Expect_Shown_Again(english);
}

// The English file the program ships says the tables' English, which differs from some windows'
// own texts ("Spectra", lists with their units in full): choosing English with it gives back the
// built-in texts exactly, and a line a user changed in it still applies.
TEST_F(Localisation, TheShippedEnglishFileGivesBackTheBuiltInTextsAndAChangedLineApplies) {
    const auto english = Every_Text();
    std::vector<Line> lines;
    for (const auto& l : language::English_Template()) lines.push_back({l.text, l.numbers});
    Write_Translation("English", lines);
    Write_Translation("German", {{"Status und Konf.", {2, 0, 1, 0, 1}}});
    Form1->Lang_German.Execute();
    ASSERT_EQ(Form1->TabSheet1.Caption(), "Status und Konf.");
    Form1->Lang_English.Execute();
    Expect_Shown_Again(english);

    for (Line& l : lines)
        if (l.key == Key{2, 0, 1, 0, 1}) l.text = "Station Status";
    Write_Translation("English", lines);
    Form1->Lang_German.Execute();
    Form1->Lang_English.Execute();
    EXPECT_EQ(Form1->TabSheet1.Caption(), "Station Status");
}

// Texts that no key of the thirteen sections names have lines of their own in the layout's
// section; a file of the thirteen sections alone still loads, and leaves those texts English.
TEST_F(Localisation, TheLayoutsOwnLinesReachTheirTextsAndAFileWithoutThemStillLoads) {
    TForm1& f = *Form1;
    plat::ToolButton* connect = f.ShortCuts.Find("ToolConnect");
    ASSERT_NE(connect, nullptr);
    ASSERT_EQ(connect->Caption(), "Connect");
    const Key own{language::Layout_Section, 0, 1, 0, 10}, files{1, 1, 1, 1, 1};
    Write_Translation("German", {{"&Dateien", files}, {"Verbinden", own}});
    f.Lang_German.Execute();
    EXPECT_EQ(connect->Caption(), "Verbinden");
    EXPECT_EQ(f.MainMenu1.Find("Files1")->Caption(), "&Dateien");
    // Numbers the section does not read change nothing; other sections beyond the thirteen
    // select nothing.
    Write_Translation("German", {{"&Dateien", files},
                                 {"Verbinden", {language::Layout_Section, 3, 1, 7, 10}},
                                 {"x", {14, 0, 1, 0, 10}},
                                 {"y", {21, 0, 1, 0, 10}}});
    f.Lang_German.Execute();
    EXPECT_EQ(connect->Caption(), "Verbinden");
    Write_Translation("German", {{"&Dateien", files}});
    f.Lang_German.Execute();
    EXPECT_EQ(connect->Caption(), "Connect");
    EXPECT_EQ(f.MainMenu1.Find("Files1")->Caption(), "&Dateien");
    f.Lang_English.Execute();
    EXPECT_EQ(f.MainMenu1.Find("Files1")->Caption(), "&Files");
}

TEST_F(Localisation, DamagedLinesAreRefusedAndTheRestApplied) {
    const Key clock{6, 0, 1, 1, 109}, question{10, 0, 0, 0, 1}, change{5, 0, 1, 0, 1}, message{9, 0, 0, 1, 1};
    const std::string clockEnglish = Target_Text(clock), questionEnglish = Target_Text(question),
                      messageEnglish = Target_Text(message);
    ASSERT_NE(clockEnglish.find("%02d"), std::string::npos);
    Write_Translation("Spanish", {{" Hora: %s:%02d:%02d", clock},
                                  {"¿Seguro?", question},
                                  {"Sin conexión|", message},
                                  {"&Cambiar", change}});
    // A long text and a line with four numbers, written by hand after the others.
    const std::string path = mainwindow::Program_File("Translation/Spanish/TranslationData_Spanish.TXT");
    std::string bytes = testsupport::ReadFileBytes(path);
    for (const std::string& extra :
         {std::string(1200, 'x') + "{5,0,1,0,2}\r\n", std::string("Corto{5,0,1,0}\r\n")})
        for (char16_t u : language::Utf8_To_Utf16(extra)) {
            bytes += static_cast<char>(u & 0xFF);
            bytes += static_cast<char>(u >> 8);
        }
    testsupport::WriteFileBytes(path, bytes);
    const std::string perChange = Target_Text({5, 0, 1, 0, 2});

    const auto report = language::Apply_Translation_File(path);
    EXPECT_EQ(report.refused.size(), 5u);
    EXPECT_EQ(Target_Text(clock), clockEnglish);
    EXPECT_EQ(Target_Text(question), questionEnglish);
    EXPECT_EQ(Target_Text(message), messageEnglish);
    EXPECT_EQ(Target_Text(change), "&Cambiar");
    EXPECT_EQ(Target_Text({5, 0, 1, 0, 2}), perChange);
    // The clock still formats its default every second.
    EXPECT_NE(Sprintf(Form1->FormatTexts[1].c_str(), 12, 34, 56).find("12:34:56"), std::string::npos);
}

TEST_F(Localisation, AMissingOrUnreadableFileKeepsTheLanguageAndSaysSo) {
    const Key change{5, 0, 1, 0, 1};
    Write_Translation("German", {{"&Ändern", {5, 0, 1, 0, 1}}});
    Form1->Lang_German.Execute();
    ASSERT_EQ(Target_Text(change), "&Ändern");
    Form1->Lang_Korean.Execute();  // no Korean file
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(550));
    EXPECT_EQ(Form1->Language, 1);
    EXPECT_EQ(Target_Text(change), "&Ändern");
    EXPECT_EQ(plat::Toolkit_Text("QFileDialog", "Look in:"), "Suchen in:");
    OKMess->Close();
    // A file in another encoding is refused as a whole: nothing changes.
    plat::fs::ForceDirectories(mainwindow::Program_File("Translation/Chinese/"));
    testsupport::WriteFileBytes(mainwindow::Program_File("Translation/Chinese/TranslationData_Chinese.TXT"),
                                "&Change{5,0,1,0,1}\r\n");
    Form1->Lang_Chinese.Execute();
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(550));
    EXPECT_EQ(Form1->Language, 1);
    EXPECT_EQ(Target_Text(change), "&Ändern");
}

// For a pair ("Master Mode: ") as for one radiometer alone ("Mode: ").
TEST_F(Localisation, TheStatusBarsShowTheirPrefixesAndWordsInTheNewLanguageAtOnce) {
    TForm1& f = *Form1;
    struct Case {
        bool pair;
        const char *mode, *message;
    };
    const auto prefixes = f.StatusBarPrefix;
    for (const Case& c :
         {Case{true, "Master-Modus: ", "Master-Meldung: "}, Case{false, "Modus: ", "Meldung: "}}) {
        SCOPED_TRACE(c.pair ? "pair" : "one radiometer");
        // The message and mode prefixes as the connection sets them.
        f.StatusBarPrefix[0] = f.TextTable[c.pair ? 252 : 256];
        f.StatusBarPrefix[2] = f.TextTable[c.pair ? 250 : 257];
        const std::string modeEnglish = f.StatusBarPrefix[2] + f.TextTable[259];
        f.StatusBar1.SetPanelText(1, modeEnglish);
        f.StatusBar1.SetPanelText(0, f.StatusBarPrefix[0] + "Radiometer found");  // a word of no table
        Write_Translation("German", {{"Master-Modus: ", {7, 0, 1, 0, 100}},
                                     {"GETRENNT", {7, 0, 1, 0, 109}},
                                     {"Master-Meldung: ", {7, 0, 1, 0, 102}},
                                     {"Meldung: ", {7, 0, 1, 0, 106}},
                                     {"Modus: ", {7, 0, 1, 0, 107}}});
        Form1->Lang_German.Execute();
        EXPECT_EQ(f.StatusBar1.PanelText(1), std::string(c.mode) + "GETRENNT");
        EXPECT_EQ(f.StatusBar1.PanelText(0), std::string(c.message) + "Radiometer found");
        // What the program writes next takes the new prefix, of the same layout.
        EXPECT_EQ(f.StatusBarPrefix[2], c.mode);
        EXPECT_EQ(f.StatusBarPrefix[0], c.message);
        Form1->Lang_English.Execute();
        EXPECT_EQ(f.StatusBar1.PanelText(1), modeEnglish);
        EXPECT_EQ(f.StatusBarPrefix[2], f.TextTable[c.pair ? 250 : 257]);
    }
    f.StatusBarPrefix = prefixes;
}

}  // namespace
