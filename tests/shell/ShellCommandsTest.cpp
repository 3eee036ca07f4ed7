// The main window reaches the shell's windows and services: its commands open their windows,
// the keyboard shortcuts run their commands, the help buttons open their pages, the blink timer
// runs, and the pointer over a diagram shows its read-out until it leaves.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "files/windows/TConcatFil.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/KeyQueue.h"
#include "platform/Pointer.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/Diagrams.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TAppSize.h"
#include "shell/THelpWin.h"
#include "shell/TInternetSite.h"
#include "shell/TLocSet.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

class ShellCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        plat::desktop::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        OKMess->Label1.SetCaption("");
        page = Form1->MainRegister.ActivePage();
        moved = {&Form1->AHPB, Form1->BRTChannelPB[2].get()};
        for (std::size_t i = 0; i < moved.size(); ++i) bounds[i] = moved[i]->BoundsRect();
    }
    void TearDown() override {
        plat::desktop::SetUrlOpener(nullptr);
        for (plat::Form* f : std::initializer_list<plat::Form*>{ConcatFil, AppSize, InternetSite, LocSet,
                                                                MatrixFile, HelpWin, OKMess})
            f->Close();
        Form1->StartupDone = 0;
        plat::fs::RemoveTree(mainwindow::Program_File("Help"));
        // The charts the pointer tests moved, their page and read-outs, as later tests expect them:
        // a chart left elsewhere, or a read-out left waiting for its page, is found under their pointer.
        for (std::size_t i = 0; i < moved.size(); ++i) {
            const plat::Rect& r = bounds[i];
            moved[i]->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        }
        Form1->MainRegister.SetActivePage(page);
        DiagramBindings.ChannelAxes = nullptr;
        Form1->CursorShown.fill(0);
        Form1->CursorCount = 0;
        Form1->ContourCursor = {-100, -100};
        Form1->ClearCursor.SetEnabled(false);
    }
    std::vector<std::string> opened;
    std::array<plat::Control*, 2> moved{};
    std::array<plat::Rect, 2> bounds{};
    plat::TabSheet* page = nullptr;
};

TEST_F(ShellCommands, EachCommandOpensItsWindowWithoutWaiting) {
    struct Case {
        plat::Action* action;
        plat::Form* window;
    };
    const Case cases[] = {{&Form1->ConcatFiles, ConcatFil},
                          {&Form1->ScreenSize, AppSize},
                          {&Form1->InterSite, InternetSite},
                          {&Form1->LocalSettings, LocSet},
                          {&Form1->ListEventStatus, MatrixFile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action->Caption());
        ASSERT_FALSE(c.window->Visible());
        EXPECT_TRUE(c.action->Execute());
        EXPECT_TRUE(c.window->Visible());
        EXPECT_FALSE(c.window->Modal());
    }
    EXPECT_EQ(Form1->ConcatFiles.Hint(), "Concatenate Data Files");
    EXPECT_EQ(Form1->ScreenSize.Hint(), "Change Application Dimensions");
    // The first opening of the web page window opens the maker's page.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], InternetSite->Maker_Page());
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines().at(0), "List of Events and their Status:");
}

TEST_F(ShellCommands, F12PressedAnywhereTogglesTheSubVersionInTheCaption) {
    Form1->SetCaption("QWV (Version 8.42)");
    Form1->ShowSubVersion = 0;
    Form1->ShowForm();
    for (const char* caption : {"QWV (Version 8.42-1)", "QWV (Version 8.42)"}) {
        plat::KeyQueue::PostKey(plat::keys::F1 + 11, true);
        plat::Application::Instance().ProcessUntil([caption] { return Form1->Caption() == caption; }, 10000);
        EXPECT_EQ(Form1->Caption(), caption);
    }
    Form1->Hide();
}

TEST_F(ShellCommands, CtrlLListsTheEventStatusAndAPlainLDoesNot) {
    int key = 'L';
    Form1->OnKeyDown(key, plat::ShiftState{});
    EXPECT_EQ(key, 'L');  // not a shortcut: the key goes on to the control
    EXPECT_FALSE(MatrixFile->Visible());
    plat::ShiftState ctrl;
    ctrl.Ctrl = true;
    Form1->OnKeyDown(key, ctrl);
    EXPECT_EQ(key, 0);  // taken by the shortcut
    EXPECT_TRUE(MatrixFile->Visible());
    EXPECT_EQ(Form1->ListEventStatus.ShortCut(), "Ctrl+L");
}

TEST_F(ShellCommands, TheHelpButtonsOfTheMainWindowOpenTheirPages) {
    struct Case {
        plat::Button* button;
        int title;
        const char* topic;
    };
    const Case cases[] = {{&Form1->ButDiagVert, 634, "Radiometer_Status_Display.rtf"},
                          {&Form1->BitBtn1, 635, "Define_Directories.rtf"},
                          {&Form1->InfoHKD, 621, "Housekeeping_Data_Display.rtf"}};
    plat::fs::CreateDirectory(mainwindow::Program_File("Help"));
    plat::fs::CreateDirectory(mainwindow::Program_File("Help/English"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        testsupport::WriteFileBytes(mainwindow::Program_File(std::string("Help/English/") + c.topic),
                                    std::string("{\\rtf1 ") + c.topic + "\\par}");
        HelpWin->Close();
        c.button->Click();
        EXPECT_TRUE(HelpWin->Visible());
        EXPECT_EQ(HelpWin->Caption(), mainwindow::Table_Text(c.title));
        EXPECT_NE(HelpWin->Editor.Text().find(c.topic), std::string::npos);
    }
    EXPECT_EQ(OKMess->Label1.Caption(), "");  // no page was missing
}

TEST_F(ShellCommands, TheBlinkTimerSwitchesTheContinueButton) {
    Form1->ContButtonImage = 10;
    Form1->Blink.Fire();
    EXPECT_EQ(Form1->ContButtonImage, 72);
    Form1->Blink.Fire();
    EXPECT_EQ(Form1->ContButtonImage, 10);
}

// The pointer over a 24-hour panel shows height and time beside it; once it has left, the
// clearing timer hides them and stops.
TEST_F(ShellCommands, ThePointerOverAContourPanelShowsItsReadOutUntilItLeaves) {
    Form1->StartupDone = 1;
    Form1->AHPB.SetBounds(0, 0, 450, 330);
    Profiles24Win.TimeStart[0] = 0;
    Profiles24Win.TimeEnd[0] = 4000;
    Profiles24Win.HeightMin[0] = 0;
    Profiles24Win.HeightMax[0] = 3000;
    Form1->ContourCursor = {-100, -100};
    Form1->MainRegister.SetActivePage(&Form1->TabSheet3);
    const plat::Point o = plat::ScreenOrigin(Form1->AHPB);
    plat::SetPointerPos({o.X + 250, o.Y + 150});
    Form1->AHPB.MouseMove(plat::ShiftState{}, 250, 150);
    EXPECT_TRUE(Form1->ACursor.Visible());
    EXPECT_EQ(Form1->ACursor.Caption(), " 1500 m");
    EXPECT_EQ(Form1->ACursor2.Caption(), "00:33:20");
    EXPECT_TRUE(Form1->ClearCursor.Enabled());

    Form1->ClearCursor.Fire();  // still over the panel: the read-out stays
    EXPECT_TRUE(Form1->ACursor.Visible());
    plat::SetPointerPos({o.X + 250, o.Y + 330 - 29});  // onto the time axis below the plot
    Form1->ClearCursor.Fire();
    EXPECT_FALSE(Form1->ACursor.Visible());
    EXPECT_FALSE(Form1->ACursor2.Visible());
    EXPECT_EQ(Form1->CursorShown[5], 0);
    EXPECT_EQ(Form1->CursorCount, 0);
    EXPECT_FALSE(Form1->ClearCursor.Enabled());
}

TEST_F(ShellCommands, ThePointerOverAChannelChartShowsTheValueOfThatChannel) {
    Form1->StartupDone = 1;
    plat::PaintBox& chart = *Form1->BRTChannelPB[2];
    chart.SetBounds(0, 0, 250, 100);
    DiagramBindings.ChannelAxes = [](int, int channel) {
        return channel == 2 ? DiagramAxes{0, 3600, 200, 300} : DiagramAxes{};
    };
    chart.MouseMove(plat::ShiftState{}, 150, 50);
    EXPECT_EQ(Form1->BRTChannelCursor[2]->Caption(), "250.0");
    EXPECT_EQ(Form1->CurTime.Caption(), "00|30|00");
}

}  // namespace
