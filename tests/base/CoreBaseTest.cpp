// The base below the data core, as a test or a batch run meets it: no window is made, this
// program links the data core alone. Notices are logged and questions take their default
// answer until an answer is installed; the text table holds the English defaults; the settings
// and the live products' settings read their defaults until someone points them at their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DefaultTexts.h"
#include "base/Notices.h"
#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "support/RecordedNotices.h"

namespace {

using testsupport::Recorded_Notices;

class Installed : public ::testing::Test {
  protected:
    void TearDown() override { Install_Notices(nullptr); }
    Recorded_Notices notices;
};

TEST(HeadlessNotices, QuestionsTakeTheirDefaultAnswer) {
    ASSERT_EQ(Installed_Notices(), nullptr);
    EXPECT_TRUE(Ask("Replace the file?|It exists.|Question", true));
    EXPECT_FALSE(Ask("Replace the file?|It exists.|Question", false));
    Tell(Notice_Kind::Warning, "Disk full|Nothing written|Warning");  // logged, nothing shown
}

TEST_F(Installed, NoticesAndQuestionsReachTheInstalledAnswer) {
    Install_Notices(&notices);
    Tell("First|Second|Caption");
    Tell(Notice_Kind::Warning, "Careful|Really|Warning");
    notices.Answer = true;
    EXPECT_TRUE(Ask("Go on?|Sure?|Question", false));
    notices.Answer = false;
    EXPECT_FALSE(Ask("Go on?|Sure?|Question", true));
    ASSERT_EQ(notices.Told.size(), 2u);
    EXPECT_EQ(notices.Told[0].Kind, Notice_Kind::Notice);
    EXPECT_EQ(notices.Told[0].Text, "First|Second|Caption");
    EXPECT_EQ(notices.Told[1].Kind, Notice_Kind::Warning);
    EXPECT_EQ(notices.Asked, (std::vector<std::string>{"Go on?|Sure?|Question", "Go on?|Sure?|Question"}));
}

TEST(TextTable, HoldsTheDefaultsAndNothingBeyondItsEnds) {
    for (int n : {1, 245, 538, DefaultTexts::TextCount}) {
        ASSERT_NE(DefaultTexts::Texts[n], nullptr) << n;
        EXPECT_EQ(Program_Text(n), DefaultTexts::Texts[n]) << n;
    }
    EXPECT_EQ(Program_Text(0), "");
    EXPECT_EQ(Program_Text(-1), "");
    EXPECT_EQ(Program_Text(DefaultTexts::TextCount + 1), "");
    EXPECT_STREQ(Program_Format(60), Program_Texts().Formats[60].c_str());
    EXPECT_STREQ(Program_Format(DefaultTexts::FormatCount + 1), "");
}

TEST(TextTable, ATranslatedTextIsWhatEveryReaderSees) {
    Text_Table& table = Program_Texts();
    const std::string kept = table.Texts[538];
    table.Texts[538] = "Übersetzt|Zweite Zeile|Titel";
    EXPECT_EQ(Program_Text(538), "Übersetzt|Zweite Zeile|Titel");
    table.Fill_Defaults();
    EXPECT_EQ(Program_Text(538), kept);
}

TEST(ProgramSettings, TheFileStoreReadsTheSettingsInForce) {
    Program_Settings mine;
    mine.ProgramDir = "/station/";
    mine.DataDir = "/station/DATA/";
    mine.TempDir = "/station/TEMP/";
    Use_Settings(&mine);
    EXPECT_EQ(&Current_Settings(), &mine);
    EXPECT_EQ(Program_Directory(), "/station/");
    EXPECT_EQ(Data_Directory(), "/station/DATA/");
    EXPECT_EQ(Temp_Directory(), "/station/TEMP/");
    Use_Settings(nullptr);
    // The default instance: no directory made yet, so the store falls back to the current one.
    EXPECT_NE(&Current_Settings(), &mine);
    EXPECT_EQ(Data_Directory(), Program_Directory() + "DATA/");
}

TEST(ProductSettings, AnEntryFollowsTheFieldItPointsAt) {
    Bound_Setting<int> averaged{1};
    EXPECT_EQ(averaged(), 1);
    int field = 7;
    averaged.Point(&field);
    EXPECT_TRUE(averaged.Points_At(&field));
    EXPECT_EQ(averaged(), 7);
    field = 12;  // the window edits its own field; the core reads the value in force
    EXPECT_EQ(averaged(), 12);
    averaged.Point(nullptr);
    EXPECT_EQ(averaged(), 1);
}

TEST(ProductSettings, WithoutTheLiveObjectsTheDefaultsHold) {
    // No live object is linked into this program, so nothing pointed the entries anywhere.
    EXPECT_EQ(Live_Products().TPC_Avg_Samples(), 1);
    EXPECT_EQ(Live_Products().Station_Altitude(), 500);
    EXPECT_EQ(Live_Products().Station_Name(), "");
    EXPECT_EQ(Instrument().Firmware_Version()[0], 5.0f);
}

}  // namespace
