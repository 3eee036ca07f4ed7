// The "Concatenate Data Files" window: joining marked files under a chosen name, its refusals
// and messages, and the daily concatenation of a directory tree run from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "export/THiddenVT9K.h"
#include "files/ConcatFixtures.h"
#include "files/Files.h"
#include "files/TConcatMultiFiles.h"
#include "files/windows/TConcatFil.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using concattest::DataFile;
using concattest::Layout;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Waiting here keeps the main thread handling its events, which the worker thread depends on. The
// result is false when the condition hasn't come true within the time limit.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = 10000) {
    return plat::Application::Instance().ProcessUntil(condition, timeoutMs);
}

// The two message lines and the window title are joined with bars, so one comparison covers the
// whole message. A second line holding one blank shows as "| |".
std::string Shown() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

// The tests drive the program's own windows, which stay alive from one test to the next. Whatever
// a test may have changed in them has to be put back in SetUp.
class ConcatDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        dir = testsupport::FreshDir("concatdialog");
        out = testsupport::FreshDir("concatdialog-out");
        ConcatFil->DelHourFiles.SetChecked(false);
        ConcatFil->cbConcDirPlusSub.SetChecked(false);
        // An old message would otherwise pass for the one a test expects.
        OKMess->Label1.SetCaption("");
        OKMess->Close();
        ConcatFil->FilterComboBox1.Choose(0);
        // Shown first: its first showing opens the data directory.
        ConcatFil->ShowForm();
        ConcatFil->DirectoryListBox1.SetDirectory(dir);
    }
    void TearDown() override {
        // The thread must end before the queue is checked. While it runs it can still add jobs,
        // and an empty queue would prove nothing.
        Eventually([] { return !ConcatFil->MultiConcatRunning; });
        Eventually([] { return HiddenVT9K->Queue_Empty(); });
        ConcatFil->Close();
    }
    std::string Put(const std::string& name, const std::string& bytes) {
        WriteFileBytes(dir + name, bytes);
        return dir + name;
    }
    // Marks files of the list by name, as the user does, after reading the directory again.
    void Mark(const std::vector<std::string>& names) {
        // Marks are only ever set below, never taken back, so reading the list again has to drop
        // the old ones. The refusal cases need this: the second marks a BRT file that the third
        // must not have. A name that isn't in the list is passed over silently.
        ConcatFil->FileListBox1.Update();
        for (int i = 0; i < ConcatFil->FileListBox1.ItemCount(); ++i)
            for (const std::string& n : names)
                if (ConcatFil->FileListBox1.Item(i) == n) ConcatFil->FileListBox1.SetSelected(i, true);
    }
    void Generate(const std::string& chosenName) {
        // The answer is laid down before the click, so the save dialog doesn't wait for a user. An
        // empty name stands for cancelling.
        ConcatFil->SaveDialog1.Answer(chosenName);
        ConcatFil->Button1.Click();
    }

    std::string dir, out;
    const Layout met = concattest::Meteo(1);
};

// ---- Manual concatenation

TEST_F(ConcatDialog, MarkedHourlyFilesAreJoinedUnderTheChosenNameWithTheirExtension) {
    Put("13021500.MET", DataFile(met, 1, 5, {1000, 1010}));
    // The lowest minimum, 0.5, is in the second file and the highest maximum, 6, in the third. The
    // joined file must carry 0.5 and 6, so neither the first nor the last file's limits can simply
    // be copied.
    Put("13021501.MET", DataFile(met, 0.5f, 4, {2000}));
    Put("13021502.MET", DataFile(met, 2, 6, {3000, 3010}));
    Mark({"13021500.MET", "13021501.MET", "13021502.MET"});
    Generate(out + "JULY");
    EXPECT_EQ(ReadFileBytes(out + "JULY.MET"), DataFile(met, 0.5f, 6, {1000, 1010, 2000, 3000, 3010}));
    EXPECT_EQ(Shown(), "Concatenated file successfully stored to disk!| |File Storage");
    // The bar goes back to 0 after a success. After a refused file it stays where it stopped.
    EXPECT_EQ(ConcatFil->ProgressBar1.Position(), 0);
    EXPECT_TRUE(ConcatFil->Button1.Enabled());
}

TEST_F(ConcatDialog, TheResultTakesTheExtensionOfTheFirstJoinedFile) {
    struct Case {
        const char* chosen;
        const char* first;
        const char* result;
    };
    // The chosen name loses its own extension and takes the whole one of the first file, so
    // JULY.DAT becomes JULY.CMP.TPC. A dot in a directory name, as in /x.y, doesn't count as an
    // extension, and a first file without one leaves the result without one.
    const Case cases[] = {
        {"/x/JULY.DAT", "/d/X_130215_000000.CMP.TPC", "/x/JULY.CMP.TPC"},
        {"/x/JULY", "/d/13021500.MET", "/x/JULY.MET"},
        {"/x.y/JULY", "/d/13021500.MET", "/x.y/JULY.MET"},
        {"/x/JULY.DAT", "/d/NOEXTENSION", "/x/JULY"},
    };
    for (const Case& c : cases) EXPECT_EQ(Concatenated_File_Name(c.chosen, c.first), c.result) << c.chosen;
}

TEST_F(ConcatDialog, UnsuitableSelectionsAreRefusedBeforeAnythingIsWritten) {
    Put("13021500.MET", DataFile(met, 1, 5, {1000}));
    Put("13021501.MET", DataFile(met, 1, 5, {2000}));
    Put("13021500.BRT", DataFile(concattest::Brightness(FileCode::BRT, {22.24f}), 1, 5, {1000}));
    struct Case {
        std::vector<std::string> marked;
        std::string message;
    };
    const Case cases[] = {
        {{"13021500.MET"},
         "You must specify at least two files|for concatenation!|Not Enough Files Selected"},
        {{"13021500.MET", "13021500.BRT"},
         "File types do not match!|Concatenation aborted.|File Type Mismatch"},
        {{"13021500.MET", "13021501.MET"},
         "The concatenated file must not be one of the marked files!|Please choose another name.|File Name "
         "Conflict"},
    };
    const std::string before = ReadFileBytes(dir + "13021500.MET");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Mark(c.marked);
        // For the conflict case the chosen name ends in .DAT, which no marked file has. Only after
        // the extension is replaced does it become 13021500.MET, a marked file, so the check must
        // look at the final name and not at the typed one.
        Generate(c.message.find("Conflict") != std::string::npos ? dir + "13021500.DAT" : out + "JULY");
        EXPECT_EQ(Shown(), c.message);
        EXPECT_FALSE(plat::fs::FileExists(out + "JULY.MET"));
        // The sources must be untouched, above all in the conflict case, where the output would
        // overwrite one of its own inputs.
        EXPECT_EQ(ReadFileBytes(dir + "13021500.MET"), before);
    }
    // A cancelled save dialog writes nothing and shows nothing.
    OKMess->Label1.SetCaption("");
    Mark({"13021500.MET", "13021501.MET"});
    Generate("");
    EXPECT_EQ(OKMess->Label1.Caption(), "");
    EXPECT_TRUE(plat::fs::FindFiles(out, "*").empty());
}

TEST_F(ConcatDialog, ARefusedFileStopsTheJoinAndTheResultKeepsWhatWasJoinedBefore) {
    const Layout three = concattest::Brightness(FileCode::BRT, {22.24f, 23.04f, 31.4f});
    // Only the third frequency differs, 31.5 against 31.4. The count is equal, so the values
    // themselves have to be compared.
    const Layout other = concattest::Brightness(FileCode::BRT, {22.24f, 23.04f, 31.5f});
    const std::string first = DataFile(three, 1, 5, {1000});
    Put("A.BRT", first);
    Put("B.BRT", DataFile(other, 1, 5, {2000}));
    Put("C.BRT", DataFile(three, 1, 5, {3000}));
    Mark({"A.BRT", "B.BRT", "C.BRT"});
    Generate(out + "JULY");
    EXPECT_EQ(Shown(), "BRT/SPC: Frequency lists do not match!|Concatenation aborted...|File Inconsistency");
    // C.BRT would fit A.BRT, but the join stops at B.BRT and doesn't skip it. The result is byte
    // for byte the first file.
    EXPECT_EQ(ReadFileBytes(out + "JULY.BRT"), first);
    EXPECT_EQ(ConcatFil->ProgressBar1.Position(), 1);
}

TEST_F(ConcatDialog, IncompleteFilesAreLeftOutAndNoneLeftIsReported) {
    const std::string whole = DataFile(met, 1, 5, {2000, 2010});
    Put("A.MET", DataFile(met, 1, 5, {1000}));
    // One missing byte at the end is enough to make the file incomplete. It is left out whole, its
    // first sample 2000 included, and the join goes on with C.MET.
    Put("B.MET", whole.substr(0, whole.size() - 1));
    Put("C.MET", DataFile(met, 1, 5, {3000}));
    Mark({"A.MET", "B.MET", "C.MET"});
    Generate(out + "JULY");
    EXPECT_EQ(ReadFileBytes(out + "JULY.MET"), DataFile(met, 1, 5, {1000, 3000}));

    Put("D.MET", whole.substr(0, whole.size() - 1));
    // With no complete file left, the output must not even be created.
    Mark({"B.MET", "D.MET"});
    Generate(out + "AUGUST");
    EXPECT_EQ(Shown(),
              "None of the marked files is a complete data file.|Concatenation aborted...|File "
              "Inconsistency");
    EXPECT_FALSE(plat::fs::FileExists(out + "AUGUST.MET"));
}

// ---- Daily concatenation

TEST_F(ConcatDialog, TheDailyRunJoinsTheHoursOfEveryTypeInTheTreeButNotInHiddenDirectories) {
    const Layout tpc = concattest::Profile("TPC", FileCode::TPC, {100, 200});
    // The first six digits of the name give the day and the last two the hour, so 13021500 and
    // 13021501 go into 130215, and 13021600 and 13021601 into 130216.
    Put("13021500.MET", DataFile(met, 1, 5, {1000}));
    Put("13021501.MET", DataFile(met, 1, 5, {2000}));
    Put("13021600.MET", DataFile(met, 1, 5, {90000}));
    Put("13021601.MET", DataFile(met, 1, 5, {91000}));
    // The compound profiles are found by "*.TPC" too; each hour must still be joined once.
    Put("X_130215_000000.CMP.TPC", DataFile(tpc, 1, 5, {1000}));
    Put("X_130215_010000.CMP.TPC", DataFile(tpc, 1, 5, {2000}));
    const Layout iwv{"IWV", FileCode::IWV,
                     [](float lo, float hi) { return concattest::Bytes().f32(lo).f32(hi).i32(1).i32(4); },
                     13};
    // One hour alone is nothing to join, so no 130215.IWV may appear.
    Put("13021500.IWV", DataFile(iwv, 1, 5, {1000}));  // a single file of its type
    plat::fs::CreateDirectory(dir + "sub");
    Put("sub/13021500.MET", DataFile(met, 1, 5, {1000}));
    Put("sub/13021501.MET", DataFile(met, 1, 5, {2000}));
    // A link back up the tree is not followed: its files would be joined a second time.
    ASSERT_EQ(::symlink(dir.c_str(), (dir + "loop").c_str()), 0);
    // A directory whose name starts with a dot is skipped, although its two files would make a
    // valid day.
    plat::fs::CreateDirectory(dir + ".hidden");
    Put(".hidden/13021500.MET", DataFile(met, 1, 5, {1000}));
    Put(".hidden/13021501.MET", DataFile(met, 1, 5, {2000}));
    ConcatFil->cbConcDirPlusSub.SetChecked(true);
    ConcatFil->Button3.Click();
    // The end of the thread is not the end of the work: the joins it queued may still be open. The
    // results are read only after the queue has run empty too.
    ASSERT_TRUE(Eventually([] { return !ConcatFil->MultiConcatRunning; }));
    ASSERT_TRUE(Eventually([] { return HiddenVT9K->Queue_Empty(); }));

    EXPECT_EQ(ReadFileBytes(dir + "130215.MET"), DataFile(met, 1, 5, {1000, 2000}));
    EXPECT_EQ(ReadFileBytes(dir + "130216.MET"), DataFile(met, 1, 5, {90000, 91000}));
    // The compound extension stays whole, and the samples 1000 and 2000 appear once each. A second
    // join through "*.TPC" would change these bytes.
    EXPECT_EQ(ReadFileBytes(dir + "X_130215.CMP.TPC"), DataFile(tpc, 1, 5, {1000, 2000}));
    // The files of a subdirectory are joined in that subdirectory and not mixed with the same
    // hours of the directory above.
    EXPECT_EQ(ReadFileBytes(dir + "sub/130215.MET"), DataFile(met, 1, 5, {1000, 2000}));
    EXPECT_FALSE(plat::fs::FileExists(dir + "130215.IWV"));
    EXPECT_FALSE(plat::fs::FileExists(dir + ".hidden/130215.MET"));
    EXPECT_TRUE(plat::fs::FileExists(dir + "13021500.MET"));  // "Delete hourly files" is clear
    // The end of the run closes the window.
    EXPECT_FALSE(ConcatFil->Visible());
    EXPECT_FALSE(ConcatFil->TermConcatBut.Enabled());
    EXPECT_EQ(ConcatFil->ActProd.Caption(), "");
    EXPECT_EQ(ConcatFil->ProgressBar1.Position(), 0);
}

TEST_F(ConcatDialog, WithoutSubDirectoriesOnlyTheChosenDirectoryIsJoined) {
    plat::fs::CreateDirectory(dir + "sub");
    Put("sub/13021500.MET", DataFile(met, 1, 5, {1000}));
    Put("sub/13021501.MET", DataFile(met, 1, 5, {2000}));
    // SetUp has cleared the box for subdirectories, so the two hours in sub must stay unjoined
    // even though they form a day.
    ConcatFil->Button3.Click();
    ASSERT_TRUE(Eventually([] { return !ConcatFil->MultiConcatRunning; }));
    ASSERT_TRUE(Eventually([] { return HiddenVT9K->Queue_Empty(); }));
    EXPECT_FALSE(plat::fs::FileExists(dir + "sub/130215.MET"));
}

TEST_F(ConcatDialog, ARunningDailyRunIsNotStartedTwiceAndStopsWhenTerminated) {
    Put("13021500.MET", DataFile(met, 1, 5, {1000}));
    Put("13021501.MET", DataFile(met, 1, 5, {2000}));
    // The new thread waits for the main thread to read the window's settings, so the run is
    // still going while these lines run.
    ConcatFil->Button3.Click();
    const TConcatMultiFiles* running = ConcatFil->ConcatThread.get();
    ConcatFil->Button3.Click();
    // The same thread object shows that the second click started nothing. A new run would have
    // replaced it.
    EXPECT_EQ(ConcatFil->ConcatThread.get(), running);
    // The flag is set before this test handles any events, so the run sees it before it has joined
    // the first day.
    ConcatFil->ConcatThread->TerminateConcat = true;
    ASSERT_TRUE(Eventually([] { return !ConcatFil->MultiConcatRunning; }));
    EXPECT_FALSE(plat::fs::FileExists(dir + "130215.MET"));

    // A new run can be started afterwards.
    ConcatFil->Button3.Click();
    ASSERT_TRUE(Eventually([] { return !ConcatFil->MultiConcatRunning; }));
    ASSERT_TRUE(Eventually([] { return HiddenVT9K->Queue_Empty(); }));
    EXPECT_EQ(ReadFileBytes(dir + "130215.MET"), DataFile(met, 1, 5, {1000, 2000}));
}

TEST_F(ConcatDialog, TerminatingAsksFirst) {
    ConcatFil->Button3.Click();
    // The question holds up the caller until it is answered. The click is therefore posted
    // beforehand and is carried out while the dialog waits.
    plat::MainThread::Post([] { YesNoDialog->No.Click(); });
    ConcatFil->TermConcatButClick();
    EXPECT_EQ(YesNoDialog->FirstLine.Caption(), "You really want to terminate");
    // Answering No must leave the run alone. Only Yes sets the flag that the thread looks at.
    EXPECT_FALSE(ConcatFil->ConcatThread->TerminateConcat);
    plat::MainThread::Post([] { YesNoDialog->Yes.Click(); });
    ConcatFil->TermConcatButClick();
    EXPECT_TRUE(ConcatFil->ConcatThread->TerminateConcat);
}

TEST_F(ConcatDialog, TheDeleteBoxIsWhatTheJobsRead) {
    // The box starts clear, so the first click sets it and the second clears it, each reaching the
    // settings at once. The pair also leaves the shared setting at false for the tests that
    // follow.
    ConcatFil->DelHourFiles.Click();
    EXPECT_TRUE(Current_Settings().DeleteHourFiles);
    ConcatFil->DelHourFiles.Click();
    EXPECT_FALSE(Current_Settings().DeleteHourFiles);
}

// ---- The window

TEST_F(ConcatDialog, TheWindowShowsCentredWithItsFixedClientAreaAndLinkedFileControls) {
    Put("13021500.MET", DataFile(met, 1, 5, {1000}));
    // The content is that of a MET file, but the list goes by names alone, so it doesn't matter
    // here.
    Put("13021500.BRT", DataFile(met, 1, 5, {1000}));
    ConcatFil->Close();
    // SetUp has already shown the window, so it is closed and shown again to have the position and
    // the file list set up afresh.
    ConcatFil->ShowForm();
    EXPECT_EQ(ConcatFil->ClientWidth(), 542);
    // A measurement's data file name stands whole in the list.
    constexpr int FrameAndScrollBar = 24;
    // The text is measured in the list's own font, less the space for frame and scroll bar, so a
    // change of font or width that cuts off such names fails here.
    EXPECT_LE(plat::TextWidth(ConcatFil->FileListBox1.GetFont(), "MEASTEST_261230_151750.BRT"),
              ConcatFil->FileListBox1.Width() - FrameAndScrollBar);
    EXPECT_EQ(ConcatFil->ClientHeight(), 273);
    // Equal limits mean that the user can't change the width.
    EXPECT_EQ(ConcatFil->MinWidth(), ConcatFil->MaxWidth());
    EXPECT_EQ(ConcatFil->Left(), Form1->Left() + (Form1->Width() - ConcatFil->Width()) / 2);
    EXPECT_EQ(ConcatFil->Top(), Form1->Top() + (Form1->Height() - ConcatFil->Height()) / 2);
    // The list is sorted by name: BRT stands first although the MET file was written first.
    EXPECT_EQ(ConcatFil->FileListBox1.Items(), (std::vector<std::string>{"13021500.BRT", "13021500.MET"}));
    const auto& filters = ConcatFil->FilterComboBox1.Filters();
    ASSERT_EQ(filters.size(), 23u);
    EXPECT_EQ(filters[16].Description, "Comp. Temp. Profile  (*.CMP.TPC)");
    // Choosing a filter must narrow the list at once, without a further call to Update.
    ConcatFil->FilterComboBox1.Choose(7);  // "Meteorol. Sensors (*.MET)"
    EXPECT_EQ(ConcatFil->FileListBox1.Items(), std::vector<std::string>{"13021500.MET"});
    // The full list is brought back before the window's picture is saved, so that both files are
    // in it.
    ConcatFil->FilterComboBox1.Choose(0);
    ConcatFil->Grab(testsupport::ProgramDir() + "ConcatDialog.png");
}

}  // namespace
