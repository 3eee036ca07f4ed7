// The help window's title, as each help button gives it, in the languages the program ships.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "language/Localisation.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/ProgramEntry.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"

namespace {

std::string Shipped_File(const std::string& language) {
    return std::string(ORLENTA_TRANSLATION_DIR) + language + "/TranslationData_" + language + ".TXT";
}

// The title each help button of each window gives the help window, by window and button.
std::map<std::string, std::string> Help_Titles() {
    std::map<std::string, std::string> titles;
    for (plat::Form* form : plat::Application::Instance().Forms()) {
        if (form == HelpWin || form == OKMess) continue;
        int k = 0;
        for (plat::Button* b : plat::Buttons_On(*form)) {
            if (!testsupport::Is_Help_Button(*b)) continue;
            HelpWin->SetCaption("");
            b->Click();
            HelpWin->Close();
            OKMess->Close();
            titles[testsupport::Window_Class_Name(*form) + " #" + std::to_string(k++)] = HelpWin->Caption();
        }
    }
    return titles;
}

class HelpTitles : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Create_Every_Window();
    }
    void TearDown() override {
        language::Apply_Translation({});
        HelpWin->Close();
        OKMess->Close();
    }
};

// A title is read, not typed: it shows no accelerator mark, although a menu's text with its
// mark serves as one. And every title follows the language: none is left in English.
TEST_F(HelpTitles, EveryTitleReadsInTheLanguageWithoutAcceleratorMarks) {
    const std::map<std::string, std::string> english = Help_Titles();
    ASSERT_GE(english.size(), 30u);
    for (const char* l : {"German", "Chinese", "French", "Spanish", "Italian", "Korean"}) {
        ASSERT_FALSE(language::Apply_Translation_File(Shipped_File(l)).file_refused) << l;
        for (const auto& [button, title] : Help_Titles()) {
            EXPECT_EQ(title.find('&'), std::string::npos) << l << ", " << button << ": " << title;
            EXPECT_NE(title, english.at(button)) << l << ", " << button << " stays English";
            EXPECT_FALSE(title.empty()) << l << ", " << button;
        }
    }
}

// A doubled "&" is a plain one; a mark in brackets goes with its brackets.
TEST_F(HelpTitles, ATitleShowsItsTextWithoutTheMark) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {{"&Housekeeping-Daten", "Housekeeping-Daten"},
                 {"Dateien &verketten", "Dateien verketten"},
                 {"MDF && MBF", "MDF & MBF"},
                 {"\xE5\x90\x88\xE5\xB9\xB6\xE6\x96\x87\xE4\xBB\xB6(&C)",
                  "\xE5\x90\x88\xE5\xB9\xB6\xE6\x96\x87\xE4\xBB\xB6"},
                 {"Files (&F) and (more)", "Files and (more)"},
                 {"Status", "Status"}};
    for (const auto& c : cases) {
        HelpWin->SetCaption(c.given);
        EXPECT_EQ(HelpWin->Caption(), c.shown);
    }
}

}  // namespace
