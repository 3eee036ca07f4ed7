// Questions the user answers show their own text: a name filled into a question cannot move its
// lines, a question without its fields is asked as it stands rather than with the previous
// question's words, and a translated question without them is refused.
#include <gtest/gtest.h>

#include <string>

#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/MessageText.h"

namespace {

TEST(QuestionText, ANameIsFilledInWithoutMovingTheQuestionsLines) {
    const std::string question = Message_With_Name(
        "Retrieval File '%s' already exists!|Overwrite it?|Overwrite Retrieval File", "A|B|C.RET");
    MessageParts parts;
    ASSERT_TRUE(Split_Message_Text(question, parts));
    EXPECT_EQ(parts.First, "Retrieval File 'A\u00A6B\u00A6C.RET' already exists!");
    EXPECT_EQ(parts.Second, "Overwrite it?");
    EXPECT_EQ(parts.Caption, "Overwrite Retrieval File");
    EXPECT_EQ(Message_With_Name("100%% of '%s'|sure?|Delete", "x"), "100% of 'x'|sure?|Delete");
}

TEST(QuestionText, AQuestionWithoutItsFieldsNeverShowsThePreviousQuestion) {
    testsupport::EnsureProgramWindows();
    std::string shown;
    auto answer = mainwindow::When_Modal(*YesNoDialog, [] { YesNoDialog->No.Click(); });
    YesNoDialog->decide("You really want to delete|all measurement files?|Delete File(s)");
    answer = mainwindow::When_Modal(*YesNoDialog, [&shown] {
        shown = YesNoDialog->FirstLine.Caption() + "/" + YesNoDialog->SecondLine.Caption();
        YesNoDialog->No.Click();
    });
    EXPECT_FALSE(YesNoDialog->decide("Really leave the program?"));
    EXPECT_EQ(shown, "Really leave the program?/ ");
}

TEST(QuestionText, ATranslatedQuestionMustKeepItsTwoLinesAndCaption) {
    const language::Entry* e = language::Find_Entry({10, 0, 0, 0, 1});
    ASSERT_NE(e, nullptr);
    ASSERT_FALSE(e->targets.empty());
    const language::Target& t = e->targets.front();
    EXPECT_EQ(language::Refusal(t, "Überschreiben?| |Überschreiben"), "");
    for (const char* broken : {"Überschreiben?", "Überschreiben?|Ja?", "Überschreiben?| |", "|Zweite|Titel",
                               "Eins||Titel", "Eins|Zwei|Drei|Vier"})
        EXPECT_NE(language::Refusal(t, broken), "") << broken;
}

}  // namespace
