// The start-up sequence that the start timer runs once: what it leaves in the program
// directory, in the main window and in the objects, the language fallback, the edition, the
// start-up connection settings and the Escape key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "acquisition/TGetDataPackage.h"
#include "acquisition/TPositioning.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/replay/ReplayDirectories.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "level2/online/TLevel2Process.h"
#include "level2/windows/TTransTBtoAD.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/radiometric/BLBChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/IRTChart.h"
#include "live/radiometric/METChart.h"
#include "platform/Application.h"
#include "platform/FileControls.h"
#include "platform/Files.h"
#include "platform/KeyQueue.h"
#include "platform/MainThread.h"
#include "platform/Snapshot.h"
#include "platform/Thread.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/ProgramEntry.h"
#include "shell/TAttention.h"
#include "shell/TEditCFG.h"
#include "shell/TOKMess2.h"
#include "shell/TVT9KAboutBox.h"
#include "support/PictureCompare.h"
#include "viewers/charts/TAllan.h"
#include "viewers/charts/TBLines.h"

namespace {

using mainwindow::Program_File;
using mainwindow::Table_Text;

class StartSequence : public ::testing::Test {
  protected:
    void SetUp() override {
        // The windows as the program creates them, before any setting an earlier test made.
        testsupport::FreshProgramWindows();
        Settings_For_The_Start();
    }
    void Settings_For_The_Start() {
        mainwindow::Clean_Start_Files();
        Form1->Language = 0;
        Form1->LoadedLanguage = 0;
        Form1->VendorIDFound = 0;
        Form1->StartupDone = 0;
        RAD.Radiometer_Type = {3, 0};
        RAD.Slave_Connected = 0;
        RAD.SlaveEnabled = 0;
        RAD.AzimuthDriveEnabled = 0;
        RAD.LineModeSetting = {0, 0};
        Form1->AutoConnect = 0;
        Form1->ScanForCOMs = 1;
        OKMess->Label1.SetCaption("");
        establishBefore = RAD.EstablishCOMs;
    }
    void TearDown() override {
        OKMess->Close();
        Attention->Close();
        for (plat::Action* a : {&Form1->Configuration1, &Form1->ChangeInstr}) a->SetEnabled(true);
        // An edition the start found (its files are gone) must not name the pages of later tests.
        Form1->VendorIDFound = 0;
        mainwindow::Clean_Start_Files();
    }
    TEstablishCOMs* establishBefore = nullptr;
};

// The window behind the splash shows the page the start turns to, so the start changes no page
// (and the user sees none flash by).
TEST_F(StartSequence, TheWindowOpensOnThePageTheStartShows) {
    EXPECT_EQ(Form1->MainRegister.ActivePage(), &Form1->TabSheet2);
    Form1->StartTimer.SetEnabled(true);
    Form1->StartTimerTimer();
    EXPECT_EQ(Form1->MainRegister.ActivePage(), &Form1->TabSheet2);
}

TEST_F(StartSequence, StartsTheMasterThreadsAndLeavesTheWindowReady) {
    Form1->StartTimer.SetEnabled(true);
    Form1->StartTimerTimer();
    EXPECT_FALSE(Form1->StartTimer.Enabled());
    EXPECT_EQ(VT9KAboutBox, nullptr);  // the splash is gone

    // The master's acquisition, positioning and level-2 threads run; the slave's do not exist.
    ASSERT_NE(RAD.GetDataPackage[0], nullptr);
    ASSERT_NE(RAD.Positioning[0], nullptr);
    ASSERT_NE(RAD.Level2Proc[0], nullptr);
    EXPECT_EQ(RAD.GetDataPackage[0]->Priority(), plat::ThreadPriority::TimeCritical);
    EXPECT_EQ(RAD.GetDataPackage[0]->Slot, 0);
    EXPECT_FALSE(RAD.Level2Proc[0]->Finished());
    EXPECT_NE(plat::ThreadRegistry::RunningNames().find("MASTER_Level2_Thread"), std::string::npos);
    EXPECT_EQ(RAD.GetDataPackage[1], nullptr);

    // The panels are laid out and every drawing surface exists.
    EXPECT_EQ(Form1->ChannelBitmaps.Count(), ChannelSurfaces::Used);
    for (plat::ComboBox* spans :
         {&Form1->BRTCB, &Form1->IRTMonCB, &Form1->IWVCB, &Form1->LWPCB, &Form1->CBHCB, &Form1->ATNCB,
          &Form1->STACB, &Form1->SENSCB, &Form1->HKDTempsCB})
        EXPECT_NE(spans->Text().find("2000 s"), std::string::npos);

    EXPECT_EQ(Form1->StatusBar1.PanelText(1), "Master Mode: DISCONNECTED");
    EXPECT_EQ(Form1->StatusBar2.PanelText(1), "Slave Mode: DISCONNECTED");
    // One radiometer: the short prefixes.
    EXPECT_EQ(Form1->StatusBarPrefix[0], "Message: ");
    EXPECT_EQ(Form1->ASCIIFileLB.Caption(), "NO");
    EXPECT_EQ(Form1->LBArchiveEna.Caption(), "YES");
    EXPECT_EQ(Form1->LBArchivePeriod.Caption(), "DAILY");
    EXPECT_EQ(Form1->SkewTab.Caption(), "Skew-T + Stability");
    EXPECT_TRUE(Form1->DTSkewT.Checked());
    EXPECT_EQ(Form1->Products.ItemCount(), 0);
    EXPECT_TRUE(Form1->LocTimeDate.Enabled());
    EXPECT_EQ(Form1->StartupDone, 1);
    EXPECT_FLOAT_EQ(Allan->PSDRange[0], 20000.0f);
    EXPECT_FLOAT_EQ(Allan->ADEVRange[1], 0.0002f);
    // The model of the master configures the window.
    EXPECT_EQ(Form1->Caption().rfind("QWV-KOLVAR Humidity- and Temperature-Profiler", 0), 0u);
    // Scan switch off: no port scan, no attention box.
    EXPECT_EQ(RAD.EstablishCOMs, establishBefore);
    EXPECT_FALSE(Attention->Visible());
}

// Every chart picture of the main window, encoded; as each page shows it, or as it is now.
std::vector<std::string> Chart_Pictures(bool eachPageShown = true) {
    std::vector<plat::Image*> images = {
        &Form1->TBWin1Hidden,   &Form1->TBWin2Hidden,   &Form1->TBWin3Hidden,   &Form1->BRTRFHidden,
        &Form1->BLBMonHidden,   &Form1->IRTMonHidden,   &Form1->IRTMonRFHidden, &Form1->IWVMonHidden,
        &Form1->IWVMonRFHidden, &Form1->LWPMonHidden,   &Form1->LWPMonRFHidden, &Form1->SENSMonHiddenA,
        &Form1->SENSMonHiddenB, &Form1->SENSMonHiddenC, &Form1->WSMonHidden,    &Form1->WDMonHidden,
        &Form1->AHHidden,       &Form1->RHHidden,       &Form1->TPHidden,       &Form1->LPRHidden,
        &Form1->HiddenHLegend,  &Form1->HiddenTLegend,  &Form1->HiddenLLegend,  &Form1->IWVHidden,
        &Form1->LWPHidden,      &Form1->CBHHidden,      &Form1->IWVRFHidden,    &Form1->LWPRFHidden,
        &Form1->CBHRFHidden,    &Form1->SENSHiddenA,    &Form1->SENSHiddenB,    &Form1->SENSHiddenC,
        &Form1->WSHidden,       &Form1->WDHidden,       &Form1->TPBMonHidden,   &Form1->TPMonHidden,
        &Form1->TPCompHidden,   &Form1->HPMonHidden,    &Form1->RHPMonHidden,   &Form1->LPRMonHidden,
        &Form1->SkewHidden,     &Form1->SkewYHidden,    &Form1->SkewXHidden,    &Form1->STAHidden,
        &Form1->STAAngHidden,   &Form1->STARFHidden,    &Form1->ATNHidden,      &Form1->ATNRFHidden,
        &Form1->IWV2DHidden,    &Form1->LWP2DHidden,    &Form1->IRT2DHidden,    &Form1->IWVHvHidden,
        &Form1->LWPHvHidden,    &Form1->IRTHvHidden,    &Form1->TempsHidden,    &Form1->StabHidden,
        &Form1->DigFlagsHidden, &Form1->QualityHidden};
    for (int k = 0; k < TForm1::ChannelPanels; ++k)
        for (auto* channels : {&Form1->BRTChannelHidden, &Form1->ATNChannelHidden})
            images.push_back((*channels)[static_cast<std::size_t>(k)].get());
    // Every other page shown in turn (the start shows "BTs"): a hidden page draws what it left
    // for later.
    plat::TabSheet* const shown = Form1->MainRegister.ActivePage();
    if (eachPageShown)
        for (plat::TabSheet* page :
             {&Form1->TabSheet1, &Form1->TabSheet3, &Form1->TabSheet4, &Form1->TabSheet5, &Form1->SkewTab,
              &Form1->TabSheet7, &Form1->TabSheet6, &Form1->TabSheet8, &Form1->TabSheet9})
            Form1->MainRegister.SetActivePage(page);
    std::vector<std::string> bytes(images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        if (const plat::BitmapPtr p = images[i]->Picture()) p->EncodeBMP(bytes[i]);
    if (eachPageShown) Form1->MainRegister.SetActivePage(shown);
    return bytes;
}

// The start's layout leaves the charts to the redraw that follows it, and a hidden page its
// charts to the moment it is shown: every chart picture of the main window, each page shown, is
// the one that a full layout followed by that redraw gives.
TEST_F(StartSequence, TheChartsLookAsAfterAFullLayoutAndRedraw) {
    constexpr std::ptrdiff_t kNamedImages = 58;
    // The start lays the panels out for the instrument's channels, as the full layout below does.
    Form1->Configure_For_Instrument(0);
    Form1->StartTimerTimer();
    const std::vector<std::string> atStart = Chart_Pictures();

    Form1->BitmapsCreated.fill(0);
    Form1->Layout_Panels(Form1->MainWidth, Form1->MainHeight);
    Form1->Redraw_All_Displays();
    LWPChart.draw_monitor();
    IWVChart.draw_monitor();
    METChart.draw_monitor();
    const std::vector<std::string> full = Chart_Pictures();

    ASSERT_EQ(atStart.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) EXPECT_TRUE(atStart[i] == full[i]) << "image " << i;
    // Every named chart has its picture; the channel panels beyond the instrument's have none.
    EXPECT_TRUE(std::none_of(full.begin(), full.begin() + kNamedImages,
                             [](const std::string& bytes) { return bytes.empty(); }));
}

// While the start waits for its timer, the loop draws the texts of the start's charts into
// pictures of their own. That changes nothing shown and no state the start's drawing reads: the
// start then leaves every chart picture as a start without it does.
TEST_F(StartSequence, DrawingAheadWhileItWaitsLeavesEveryChartOfTheStartAsWithout) {
    const auto state = [] {
        return std::vector<std::int64_t>{IRTChart.IRTMin,
                                         IRTChart.IRTMax,
                                         IRTChart.WinStart,
                                         IRTChart.WinEnd,
                                         BLBChart.BTMin,
                                         BLBChart.BTMax,
                                         BLBChart.ElevMin,
                                         BLBChart.ElevMax,
                                         BRTChart.WinStart,
                                         BRTChart.WinEnd,
                                         BRTChart.SpecTBMin[0],
                                         BRTChart.SpecTBMax[2],
                                         Form1->IRTMonCB.ItemIndex(),
                                         Form1->BRTCB.ItemIndex()};
    };
    const std::vector<std::int64_t> before = state();
    const std::vector<std::string> shownBefore = Chart_Pictures(false);
    for (int font = 0; font < BRT_Chart::Chart_Text_Fonts; ++font) BRTChart.warm_chart_texts(font);
    IRTChart.warm_reset_chart();
    BLBChart.warm_reset_chart();
    BRTChart.warm_reset_time_axis();
    BRTChart.warm_readout_fonts();
    TBLinesWin.Warm_Reset_Value_Axes();
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(Chart_Pictures(false) == shownBefore);
    Form1->StartTimerTimer();
    const std::vector<std::string> warmed = Chart_Pictures();

    testsupport::FreshProgramWindows();
    Settings_For_The_Start();
    Form1->StartTimerTimer();
    const std::vector<std::string> cold = Chart_Pictures();
    ASSERT_EQ(warmed.size(), cold.size());
    for (std::size_t i = 0; i < cold.size(); ++i) EXPECT_TRUE(warmed[i] == cold[i]) << "image " << i;
}

using testsupport::Same_Pixels;

// The program's start shows the main window before the start timer fires. Its creation asked for
// its outer size, frame included, as the start's re-layout does: the re-layout keeps the size the
// window was first shown in (moving and repainting nothing outside the pages for it), and what the
// screen shows once the start is through is exactly the whole window drawn anew.
TEST_F(StartSequence, TheWindowKeepsItsFirstSizeAndTheScreenShowsItAsDrawnWhole) {
    Destroy_Program_Windows();
    ASSERT_TRUE(Create_Program_Windows(true));  // with the splash, as the program starts
    Settings_For_The_Start();
    EXPECT_EQ(Form1->Width(), Form1->MainWidth);
    EXPECT_EQ(Form1->Height(), Form1->MainHeight);
    Form1->ShowForm();
    testsupport::Pump(100);
    const int width = Form1->ClientWidth(), height = Form1->ClientHeight();
    const int headerLeft = Form1->LocTime.Left(), barTop = Form1->StatusBar1.Top();

    Form1->StartTimerTimer();
    testsupport::Pump(300);
    EXPECT_EQ(Form1->Width(), Form1->MainWidth);
    EXPECT_EQ(Form1->Height(), Form1->MainHeight);
    EXPECT_EQ(Form1->ClientWidth(), width);
    EXPECT_EQ(Form1->ClientHeight(), height);
    EXPECT_EQ(Form1->LocTime.Left(), headerLeft);
    EXPECT_EQ(Form1->StatusBar1.Top(), barTop);

    plat::Bitmap screen, whole;
    ASSERT_TRUE(plat::GrabScreenToBitmap(*Form1, screen));
    ASSERT_TRUE(plat::GrabToBitmap(*Form1, whole));
    EXPECT_EQ(screen.Width(), width);
    EXPECT_TRUE(Same_Pixels(screen, whole));
    Form1->Hide();
}

TEST_F(StartSequence, ASecondStartReplacesTheMasterThreadsWithoutLeavingTheOldOnesRunning) {
    Form1->StartTimerTimer();
    const int running = plat::ThreadRegistry::RunningCount();
    // The old thread is known by its serial number: the new one may well get its address.
    const std::uint64_t first = RAD.GetDataPackage[0]->Serial();
    ASSERT_TRUE(plat::ThreadRegistry::Running(first));
    Form1->StartTimerTimer();
    EXPECT_FALSE(plat::ThreadRegistry::Running(first));
    ASSERT_NE(RAD.GetDataPackage[0], nullptr);
    EXPECT_NE(RAD.GetDataPackage[0]->Serial(), first);
    EXPECT_TRUE(plat::ThreadRegistry::Running(RAD.GetDataPackage[0]->Serial()));
    EXPECT_EQ(plat::ThreadRegistry::RunningCount(), running);
}

TEST_F(StartSequence, TheConfigurationFileIsLoadedOverTheCreationValues) {
    Form1->GenASCII = 1;
    Form1->ThermoDiagramType = 2;
    FileStore.Save_Configuration();
    ASSERT_TRUE(plat::fs::FileExists(Program_File("VT9K.CFG")));
    Form1->GenASCII = 0;
    Form1->ThermoDiagramType = 0;
    Form1->StartTimerTimer();
    EXPECT_EQ(Form1->GenASCII, 1);
    EXPECT_EQ(Form1->ASCIIFileLB.Caption(), "YES");
    EXPECT_TRUE(Form1->DTStueve.Checked());
    EXPECT_EQ(Form1->SkewTab.Caption(), "Stüve + Stability");
    EXPECT_EQ(Form1->SkewTBox.Caption(), "Stüve Diagram");
    Form1->GenASCII = 0;
    Form1->ThermoDiagramType = 0;
}

TEST_F(StartSequence, ADamagedConfigurationFileIsKeptAndReportedAtStart) {
    Form1->GenASCII = 1;
    FileStore.Save_Configuration();
    const std::string whole = testsupport::ReadFileBytes(Program_File("VT9K.CFG"));
    const std::string damaged = whole.substr(0, whole.size() - 3);  // cut inside the last field
    testsupport::WriteFileBytes(Program_File("VT9K.CFG"), damaged);
    Form1->GenASCII = 0;
    Form1->AccessErrorPending = 0;
    Form1->StartTimerTimer();
    EXPECT_EQ(Form1->GenASCII, 1);  // what lies before the damage is taken
    EXPECT_TRUE(OKMess2->Visible());
    EXPECT_EQ(OKMess2->Caption(), "VT9K.CFG File Damaged");
    EXPECT_EQ(testsupport::ReadFileBytes(Program_File("VT9K.CFG.BAD")), damaged);
    EXPECT_NE(testsupport::ReadFileBytes(Program_File("FileAccessErrors.LOG")).find("VT9K.CFG.BAD"),
              std::string::npos);
    EXPECT_EQ(Form1->AccessErrorPending, 1);  // the warning with the log button follows
    OKMess2->Hide();
    Form1->AccessErrorPending = 0;
    Form1->GenASCII = 0;
}

TEST_F(StartSequence, AMissingLanguageFileKeepsEnglishWithItsMessage) {
    Form1->Language = 2;
    Form1->StartTimerTimer();
    EXPECT_EQ(mainwindow::Notice_Text(), Table_Text(550));
    EXPECT_TRUE(OKMess->Visible());
    // English is in force, and English is what the next close stores: the message does not
    // come back at every start.
    EXPECT_EQ(Form1->Language, 0);
    // The status bars take the table's prefixes, still English.
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Master Message: ");
    EXPECT_EQ(Form1->StatusBar2.PanelText(0), "Slave Message: ");
    EXPECT_EQ(Form1->StatusBar1.PanelText(3), "Posi. Port: NO PORT");
    Form1->Language = 0;
}

TEST_F(StartSequence, APresentLanguageFileGivesNoMessageAndEnglishReadsNoFile) {
    plat::fs::ForceDirectories(Program_File("Translation/German"));
    // A translation file holding no line: its byte-order mark alone.
    testsupport::WriteFileBytes(Program_File("Translation/German/TranslationData_German.TXT"), "\xFF\xFE");
    Form1->Language = 1;
    Form1->StartTimerTimer();
    EXPECT_EQ(OKMess->Label1.Caption(), "");

    Form1->Language = 0;
    Form1->StatusBar1.SetPanelText(0, "Master Message:");
    Form1->StartTimerTimer();
    EXPECT_EQ(OKMess->Label1.Caption(), "");
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Master Message:");  // the designed text stays
}

// Choosing a language whose file is missing keeps the language that was loaded, in the window
// and in the configuration file.
TEST_F(StartSequence, ALanguageChoiceWithoutItsFileKeepsTheLoadedLanguage) {
    plat::fs::ForceDirectories(Program_File("Translation/German"));
    // A translation file holding no line: its byte-order mark alone.
    testsupport::WriteFileBytes(Program_File("Translation/German/TranslationData_German.TXT"), "\xFF\xFE");
    Form1->Lang_German.Execute();
    EXPECT_EQ(Form1->Language, 1);
    EXPECT_EQ(OKMess->Label1.Caption(), "");

    Form1->Lang_French.Execute();
    EXPECT_EQ(mainwindow::Notice_Text(), Table_Text(550));
    EXPECT_EQ(Form1->Language, 1);
    FileStore.Save_Configuration();
    Form1->Language = 5;
    FileStore.Load_Configuration();
    EXPECT_EQ(Form1->Language, 1);
    Form1->Language = 0;
    FileStore.Save_Configuration();
}

TEST_F(StartSequence, BothEditionFilesGiveEditionTwoAndFixTheModel) {
    RAD.Radiometer_Type[0] = 8;
    FileStore.Save_Configuration();
    testsupport::WriteFileBytes(Program_File("TELVOR.ID"), "");
    testsupport::WriteFileBytes(Program_File("PELVO.ID"), "");
    Form1->StartTimerTimer();
    EXPECT_EQ(Form1->VendorIDFound, 2);
    EXPECT_EQ(RAD.Radiometer_Type[0], 3);
    EXPECT_FALSE(Form1->Configuration1.Enabled());
    EXPECT_FALSE(Form1->ChangeInstr.Enabled());
}

TEST_F(StartSequence, TheStartUpSettingsOverrideTheConfigurationAndTheScanSwitchStartsConnecting) {
    mainwindow::Write_Startup_Settings(1, 2, 1, 1, 1, 0);
    Form1->StartTimerTimer();
    EXPECT_EQ(RAD.LineModeSetting[0], 2);
    EXPECT_EQ(RAD.LineModeSetting[1], 1);
    EXPECT_EQ(Form1->AutoConnect, 1);
    EXPECT_EQ(RAD.SlaveEnabled, 1);
    EXPECT_TRUE(EditCFG->ScanForCOM.Checked());
    // The scan switch is on: the attention box and a port scan.
    EXPECT_TRUE(Attention->Visible());
    EXPECT_EQ(Attention->FirstLine.Caption(), "Scanning for COM ports and");
    EXPECT_NE(RAD.EstablishCOMs, establishBefore);
    // With a slave to connect the status bars keep the pair's prefixes.
    EXPECT_EQ(Form1->StatusBarPrefix[0], "Master Message: ");
    // The scan finds no port here; it ends on its own.
    EXPECT_TRUE(plat::Application::Instance().ProcessUntil(
        [] { return plat::ThreadRegistry::RunningNames().find("EstablishCOMs") == std::string::npos; },
        20000));
}

TEST_F(StartSequence, AnEscapeKeyPendingAtStartOpensTheSettingsEditorAndOkWritesTheFile) {
    plat::KeyQueue::Hold();
    plat::KeyQueue::PostKey(plat::keys::Escape, true);
    plat::KeyQueue::PostKey(plat::keys::Escape, false);
    testsupport::Pump();
    bool shownModally = false;
    const auto answer = mainwindow::When_Modal(*EditCFG, [&] {
        shownModally = true;
        EditCFG->ScanForCOM.SetChecked(false);
        EditCFG->QuitBut.Click();
    });
    Form1->StartTimerTimer();
    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(EditCFG->Visible());
    EXPECT_EQ(testsupport::ReadFileBytes(Program_File("ESC.CFG")),
              testsupport::Bytes().i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).data);
    EXPECT_FALSE(plat::KeyQueue::Holding());
}

// The language message of the start stays in view while the settings editor waits, and the
// rest of the start leaves it as it is.
TEST_F(StartSequence, TheSettingsEditorLeavesTheStartMessageReadable) {
    Form1->Language = 2;  // no translation file: its message shows before the editor opens
    plat::KeyQueue::Hold();
    plat::KeyQueue::PostKey(plat::keys::Escape, true);
    testsupport::Pump();
    bool shown = false;
    const auto answer = mainwindow::When_Modal(*EditCFG, [&] {
        shown = true;
        const plat::Rect editor = EditCFG->BoundsRect(), message = OKMess->BoundsRect();
        EXPECT_TRUE(OKMess->Visible());
        EXPECT_FALSE(editor.Left < message.Right && message.Left < editor.Right &&
                     editor.Top < message.Bottom && message.Top < editor.Bottom);
        EXPECT_GE(editor.Top, 0);
        EXPECT_LE(editor.Bottom, plat::Application::Instance().ScreenHeight());
        EditCFG->ScanForCOM.SetChecked(false);
        EditCFG->QuitBut.Click();
    });
    Form1->StartTimerTimer();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(mainwindow::Notice_Text(), Table_Text(550));
}

TEST_F(StartSequence, AnotherKeyPendingAtStartOpensNoEditor) {
    plat::KeyQueue::Hold();
    plat::KeyQueue::PostKey('A', true);
    plat::KeyQueue::PostKey(plat::keys::Escape, true);  // not the first message
    testsupport::Pump();
    bool shown = false;
    const auto answer = mainwindow::When_Modal(*EditCFG, [&] {
        shown = true;
        EditCFG->CancelBut.Click();
    });
    Form1->StartTimerTimer();
    testsupport::Pump();
    EXPECT_FALSE(shown);
}

TEST_F(StartSequence, TheFileTransferWindowGetsAtMostTenDrivesStartingInTheProgramDirectory) {
    FileTrans->ThisPCDrives.SetItems({"/", "/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i", "/j", "/k"});
    Form1->StartTimerTimer();
    EXPECT_EQ(FileTrans->DriveCount, 10);
    EXPECT_EQ(FileTrans->DriveNames[9], "/i");
    EXPECT_EQ(FileTrans->DrivePaths[1], "/a/");
    // The volume of the program directory starts in the program directory.
    EXPECT_EQ(FileTrans->DrivePaths[0], Form1->ProgramDir);
}

// The dialogs made at their first use show, made after the start, what the start, a measurement,
// an archiving run and the network link told them meanwhile, as dialogs made at start would.
TEST_F(StartSequence, DialogsMadeAfterTheStartShowWhatTheyWereToldMeanwhile) {
    mainwindow::Write_Startup_Settings(0, 0, 0, 0, 0, 0);  // no port scan
    Form1->QuicklookPeriod = 5;
    Form1->StartTimerTimer();
    for (const plat::Lazy_Form_Base* w :
         std::initializer_list<const plat::Lazy_Form_Base*>{&DefDatDir, &FileTrans, &AutoViewer, &EditCFG})
        ASSERT_FALSE(w->Created()) << w->Name();
    EXPECT_EQ(RAD.EstablishCOMs, establishBefore);
    // Changed without the dialog: the dialog shows what the start showed.
    Form1->QuicklookPeriod = 7;
    TDefDatDir::Allow_Archiving_Changes(false);
    TDefDatDir::Allow_Data_Directory_Choice(false);
    TFileTrans::Show_Remote_Drives({"C:\\", "D:\\"});
    TFileTrans::Show_Link_Role(false);

    EXPECT_FALSE(DefDatDir->DirectoryListBox1.Enabled());
    EXPECT_FALSE(DefDatDir->DriveComboBox1.Enabled());
    EXPECT_FALSE(DefDatDir->StartArchBut.Enabled());
    EXPECT_FALSE(DefDatDir->ArchiveEna.Enabled());
    EXPECT_TRUE(DefDatDir->QuickEna.Enabled());
    EXPECT_EQ(DefDatDir->QuicklookPer.ItemIndex(), 5);
    // Told again once made: the made dialog follows (the directory opens once neither the
    // measurement nor the archiving holds it).
    TDefDatDir::Allow_Data_Directory_Choice(true);
    EXPECT_FALSE(DefDatDir->DirectoryListBox1.Enabled());
    TDefDatDir::Allow_Archiving_Changes(true);
    EXPECT_TRUE(DefDatDir->DirectoryListBox1.Enabled());
    EXPECT_TRUE(DefDatDir->StartArchBut.Enabled());

    TFileTrans& t = *FileTrans;
    ASSERT_EQ(t.DrivesCB.ItemCount(), 2);
    EXPECT_EQ(t.DrivesCB.Item(1), "D:\\");
    EXPECT_EQ(t.DrivesCB.ItemIndex(), 0);
    EXPECT_EQ(t.No_Access_Rights, 1);
    EXPECT_EQ(t.TargetPCGB.Caption(), "Host PC");
    ASSERT_GT(t.DriveCount, 0);
    EXPECT_NE(std::find(t.DrivePaths.begin(), t.DrivePaths.begin() + t.DriveCount, Form1->ProgramDir),
              t.DrivePaths.begin() + t.DriveCount);

    // No stored folders: the replay's default ones.
    EXPECT_EQ(AutoViewer->SourceDir, replay::Default_Replay_Source(Form1->ProgramDir));
    EXPECT_EQ(AutoViewer->TargetDir, replay::Default_Replay_Target(Form1->ProgramDir));
    EXPECT_FALSE(EditCFG->ScanForCOM.Checked());
}

// The transformation window is made at its first use, after the start: it begins in the data
// directory of its place in the creation order and shows the retrieval files the start found,
// whatever the directory and the retrieval files are by then.
TEST_F(StartSequence, TheTransformationWindowMadeAfterTheStartShowsWhatTheStartGaveIt) {
    const std::string dirWhenDue = Form1->DataDir;
    ASSERT_NE(dirWhenDue, Form1->ProgramDir);
    const std::string retrieval = Form1->RetrievalDir + "IWV/IWV_START.RET";
    ASSERT_TRUE(plat::fs::ForceDirectories(Form1->RetrievalDir + "IWV/"));
    testsupport::WriteFileBytes(retrieval, "RT=0");
    Form1->StartTimerTimer();
    ASSERT_TRUE(TransTBtoAD);
    ASSERT_FALSE(TransTBtoAD.Created());
    plat::fs::DeleteFile(retrieval);
    const std::string dirAtStart = Form1->DataDir;
    Form1->DataDir = Form1->ProgramDir;

    TTransTBtoAD& w = *TransTBtoAD;
    Form1->DataDir = dirAtStart;
    EXPECT_EQ(w.IWVAutoRet.Caption(), "IWV_START.RET");
    EXPECT_EQ(w.LWPAutoRet.Caption(), "NONE");
    plat::Form other;
    plat::DirectoryListBox started(&other);
    started.SetDirectory(dirWhenDue);
    for (const plat::DirectoryListBox* d : {&w.DirectoryListBox1, &w.DirectoryListBox2, &w.DirectoryListBox3})
        EXPECT_EQ(d->Directory(), started.Directory());
    // A window made outside a start begins where the data directory is then.
    TTransTBtoAD later;
    EXPECT_EQ(later.IWVAutoRet.Caption(), "NONE");
}

}  // namespace
