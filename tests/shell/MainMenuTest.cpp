// The main window's menu bar, context menu and tool bar: every command in its place with its
// caption, the model menu in its order and locked by an edition, and each entry running its
// command once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calibration/TInspCals.h"
#include "export/THiddenVT9K.h"
#include "export/windows/TSelFileList.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/windows/TConcatFil.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/MainWindowTestSupport.h"
#include "viewers/hovmoeller/TDispHovIWV.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/spectral/TBRTDisp.h"

namespace {

// The captions of the entries of a menu, separators left out.
std::vector<std::string> Captions(const plat::MenuItem& menu) {
    // Only the direct entries are taken, in menu order and with their "&" marks; a submenu gives
    // its own caption but not the entries below it.
    std::vector<std::string> out;
    for (int i = 0; i < menu.Count(); ++i)
        if (!menu.Item(i).IsSeparator()) out.push_back(menu.Item(i).Caption());
    return out;
}

// The tests share one set of program windows, so each test has to undo what it changes there
// beyond the two windows closed in TearDown.
class MainMenu : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
    void TearDown() override {
        // A window left open would spoil later tests that take "visible" as proof that a command
        // ran. The list type is spelled out because the two pointers have different classes and
        // only share the base Form.
        for (plat::Form* f : std::initializer_list<plat::Form*>{ConcatFil, MatrixFile}) f->Close();
    }
};

TEST_F(MainMenu, TheMenuBarHoldsEachCommandUnderItsMenu) {
    // The "&" stands before the letter that selects the entry from the keyboard, so it is part of
    // the expected text: "&Transform", "T&ransform" and "Tr&ansform" answer to T, R and A.
    const std::pair<const char*, std::vector<std::string>> menus[] = {
        {"&Files",
         {"&Open File", "&Concatenate Files", "&Save Current Configuration",
          "&Local Settings (netCDF / BUFR)", "&Define Data Directories", "&Transform to Atmospheric Data",
          "T&ransform to ASCII", "Tr&ansform to netCDF", "Tra&nsform to BUFR", "&Convert BRT to WVL/OLC",
          "&Enter Frequency Shifts", "Quit"}},
        {"&Communication",
         {"&Serial Configuration", "&Connect to Radiometer(s)", "&Disconnect Host from Radiometer",
          "&Transfer Data Files"}},
        {"&Measurement",
         {"&Measurement Definition", "Send &Configuration", "Automatic MDF Processing",
          "&Start Batch Processing", "S&top Batch", "Co&ntinue Halted Batch", "T&erminate Running Batch"}},
        {"Co&ntrol", {"&Diagnostics", "Online", "Offline"}},
        {"Ca&libration",
         {"&Absolute Calibration", "Automatic Calibration History", "Adjusting Azimuth Position"}},
        {"&Background Processes",
         {"&Activate Automatic Viewer", "&Continuously Generate Files of Current Samples"}},
        {"Configuration",
         {"QWV-&FENDRA", "QWV-&SUMRIX", "QWV-LSUMRIX", "QWV-&KOLVAR", "QWV-&LKOLVAR", "QWV-15-90",
          "QWV-150-90", "QWV-BRINDO", "QWV-36-90", "QWV-VESK-KV", "QWV-VESK-119-90", "QWV-VESK-183",
          "QWV-LWP", "QWV-LWP-U90", "QWV-LWP-FENDRA", "QWV-LWP-U72-82", "QWV-Tip-225", "QWV-Tip-225-340",
          "QWV-LSUMRIX-225-340"}},
        {"Language", {"English", "Chinese", "Korean", "Spanish", "French", "German", "Italian"}}};
    const plat::MenuItem& bar = Form1->MainMenu1.Items();
    // Asserted and not just expected, because the loop below uses the index of the bar for the
    // table too and would run past its end if the bar had more menus.
    ASSERT_EQ(bar.Count(), static_cast<int>(std::size(menus)));
    for (int m = 0; m < bar.Count(); ++m) {
        SCOPED_TRACE(menus[m].first);
        EXPECT_EQ(bar.Item(m).Caption(), menus[m].first);
        // Whole lists are compared, so a missing, an additional or a misplaced entry fails alike.
        EXPECT_EQ(Captions(bar.Item(m)), menus[m].second);
    }
    // Shortcuts and hints show beside the entries of their commands.
    const std::pair<const char*, const char*> shortcuts[] = {{"SendConfiguration2", "F2"},
                                                             {"TransferDataFiles1", "F5"},
                                                             {"TransformtoAtmosphericData1", "F7"},
                                                             {"Online1", "Ctrl+D"},
                                                             {"ConcatFiles1", ""}};
    for (const auto& [name, key] : shortcuts) EXPECT_EQ(Form1->MainMenu1.Find(name)->ShortCut(), key) << name;
    EXPECT_EQ(Form1->MainMenu1.Find("TransferDataFiles1")->Hint(),
              "Copy Files between Host and Radiometer PC");
}

TEST_F(MainMenu, TheOpenMenuAndTheOpenDropDownOfferTheSameViewers) {
    const plat::MenuItem* open = Form1->MainMenu1.Find("OpenFile1");
    ASSERT_NE(open, nullptr);
    const plat::MenuItem& dropDown = Form1->OpenPopUp.Items();
    // Count() includes separators, so these 23 places are not all commands. The loop relies on
    // both menus having the same number of places.
    ASSERT_EQ(open->Count(), 23);
    ASSERT_EQ(dropDown.Count(), open->Count());
    // Actions are compared by address. Two entries with the same action run the same command, even
    // where their captions differ, as at places 1 and 7.
    for (int i = 0; i < open->Count(); ++i)
        EXPECT_EQ(dropDown.Item(i).GetAction(), open->Item(i).GetAction());
    // The two menus differ in two captions only.
    EXPECT_EQ(open->Item(1).Caption(), "Temperature &Profile Chart (Boundary Layer)");
    EXPECT_EQ(dropDown.Item(1).Caption(), "T&emperature Profile Chart (Boundary Layer)");
    EXPECT_EQ(open->Item(7).Caption(), "&Boundary Layer Scan BT Chart");
    EXPECT_EQ(dropDown.Item(7).Caption(), "&Boundary Layer Scan Brightness Temperature Chart");
    EXPECT_EQ(open->Item(22).Caption(), dropDown.Item(22).Caption());

    ASSERT_NE(Form1->ToolButton20, nullptr);
    EXPECT_EQ(Form1->ToolButton20->DropDownMenu(), &Form1->OpenPopUp);
    EXPECT_EQ(Form1->ToolButton20->Hint(), "Open Data Files");
    // A press only drops the menu down.
    EXPECT_FALSE(Form1->ToolButton20->Click());
    EXPECT_TRUE(Form1->OpenPopUp.Showing());
    // The menu is closed again so that it does not stay open for the tests that follow.
    Form1->OpenPopUp.CloseUp();
}

TEST_F(MainMenu, TheModelEntriesChooseTheModelsInTheOrderOfTheirCodes) {
    // The codes do not follow the places in the menu: the third entry chooses model 18 and the
    // fourth model 3. An entry moved in the menu has to be moved here as well.
    const int codes[] = {1, 2, 18, 3, 5, 4, 6, 10, 7, 11, 13, 12, 8, 9, 17, 16, 14, 15, 19};
    const plat::MenuItem* menu = Form1->MainMenu1.Find("Configuration1");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Count(), static_cast<int>(std::size(codes)));
    for (int i = 0; i < menu->Count(); ++i) {
        SCOPED_TRACE(menu->Item(i).Caption());
        // Click() returns true only when the entry ran its command. Without that, the model from
        // the round before would be compared.
        ASSERT_TRUE(menu->Item(i).Click());
        EXPECT_EQ(RAD.Radiometer_Type[0], codes[i]);
    }
    // The last entry leaves model 19 chosen. TearDown does not reset the model, and the edition
    // test below counts on finding model 3.
    Form1->Choose_Instrument_Model(3);
    // The context menu and the tool button's drop-down offer the same entries.
    for (const plat::MenuItem* twin :
         {Form1->ContextPU.Find("ChangeInstr1"), &Form1->ChangeInstPopUp.Items()}) {
        ASSERT_NE(twin, nullptr);
        ASSERT_EQ(twin->Count(), menu->Count());
        // The commands were already run from the menu bar, so for the twins it is enough that
        // place by place they hold the same action.
        for (int i = 0; i < menu->Count(); ++i)
            EXPECT_EQ(twin->Item(i).GetAction(), menu->Item(i).GetAction());
    }
}

TEST_F(MainMenu, AnEditionLocksTheModelMenus) {
    // The file must exist before Detect_Edition looks for the edition; Apply_Edition then carries
    // the result over to the menus and the tool bar.
    testsupport::WriteFileBytes(mainwindow::Program_File("TELVOR.ID"), "");
    Form1->Detect_Edition();
    Form1->Apply_Edition();
    plat::MenuItem* configuration = Form1->MainMenu1.Find("Configuration1");
    plat::MenuItem* context = Form1->ContextPU.Find("ChangeInstr1");
    EXPECT_FALSE(configuration->Enabled());
    EXPECT_FALSE(context->Enabled());
    // The entries inside a locked menu must refuse as well, not just the menu that holds them.
    EXPECT_FALSE(configuration->Item(0).Click());
    EXPECT_FALSE(context->Item(0).Click());
    // The first entry would have chosen model 1, so a 3 here shows that neither click got through.
    EXPECT_EQ(RAD.Radiometer_Type[0], 3);
    // The button is searched by its action, as its place in the bar is not fixed here. Without
    // this flag the test would pass if no such button existed, since the checks in the loop would
    // never run.
    bool changeButtonFound = false;
    for (int b = 0; b < Form1->ShortCuts.ButtonCount(); ++b) {
        const plat::ToolButton& button = Form1->ShortCuts.Button(b);
        if (button.GetAction() != &Form1->ChangeInstr) continue;
        changeButtonFound = true;
        EXPECT_FALSE(button.Enabled());
        // The locked button keeps its drop-down menu; being disabled is what stops it.
        EXPECT_EQ(button.DropDownMenu(), &Form1->ChangeInstPopUp);
    }
    EXPECT_TRUE(changeButtonFound);
    // The file has to go before the new windows are made, or they could find the edition again.
    plat::fs::DeleteFile(mainwindow::Program_File("TELVOR.ID"));
    // The edition stays applied to the windows it locked: later tests get windows without it.
    testsupport::FreshProgramWindows();
}

TEST_F(MainMenu, EntriesAndToolButtonsRunTheirCommands) {
    // The window must be closed at the start, otherwise its being visible after the click would
    // prove nothing.
    ASSERT_FALSE(ConcatFil->Visible());
    EXPECT_TRUE(Form1->MainMenu1.Find("ConcatFiles1")->Click());
    EXPECT_TRUE(ConcatFil->Visible());
    // Closed for the same reason before the tool button gets its turn with the same command.
    ConcatFil->Close();
    plat::ToolButton* concat = nullptr;
    for (int b = 0; b < Form1->ShortCuts.ButtonCount(); ++b)
        if (Form1->ShortCuts.Button(b).GetAction() == &Form1->ConcatFiles)
            concat = &Form1->ShortCuts.Button(b);
    // The pointer stays null if no button carries the action, and the lines below use it.
    ASSERT_NE(concat, nullptr);
    EXPECT_EQ(concat->Hint(), "Concatenate Data Files");
    EXPECT_TRUE(concat->Click());
    EXPECT_TRUE(ConcatFil->Visible());

    plat::MenuItem* list = Form1->ContextPU.Find("ListEventStatus1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), "List Event Status");
    EXPECT_EQ(list->ShortCut(), "Ctrl+L");
    EXPECT_TRUE(list->Click());
    EXPECT_TRUE(MatrixFile->Visible());
    // The first line of the text shows that the command also filled the editor and did not merely
    // open its window.
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines().at(0), "List of Events and their Status:");
}

// Entries of each menu that only show their window, one per menu.
TEST_F(MainMenu, WindowEntriesShowTheirWindows) {
    struct Case {
        plat::MenuItem* item;
        plat::Form* window;
    };
    // Entries are reached by name where they have a known one, and by place in the drop-down of
    // the tool button, where place 1 is the temperature profile chart.
    const Case cases[] = {{Form1->MainMenu1.Find("OpenBRT1"), BRTDisp},
                          {&Form1->OpenPopUp.Items().Item(1), TempProfB},
                          {Form1->ContextPU.Find("ActualSamples2"), ContFileGeneration},
                          {Form1->MainMenu1.Find("HovIWV1"), DispHovIWV}};
    for (const Case& c : cases) {
        // The check stands before the trace because the trace already reads the name of the item.
        ASSERT_NE(c.item, nullptr);
        SCOPED_TRACE(c.item->Name());
        // Hidden first, so that a window left open by an earlier test cannot pass for one opened
        // by this click.
        c.window->Hide();
        EXPECT_TRUE(c.item->Click());
        EXPECT_TRUE(c.window->Visible());
        // TearDown closes other windows than these, so each case puts its own away.
        c.window->Hide();
    }
}

TEST_F(MainMenu, TheContextMenuOffersTheTwinsAndTheWindowsTools) {
    // The captions are written out because the context menu words them differently from the menu
    // bar, mostly without "&"; the commands behind them are compared further down.
    EXPECT_EQ(Captions(Form1->ContextPU.Items()), (std::vector<std::string>{"Change Instrument Configuration",
                                                                            "Concatenate Files",
                                                                            "Save Configuration",
                                                                            "Data Directory",
                                                                            "ASCII Conversion",
                                                                            "netCDF Conversion",
                                                                            "BRT to WVL/OLC Conversion",
                                                                            "Transfer Data Files",
                                                                            "&Measurement Definition",
                                                                            "Launch Measurement",
                                                                            "Stop Measurement",
                                                                            "Continue Measurement",
                                                                            "Terminate Measurement",
                                                                            "Diagnostics",
                                                                            "View Radiometer Status",
                                                                            "Hide Radiometer Status",
                                                                            "Auto-Calibration History",
                                                                            "Adjust Azimuth to North",
                                                                            "Auto Viewer",
                                                                            "Current Samples",
                                                                            "Screen Size",
                                                                            "List Event Status",
                                                                            "Allan Variance"}));
    // A twin runs the command of its menu-bar entry.
    const std::pair<const char*, const char*> twins[] = {{"ConcatFiles2", "ConcatFiles1"},
                                                         {"SaveConfiguration2", "SaveConfiguration1"},
                                                         {"DataDirectory1", "DefineDataDirectory1"},
                                                         {"ASCII2", "ASCII1"},
                                                         {"netCDFConv1", "TransformtonetCDF1"},
                                                         {"ConvBRT2", "ConvBRT1"},
                                                         {"DataTrans1", "TransferDataFiles1"},
                                                         {"CalHistory1", "AbsCalHistory4"},
                                                         {"ManualControl1", "Diagnos"},
                                                         {"Online2", "Online1"}};
    // Sharing the action gives a twin the same handler and the same enabled state, so an entry
    // that is locked in one menu is locked in the other too.
    for (const auto& [twin, item] : twins)
        EXPECT_EQ(Form1->ContextPU.Find(twin)->GetAction(), Form1->MainMenu1.Find(item)->GetAction()) << twin;
}

// The status display's two entries stand for each other: the one that can be chosen is enabled.
TEST_F(MainMenu, TheStatusDisplayEntriesEnableEachOther) {
    // One entry is taken from the menu bar and the other from the context menu, which shows that a
    // change of the action reaches the entries of both menus.
    plat::MenuItem* online = Form1->MainMenu1.Find("Online1");
    plat::MenuItem* offline = Form1->ContextPU.Find("Offline2");
    // The actions outlive the test, so their states are noted here and put back at the end.
    const bool wasOnline = Form1->Online.Enabled(), wasOffline = Form1->Offline.Enabled();
    Form1->Online.SetEnabled(true);
    Form1->Offline.SetEnabled(false);
    // A disabled entry refuses the click and runs nothing, so the display is still off when Online
    // is clicked next.
    EXPECT_FALSE(offline->Click());
    EXPECT_TRUE(online->Click());
    // The timer is what tells whether the status display runs. Going online starts it and swaps
    // the two entries; going offline stops it and swaps them back.
    EXPECT_TRUE(Form1->TimerOnline.Enabled());
    EXPECT_FALSE(online->Enabled());
    EXPECT_TRUE(offline->Enabled());
    EXPECT_TRUE(offline->Click());
    EXPECT_FALSE(Form1->TimerOnline.Enabled());
    EXPECT_TRUE(online->Enabled());
    EXPECT_FALSE(offline->Enabled());
    Form1->Online.SetEnabled(wasOnline);
    Form1->Offline.SetEnabled(wasOffline);
}

// Every shortcut runs its command once, however many menus, twins and tool buttons show it, and
// leaves the key alone while the command is disabled.
TEST_F(MainMenu, EachShortcutRunsItsCommandOnce) {
    struct Case {
        plat::Action* action;
        int key;
        bool ctrl;
    };
    // Function keys are counted from F1: F1 + 1 is F2, F1 + 4 is F5, F1 + 6 is F7 and F1 + 11 is
    // F12. Letters are given as capitals together with the Ctrl flag.
    const Case cases[] = {{&Form1->SendCFG, plat::keys::F1 + 1, false},
                          {&Form1->DataTrans, plat::keys::F1 + 4, false},
                          {&Form1->TransLev2, plat::keys::F1 + 6, false},
                          {&Form1->ToggleSubVers, plat::keys::F1 + 11, false},
                          {&Form1->Online, 'D', true},
                          {&Form1->ListEventStatus, 'L', true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action->Caption());
        int runs = 0;
        const auto saved = c.action->OnExecute;
        const bool wasEnabled = c.action->Enabled();
        // A counter takes the place of the real handler, so no configuration is sent and no
        // transfer is started, and a command that is run twice shows up as 2.
        c.action->OnExecute = [&] { ++runs; };
        // Enabled by hand because the state of a command depends on the program, and the test must
        // not depend on that.
        c.action->SetEnabled(true);
        plat::ShiftState shift;
        shift.Ctrl = c.ctrl;
        int key = c.key;
        Form1->OnKeyDown(key, shift);
        // OnKeyDown takes the key by reference and sets it to 0 once a command has used it, so
        // that nothing else handles the same key.
        EXPECT_EQ(key, 0);
        EXPECT_EQ(runs, 1);
        c.action->SetEnabled(false);
        // The first call has set key to 0, so it must be loaded again before the second one.
        key = c.key;
        Form1->OnKeyDown(key, shift);
        // An unchanged key together with a count still at 1 means that the disabled command
        // neither ran nor swallowed the key.
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(runs, 1);
        c.action->SetEnabled(wasEnabled);
        // The counting handler refers to the local variable runs, which ends with this round. Left
        // in place, it would write to a dead variable at the next key press.
        c.action->OnExecute = saved;
    }
    // Each key belongs to one command, and each command is asked once.
    std::set<std::string> keys;
    std::set<const plat::Action*> actions;
    for (const plat::Action* a : Form1->ActionList1.Actions()) {
        // insert() reports false in second when the value is already in the set, so an action
        // listed twice fails here with its caption.
        EXPECT_TRUE(actions.insert(a).second) << a->Caption();
        // Commands without a shortcut are left out, since two empty texts would otherwise count as
        // the same key used twice.
        if (!a->ShortCut().empty()) {
            EXPECT_TRUE(keys.insert(a->ShortCut()).second) << a->ShortCut();
        }
    }
    // A key without a command, or with other modifiers, runs nothing.
    plat::ShiftState ctrlShift;
    // Ctrl+L alone lists the event status. With Shift added it is another combination, and the
    // modifiers must match exactly.
    ctrlShift.Ctrl = ctrlShift.Shift = true;
    int key = 'L';
    Form1->OnKeyDown(key, ctrlShift);
    EXPECT_EQ(key, 'L');
}

// ---- Commands that check something before they open their window

class WindowCommand : public MainMenu {
  protected:
    // The commands below can leave a notice or one of these two windows open. They are put away
    // first, then the base class closes its own.
    void TearDown() override {
        OKMess->Close();
        for (plat::Form* f : std::initializer_list<plat::Form*>{InspCals, SelFileList}) f->Hide();
        MainMenu::TearDown();
    }
};

TEST_F(WindowCommand, TheCalibrationHistoryNeedsALogBesidesTheListOfCalibrationTimes) {
    // This file ends in .LOG like a calibration log but holds only the times, so on its own it
    // must not count as a history.
    const std::string times = mainwindow::Program_File("CAL_TIMES.LOG");
    const std::string log = mainwindow::Program_File("CAL_0412.LOG");
    testsupport::WriteFileBytes(times, "x");
    Form1->CalHistory.Execute();
    // The notice is compared through the text table, so the test holds in whatever language the
    // table gives.
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(544));
    EXPECT_FALSE(InspCals->Visible());
    // The first notice is closed before the second try, so that it does not stay open while the
    // window comes up.
    OKMess->Close();
    // One real log name beside the list of times is enough; its content is not looked at before
    // the window opens.
    testsupport::WriteFileBytes(log, "x");
    Form1->CalHistory.Execute();
    EXPECT_TRUE(InspCals->Visible());
    // The window opens; a log that is no calibration log is then named by the window itself.
    EXPECT_NE(mainwindow::Notice_Text(), mainwindow::Table_Text(544));
    OKMess->Close();
    InspCals->Close();
    plat::fs::DeleteFile(times);
    plat::fs::DeleteFile(log);
}

TEST_F(WindowCommand, AListConversionWaitsForTheRunningOne) {
    // Both requests start at 0, so a 1 found later was set by the command under test.
    SelFileList->ReqASCII = SelFileList->ReqBUFR = 0;
    // BrowseActive stands for a conversion that is running. It is taken back straight after the
    // command, as the BUFR part below needs it off.
    HiddenVT9K->BrowseActive = true;
    Form1->ASCII.Execute();
    HiddenVT9K->BrowseActive = false;
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(547));
    // A refused command must leave no request behind, or the next opening of the window would
    // start with the wrong conversion asked for.
    EXPECT_EQ(SelFileList->ReqASCII, 0);
    EXPECT_FALSE(SelFileList->Visible());

    Form1->ConvBUFR.Execute();
    // One window serves several conversions, and the request flags tell it which one is meant.
    // Only the flag of the chosen format may be set, and the caption follows it.
    EXPECT_EQ(SelFileList->ReqBUFR, 1);
    EXPECT_EQ(SelFileList->ReqASCII, 0);
    EXPECT_EQ(SelFileList->Caption(), "Convert Binary to BUFR Format");
    EXPECT_TRUE(SelFileList->Visible());
    // TearDown only hides the window and leaves its request, so the flag is cleared here.
    SelFileList->ReqBUFR = 0;
}

TEST_F(WindowCommand, TheFileTransferNeedsALink) {
    // With a link the command would go on past the check, so the test stops here if one exists.
    ASSERT_FALSE(RAD.Connected);
    const bool wasEnabled = Form1->DataTrans.Enabled();
    // The command may be disabled while there is no link. It is enabled so that the check inside
    // the command is reached and not just the lock in front of it.
    Form1->DataTrans.SetEnabled(true);
    Form1->DataTrans.Execute();
    Form1->DataTrans.SetEnabled(wasEnabled);
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(534));
}

TEST_F(WindowCommand, SavingTheConfigurationWritesTheFileAndSaysSo) {
    const std::string cfg = mainwindow::Program_File("VT9K.CFG");
    // An old file would satisfy the size check below, so it is removed first; a size above 0 then
    // proves that this command wrote it.
    plat::fs::DeleteFile(cfg);
    Form1->SaveConfiguration.Execute();
    EXPECT_GT(plat::fs::FileSize(cfg), 0);
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(545));
}

}  // namespace
