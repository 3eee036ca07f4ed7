// The main window's menu bar, context menu and tool bar: every command in its place with its
// caption, the model menu in its order and locked by an edition, and each entry running its
// command once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "files/TConcatFil.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "retrieval/TMatrixFile.h"
#include "shell/MainWindowTestSupport.h"

namespace {

// The captions of the entries of a menu, separators left out.
std::vector<std::string> Captions(const plat::MenuItem& menu) {
    std::vector<std::string> out;
    for (int i = 0; i < menu.Count(); ++i)
        if (!menu.Item(i).IsSeparator()) out.push_back(menu.Item(i).Caption());
    return out;
}

class MainMenu : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
    void TearDown() override {
        for (plat::Form* f : std::initializer_list<plat::Form*>{ConcatFil, MatrixFile}) f->Close();
    }
};

TEST_F(MainMenu, TheMenuBarHoldsEachCommandUnderItsMenu) {
    const std::pair<const char*, std::vector<std::string>> menus[] = {
        {"&Files", {"&Concatenate Files", "&Local Settings (netCDF / BUFR)"}},
        {"&Communication", {"&Serial Configuration", "&Connect to Radiometer(s)", "&Transfer Data Files"}},
        {"&Measurement",
         {"&Measurement Definition", "Send &Configuration", "&Start Batch Processing", "S&top Batch",
          "Co&ntinue Halted Batch", "T&erminate Running Batch"}},
        {"Co&ntrol", {"&Diagnostics", "Online", "Offline"}},
        {"Ca&libration", {"&Absolute Calibration", "Adjusting Azimuth Position"}},
        {"&Background Processes", {"&Activate Automatic Viewer"}},
        {"Configuration",
         {"QWV-&FENDRA", "QWV-&SUMRIX", "QWV-LSUMRIX", "QWV-&KOLVAR", "QWV-&LKOLVAR", "QWV-15-90",
          "QWV-150-90", "QWV-BRINDO", "QWV-36-90", "QWV-VESK-KV", "QWV-VESK-119-90", "QWV-VESK-183",
          "QWV-LWP", "QWV-LWP-U90", "QWV-LWP-FENDRA", "QWV-LWP-U72-82", "QWV-Tip-225", "QWV-Tip-225-340",
          "QWV-LSUMRIX-225-340"}},
        {"Language", {"English", "Chinese", "Korean", "Spanish", "French", "German", "Italian"}}};
    const plat::MenuItem& bar = Form1->MainMenu1.Items();
    ASSERT_EQ(bar.Count(), static_cast<int>(std::size(menus)));
    for (int m = 0; m < bar.Count(); ++m) {
        SCOPED_TRACE(menus[m].first);
        EXPECT_EQ(bar.Item(m).Caption(), menus[m].first);
        EXPECT_EQ(Captions(bar.Item(m)), menus[m].second);
    }
    EXPECT_EQ(Form1->MainMenu1.Find("SendConfiguration2")->ShortCut(), "F2");
    EXPECT_EQ(Form1->MainMenu1.Find("TransferDataFiles1")->Hint(),
              "Copy Files between Host and Radiometer PC");
}

TEST_F(MainMenu, TheModelEntriesChooseTheModelsInTheOrderOfTheirCodes) {
    const int codes[] = {1, 2, 18, 3, 5, 4, 6, 10, 7, 11, 13, 12, 8, 9, 17, 16, 14, 15, 19};
    const plat::MenuItem* menu = Form1->MainMenu1.Find("Configuration1");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Count(), static_cast<int>(std::size(codes)));
    for (int i = 0; i < menu->Count(); ++i) {
        SCOPED_TRACE(menu->Item(i).Caption());
        ASSERT_TRUE(menu->Item(i).Click());
        EXPECT_EQ(RAD.Radiometer_Type[0], codes[i]);
    }
    Form1->Choose_Instrument_Model(3);
    // The context menu and the tool button's drop-down offer the same entries.
    for (const plat::MenuItem* twin :
         {Form1->ContextPU.Find("ChangeInstr1"), &Form1->ChangeInstPopUp.Items()}) {
        ASSERT_NE(twin, nullptr);
        ASSERT_EQ(twin->Count(), menu->Count());
        for (int i = 0; i < menu->Count(); ++i)
            EXPECT_EQ(twin->Item(i).GetAction(), menu->Item(i).GetAction());
    }
}

TEST_F(MainMenu, AnEditionLocksTheModelMenus) {
    testsupport::WriteFileBytes(mainwindow::Program_File("TELVOR.ID"), "");
    Form1->Detect_Edition();
    Form1->Apply_Edition();
    plat::MenuItem* configuration = Form1->MainMenu1.Find("Configuration1");
    plat::MenuItem* context = Form1->ContextPU.Find("ChangeInstr1");
    EXPECT_FALSE(configuration->Enabled());
    EXPECT_FALSE(context->Enabled());
    EXPECT_FALSE(configuration->Item(0).Click());
    EXPECT_FALSE(context->Item(0).Click());
    EXPECT_EQ(RAD.Radiometer_Type[0], 3);
    bool changeButtonFound = false;
    for (int b = 0; b < Form1->ShortCuts.ButtonCount(); ++b) {
        const plat::ToolButton& button = Form1->ShortCuts.Button(b);
        if (button.GetAction() != &Form1->ChangeInstr) continue;
        changeButtonFound = true;
        EXPECT_FALSE(button.Enabled());
        EXPECT_EQ(button.DropDownMenu(), &Form1->ChangeInstPopUp);
    }
    EXPECT_TRUE(changeButtonFound);
    plat::fs::DeleteFile(mainwindow::Program_File("TELVOR.ID"));
}

TEST_F(MainMenu, EntriesAndToolButtonsRunTheirCommands) {
    ASSERT_FALSE(ConcatFil->Visible());
    EXPECT_TRUE(Form1->MainMenu1.Find("ConcatFiles1")->Click());
    EXPECT_TRUE(ConcatFil->Visible());
    ConcatFil->Close();
    EXPECT_TRUE(Form1->ShortCuts.Button(1).Click());
    EXPECT_TRUE(ConcatFil->Visible());
    EXPECT_EQ(Form1->ShortCuts.Button(1).Hint(), "Concatenate Data Files");

    plat::MenuItem* list = Form1->ContextPU.Find("ListEventStatus1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), "List Event Status");
    EXPECT_EQ(list->ShortCut(), "Ctrl+L");
    EXPECT_TRUE(list->Click());
    EXPECT_TRUE(MatrixFile->Visible());
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines().at(0), "List of Events and their Status:");
}

TEST_F(MainMenu, TheContextMenuOffersTheTwinsAndTheWindowsTools) {
    EXPECT_EQ(Captions(Form1->ContextPU.Items()),
              (std::vector<std::string>{
                  "Concatenate Files", "Transfer Data Files", "&Measurement Definition", "Launch Measurement",
                  "Stop Measurement", "Continue Measurement", "Terminate Measurement", "Diagnostics",
                  "View Radiometer Status", "Hide Radiometer Status", "Adjust Azimuth to North",
                  "Auto Viewer", "Change Instrument Configuration", "Screen Size", "List Event Status"}));
}

TEST_F(MainMenu, AShortcutShownInSeveralPlacesRunsItsCommandOnce) {
    int runs = 0;
    const auto saved = Form1->ListEventStatus.OnExecute;
    Form1->ListEventStatus.OnExecute = [&] { ++runs; };
    int key = 'L';
    plat::ShiftState ctrl;
    ctrl.Ctrl = true;
    Form1->OnKeyDown(key, ctrl);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(runs, 1);
    // A disabled command leaves the key to the control.
    Form1->ListEventStatus.SetEnabled(false);
    key = 'L';
    Form1->OnKeyDown(key, ctrl);
    EXPECT_EQ(key, 'L');
    EXPECT_EQ(runs, 1);
    Form1->ListEventStatus.SetEnabled(true);
    Form1->ListEventStatus.OnExecute = saved;
}

}  // namespace
