// A language chosen in the main window's menu redraws the time axis of every viewer of stored
// files, shown or not and with or without a file, so that its axis words come in the new
// language; a choice whose translation file is missing redraws nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/sensors/THKDDisp.h"
#include "viewers/sensors/TIRTDisp.h"
#include "viewers/sensors/TSENSDisp.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TWVLDisp.h"

namespace {

constexpr int Text_Ti = 704, Text_Da = 705;

// The time-axis strip of each viewer's chart picture, as rows of pixels.
struct Axis_Strip {
    const char* Viewer;
    plat::Image* Picture;
};

std::vector<Axis_Strip> Strips() {
    return {{"BRT", &BRTDisp->HiddenWVL},    {"WVL", &WVLDisp->HiddenWVL}, {"OLC", &O2LDisp->HiddenWVL},
            {"BLB", &BLBDisplay->HiddenWVL}, {"IRT", &IRTDisp->HiddenIRT}, {"MET", &SENSDisp->HiddenSENSHum},
            {"HKD", &HKDDisp->HKDHidden}};
}

std::vector<plat::Color> Bottom_Rows(plat::Image& image) {
    plat::Canvas& c = image.Canvas();
    std::vector<plat::Color> px;
    for (int y = c.Height() - 30; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) px.push_back(c.Pixel(x, y));
    return px;
}

class LanguageRedraw : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        saved_ = {Form1->TextTable[Text_Ti], Form1->TextTable[Text_Da]};
        Form1->Language = 1;
        file_ = Form1->Translation_File();
        Form1->Language = Form1->LoadedLanguage = 0;
        OKMess->Label1.SetCaption("");
    }
    void TearDown() override {
        Form1->TextTable[Text_Ti] = saved_[0];
        Form1->TextTable[Text_Da] = saved_[1];
        Form1->Language = Form1->LoadedLanguage = 0;
        plat::fs::DeleteFile(file_);
    }
    // Draws every viewer's axis in English first, so that the words alone differ afterwards.
    std::vector<std::vector<plat::Color>> English_Axes() {
        Form1->TextTable[Text_Ti] = "Ti:";
        Form1->TextTable[Text_Da] = "Da:";
        BRTDisp->draw_Time_Axis(BRTDisp->WindowStartTime, BRTDisp->WindowEndTime);
        WVLDisp->draw_Time_Axis(WVLDisp->WindowStartTime, WVLDisp->WindowEndTime);
        O2LDisp->draw_Time_Axis(O2LDisp->WindowStartTime, O2LDisp->WindowEndTime);
        BLBDisplay->draw_Time_Axis(BLBDisplay->WindowStartTime, BLBDisplay->WindowEndTime);
        IRTDisp->draw_Time_Axis(IRTDisp->TimeStart, IRTDisp->TimeEnd);
        SENSDisp->draw_Time_Axis(SENSDisp->TimeStart, SENSDisp->TimeEnd);
        HKDDisp->draw_Time_Axis(HKDDisp->Current_Window().Start, HKDDisp->Current_Window().End);
        std::vector<std::vector<plat::Color>> before;
        for (const Axis_Strip& s : Strips()) before.push_back(Bottom_Rows(*s.Picture));
        // The translation's words for the rows of the time axis.
        Form1->TextTable[Text_Ti] = "Zt:";
        Form1->TextTable[Text_Da] = "Dt:";
        return before;
    }

    std::string file_;
    std::vector<std::string> saved_;
};

TEST_F(LanguageRedraw, EveryViewerDrawsItsTimeAxisWithTheNewWords) {
    const std::string folder = file_.substr(0, file_.find_last_of('/'));
    plat::fs::CreateDirectory(folder.substr(0, folder.find_last_of('/')));
    plat::fs::CreateDirectory(folder);
    testsupport::WriteFileBytes(file_, "\xFF\xFE");
    const std::vector<std::vector<plat::Color>> before = English_Axes();
    Form1->Lang_German.Execute();
    ASSERT_EQ(Form1->LoadedLanguage, 1) << OKMess->Label1.Caption();
    const std::vector<Axis_Strip> strips = Strips();
    for (std::size_t i = 0; i < strips.size(); ++i)
        EXPECT_NE(Bottom_Rows(*strips[i].Picture), before[i]) << strips[i].Viewer;
}

TEST_F(LanguageRedraw, AMissingTranslationRedrawsNothing) {
    plat::fs::DeleteFile(file_);
    const std::vector<std::vector<plat::Color>> before = English_Axes();
    Form1->Lang_German.Execute();
    EXPECT_EQ(Form1->Language, 0);
    const std::vector<Axis_Strip> strips = Strips();
    for (std::size_t i = 0; i < strips.size(); ++i)
        EXPECT_EQ(Bottom_Rows(*strips[i].Picture), before[i]) << strips[i].Viewer;
}

}  // namespace
