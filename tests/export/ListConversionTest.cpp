// The conversions of a file list, driven through the program's own windows as the user drives
// them: a directory tree converted to ASCII, netCDF and BUFR at once by the walk, with its end message;
// marked files of one directory, one of which has its export already; and the break button of
// the progress window while the list waits for a running netCDF job.
#include <gtest/gtest.h>

#include <initializer_list>

#include "export/BufrFixtures.h"
#include "export/THiddenVT9K.h"
#include "export/TSelFileList.h"
#include "files/FileTestSupport.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TProgressView.h"

namespace {

using namespace bufr_test;

bool Eventually(const std::function<bool()>& condition, int timeoutMs = 20000) {
    return plat::Application::Instance().ProcessUntil(condition, timeoutMs);
}

// No list conversion, no walk and no job left.
bool All_Done() {
    return Eventually([] {
        bool lists = false, jobs = false;
        HiddenVT9K->List_Conversion_Active(lists);
        HiddenVT9K->Jobs_Active(jobs);
        return !lists && !jobs && HiddenVT9K->Queue_Empty();
    });
}

class ListConversion : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        testsupport::FreshDir("TEMP");
        plat::fs::ForceDirectories(Temp_Directory());
        plat::fs::DeleteFile(filetest::LogPath());
        root = testsupport::FreshDir("lists");
        for (std::int32_t* request : SelFileList->Requests()) *request = 0;
        SelFileList->cbConvDir.SetChecked(false);
        SelFileList->cbConvDirPlusSub.SetChecked(false);
    }
    void TearDown() override {
        for (int h : held) FileStore.safe_close(h);
        EXPECT_TRUE(All_Done());
        SelFileList->Hide();
        if (ProgressView) ProgressView->Hide();
    }

    // A brightness-temperature file of two samples.
    std::string Brightness(const std::string& path) {
        plat::fs::ForceDirectories(path.substr(0, path.find_last_of('/') + 1));
        const Sample_Time t = At(2024, 3, 15, 12, 0, 0);
        return Write_BRT(FileStore, false, {22.24f, 31.4f}, {{t, 0, {280, 270}}, {t + 60, 0, {281, 271}}},
                         path);
    }
    void Open_Directory(const std::string& dir) {
        ASSERT_TRUE(SelFileList->DirectoryListBox1.SetDirectory(dir.substr(0, dir.size() - 1)));
    }

    std::string root;
    std::vector<int> held;
};

TEST_F(ListConversion, ADirectoryTreeIsConvertedToTheThreeFormatsWithItsEndMessage) {
    const std::vector<std::string> converted = {
        Brightness(root + "24031512.BRT"), Brightness(root + "A/24031513.BRT"),
        Brightness(root + "A/B/24031514.BRT"), Brightness(root + "C/24031515.BRT")};
    const std::string hidden = Brightness(root + ".old/24031516.BRT");

    Form1->ASCII.Execute();
    Form1->ConvBUFR.Execute();
    Form1->ConvNetCDF.Execute();
    ASSERT_TRUE(SelFileList->Visible());
    EXPECT_EQ(SelFileList->Caption(), "Convert Binary to netCDF Format");
    Open_Directory(root);
    SelFileList->cbConvDir.SetChecked(true);
    SelFileList->cbConvDirPlusSub.SetChecked(true);
    EXPECT_FALSE(SelFileList->cbConvDir.Checked());
    SelFileList->butConvert.Click();
    EXPECT_FALSE(SelFileList->Visible());
    ASSERT_TRUE(All_Done());

    for (const std::string& file : converted) {
        EXPECT_TRUE(plat::fs::FileExists(file + ".ASC")) << file;
        EXPECT_TRUE(plat::fs::FileExists(file + ".NC")) << file;
        EXPECT_TRUE(plat::fs::FileExists(file + ".BUF")) << file;
    }
    EXPECT_FALSE(plat::fs::FileExists(hidden + ".ASC"));
    EXPECT_FALSE(plat::fs::FileExists(hidden + ".NC"));
    EXPECT_FALSE(plat::fs::FileExists(hidden + ".BUF"));
    // The walk ends with the done message of each kind, ASCII last; a conversion that ends after
    // the walk shows its own.
    const std::string notice = mainwindow::Notice_Text();
    EXPECT_TRUE(notice == mainwindow::Table_Text(558) || notice == mainwindow::Table_Text(555) ||
                notice == mainwindow::Table_Text(556))
        << notice;
    EXPECT_EQ(SelFileList->ReqASCII, 0);
    EXPECT_EQ(SelFileList->ReqBUFR, 0);
    EXPECT_EQ(SelFileList->ReqNetCDF, 0);
    EXPECT_EQ(Form1->SyncEventState[THiddenVT9K::FileListEventMirror], 1);
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath())) << filetest::ReadLog();
}

TEST_F(ListConversion, MarkedFilesWhoseExportExistsAreCountedButNotConvertedAgain) {
    const std::string first = Brightness(root + "X1.BRT"), second = Brightness(root + "X2.BRT");
    Brightness(root + "X3.BRT");
    testsupport::WriteFileBytes(second + ".ASC", "kept");

    Form1->ASCII.Execute();
    Open_Directory(root);
    SelFileList->FilterComboBox1.Choose(0);  // "*.BRT"
    ASSERT_EQ(SelFileList->FileListBox1.ItemCount(), 3);
    SelFileList->FileListBox1.SetSelected(0, true);
    SelFileList->FileListBox1.SetSelected(1, true);
    SelFileList->butConvert.Click();
    EXPECT_EQ(SelFileList->ReqASCII, 0);
    ASSERT_TRUE(All_Done());

    EXPECT_EQ(HiddenVT9K->FileList, (std::vector<std::string>{first, second}));
    EXPECT_TRUE(plat::fs::FileExists(first + ".ASC"));
    EXPECT_EQ(testsupport::ReadFileBytes(second + ".ASC"), "kept");
    EXPECT_FALSE(plat::fs::FileExists(root + "X3.BRT.ASC"));
    EXPECT_EQ(ProgressView->Bar.Position(), 2);
    EXPECT_EQ(ProgressView->Bar.Max(), 2);
    EXPECT_FALSE(ProgressView->Visible());
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(558));
}

TEST_F(ListConversion, TheBreakButtonStopsAListThatWaitsForTheRunningNetCDFJob) {
    const std::string busy = Brightness(root + "BUSY.BRT"), waiting = Brightness(root + "X1.BRT");
    // A netCDF job on a file another opener holds runs until the file is free.
    held.push_back(FileStore.safe_open("test", busy, "rb"));
    std::uint8_t flags = 0xFF;
    HiddenVT9K->Queue_File_Job(busy, JOB_NETCDF, flags);
    ASSERT_EQ(flags, 0);

    Form1->ConvNetCDF.Execute();
    Open_Directory(root);
    SelFileList->FilterComboBox1.Choose(0);
    SelFileList->FileListBox1.SetSelected(1, true);  // X1.BRT
    SelFileList->butConvert.Click();
    ASSERT_TRUE(Eventually([] { return ProgressView->Visible(); }));
    EXPECT_EQ(ProgressView->ProgLabel.Caption(), "Converting to netCDF...");
    EXPECT_EQ(ProgressView->BreakBut.Caption(), "Terminate netCDF Conversion");
    // Refused while the netCDF job runs, the file is offered again and again.
    Form1->ASCII.Execute();
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(547));
    ProgressView->BreakBut.Click();
    ASSERT_TRUE(Eventually([] { return !HiddenVT9K->NetCDFListActive; }));
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(560));
    EXPECT_EQ(ProgressView->Bar.Position(), 0);

    for (int h : held) FileStore.safe_close(h);
    held.clear();
    ASSERT_TRUE(All_Done());
    EXPECT_TRUE(plat::fs::FileExists(busy + ".NC"));
    EXPECT_FALSE(plat::fs::FileExists(waiting + ".NC"));
}

}  // namespace
