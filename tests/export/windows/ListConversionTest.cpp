// The conversions of a file list, driven through the program's own windows as the user drives
// them: a directory tree converted to ASCII, netCDF and BUFR at once by the walk, with its end
// message; marked files of one directory, one of which has its export already; the end message's
// counts of converted, skipped and refused files; a walk past the program's own exports and other
// files; and the break button of the progress window while the list waits for a running netCDF job.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

#include "export/BufrFixtures.h"
#include "export/THiddenVT9K.h"
#include "export/windows/TSelFileList.h"
#include "files/FileTestSupport.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Snapshot.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TOKMess.h"
#include "shell/TProgressView.h"

namespace {

using namespace bufr_test;

constexpr const char* Counts_Note =
    "Skipped: the export exists, or there is none for the file. Refused: see 'FileAccessErrors.LOG'.";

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
        if (TProgressView* view = ProgressView.existing()) view->Hide();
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
    // Every file of every kind converted: the walk waits for the last conversions and ends with
    // the done message, ASCII's (the last kind) as ever.
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(558));
    EXPECT_FALSE(ProgressView->Visible());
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
    EXPECT_EQ(mainwindow::Notice_Text(),
              "Not all selected files converted to ASCII format.|ASCII: 1 converted, 1 skipped, 0 refused\n" +
                  std::string(Counts_Note) + "|Type Conversion");
}

// One file converted, one whose export exists, one damaged: the end message comes when the last
// job has ended and counts each, and the damaged file's reason is in the log.
TEST_F(ListConversion, TheEndMessageCountsConvertedSkippedAndRefusedFiles) {
    const std::string good = Brightness(root + "X1.BRT"), kept = Brightness(root + "X2.BRT");
    const std::string cut = Brightness(root + "X3.BRT");
    testsupport::WriteFileBytes(cut, testsupport::ReadFileBytes(cut).substr(0, 40));
    testsupport::WriteFileBytes(kept + ".NC", "kept");

    Form1->ConvNetCDF.Execute();
    Open_Directory(root);
    SelFileList->FilterComboBox1.Choose(0);
    for (int i = 0; i < 3; ++i) SelFileList->FileListBox1.SetSelected(i, true);
    SelFileList->butConvert.Click();
    ASSERT_TRUE(All_Done());

    EXPECT_EQ(
        mainwindow::Notice_Text(),
        "Not all selected files converted to NetCDF format.|NetCDF: 1 converted, 1 skipped, 1 refused\n" +
            std::string(Counts_Note) + "|Type Conversion");
    EXPECT_TRUE(plat::fs::FileExists(good + ".NC"));
    EXPECT_EQ(testsupport::ReadFileBytes(kept + ".NC"), "kept");
    EXPECT_FALSE(plat::fs::FileExists(cut + ".NC"));
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), cut));
    // The counts stand in the box's second part, one line each.
    EXPECT_EQ(OKMess->Caption(), "Type Conversion");
    EXPECT_NE(OKMess->Label2.Caption().find("1 refused\n"), std::string::npos);
    EXPECT_LE(OKMess->Button1.Top() + OKMess->Button1.Height(), OKMess->ClientHeight());
    if (const char* dir = std::getenv("ORLENTA_GRAB_DIR")) {
        plat::Bitmap shot;
        if (plat::GrabToBitmap(*OKMess, shot)) shot.SaveToPNG(std::string(dir) + "/conversion-counts.png");
    }
}

// A directory holds the program's own exports and other files beside its data files: the walk
// offers only the data files, counts the rest as skipped, and nothing is refused or logged, so no
// warning comes up.
TEST_F(ListConversion, ADirectoryConversionSkipsWhatIsNoDataFile) {
    const std::string data = Brightness(root + "24031512.BRT");
    const std::string older = Brightness(root + "24031511.BRT");
    testsupport::WriteFileBytes(older + ".ASC", "# BRT File\r\n");
    testsupport::WriteFileBytes(older + ".NC", "CDF\x01");
    testsupport::WriteFileBytes(older + ".BUF", "BUFR");
    testsupport::WriteFileBytes(root + "24031511.RAOB", "sounding");
    testsupport::WriteFileBytes(root + "NOTES.TXT", "some notes");
    testsupport::WriteFileBytes(root + "DATA.BRT", "not one");  // a data-file name, no data-file code
    Form1->AccessErrorPending = 0;

    Form1->ASCII.Execute();
    Form1->ConvNetCDF.Execute();
    Open_Directory(root);
    SelFileList->cbConvDir.SetChecked(true);
    SelFileList->butConvert.Click();
    ASSERT_TRUE(All_Done());

    EXPECT_TRUE(plat::fs::FileExists(data + ".NC"));
    EXPECT_TRUE(plat::fs::FileExists(data + ".ASC"));
    EXPECT_EQ(testsupport::ReadFileBytes(older + ".NC"), std::string("CDF\x01"));
    for (const char* never : {"24031511.BRT.ASC.NC", "24031511.BRT.NC.ASC", "24031511.RAOB.ASC",
                              "NOTES.TXT.NC", "DATA.BRT.ASC", "DATA.BRT.NC"})
        EXPECT_FALSE(plat::fs::FileExists(root + never)) << never;
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath())) << filetest::ReadLog();
    EXPECT_EQ(Form1->AccessErrorPending, 0);
    // Six files are no data files and both exports of the older file exist already: nothing was
    // refused, so the walk ends with the done message and closes its progress window.
    EXPECT_EQ(mainwindow::Notice_Text(), mainwindow::Table_Text(558));
    EXPECT_FALSE(ProgressView->Visible());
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
