// A language pass shows at once the words that stand for a state and the file names in the
// viewers' titles: nothing waits for the next report, click or load, and English gives back
// exactly what was shown before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/Localisation.h"
#include "language/TitleFileNames.h"
#include "measdef/TMeasDef.h"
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
    // The name is copied, never read as a format.
    EXPECT_EQ(language::Title_With_Name("IR-Diagramm  <%s>  100%%", "%s%n.IRT"),
              "IR-Diagramm  <%s%n.IRT>  100%");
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

}  // namespace
