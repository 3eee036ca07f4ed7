// The program's own texts (the messages and words added after the table the translation files
// were made for) in the shipped languages: each has a line of its language, and the message boxes
// that show them speak it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/DefaultTexts.h"
#include "base/MessageTexts.h"
#include "base/TextTable.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "language/ShippedTranslation.h"
#include "language/TextTableAccess.h"
#include "language/TranslationFile.h"
#include "link/windows/TEthernetPW.h"
#include "platform/Files.h"
#include "platform/TextFit.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

// The first text of the program's own, beyond the table of the translation files.
constexpr int First_Own_Text = 774;

struct Language {
    const char* folder;
    // Texts the language writes as English does: units, names, abbreviations and the words it
    // shares (the temperature scales, the net, "ID:" and "Norm." everywhere).
    std::set<std::string> alike;
};

const Language kLanguages[] = {
    {"German",
     {"ID:",
      "S&tart",
      "&OK",
      "Norm.",
      "Retrieval:",
      "Radiosonde",
      "Elevation:",
      "Retrieval",
      "Definition:",
      "Kelvin",
      "Celsius",
      "Fahrenheit",
      "Master TCP / IP: ",
      "Slave TCP / IP: ",
      "Instrument:",
      "Max.:",
      "ext. LN2",
      "Ethernet",
      "Pos. Z:",
      "Pos. N:",
      "Offset A:",
      "Bytes:",
      "Status:",
      "Position:",
      "Status",
      "Slave",
      "Master",
      "&Slave",
      "&Master",
      "Azim.",
      "MDFs (*.MDF)",
      "Slave:"}},
    {"French",
     {"&Stop", "&OK", "Norm.", "Azim.", "Radiosonde", "Kelvin", "Celsius", "Fahrenheit", "Ethernet",
      "(HH|MM|SS)"}},
    {"Spanish",
     {"ID:", "Norm.", "Kelvin", "Celsius", "Fahrenheit", "Ethernet",
      "Pos. Z:", "Pos. N:", "Vel. Z:", "Vel. N:", " NO", "Bytes:", "(HH|MM|SS)"}},
    {"Italian",
     {"ID:",       "&Stop",      "&OK",     "Norm.",   "Azim.",   "Kelvin",  "Celsius",   "Fahrenheit",
      "Max.:",     "Ethernet",   "Pos. Z:", "Pos. N:", "Vel. Z:", "Vel. N:", "Offset A:", " NO",
      "Password:", "(HH|MM|SS)", "Slave",   "Master",  "&Slave",  "&Master", "Slave:"}},
    {"Chinese", {"ID:"}},
    {"Korean", {"ID:"}},
};

std::string Shipped_File(const std::string& language) {
    return std::string(ORLENTA_TRANSLATION_DIR) + language + "/TranslationData_" + language + ".TXT";
}

// Text n of the text table as the language's file gives it, for every text a line reaches.
std::map<int, std::string> Own_Texts_Of(const std::string& language) {
    const std::string bytes = testsupport::ReadFileBytes(Shipped_File(language));
    const auto read = language::Parse_Translation(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::map<language::Key, std::string> lines;
    for (const auto& line : read.lines)
        if (const auto key = language::Section_Key(line.numbers)) lines[*key] = line.text;
    std::map<int, std::string> texts;
    language::For_Each_Entry([&](const language::Entry& e) {
        const auto it = lines.find(e.key);
        if (it == lines.end()) return;
        for (const language::Target& t : e.targets)
            if (t.kind == language::Target_Kind::Text && t.index >= First_Own_Text)
                texts[t.index] = language::Target_Value(e, t, it->second);
    });
    return texts;
}

TEST(ShippedMessages, EveryOwnTextHasALineOfEachLanguageThatIsNotTheEnglish) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        const std::map<int, std::string> texts = Own_Texts_Of(language.folder);
        std::string missing, english;
        for (int n = First_Own_Text; n <= DefaultTexts::TextCount; ++n) {
            const std::string default_text = language::Default_Text(n);
            if (default_text.empty()) continue;
            const auto it = texts.find(n);
            if (it == texts.end())
                missing += "\n  T" + std::to_string(n) + " " + default_text;
            else if (it->second == default_text && !language.alike.count(default_text))
                english += "\n  T" + std::to_string(n) + " " + default_text;
        }
        EXPECT_EQ(missing, "") << "texts without a line:";
        EXPECT_EQ(english, "") << "texts left English:";
    }
}

// A few boxes of the file transfer and the password window raised in a shipped language: what
// the person reads there.
class ShippedMessageBoxes : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
    void TearDown() override {
        Form1->Lang_English.Execute();
        plat::fs::RemoveTree(testsupport::ProgramDir() + "Translation");
        if (OKMess) OKMess->Hide();
    }
    static void Choose(const char* folder, plat::Action TForm1::*action) {
        testsupport::Install_Shipped_Translation(folder);
        (Form1->*action).Execute();
        ASSERT_EQ(Form1->LoadedLanguage, Form1->Language) << "the language was not loaded";
    }
    static std::string Shown_Notice() {
        return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
    }
    // What of the notice box a person would not read whole: a line cut short, a line outside the
    // box, or a box wider than a screen of 1280 pixels.
    static std::string Cut_In_Notice() {
        std::string cut;
        for (const plat::CutText& c : plat::CutTexts(*OKMess)) cut += c.Text + "; ";
        for (const plat::Label* l : {&OKMess->Label1, &OKMess->Label2})
            if (l->Left() < 0 || l->Left() + l->Width() > OKMess->ClientWidth())
                cut += l->Caption() + " (outside); ";
        if (OKMess->Width() > 1280) cut += "box wider than the screen; ";
        return cut;
    }
    // Every message box text of the program's own (they follow the windows' words in the table)
    // shown in the notice box: those cut.
    static std::string Cut_Messages() {
        std::string cut;
        for (int n = message_text::Tcp_Not_Connected; n <= DefaultTexts::TextCount; ++n) {
            MessageParts parts;
            if (!Split_Message_Text(Program_Text(n), parts)) continue;
            OKMess->PMess(Program_Text(n));
            if (const std::string c = Cut_In_Notice(); !c.empty())
                cut += "\n  T" + std::to_string(n) + ": " + c;
        }
        return cut;
    }
    // The refusal of a new user password of two letters.
    static std::string Short_Password_Notice() {
        TEthernetPW& w = *EthernetPW;
        w.EnaUserPWCheck.SetChecked(true);
        w.EnterNewUserPW.SetText("ab");
        w.EnterConfUserPW.SetText("ab");
        w.ChangeUserPWClick();
        return Shown_Notice();
    }
    // The question the delete of the host files asks, answered "no".
    static std::string Delete_Question() {
        std::string asked;
        auto answer = mainwindow::When_Modal(*YesNoDialog, [&asked] {
            asked = YesNoDialog->FirstLine.Caption() + "|" + YesNoDialog->Caption();
            YesNoDialog->No.Click();
        });
        FileTrans->DeleteHostFiles.Execute();
        return asked;
    }
};

TEST_F(ShippedMessageBoxes, TheBoxesSpeakGerman) {
    Choose("German", &TForm1::Lang_German);
    FileTrans->RenameHostFile.Execute();  // no file marked
    EXPECT_EQ(Shown_Notice(), "Bitte genau eine Datei zum Umbenennen auswählen!| |Datei umbenennen");
    EXPECT_EQ(Delete_Question(), "Ausgewählte Dateien wirklich löschen?|Bestätigung");
    EXPECT_EQ(Cut_Messages(), "");
    EXPECT_EQ(Short_Password_Notice(),
              "Das Passwort sollte mindestens 6 Zeichen lang sein!|Bitte weitere Zeichen "
              "hinzufügen...|Passwortformat");
}

TEST_F(ShippedMessageBoxes, TheBoxesSpeakChinese) {
    Choose("Chinese", &TForm1::Lang_Chinese);
    FileTrans->RenameHostFile.Execute();
    EXPECT_EQ(Shown_Notice(), "请只选择一个要重命名的文件！| |重命名文件");
    EXPECT_EQ(Delete_Question(), "确认删除所选文件？|确认");
    EXPECT_EQ(Cut_Messages(), "");
    EXPECT_EQ(Short_Password_Notice(), "密码长度至少应为6个字符！|请再添加一些字符...|密码格式");
}

// Back in English the same boxes say what they said before they were translated.
TEST_F(ShippedMessageBoxes, EnglishGivesBackTheEnglishText) {
    Choose("German", &TForm1::Lang_German);
    Form1->Lang_English.Execute();
    FileTrans->RenameHostFile.Execute();
    EXPECT_EQ(Shown_Notice(), "Please select exactly one file to rename!| |Rename File");
}

}  // namespace
