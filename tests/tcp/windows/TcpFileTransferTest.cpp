// The file-transfer window's copy jobs and its views against the simulated radiometer PC: whole
// directories fetched, no file of the user replaced, a hostile file list refused before anything
// is written, a job's count of the files it could not copy, the listing in the tree and the file
// list, the rename dialog, and the copied bytes shown.
#include <gtest/gtest.h>

#include <vector>

#include "filemgmt/tcpfiles/TFileCopy.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "filemgmt/tcpfiles/TRenFile.h"
#include "shell/TForm1.h"
#include "support/TempDir.h"
#include "tcp/TEthernetClient.h"
#include "tcp/TcpFileTransferFixture.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using tcptest::kPart;
using tcptest::Pattern;
using tcptest::Same_Bytes;

class TcpFileTransferTest : public tcptest::File_Transfer_Test {
  protected:
    void SetUp() override {
        File_Transfer_Test::SetUp();
        ASSERT_NE(FileTrans, nullptr);
        FileTrans->RadSlot = 0;
        FileTrans->HostDir = host;
        FileTrans->HostTargetDir = host;
        FileTrans->SelectedRadDir.clear();
    }
    bool Fetch(const std::string& radPath, const std::string& hostPath) {
        FileTrans->RadPath = radPath;
        FileTrans->HostPath = hostPath;
        return tcptest::Exchange(10) && FileTrans->Last_Transfer_Ok;
    }
    bool Run_Job(std::uint32_t job) {
        FileTrans->FileCopy->Request(job);
        return linktest::PumpUntil([] { return FileTrans->FileCopy->Jobs_Done.IsSet(); }) && tcptest::Idle();
    }
};

// A whole directory below the selected one comes home with its relative paths.
TEST_F(TcpFileTransferTest, DirectoryWithSubdirectoriesFetchedByTheCopyJob) {
    WriteFileBytes(radRoot + "/C/Meas/Day1/A.BRT", Pattern(3000, 1));
    WriteFileBytes(radRoot + "/C/Meas/Day1/Sub/B.HKD", Pattern(kPart + 10, 2));
    FileTrans->SelectedRadDir = "C:\\Meas\\Day1\\";
    ASSERT_TRUE(Run_Job(TFileCopy::Copy_Dir_Subs_RtH_Job));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/Day1/A.BRT"), Pattern(3000, 1)));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/Day1/Sub/B.HKD"), Pattern(kPart + 10, 2)));
    EXPECT_EQ(FileTrans->Last_Job_Message, "File transfer completed!| |Finished");
}

// Nothing of the user's is replaced by a fetch: neither a file named as the working file nor
// one of the fetched file's name. The fetched file, in several parts, takes a name of its own,
// and the end message says so.
TEST_F(TcpFileTransferTest, AFetchReplacesNoFileOfTheUser) {
    const std::string fetched = Pattern(kPart + 10, 8);
    WriteFileBytes(radRoot + "/C/Meas/A.BRT", fetched);
    WriteFileBytes(host + "/A.BRT", "the user's own A.BRT");
    WriteFileBytes(host + "/A.BRT.PART", "the user's own A.BRT.PART");
    FileTrans->SelectedRadDir = "C:\\Meas\\";
    FileTrans->SelectedRadLines = {"A.BRT"};
    ASSERT_TRUE(Run_Job(TFileCopy::Copy_Sel_RtH));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/A.BRT"), "the user's own A.BRT"));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/A.BRT.PART"), "the user's own A.BRT.PART"));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/A_2.BRT"), fetched));
    EXPECT_EQ(plat::fs::FindFiles(host, "*").size(), 3u);  // no working file left behind
    EXPECT_EQ(FileTrans->Last_Job_Message,
              "File transfer completed!|A.BRT was there already: it went as A_2.BRT.|Finished");
}

// A directory fetched a second time keeps the first copy whole; the second one's files go
// beside them under names of their own.
TEST_F(TcpFileTransferTest, ADirectoryFetchedTwiceKeepsTheFirstCopy) {
    WriteFileBytes(radRoot + "/C/Meas/Day1/A.BRT", Pattern(3000, 1));
    WriteFileBytes(radRoot + "/C/Meas/Day1/Sub/B.CMP.HKD", Pattern(kPart + 10, 2));
    FileTrans->SelectedRadDir = "C:\\Meas\\Day1\\";
    ASSERT_TRUE(Run_Job(TFileCopy::Copy_Dir_Subs_RtH_Job));
    ASSERT_EQ(FileTrans->Last_Job_Message, "File transfer completed!| |Finished");

    WriteFileBytes(radRoot + "/C/Meas/Day1/A.BRT", Pattern(3000, 3));
    WriteFileBytes(radRoot + "/C/Meas/Day1/Sub/B.CMP.HKD", Pattern(kPart + 10, 4));
    ASSERT_TRUE(Run_Job(TFileCopy::Copy_Dir_Subs_RtH_Job));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/Day1/A.BRT"), Pattern(3000, 1)));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/Day1/Sub/B.CMP.HKD"), Pattern(kPart + 10, 2)));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/Day1/A_2.BRT"), Pattern(3000, 3)));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(host + "/Day1/Sub/B_2.CMP.HKD"), Pattern(kPart + 10, 4)));
    EXPECT_EQ(FileTrans->Last_Job_Message,
              "File transfer completed!|2 names were taken already: those files went under names of their "
              "own.|Finished");
}

// A list naming a way out of the selected directory is refused whole: nothing is written.
TEST_F(TcpFileTransferTest, HostileFileListRefusedBeforeAnythingIsWritten) {
    WriteFileBytes(radRoot + "/C/Meas/Day1/A.BRT", "data");
    WriteFileBytes(radRoot + "/C/EVIL.DAT", "evil");
    const char* const hostile[] = {"C:\\Meas\\Day1\\..\\..\\EVIL.DAT", "C:\\EVIL.DAT",
                                   "C:\\Meas\\Day1\\\\EVIL.DAT", "C:\\Meas\\Day1\\D:\\EVIL.DAT"};
    FileTrans->SelectedRadDir = "C:\\Meas\\Day1\\";
    for (const char* h : hostile) {
        SCOPED_TRACE(h);
        link->server.Files()->Extra_Listed = {h};
        ASSERT_TRUE(Run_Job(TFileCopy::Copy_Dir_Subs_RtH_Job));
        EXPECT_TRUE(plat::fs::FindFiles(host, "*").empty());
        EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "EVIL.DAT"));
        EXPECT_EQ(FileTrans->Last_Job_Message, "No files copied!| |Finished");
    }
}

// The radiometer PC's names ignore case: a path it lists in another case than the chosen
// directory comes home below that directory's own name. A name with a control character is no
// host file name: such a list is refused whole, and such a name is never fetched.
TEST_F(TcpFileTransferTest, ListedNamesComeHomeUnderTheChosenDirectoryAndNoControlCharacter) {
    WriteFileBytes(radRoot + "/C/Meas/Day1/A.BRT", "a");
    WriteFileBytes(radRoot + "/C/Meas/Day1/B.BRT", "b");
    FileTrans->SelectedRadDir = "C:\\Meas\\Day1\\";
    link->server.Files()->Extra_Listed = {"C:\\MEAS\\DAY1\\B.BRT"};
    ASSERT_TRUE(Run_Job(TFileCopy::Copy_Dir_RtH_Job));
    EXPECT_EQ(ReadFileBytes(host + "/Day1/A.BRT"), "a");
    EXPECT_EQ(ReadFileBytes(host + "/Day1/B.BRT"), "b");
    EXPECT_FALSE(plat::fs::DirectoryExists(host + "/DAY1"));

    WriteFileBytes(radRoot + "/C/Meas/Day1/EVIL\x01.BRT", "evil");
    link->server.Files()->Extra_Listed.clear();
    plat::fs::RemoveTree(host + "/Day1");
    ASSERT_TRUE(Run_Job(TFileCopy::Copy_Dir_RtH_Job));
    EXPECT_TRUE(plat::fs::FindFiles(host, "*").empty());
    EXPECT_EQ(FileTrans->Last_Job_Message, "No files copied!| |Finished");
}

// A copy job that meets a host file it cannot open copies the others and says how many failed.
TEST_F(TcpFileTransferTest, ACopyJobCountsTheFilesItCouldNotCopy) {
    WriteFileBytes(host + "/A.DAT", Pattern(kPart + 1, 4));
    FileTrans->SelectedRadDir = "C:\\Meas\\";
    FileTrans->SelectedHostFiles = {"A.DAT", "MISSING.DAT"};
    ASSERT_TRUE(Run_Job(TFileCopy::Copy_Sel_HtR));
    EXPECT_TRUE(Same_Bytes(ReadFileBytes(radRoot + "/C/Meas/A.DAT"), Pattern(kPart + 1, 4)));
    EXPECT_EQ(FileTrans->Last_Job_Message,
              "1 of 2 files could not be copied!|Host file cannot be opened!|Transfer Failed");
}

// A directory listing fills the tree with the path nodes and the subdirectories, and the file
// list with aligned lines whose names come out whole.
TEST_F(TcpFileTransferTest, DirectoryListingShownInTreeAndFileList) {
    WriteFileBytes(radRoot + "/C/Meas/A B.DAT", Pattern(1234567, 5));
    WriteFileBytes(radRoot + "/C/Meas/X.CPP", "x");
    FileTrans->SelectedRadDir = "C:\\Meas\\";
    ASSERT_TRUE(tcptest::Exchange(8));
    tcptest::Show_Queued();
    EXPECT_EQ(FileTrans->RadarPCTV.Items(), (std::vector<std::string>{"C:\\", "  Meas", "    + Day1"}));
    EXPECT_EQ(FileTrans->TreePaths, (std::vector<std::string>{"C:\\", "C:\\Meas\\", "C:\\Meas\\Day1\\"}));
    EXPECT_EQ(FileTrans->SelectedRadDir, "C:\\Meas\\");
    EXPECT_EQ(FileTrans->NumOfRadFiles.Caption(), "2/2");
    const std::vector<std::string> lines = FileTrans->RadFileList.Items();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 23), "A B.DAT       1.234.567");
    EXPECT_EQ(lines[0].size(), lines[1].size());
    EXPECT_EQ(TFileCopy::Line_Name(lines[0]), "A B.DAT");
    EXPECT_EQ(TFileCopy::Line_Name(lines[1]), "X.CPP");
}

// The rename dialog and the directory and file requests change the radiometer PC's disk.
TEST_F(TcpFileTransferTest, DialogAndJobsChangeTheRadiometerDisk) {
    WriteFileBytes(radRoot + "/C/Meas/Day1/A.BRT", "a");
    FileTrans->SelectedRadDir = "C:\\Meas\\";
    FileTrans->RadOldPath = "C:\\Meas\\";
    FileTrans->Show_Rename(4, "");
    EXPECT_EQ(RenFile->Caption(), "Add Subdirectory");
    EXPECT_EQ(RenFile->RenBut.Caption(), "Add Dir");
    RenFile->RenEdit.SetText("Day2");
    RenFile->RenBut.Click();
    ASSERT_TRUE(linktest::PumpUntil([] { return FileTrans->FileCopy->Jobs_Done.IsSet(); }) &&
                tcptest::Idle());
    EXPECT_TRUE(plat::fs::DirectoryExists(radRoot + "/C/Meas/Day2"));

    FileTrans->RadOldPath = "C:\\Meas\\Day1\\";
    FileTrans->Show_Rename(3, "Day1");
    EXPECT_EQ(RenFile->Caption(), "Rename Files / Directories");
    RenFile->RenEdit.SetText("Old");
    RenFile->RenBut.Click();
    ASSERT_TRUE(linktest::PumpUntil([] { return FileTrans->FileCopy->Jobs_Done.IsSet(); }) &&
                tcptest::Idle());
    EXPECT_TRUE(plat::fs::FileExists(radRoot + "/C/Meas/Old/A.BRT"));

    FileTrans->SelectedRadDir = "C:\\Meas\\Old\\";
    FileTrans->Rename_Radiometer_File("C:\\Meas\\Old\\A.BRT", "B.BRT");
    ASSERT_TRUE(linktest::PumpUntil([] { return FileTrans->FileCopy->Jobs_Done.IsSet(); }) &&
                tcptest::Idle());
    EXPECT_EQ(FileTrans->Listing.Files.size(), 1u);
    EXPECT_EQ(FileTrans->Listing.Files[0].Name, "B.BRT");

    FileTrans->SelectedRadLines = {"B.BRT"};
    ASSERT_TRUE(Run_Job(TFileCopy::Delete_Radiometer));
    EXPECT_FALSE(plat::fs::FileExists(radRoot + "/C/Meas/Old/B.BRT"));
    EXPECT_TRUE(FileTrans->Listing.Files.empty());

    // Deleting the directory last listed leaves its parent listed in its place.
    FileTrans->SelectedRadDir = "C:\\Meas\\Day2\\";
    ASSERT_TRUE(tcptest::Exchange(8));
    FileTrans->RadNewPath = "C:\\Meas\\Day2\\";
    FileTrans->ListingPresent = 0;
    ASSERT_TRUE(Run_Job(TFileCopy::Delete_Dir));
    EXPECT_FALSE(plat::fs::DirectoryExists(radRoot + "/C/Meas/Day2"));
    ASSERT_TRUE(FileTrans->ListingPresent.load());
    EXPECT_EQ(FileTrans->Listing.Path, "C:\\Meas\\");
}

// The window shows the bytes the link copied, with dots between the thousands.
TEST_F(TcpFileTransferTest, TheCopiedBytesShowWithThousandsDots) {
    WriteFileBytes(radRoot + "/C/Meas/IN.DAT", Pattern(1999501, 1));
    FileTrans->Bytes_Copied = 0;
    ASSERT_TRUE(Fetch("C:\\Meas\\IN.DAT", host + "/BACK.DAT"));
    tcptest::Show_Queued();
    EXPECT_EQ(FileTrans->CopiedBytes.Caption(), "1.999.501");
}

}  // namespace
