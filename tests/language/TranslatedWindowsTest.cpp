// Translated texts where a person reads them: each line of a small window in its place, and a
// window that writes its own texts when it is shown keeps those of the language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filemgmt/replay/TAutoViewer.h"
#include "language/Localisation.h"
#include "link/Radiometer.h"
#include "link/TCommunicationError.h"
#include "link/TPassword.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

language::Translation_Line Line(const std::string& text, std::array<std::int32_t, 5> numbers) {
    return {text, numbers, 1};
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

}  // namespace
