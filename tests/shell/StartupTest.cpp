#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <thread>
#include <vector>

#include "commands/PanelCommands.h"
#include "diagnostics/TDiag.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/archive/TQLDiagramList.h"
#include "filemgmt/radiosonde/TRS.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "filemgmt/tcpfiles/TRenFile.h"
#include "filemgmt/transfer/TTransData.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TEthernetPW.h"
#include "link/windows/TPassword.h"
#include "live/radiometric/TSLHKDWin.h"
#include "measdef/TMeasDef.h"
#include "measdef/TProcAutoMDF.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "platform/MainThread.h"
#include "platform/Pictures.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/ProgramEntry.h"
#include "shell/TEditCFG.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TProgressView.h"
#include "shell/TVT9KAboutBox.h"
#include "shell/TWarning.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/charts/TAllan.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/charts/TVariation.h"
#include "viewers/hovmoeller/TDispHovLWP.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/sensors/THKDColor.h"
#include "viewers/skymaps/TIRT3D.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/spectral/TBRTDisp.h"

namespace {

using testsupport::ProgramDir;

TEST(Startup, CreatesTheWorkingDirectoriesInTheProgramDirectory) {
    testsupport::EnsureProgramWindows();
    for (const char* dir : {"DATA", "DATA/QUICKLOOKS", "DATA/OBSTACLES", "DATA/CS", "DATA/RS", "TEMP",
                            "MDF_MBF", "RETRIEVALS", "RADIOMETER PC", "AutoMDF"})
        EXPECT_TRUE(plat::fs::DirectoryExists(ProgramDir() + dir)) << dir;
    EXPECT_EQ(Form1->ProgramDir, ProgramDir());
    EXPECT_EQ(Form1->DataDir, ProgramDir() + "DATA/");
    EXPECT_EQ(Form1->QuicklooksDir, ProgramDir() + "DATA/QUICKLOOKS/");
    EXPECT_EQ(Form1->CurrentDataDir, Form1->DataDir);
    EXPECT_EQ(Form1->AutoMDFDir, ProgramDir() + "AutoMDF/");
    EXPECT_EQ(Form1->CalibrationDir, Form1->AutoMDFDir);
}

TEST(Startup, TakesTheInstanceLockAndASecondInstanceSeesIt) {
    testsupport::FreshProgramWindows();
    EXPECT_EQ(Form1->FirstInstance, 1);
    EXPECT_FALSE(Form1->MutexMessage.Visible());
    // A second program start (another holder of the same lock) is warned, not stopped.
    plat::NamedLock second;
    EXPECT_EQ(second.Acquire("Orlenta"), plat::NamedLock::Result::AlreadyExists);
    // A third start is warned as well, even after the second has gone.
    second.Release();
    plat::NamedLock third;
    EXPECT_EQ(third.Acquire("Orlenta"), plat::NamedLock::Result::AlreadyExists);
}

TEST(Startup, ASecondMainWindowShowsTheRunningWarning) {
    testsupport::FreshProgramWindows();
    TForm1* first = Form1;
    {
        TForm1 second;
        second.FormCreate();
        EXPECT_EQ(second.FirstInstance, 0);
        EXPECT_TRUE(second.MutexMessage.Visible());
        EXPECT_EQ(second.MutexMessage.Caption(), "Application Already Running!");
        second.MutexMessage.DblClick();
        EXPECT_FALSE(second.MutexMessage.Visible());
        EXPECT_EQ(Form1, first);
    }
    // The second window left the settings in force and the panel controls to the first, whose
    // buttons still work.
    EXPECT_EQ(&Current_Settings(), static_cast<Program_Settings*>(first));
    ASSERT_NE(HKDColor, nullptr);
    HKDColor->Hide();
    panel_commands::Panel_Controls()->ColLegBut.Click();
    EXPECT_TRUE(HKDColor->Visible());
    HKDColor->Hide();
}

TEST(Startup, MainWindowStateAfterCreation) {
    testsupport::FreshProgramWindows();
    EXPECT_EQ(Form1->GenNetCDF + Form1->GenASCII + Form1->SuppressBinary + Form1->GenBUFR, 0);
    EXPECT_EQ(Form1->Language, 0);
    EXPECT_EQ(Form1->LastMeasStatus, -1);
    for (auto b : Form1->SyncEventState) EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(Form1->HostVersion, 8.42f);
    EXPECT_EQ(Form1->MDFFileCode[0], 830);
    EXPECT_EQ(Form1->MDFFileCode[1], 830);
    EXPECT_EQ(Form1->QuicklookPeriod, 2);
    EXPECT_EQ(Form1->QuicklookJPEG, 1);
    EXPECT_EQ(Form1->DetVoltsRecorded, -1);
    EXPECT_EQ(Form1->TPBMaxHeight, 2000);
    EXPECT_EQ(Form1->ContourCursor[0], -100);
    EXPECT_EQ(Form1->FormCreated, 1);
    EXPECT_EQ(Form1->StartupDone, 0);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(Form1->CombMTemp.ItemIndex(), RAD.Temperature_Unit);
    // Palette ends.
    EXPECT_EQ(Form1->Palette_At(-3), 0x110000u);
    EXPECT_EQ(Form1->Palette_At(99), 0xFFFFFFu);
    EXPECT_EQ(Form1->Palette_At(43), 0x0000FFu);
}

TEST(Startup, OnlyConnectManualControlAndViewerAreEnabled) {
    // The state the start gives: windows an earlier test used may have been enabled or chosen.
    testsupport::FreshProgramWindows();
    const plat::Action* disabled[] = {&Form1->SendCFG,
                                      &Form1->DataTrans,
                                      &Form1->LaunchMeasurement,
                                      &Form1->StopMeasurement,
                                      &Form1->ContinueMeasurement,
                                      &Form1->EndMeasurement,
                                      &Form1->Online,
                                      &Form1->Offline,
                                      &Form1->AbsolutCal,
                                      &Form1->CutConnection};
    for (const plat::Action* a : disabled) EXPECT_FALSE(a->Enabled()) << a->Caption();
    EXPECT_TRUE(Form1->ManualControl.Enabled());
    EXPECT_TRUE(Form1->Connect.Enabled());
    EXPECT_TRUE(Form1->Viewer.Enabled());
}

TEST(Startup, MonitorListsStartAtTheirDesignedItems) {
    // The state the start gives: windows an earlier test used may have been enabled or chosen.
    testsupport::FreshProgramWindows();
    EXPECT_EQ(Form1->GCSetIntTime.Item(Form1->GCSetIntTime.ItemIndex()), "5 sec");
    EXPECT_EQ(Form1->GCSetPeriod.Item(Form1->GCSetPeriod.ItemIndex()), "5 min");
    EXPECT_EQ(Form1->NCSetPeriod.Item(Form1->NCSetPeriod.ItemIndex()), "30 min");
    EXPECT_EQ(Form1->SCSetPeriod.Item(Form1->SCSetPeriod.ItemIndex()), "240 min");
    for (plat::ComboBox* c :
         {&Form1->IRTMonCB, &Form1->CBHCB, &Form1->SENSCB, &Form1->LWPCB, &Form1->IWVCB}) {
        EXPECT_EQ(c->ItemIndex(), 4);
        EXPECT_NE(c->Text().find("2000 s"), std::string::npos);
        EXPECT_FALSE(c->Enabled());
    }
    EXPECT_TRUE(Form1->HKDTempsCB.Enabled());
}

TEST(Startup, CreatesTheWindowsOfTheStartInOrderWithTheMainWindowFirst) {
    testsupport::FreshProgramWindows();
    plat::Application& app = plat::Application::Instance();
    EXPECT_EQ(app.MainForm(), Form1);
    // The main window (its start timer runs from then on), the about box and the 12 windows
    // made at start, in their order; the job hub made among them is no window.
    ASSERT_EQ(app.Forms().size(), 14u);
    EXPECT_EQ(app.Forms()[0], Form1);
    EXPECT_EQ(app.Forms()[1], VT9KAboutBox);
    EXPECT_EQ(app.Forms()[2], MeasDef);  // position 5
    EXPECT_EQ(app.Forms()[13], Allan);   // position 91
    EXPECT_NE(HiddenVT9K, nullptr);      // position 83
    for (std::size_t i = 2; i < app.Forms().size(); ++i) EXPECT_FALSE(app.Forms()[i]->Visible()) << i;
    // The others are due: they count as there, and are made at their first use.
    EXPECT_TRUE(YesNoDialog);
    EXPECT_FALSE(YesNoDialog.Created());
    EXPECT_FALSE(RenFile.Created());
    // Reached by a slave's samples, a network password exchange, the quicklook or the transfer
    // dialog only.
    for (const plat::Lazy_Form_Base* w : std::initializer_list<const plat::Lazy_Form_Base*>{
             &SLHKDWin, &EthernetPW, &QLDiagramList, &TransData})
        EXPECT_FALSE(w->Created()) << w->Name();
    // The dialogs whose state the start, the link and the clock keep apart from them.
    for (const plat::Lazy_Form_Base* w : std::initializer_list<const plat::Lazy_Form_Base*>{
             &Password, &MatrixFile, &DefDatDir, &AutoViewer, &EditCFG, &FileTrans, &ProgressView,
             &CommunicationError, &RS, &Warning, &ProcAutoMDF})
        EXPECT_FALSE(w->Created()) << w->Name();
    // The viewers a person opens, whose stored settings wait for them.
    for (const plat::Lazy_Form_Base* w : std::initializer_list<const plat::Lazy_Form_Base*>{
             &BRTDisp, &HPCDisp, &TempProf, &DispHovLWP, &IWV3D, &SkewT})
        EXPECT_FALSE(w->Created()) << w->Name();
    EXPECT_FALSE(IRT3D.Created());
    EXPECT_EQ(IRT3D->Caption(), "IRT Map");
    EXPECT_EQ(app.Forms().back(), IRT3D.existing());
    // Every window there is, once each, in creation order after those of the start.
    Create_Every_Window();
    ASSERT_EQ(app.Forms().size(), 95u);
    EXPECT_EQ(app.Forms()[14], IRT3D.existing());
    EXPECT_EQ(app.Forms()[15], TransData.existing());
    EXPECT_EQ(app.Forms()[16], YesNoDialog.existing());
    EXPECT_EQ(app.Forms()[94]->Caption(), "Rename Files / Directories");
    EXPECT_EQ(std::set<plat::Form*>(app.Forms().begin(), app.Forms().end()).size(), 95u);
    for (std::size_t i = 2; i < app.Forms().size(); ++i) EXPECT_FALSE(app.Forms()[i]->Visible()) << i;
}

// A window made at its first use gets what the start gave every window: the edition's icon, and
// none for the windows that never wear it.
TEST(Startup, AWindowMadeAtItsFirstUseGetsTheStateTheStartGaveEveryWindow) {
    testsupport::FreshProgramWindows();
    plat::Application& app = plat::Application::Instance();
    plat::Bitmap icon(16, 16);
    const std::string iconFile = ProgramDir() + "EditionIcon.bmp";
    ASSERT_TRUE(icon.SaveToBMP(iconFile));
    Form1->Load_Vendor_Icon(iconFile);
    EXPECT_TRUE(plat::FormHasIcon(*Diag));
    ASSERT_FALSE(HelpWin.Created());
    const std::size_t before = app.Forms().size();
    EXPECT_TRUE(plat::FormHasIcon(*HelpWin));
    EXPECT_FALSE(plat::FormHasIcon(*RenFile));
    EXPECT_FALSE(plat::FormHasIcon(*Variation));
    // Made once: later uses are the same window.
    THelpWin* first = HelpWin;
    EXPECT_EQ(HelpWin.get(), first);
    EXPECT_EQ(app.Forms().size(), before + 3);
    // A new start begins without the icon.
    testsupport::FreshProgramWindows();
    EXPECT_FALSE(plat::FormHasIcon(*HelpWin));
    EXPECT_FALSE(plat::FormHasIcon(*Diag));
}

// A worker thread that reaches a window not made yet stops the program with the window's name;
// a window is never made off the main thread.
TEST(Startup, AWorkerThreadNeverMakesAWindow) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testsupport::FreshProgramWindows();
    EXPECT_DEATH(
        {
            std::thread worker([] { HelpWin->Caption(); });
            worker.join();
        },
        "window HelpWin was first used by a worker thread");
    EXPECT_FALSE(HelpWin.Created());
}

TEST(Startup, WindowSizeComesFromTheSizeFile) {
    testsupport::WriteFileBytes(ProgramDir() + "MainFormSize.DAT",
                                testsupport::Bytes().i32(1).i32(1280).i32(1024).data);
    testsupport::FreshProgramWindows();
    EXPECT_EQ(Form1->MainSizeMode, 1);
    EXPECT_EQ(Form1->MainWidth, 1280);
    EXPECT_EQ(Form1->MainHeight, 1024);
    EXPECT_EQ(Form1->Width(), 1280);
    EXPECT_EQ(Form1->Height(), 1024);
}

TEST(Startup, WithoutASizeFileTheScreenSizeIsUsed) {
    plat::fs::DeleteFile(ProgramDir() + "MainFormSize.DAT");
    plat::fs::DeleteFile(ProgramDir() + "FileAccessErrors.LOG");
    testsupport::FreshProgramWindows();
    EXPECT_EQ(Form1->MainSizeMode, 0);
    EXPECT_EQ(Form1->MainWidth, plat::Application::Instance().ScreenWidth());
    EXPECT_EQ(Form1->MainHeight, plat::Application::Instance().ScreenHeight());
    // A missing size file is not an access error.
    EXPECT_FALSE(plat::fs::FileExists(ProgramDir() + "FileAccessErrors.LOG"));
}

TEST(Startup, AnExceptionDuringWindowCreationIsShownOnceAndStopsTheStart) {
    plat::Application& app = plat::Application::Instance();
    std::vector<std::string> shown;
    app.OnException = [&](const std::string& m) { shown.push_back(m); };
    Destroy_Program_Windows();
    FormCreationHook = [](int position) {
        if (position == 40) throw std::runtime_error("window 40 failed");
    };
    const bool created = Create_Program_Windows(false);
    FormCreationHook = nullptr;
    app.OnException = nullptr;
    EXPECT_FALSE(created);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "window 40 failed");
    EXPECT_EQ(app.Forms().size(), 7u);  // about box + the windows of the start before position 40
    EXPECT_EQ(app.MainForm(), Form1);
    Destroy_Program_Windows();
}

// The job hub is made at its place in the creation order and ends at its place among the
// windows: those made after it (the ones made at their first use too) are gone, and those made
// before it still stand while its end stops its workers.
TEST(Startup, TheJobHubIsMadeAndEndsAtItsPlaceAmongTheWindows) {
    plat::Application& app = plat::Application::Instance();
    Destroy_Program_Windows();
    std::size_t formsBeforeHub = 0;
    bool hubBeforeItsPlace = true, hubAfterItsPlace = false;
    FormCreationHook = [&](int position) {
        if (position == 83) {
            formsBeforeHub = app.Forms().size();
            hubBeforeItsPlace = HiddenVT9K != nullptr;
        }
        if (position == 84) hubAfterItsPlace = HiddenVT9K != nullptr;
    };
    const bool created = Create_Program_Windows(false);
    FormCreationHook = nullptr;
    ASSERT_TRUE(created);
    EXPECT_FALSE(hubBeforeItsPlace);
    EXPECT_TRUE(hubAfterItsPlace);
    Create_Every_Window();
    ASSERT_LT(formsBeforeHub, app.Forms().size());
    const std::vector<plat::Form*> madeBefore(app.Forms().begin(), app.Forms().begin() + formsBeforeHub);
    // The hub's end calls the archiving's stop: the windows standing then are seen from there.
    static std::vector<plat::Form*> standingAtHubEnd;
    static void (*archivingStop)() = nullptr;
    standingAtHubEnd.clear();
    archivingStop = THiddenVT9K::Archiving.Stop;
    THiddenVT9K::Archiving.Stop = [] {
        standingAtHubEnd = plat::Application::Instance().Forms();
        if (archivingStop) archivingStop();
    };
    Destroy_Program_Windows();
    THiddenVT9K::Archiving.Stop = archivingStop;
    EXPECT_EQ(standingAtHubEnd, madeBefore);
    EXPECT_EQ(HiddenVT9K, nullptr);
    EXPECT_TRUE(app.Forms().empty());
}

// The program's main window runs its start timer from its construction on; a main window made
// afterwards (or by a window set without the timer) starts nothing by itself.
TEST(Startup, OnlyTheProgramsMainWindowStartsWithItsStartTimerRunning) {
    Destroy_Program_Windows();
    bool runningWhenNextWindowMade = false;
    FormCreationHook = [&](int position) {
        if (position == 2) runningWhenNextWindowMade = Form1 && Form1->StartTimer.Enabled();
    };
    ASSERT_TRUE(Create_Program_Windows(false, true));
    FormCreationHook = nullptr;
    EXPECT_TRUE(runningWhenNextWindowMade);
    EXPECT_TRUE(Form1->StartTimer.Enabled());
    // The start sequence waits for nothing but this timer: it fires on time, not within the
    // twentieth of its interval a coarse timer may take.
    EXPECT_EQ(Form1->StartTimer.GetAccuracy(), plat::Timer::Accuracy::Precise);
    EXPECT_FALSE(Form1->StartupDone);  // its time-out waits for the message loop
    {
        TForm1 second;
        EXPECT_FALSE(second.StartTimer.Enabled());
    }
    Form1->StartTimer.SetEnabled(false);
    testsupport::FreshProgramWindows();
    EXPECT_FALSE(Form1->StartTimer.Enabled());
}

TEST(Startup, ClosingTheSplashNeitherEndsTheProgramNorChangesTheMainWindow) {
    testsupport::EnsureProgramWindows();
    if (!VT9KAboutBox) testsupport::FreshProgramWindows();  // an earlier test closed the splash for good
    plat::Application& app = plat::Application::Instance();
    bool endedBySplash = true;
    plat::MainThread::Post([] {
        VT9KAboutBox->ShowForm();
        VT9KAboutBox->Close();
    });
    plat::MainThread::Post([] { testsupport::Pump(); });
    plat::MainThread::Post([&] {
        endedBySplash = app.Terminated();
        app.Terminate();
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(endedBySplash);
    EXPECT_EQ(app.MainForm(), Form1);
}

// Closing asks first: "No" keeps the program running, "Yes" ends the message loop.
TEST(Startup, ClosingTheMainWindowAsksAndOnlyYesEndsTheMessageLoop) {
    testsupport::EnsureProgramWindows();
    plat::Application& app = plat::Application::Instance();
    bool stillOpenAfterNo = false;
    plat::MainThread::Post([] { Form1->Close(); });
    plat::MainThread::Post([] { YesNoDialog->No.Click(); });
    plat::MainThread::Post([&] { stillOpenAfterNo = !app.Terminated(); });
    plat::MainThread::Post([] { Form1->Close(); });
    plat::MainThread::Post([] { YesNoDialog->Yes.Click(); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(stillOpenAfterNo);
    EXPECT_TRUE(app.Terminated());
}

}  // namespace
