// The transfer window against the simulated radiometer: it opens on the system directory and
// lists it, keeps Close and Escape while it lists, copies the marked files down and up by its
// buttons and by dragging them between the lists, deletes by the trash and purges only after
// its questions, tells a file's size on a double click, filters the host files, and shows each
// job's own message from the text table, over the window. A change in the system or root
// directory needs the password once per opening.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "base/TextTable.h"
#include "filemgmt/transfer/TTransData.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "platform/Control.h"
#include "platform/DragDrop.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

class TransferWindow : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        disk = testsupport::FreshDir("windisk");
        host = testsupport::FreshDir("winhost");
        sim->Inst().Disk.Use(disk);
        testsupport::WriteFileBytes(disk + "DATA/13021510.BRT", std::string(450, 'b'));
        testsupport::WriteFileBytes(disk + "DATA/13021510.HKD", "hkd");
        testsupport::WriteFileBytes(disk + "SYSTEM/CONFIG.SYS", "cfg");
        TransData->Ask_Password = [this] {
            ++asked;
            return answer;
        };
        // After a failed exchange the communication-error window, shown on the main thread,
        // resumes the link at once; the job waits for it as for the window's countdown.
        TransData->Prepare_Job = [](transfer::Serial_File_Jobs& jobs) {
            jobs.Wait_For_Line = [] {
                auto resumed = std::make_shared<std::atomic<bool>>(false);
                plat::MainThread::Post([resumed] {
                    RAD.Com_Error_Countdown = 0;
                    if (CommunicationError) CommunicationError->Close();
                    *resumed = true;
                });
                while (!*resumed) plat::Sleep(1);
                return true;
            };
        };
        TransData->DirectoryListBox1.SetDirectory(host);
        TransData->Directory_Loaded = {0, 0};  // as a connection leaves it
        TransData->FilterComboBox1.Choose(0);
        OKMess->Hide();
    }
    void TearDown() override {
        TransData->Wait_For_Job();
        TransData->Close();
        TransData->Prepare_Job = nullptr;
        RAD.Com_Error_Countdown = 0;
        if (CommunicationError) CommunicationError->Close();
        OKMess->Hide();
        plat::fs::RemoveTree(disk);
        plat::fs::RemoveTree(host);
        OpenLink::TearDown();
    }
    void Open() {
        TransData->ShowForm();
        Wait();
    }
    // Waits for the job and for a listing that follows it.
    static void Wait() {
        TransData->Wait_For_Job();
        TransData->Wait_For_Job();
    }
    static void Choose(plat::ListBox& list, const std::string& item) {
        for (int i = 0; i < list.ItemCount(); ++i)
            if (list.Item(i) == item) {
                list.SetSelected(i, true);
                list.SetItemIndex(i);
            }
    }
    void Open_Data_Directory() {
        Open();
        TransData->RadioButton1.Click();
        Wait();
    }
    // The next question is answered as the user would; its text is kept.
    void Answer_Next_Question(bool yes) { testsupport::Answer_Next_Question(yes, &question); }
    static std::string Shown_Message() {
        return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
    }
    std::string disk, host, question;
    int asked = 0;
    bool answer = false;
};

// ---- Opening

TEST_F(TransferWindow, OpensOnTheSystemDirectoryAndKeepsCloseAndEscapeWhileItLists) {
    TransData->ShowForm();
    EXPECT_TRUE(TransData->RadioButton2.Checked());
    EXPECT_EQ(TransData->Chosen_Kind(), transfer::Dir_Kind::System);
    // The first listing runs: the window can be closed all the same.
    EXPECT_TRUE(TransData->TransferRunning);
    EXPECT_TRUE(TransData->QuitBut.Enabled());
    EXPECT_TRUE(TransData->ToHostBut.Enabled());
    Wait();
    EXPECT_EQ(TransData->RadiometerList.Items(), std::vector<std::string>{"CONFIG.SYS"});
    EXPECT_EQ(testsupport::ReadFileBytes(testsupport::ProgramDir() + "SYSTEM.DIR"), "CONFIG.SYS\r\n");
    EXPECT_EQ(asked, 0);  // listing asks for no password

    TransData->RadiometerList.SetFocus();
    TransData->PressKeyAtFocus(plat::keys::Escape);
    EXPECT_FALSE(TransData->Visible());
}

// ---- Copies

TEST_F(TransferWindow, ListsCopiesDownAndUpByTheButtons) {
    Open_Data_Directory();
    ASSERT_EQ(TransData->RadiometerList.Items(), (std::vector<std::string>{"13021510.BRT", "13021510.HKD"}));
    EXPECT_EQ(TransData->Directory_Loaded[0], 1);
    TransData->RadiometerList.SetSelected(0, true);
    TransData->ToHostBut.Click();
    EXPECT_TRUE(TransData->TransferRunning);
    EXPECT_FALSE(TransData->ToHostBut.Enabled());
    EXPECT_FALSE(TransData->QuitBut.Enabled());
    TransData->Wait_For_Job();
    EXPECT_FALSE(TransData->TransferRunning);
    EXPECT_TRUE(TransData->QuitBut.Enabled());
    EXPECT_EQ(testsupport::ReadFileBytes(host + "13021510.BRT"), std::string(450, 'b'));
    EXPECT_EQ(Shown_Message(), "File(s) successfully copied to host PC!| |Success");
    EXPECT_EQ(TransData->TotalBar.Position(), 100);
    EXPECT_EQ(TransData->NumFiles.Caption(), "1 / 1");
    EXPECT_EQ(TransData->FiSize_M.Caption(), "450 Bytes");

    testsupport::WriteFileBytes(host + "notes.txt", "up");
    TransData->FileListBox1.Update();
    Choose(TransData->FileListBox1, "notes.txt");
    TransData->FileListBox1.OnDblClick();
    EXPECT_EQ(TransData->Label9.Caption(), "2 Bytes");
    TransData->ToRadiometerBut.Click();
    Wait();
    EXPECT_EQ(testsupport::ReadFileBytes(disk + "DATA/NOTES.TXT"), "up");
    EXPECT_EQ(TransData->RadiometerList.ItemCount(), 3);
    EXPECT_EQ(Shown_Message(), "File(s) successfully copied to radiometer PC!| |Success");
}

TEST_F(TransferWindow, FilesAreDraggedBetweenTheListsAndAFileSizeIsShownOnADoubleClick) {
    Open_Data_Directory();
    plat::FileListBox& files = TransData->FileListBox1;
    plat::ListBox& radiometer = TransData->RadiometerList;
    // Radiometer files onto the host file list.
    Choose(radiometer, "13021510.HKD");
    EXPECT_TRUE(plat::dragdrop::Drag(&radiometer, &files, 5, 5));
    Wait();
    EXPECT_EQ(testsupport::ReadFileBytes(host + "13021510.HKD"), "hkd");
    // Onto a folder line of the host tree: into that folder.
    ASSERT_TRUE(plat::fs::CreateDirectory(host + "sub"));
    TransData->DirectoryListBox1.SetDirectory(host);
    int line = -1;
    for (int i = 0; i < TransData->DirectoryListBox1.ItemCount(); ++i)
        if (TransData->DirectoryListBox1.Item(i).find("sub") != std::string::npos) line = i;
    ASSERT_GE(line, 0);
    int x = 0, y = 0;
    ASSERT_TRUE(plat::ListItemPoint(TransData->DirectoryListBox1, line, x, y));
    EXPECT_TRUE(plat::dragdrop::Drag(&radiometer, &TransData->DirectoryListBox1, x, y));
    Wait();
    EXPECT_EQ(testsupport::ReadFileBytes(host + "sub/13021510.HKD"), "hkd");
    // Host files onto the radiometer list.
    testsupport::WriteFileBytes(host + "sub/up.dat", "up");
    files.Update();
    Choose(files, "up.dat");
    EXPECT_TRUE(plat::dragdrop::Drag(&files, &radiometer, 5, 5));
    Wait();
    EXPECT_EQ(testsupport::ReadFileBytes(disk + "DATA/UP.DAT"), "up");
    // A list is no target for its own items.
    EXPECT_FALSE(plat::dragdrop::Drag(&radiometer, &radiometer, 5, 5));

    // A double click asks the radiometer for the file's size.
    Choose(radiometer, "13021510.BRT");
    radiometer.OnDblClick();
    Wait();
    EXPECT_EQ(TransData->FiSize_M.Caption(), "450 Bytes");
    EXPECT_EQ(linktest::Received(*sim, "G1").size(), 1u);

    // The filter box keeps the host files of one kind.
    testsupport::WriteFileBytes(host + "sub/A.BRT", "b");
    files.Update();
    for (int i = 0; i < TransData->FilterComboBox1.ItemCount(); ++i)
        if (TransData->FilterComboBox1.Item(i) == "Brightness Temp. Data (*.BRT)")
            TransData->FilterComboBox1.Choose(i);
    EXPECT_EQ(files.Items(), std::vector<std::string>{"A.BRT"});
}

// ---- Deleting and purging ask first

TEST_F(TransferWindow, TheTrashAndThePurgeAskBeforeTheyDelete) {
    Open_Data_Directory();
    plat::ListBox& radiometer = TransData->RadiometerList;
    Choose(radiometer, "13021510.HKD");
    Answer_Next_Question(false);
    EXPECT_TRUE(plat::dragdrop::Drag(&radiometer, &TransData->Trash, 5, 5));
    Wait();
    EXPECT_EQ(question,
              "You really want to delete|all selected files from Master radiometer?|Delete File(s)");
    EXPECT_TRUE(linktest::Received(*sim, "E1").empty());
    Answer_Next_Question(true);
    EXPECT_TRUE(plat::dragdrop::Drag(&radiometer, &TransData->Trash, 5, 5));
    Wait();
    EXPECT_FALSE(plat::fs::FileExists(disk + "DATA/13021510.HKD"));
    EXPECT_EQ(radiometer.Items(), std::vector<std::string>{"13021510.BRT"});

    Answer_Next_Question(false);
    TransData->Button2.Click();
    Wait();
    EXPECT_EQ(question, "You really want to delete|all measurement files?|Delete File(s)");
    EXPECT_TRUE(linktest::Received(*sim, "T3").empty());
    EXPECT_TRUE(plat::fs::FileExists(disk + "DATA/13021510.BRT"));
    Answer_Next_Question(true);
    TransData->Button2.Click();
    Wait();
    EXPECT_FALSE(plat::fs::FileExists(disk + "DATA/13021510.BRT"));
    EXPECT_EQ(radiometer.ItemCount(), 0);
}

// ---- Messages

TEST_F(TransferWindow, MessagesComeFromTheTextTableAndStandOverTheWindow) {
    Text_Table& table = Program_Texts();
    table.Texts[389] = "Dateien zum Host kopiert!| |Erfolg";
    table.Texts[387] = "Keine Dateien ausgewaehlt!| |Auswahl";
    Publish_Texts();
    Open_Data_Directory();
    TransData->SetBounds(Form1->Left() + 5, Form1->Top() + 5, TransData->Width(), TransData->Height());
    TransData->ToHostBut.Click();  // nothing chosen
    EXPECT_EQ(Shown_Message(), "Keine Dateien ausgewaehlt!| |Auswahl");
    Choose(TransData->RadiometerList, "13021510.HKD");
    TransData->ToHostBut.Click();
    Wait();
    EXPECT_EQ(Shown_Message(), "Dateien zum Host kopiert!| |Erfolg");
    EXPECT_EQ(OKMess->Left(), TransData->Left() + (TransData->Width() - OKMess->Width()) / 2);
    EXPECT_EQ(OKMess->Top(), TransData->Top() + (TransData->Height() - OKMess->Height()) / 2);
    table.Fill_Defaults();
    Publish_Texts();
}

// An upload stopped by the line shows its own message, and the list shows the directory as the
// radiometer holds it after the half file was dropped.
TEST_F(TransferWindow, AStoppedUploadShowsItsOwnMessageAndKeepsTheList) {
    Open_Data_Directory();
    testsupport::WriteFileBytes(host + "big.dat", std::string(20000, 'x'));
    TransData->FileListBox1.Update();
    Choose(TransData->FileListBox1, "big.dat");
    sim->Inst().Disk.Faults.DropLineAfterBlock = 46;
    TransData->ToRadiometerBut.Click();
    Wait();
    EXPECT_EQ(Shown_Message(),
              "The copy of BIG.DAT to the radiometer failed.|The copy was stopped.|Transfer");
    EXPECT_EQ(TransData->RadiometerList.Items(), (std::vector<std::string>{"13021510.BRT", "13021510.HKD"}));
    EXPECT_FALSE(plat::fs::FileExists(disk + "DATA/BIG.DAT"));
}

// ---- The password

TEST_F(TransferWindow, AChangeInTheSystemDirectoryNeedsThePasswordOncePerOpening) {
    Open();
    testsupport::WriteFileBytes(host + "new.sys", "n");
    TransData->FileListBox1.Update();
    Choose(TransData->FileListBox1, "new.sys");
    answer = false;
    TransData->ToRadiometerBut.Click();
    Wait();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Shown_Message(), "The entered password is not correct!|Process aborted...|Invalid Password");
    EXPECT_FALSE(plat::fs::FileExists(disk + "SYSTEM/NEW.SYS"));
    answer = true;
    TransData->ToRadiometerBut.Click();
    Wait();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(testsupport::ReadFileBytes(disk + "SYSTEM/NEW.SYS"), "n");
    // Given once for this opening: the root directory asks nothing more.
    TransData->RadioButton3.Click();
    Wait();
    TransData->FileListBox1.Update();
    Choose(TransData->FileListBox1, "new.sys");
    TransData->ToRadiometerBut.Click();
    Wait();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(testsupport::ReadFileBytes(disk + "ROOT/NEW.SYS"), "n");
    // Opened again, it asks again.
    TransData->Close();
    Open();
    TransData->FileListBox1.Update();
    Choose(TransData->FileListBox1, "new.sys");
    TransData->ToRadiometerBut.Click();
    Wait();
    EXPECT_EQ(asked, 3);
}

}  // namespace

namespace {

// Made at its first use, the window shows what the connections set before it, as one made at
// start does; a new start forgets them.
TEST(TransferWindowMadeLater, ShowsWhatTheConnectionsSetBeforeIt) {
    testsupport::EnsureProgramWindows();
    // Due as at a start (a window an earlier test made stays with the application, which ends it).
    auto due_afresh = [] {
        TransData.Forget();
        TTransData::Note_Start_State();
        TransData.Arm();
    };
    due_afresh();
    TTransData::Show_Slave_Button(true);
    TTransData::Master_Alone();
    ASSERT_FALSE(TransData.Created());
    EXPECT_TRUE(TransData->MSBut.Visible());
    EXPECT_EQ(TransData->MSBut.Caption(), "Slave");
    EXPECT_FALSE(TransData->SlaveRadiometer.Enabled());
    EXPECT_FALSE(TransData->SlaveRadiometer.Visible());
    EXPECT_TRUE(TransData->MasterRadiometer.Enabled());
    EXPECT_EQ(TransData->Selected_Radiometer, 0);
    // Once made, the connections set the window itself.
    TTransData::Show_Slave_Button(false);
    EXPECT_FALSE(TransData->MSBut.Visible());

    due_afresh();
    EXPECT_FALSE(TransData->MSBut.Visible());
    EXPECT_TRUE(TransData->SlaveRadiometer.Enabled());
}

}  // namespace
