// The transfer window against the simulated radiometer: it lists the chosen directory when it
// opens, copies the marked files down into the host folder and up into the radiometer, and the
// system and root directories need the password once per opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filemgmt/transfer/TTransData.h"
#include "link/LinkTestSupport.h"
#include "platform/Files.h"
#include "shell/TOKMess.h"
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
        TransData->DirectoryListBox1.SetDirectory(host);
        OKMess->Hide();
    }
    void TearDown() override {
        TransData->Wait_For_Job();
        TransData->Close();
        TransData->RadioButton1.SetChecked(true);
        TransData->RadioButton1.Click();
        TransData->Wait_For_Job();
        OKMess->Hide();
        plat::fs::RemoveTree(disk);
        plat::fs::RemoveTree(host);
        OpenLink::TearDown();
    }
    void Open() {
        TransData->ShowForm();
        TransData->Wait_For_Job();
    }
    std::string disk, host;
    int asked = 0;
    bool answer = false;
};

TEST_F(TransferWindow, ListsCopiesDownAndUp) {
    Open();
    ASSERT_EQ(TransData->RadiometerList.Items(), (std::vector<std::string>{"13021510.BRT", "13021510.HKD"}));
    EXPECT_EQ(TransData->Directory_Loaded[0], 1);
    TransData->RadiometerList.SetSelected(0, true);
    TransData->ToHostBut.Click();
    EXPECT_TRUE(TransData->TransferRunning);
    EXPECT_FALSE(TransData->ToHostBut.Enabled());
    TransData->Wait_For_Job();
    EXPECT_FALSE(TransData->TransferRunning);
    EXPECT_EQ(testsupport::ReadFileBytes(host + "13021510.BRT"), std::string(450, 'b'));
    EXPECT_EQ(OKMess->Label1.Caption(), "File(s) successfully copied to host PC!");
    EXPECT_EQ(TransData->TotalBar.Position(), 100);
    // The file count and the size the radiometer gave for the file it sent.
    EXPECT_EQ(TransData->NumFiles.Caption(), "1 / 1");
    EXPECT_EQ(TransData->FiSize_M.Caption(), "450 Bytes");

    testsupport::WriteFileBytes(host + "notes.txt", "up");
    TransData->FileListBox1.Update();
    for (int i = 0; i < TransData->FileListBox1.ItemCount(); ++i)
        if (TransData->FileListBox1.Item(i) == "notes.txt") {
            TransData->FileListBox1.SetSelected(i, true);
            TransData->FileListBox1.SetItemIndex(i);
        }
    TransData->FileListBox1.OnDblClick();
    EXPECT_EQ(TransData->Label9.Caption(), "2 Bytes");
    TransData->ToRadiometerBut.Click();
    TransData->Wait_For_Job();
    TransData->Wait_For_Job();  // the listing that follows
    EXPECT_EQ(testsupport::ReadFileBytes(disk + "DATA/NOTES.TXT"), "up");
    EXPECT_EQ(TransData->RadiometerList.ItemCount(), 3);
}

TEST_F(TransferWindow, TheSystemDirectoryNeedsThePasswordOncePerOpening) {
    Open();
    answer = false;
    TransData->RadioButton2.SetChecked(true);
    TransData->RadioButton2.Click();
    TransData->Wait_For_Job();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(TransData->Chosen_Kind(), transfer::Dir_Kind::Data);
    EXPECT_EQ(TransData->RadiometerList.ItemCount(), 2);
    answer = true;
    TransData->RadioButton2.SetChecked(true);
    TransData->RadioButton2.Click();
    TransData->Wait_For_Job();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(TransData->RadiometerList.Items(), std::vector<std::string>{"CONFIG.SYS"});
    TransData->RadioButton3.SetChecked(true);
    TransData->RadioButton3.Click();
    TransData->Wait_For_Job();
    EXPECT_EQ(asked, 2);  // given once for this opening
    EXPECT_TRUE(TransData->RadiometerList.Items().empty());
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
