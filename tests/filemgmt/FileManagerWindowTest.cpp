// Where the "File Transfer" window opens: centred over the main window, never with its title bar
// off the screen, at its designed client size, which is also the smallest it can be made; and
// the not-connected notice it gives when it opens without a link; the host file list, its filter
// box and its count.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "filemgmt/tcpfiles/TFileTrans.h"
#include "filemgmt/tcpfiles/TRenFile.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "tcp/EthernetCom.h"

namespace {

class FileManagerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ETHCOM.Use_TCP = {0, 0};
        left = Form1->Left();
        top = Form1->Top();
        width = Form1->Width();
        height = Form1->Height();
    }
    void TearDown() override {
        FileTrans->Hide();
        OKMess->Hide();
        Form1->SetBounds(left, top, width, height);
    }
    int left = 0, top = 0, width = 0, height = 0;
};

TEST_F(FileManagerWindowTest, OpensCentredOverTheMainWindowAndOnTheScreen) {
    const int sw = plat::Application::Instance().ScreenWidth();
    const int sh = plat::Application::Instance().ScreenHeight();
    struct Case {
        const char* name;
        int left, top, extraWidth, extraHeight;
    } cases[] = {
        {"main window larger", 10, 20, 200, 100},
        {"main window smaller", 300, 200, -400, -200},
        {"main window near the bottom right", sw - 100, sh - 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileTrans->Hide();
        FileTrans->Show();
        const int w = FileTrans->Width(), h = FileTrans->Height();
        FileTrans->Hide();
        Form1->SetBounds(c.left, c.top, w + c.extraWidth, h + c.extraHeight);
        FileTrans->Show();
        EXPECT_EQ(FileTrans->ClientWidth(), 1152);
        EXPECT_EQ(FileTrans->ClientHeight(), 393);
        EXPECT_EQ(FileTrans->MinWidth(), FileTrans->Width());
        EXPECT_EQ(FileTrans->MinHeight(), FileTrans->Height());
        const int centredLeft = Form1->Left() + (Form1->Width() - w) / 2;
        const int centredTop = Form1->Top() + (Form1->Height() - h) / 2;
        EXPECT_EQ(FileTrans->Left(), std::max(0, std::min(centredLeft, sw - w)));
        EXPECT_EQ(FileTrans->Top(), std::max(0, std::min(centredTop, sh - h)));
    }
}

// Each line of the radiometer PC's list shows its file's name, size and date whole: the size and
// the date once ran past the list's right edge for a data file's usual name.
TEST_F(FileManagerWindowTest, TheRemoteListShowsEachFileLineWhole) {
    const std::vector<Rad_File_Entry> files = {{"20261230_153750_MEASTEST.BRT", 2000000000, 946684800},
                                               {"A.LOG", 12, 946684800}};
    std::size_t longest = 0;
    for (const Rad_File_Entry& e : files) longest = std::max(longest, e.Name.size());
    constexpr int FrameAndScrollBar = 24;
    for (const Rad_File_Entry& e : files) {
        const std::string line = TFileTrans::File_Line(e, longest);
        EXPECT_LE(plat::TextWidth(FileTrans->RadFileList.GetFont(), line),
                  FileTrans->RadFileList.Width() - FrameAndScrollBar)
            << line;
    }
    for (const plat::Control* c : {static_cast<const plat::Control*>(&FileTrans->RadFileList),
                                   static_cast<const plat::Control*>(&FileTrans->TargetPCGB),
                                   static_cast<const plat::Control*>(&FileTrans->TransTo),
                                   static_cast<const plat::Control*>(&FileTrans->Button1)})
        EXPECT_LE(c->Left() + c->Width(), c->Parent()->ClientWidth());
}

// The rename box is as wide as the name it offers for change, and back to its design width for a
// short one: a data file's name once ran past the box's edge.
TEST_F(FileManagerWindowTest, TheRenameBoxShowsTheWholeNameToChange) {
    for (const std::string name : {"MEASTEST_261230_151750_SITE_NORTH.BRT", "A.LOG"}) {
        FileTrans->Show_Rename(1, name, "");
        ASSERT_TRUE(RenFile->Visible());
        const plat::Edit& edit = RenFile->RenEdit;
        EXPECT_EQ(edit.Text(), name);
        EXPECT_LE(plat::TextWidth(edit.GetFont(), name) + 8, edit.Width()) << name;
        EXPECT_LE(edit.Left() + edit.Width(), RenFile->ClientWidth());
        EXPECT_LE(RenFile->RenBut.Left() + RenFile->RenBut.Width(), RenFile->ClientWidth());
        RenFile->Hide();
    }
    EXPECT_EQ(RenFile->ClientWidth(), 158);
}

TEST_F(FileManagerWindowTest, OpeningWithoutALinkSaysSo) {
    OKMess->Hide();
    FileTrans->Show();
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(OKMess->Label1.Caption(), "Not connected to Radiometer PC!");
    EXPECT_EQ(OKMess->Caption(), "No Connection");
}

TEST_F(FileManagerWindowTest, DirectoryActionsWithoutASelectedDirectoryDoNothing) {
    FileTrans->Clear_RadarPCTV();
    FileTrans->SelectedRadDir.clear();
    FileTrans->No_Access_Rights = 0;
    RenFile->Hide();
    for (plat::Action* a : {&FileTrans->AddSubDir, &FileTrans->RenameRadDir, &FileTrans->DelRadDir}) {
        SCOPED_TRACE(a->Caption());
        a->Execute();  // the delete would ask first: no question is open either
        EXPECT_FALSE(RenFile->Visible());
        EXPECT_FALSE(YesNoDialog->Visible());
    }
}

// A host directory with plain files of several kinds, one without an extension, and a
// subdirectory, which the file list leaves out.
class HostFileList : public FileManagerWindowTest {
  protected:
    void SetUp() override {
        FileManagerWindowTest::SetUp();
        dir = plat::fs::Join(plat::fs::CurrentDirectory(), "HOSTFILES");
        plat::fs::RemoveTree(dir);
        ASSERT_TRUE(plat::fs::ForceDirectories(plat::fs::Join(dir, "SUB")));
        for (const char* name : {"A.BRT", "b.txt", "NOEXT"}) Write(name);
        FileTrans->HostDirs.SetDirectory(dir);
    }
    void TearDown() override {
        FileTrans->HostDirs.SetDirectory(plat::fs::CurrentDirectory());
        plat::fs::RemoveTree(dir);
        FileManagerWindowTest::TearDown();
    }
    void Write(const std::string& name) { std::ofstream(plat::fs::Join(dir, name)) << "x"; }
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int i = 0; i < FileTrans->HostFiles.ItemCount(); ++i)
            names.push_back(FileTrans->HostFiles.Item(i));
        return names;
    }
    std::string dir;
};

TEST_F(HostFileList, TheFilterBoxSetsWhatTheHostListShows) {
    ASSERT_EQ(FileTrans->FilterComboBox1.ItemCount(), 1);
    EXPECT_EQ(FileTrans->FilterComboBox1.Item(0), "All Files (*.*)");
    // A narrower mask left on the list gives way to the box's choice, and the count follows.
    FileTrans->HostFiles.SetMask("*.BRT");
    ASSERT_EQ(Listed(), std::vector<std::string>{"A.BRT"});
    EXPECT_EQ(FileTrans->NumOfHostFiles.Caption(), "1");
    FileTrans->FilterComboBox1.SetItemIndex(0);
    FileTrans->FilterComboBox1.OnChange();  // the user picks the entry
    EXPECT_EQ(FileTrans->HostFiles.Mask(), "*.*");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A.BRT", "NOEXT", "b.txt"}));
    EXPECT_EQ(FileTrans->NumOfHostFiles.Caption(), "3");
}

TEST_F(HostFileList, TheCountIsRightWhenTheWindowOpens) {
    // A new window counts the files of the directory it starts in at once.
    {
        TFileTrans fresh;
        EXPECT_EQ(fresh.NumOfHostFiles.Caption(), std::to_string(fresh.HostFiles.ItemCount()));
    }
    // Files written while the window was hidden are listed and counted when it opens.
    Write("LATE.SPC");
    FileTrans->Show();
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(FileTrans->NumOfHostFiles.Caption(), "4");
}

}  // namespace
