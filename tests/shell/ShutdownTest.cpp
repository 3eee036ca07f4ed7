// Closing the program: refused while background work runs, confirmed otherwise; the close keeps
// the settings and gives up the instance lock; the end stops every thread before anything it
// uses goes away, so that no file is left half written; and a restart finds every setting.
#include <gtest/gtest.h>

#include "export/THiddenVT9K.h"
#include "filemgmt/transfer/TTransData.h"
#include "level2/windows/TTransTBtoAD.h"
#include "live/profiles/TPCMonitor.h"
#include "platform/Application.h"
#include "platform/MainThread.h"
#include "platform/Thread.h"
#include "products/profiles/TPCWindow.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/ProgramEntry.h"
#include "shell/TLocSet.h"
#include "shell/TYesNoDialog.h"

namespace {

using mainwindow::Program_File;
using mainwindow::Table_Text;

class Shutdown : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        mainwindow::Clean_Start_Files();
        OKMess->Label1.SetCaption("");
    }
    // Closes the main window through the message loop, answering the question with Yes.
    static void Close_And_Confirm() {
        plat::MainThread::Post([] { Form1->Close(); });
        plat::MainThread::Post([] { YesNoDialog->Yes.Click(); });
        plat::Application::Instance().Run();
    }
};

// The first kind of running work found is named and the window stays open; nothing is asked.
TEST_F(Shutdown, RunningBackgroundWorkRefusesTheCloseWithItsMessage) {
    struct Case {
        const char* work;
        std::function<void(bool)> set;
        int message;
    };
    const Case cases[] = {
        {"conversion", [](bool on) { HiddenVT9K->ConcatBusy[3] = on; }, 539},
        {"transfer", [](bool on) { TransData->TransferRunning = on; }, 540},
        {"list conversion", [](bool on) { HiddenVT9K->BrowseActive = on; }, 541},
        {"auto transformation", [](bool on) { TransTBtoAD->AutoTransRunning = on; }, 542},
        {"replay viewer", [](bool on) { RAD.AutoViewer_Running = on; }, 543},
    };
    // Everything runs at once: the first kind in the check order is the one named.
    for (const Case& c : cases) c.set(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        bool canClose = true;
        Form1->FormCloseQuery(canClose);
        EXPECT_FALSE(canClose);
        EXPECT_EQ(mainwindow::Notice_Text(), Table_Text(c.message));
        EXPECT_FALSE(YesNoDialog->Visible());
        c.set(false);
        OKMess->Close();
    }
}

TEST_F(Shutdown, AnsweringNoKeepsTheProgramWithNothingSaved) {
    const auto answer = mainwindow::When_Modal(*YesNoDialog, [] { YesNoDialog->No.Click(); });
    bool canClose = true;
    Form1->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_FALSE(plat::fs::FileExists(Program_File("VT9K.CFG")));
}

TEST_F(Shutdown, TheCloseKeepsTheSettingsAndOnlyTheFirstInstanceGivesUpTheLock) {
    // A program that an earlier test closed has given its lock up: this one starts anew.
    if (!Form1->hMutex.Held()) testsupport::FreshProgramWindows();
    Form1->FirstInstance = 0;  // a second instance saves but releases no lock
    const bool held = Form1->hMutex.Held();
    plat::CloseAction action = plat::CloseAction::Hide;
    Form1->TimerOnline.SetEnabled(true);
    Form1->FormClose(action);
    EXPECT_TRUE(plat::fs::FileExists(Program_File("VT9K.CFG")));
    EXPECT_EQ(Form1->hMutex.Held(), held);
    EXPECT_FALSE(Form1->TimerOnline.Enabled());
    EXPECT_EQ(action, plat::CloseAction::Hide);  // left as it is

    plat::fs::DeleteFile(Program_File("VT9K.CFG"));
    Form1->FirstInstance = 1;
    ASSERT_TRUE(Form1->hMutex.Held());
    Form1->FormClose(action);
    EXPECT_TRUE(plat::fs::FileExists(Program_File("VT9K.CFG")));
    EXPECT_FALSE(Form1->hMutex.Held());
}

// A worker that appends records of 64 bytes in two writes each, as the display threads append
// their samples; it looks at its terminate flag only between records.
class RecordWriter : public plat::Thread {
  public:
    explicit RecordWriter(std::string file) : file_(std::move(file)) { SetName("Record_Writer_Thread"); }
    std::atomic<int> Records{0};

  protected:
    void Execute() override {
        const char* const context = "ShutdownTest --> RecordWriter::Execute";
        const std::string half(32, 'r');
        while (!Terminated()) {
            const int h = FileStore.safe_open(context, file_, "a+b");
            if (h < 0) return;
            FileStore.safe_write(context, half.data(), 1, half.size(), h);
            plat::Sleep(5);
            FileStore.safe_write(context, half.data(), 1, half.size(), h);
            FileStore.safe_close(h);
            ++Records;
        }
    }

  private:
    std::string file_;
};

TEST_F(Shutdown, EndingWithThreadsRunningLeavesNoHalfWrittenFile) {
    Form1->StartTimerTimer();  // the master's threads run
    FileStore.Save_Configuration();
    const std::size_t configSize = testsupport::ReadFileBytes(Program_File("VT9K.CFG")).size();
    plat::fs::DeleteFile(Program_File("VT9K.CFG"));

    const std::string data = Form1->TempDir + "RECORDS.TMP";
    plat::fs::DeleteFile(data);
    RecordWriter writer(data);
    writer.Start();
    ASSERT_TRUE(plat::Application::Instance().ProcessUntil([&] { return writer.Records >= 3; }, 5000));

    Close_And_Confirm();
    Shut_Down_Program();

    EXPECT_TRUE(writer.Finished());
    EXPECT_EQ(plat::ThreadRegistry::RunningCount(), 0) << plat::ThreadRegistry::RunningNames();
    const std::string records = testsupport::ReadFileBytes(data);
    EXPECT_GT(records.size(), 0u);
    EXPECT_EQ(records.size() % 64, 0u);
    // The configuration saved at the close is whole and stands alone.
    const std::string config = testsupport::ReadFileBytes(Program_File("VT9K.CFG"));
    EXPECT_EQ(config.size(), configSize);
    EXPECT_EQ(config.substr(0, 4), testsupport::Bytes().i32(830).data);
    EXPECT_FALSE(plat::fs::FileExists(Program_File("VT9K.CFG.NEW")));
}

// What the user set through the windows is there again after closing and starting anew.
TEST_F(Shutdown, ARestartOfTheProgramWindowsFindsTheSettingsOfTheLastRun) {
    Form1->StartTimerTimer();
    Form1->CombMTemp.SetItemIndex(2);  // status temperatures in °F
    Form1->DTTephi.Click();
    Form1->GenASCII = 1;
    TPCMonitor.TempUnit = 3;
    LocSet->ShowForm();
    LocSet->RadLoc.SetText("Station Nord");
    LocSet->Close();
    Close_And_Confirm();

    // A new run starts with the values its objects are built with.
    RAD.Temperature_Unit = 1;
    TPCMonitor.TempUnit = 1;
    FileStore.NetCDFTexts[0].clear();
    testsupport::FreshProgramWindows();
    mainwindow::Write_Startup_Settings(0);
    Form1->StartTimerTimer();

    EXPECT_EQ(RAD.Temperature_Unit, 2);
    EXPECT_EQ(Form1->CombMTemp.ItemIndex(), 2);
    EXPECT_EQ(Form1->ThermoDiagramType, 1);
    EXPECT_TRUE(Form1->DTTephi.Checked());
    EXPECT_EQ(Form1->ASCIIFileLB.Caption(), "YES");
    EXPECT_EQ(TPCMonitor.TempUnit, 3);
    LocSet->ShowForm();
    EXPECT_EQ(LocSet->RadLoc.Text(), "Station Nord");
    LocSet->Close();

    // The scale shown is the one stored at the next close as well.
    plat::CloseAction action = plat::CloseAction::None;
    Form1->FormClose(action);
    EXPECT_EQ(RAD.Temperature_Unit, 2);
}

}  // namespace
