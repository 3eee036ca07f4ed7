// The "Directories and Data Formats" window: its choices reach the main window's members only on
// "&Close", "&Apply" and "&Start Archiving", "&Cancel" brings the stored values back, the
// settings survive the configuration file, and the data-format boxes decide which conversions a
// finished data file is offered for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "export/FileJobKind.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/archive/TFileArchiving.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

// The settings the window edits, as the main window holds them.
struct Stored_Settings {
    std::string DataDir, QuicklooksDir;
    // The order here must match the initialiser list in Stored(). The integers all have the same
    // type, so a swapped pair would still compile and put one setting under another's name.
    std::int32_t GenASCII, GenNetCDF, GenBUFR, ArchiveEnabled, ArchiveDelay, ArchiveDaily, AutoConcat,
        ConcatDelete, QuicklookEnabled, QuicklookPeriod, QuicklookOverwrite, QuicklookJPEG;
    // Memberwise, so one EXPECT_EQ covers the whole snapshot and a field added later is compared
    // without further work.
    bool operator==(const Stored_Settings&) const = default;
};

// Copies the values out, so a snapshot stays as it was while the window or a test changes Form1.
Stored_Settings Stored() {
    const TForm1& f = *Form1;
    return {
        f.DataDir,          f.QuicklooksDir,   f.GenASCII,           f.GenNetCDF,         f.GenBUFR,
        f.ArchiveEnabled,   f.ArchiveDelay,    f.ArchiveDaily,       f.AutoConcatEnabled, f.ConcatDeleteHours,
        f.QuicklookEnabled, f.QuicklookPeriod, f.QuicklookOverwrite, f.QuicklookJPEG};
}

// Writes the members only. The window's boxes and the main window's labels keep what they show
// until Dialog() or Show_Data_Format_Labels() runs.
void Restore(const Stored_Settings& s) {
    TForm1& f = *Form1;
    f.DataDir = s.DataDir;
    f.QuicklooksDir = s.QuicklooksDir;
    f.GenASCII = s.GenASCII;
    f.GenNetCDF = s.GenNetCDF;
    f.GenBUFR = s.GenBUFR;
    f.ArchiveEnabled = s.ArchiveEnabled;
    f.ArchiveDelay = s.ArchiveDelay;
    f.ArchiveDaily = s.ArchiveDaily;
    f.AutoConcatEnabled = s.AutoConcat;
    f.ConcatDeleteHours = s.ConcatDelete;
    f.QuicklookEnabled = s.QuicklookEnabled;
    f.QuicklookPeriod = s.QuicklookPeriod;
    f.QuicklookOverwrite = s.QuicklookOverwrite;
    f.QuicklookJPEG = s.QuicklookJPEG;
}

// The tests share the global Form1, DefDatDir and FileStore, so each one starts from values set in
// SetUp and hands the settings back in TearDown.
class DataDirectoryDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // Must come before the assignments below, or TearDown would restore the test's values
        // instead of the earlier ones.
        saved_ = Stored();
        // The directory list can only stand in a directory that exists, and the cancel test
        // compares the list's directory with DataDir.
        plat::fs::ForceDirectories(Form1->DataDir);
        // Each value set from here on differs from the one Change_Everything picks (formats 0
        // against 1, delay 1 against 0, period 2 against 6), so a choice stored too early or not
        // at all shows up.
        Form1->GenASCII = Form1->GenNetCDF = Form1->GenBUFR = 0;
        Form1->ArchiveEnabled = 1;
        Form1->ArchiveDelay = 1;
        Form1->ArchiveDaily = 1;
        Form1->QuicklookPeriod = 2;
    }
    void TearDown() override {
        DefDatDir->Hide();
        Restore(saved_);
        Form1->Show_Data_Format_Labels();
    }
    // The window shown afresh: loaded from the settings.
    static TDefDatDir& Dialog() {
        DefDatDir->Hide();
        DefDatDir->ShowForm();
        testsupport::Pump();
        // This is the same global window on each call, so a reference taken from an earlier call
        // stays valid after a new showing.
        return *DefDatDir;
    }
    // Edits of every kind, none stored yet.
    static void Change_Everything(TDefDatDir& d, const std::string& dataDir) {
        // A failed ASSERT leaves only this helper, not the calling test: the edits below are then
        // skipped and the test runs on with its failure recorded.
        ASSERT_TRUE(d.DirectoryListBox1.SetDirectory(dataDir));
        d.ASCIIGenCB.SetChecked(true);
        d.NetCDFCB.SetChecked(true);
        d.BUFRCB.SetChecked(true);
        d.ArchiveEna.SetChecked(false);
        // Stored as ArchiveDelay 0; the MN button stands for 1.
        d.ArchiveDelayND.Click();
        d.ArchiveMonth.Click();
        d.AutoConcatEnaCB.SetChecked(true);
        d.QuickEna.SetChecked(true);
        // The setting holds the list index, not the minutes: this choice is stored as 6, not 90.
        d.QuicklookPer.SetItemIndex(6);  // 90 min
        d.QLNewFn.Click();
        d.QLBitmap.Click();
    }

    Stored_Settings saved_{};
};

TEST_F(DataDirectoryDialog, CancelKeepsTheStoredSettingsAndTheNextShowingShowsThem) {
    // Taken after SetUp, so it holds the test's starting values, which saved_ does not.
    const Stored_Settings before = Stored();
    const std::string other = testsupport::FreshDir("otherdata");
    TDefDatDir& d = Dialog();
    Change_Everything(d, other);
    d.CancelBut.Click();
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(Stored(), before);
    Dialog();
    EXPECT_FALSE(d.ASCIIGenCB.Checked());
    EXPECT_TRUE(d.ArchiveEna.Checked());
    EXPECT_TRUE(d.ArchiveDelayMN.Checked());
    EXPECT_TRUE(d.ArchiveDay.Checked());
    EXPECT_EQ(d.QuicklookPer.ItemIndex(), 2);
    // The list gives its directory without a closing separator while DataDir carries one, hence
    // the added slash.
    EXPECT_EQ(d.DirectoryListBox1.Directory() + "/", Form1->DataDir);
}

TEST_F(DataDirectoryDialog, ApplyStoresEveryChoiceAndALaterCancelKeepsIt) {
    const std::string other = testsupport::FreshDir("applieddata");
    TDefDatDir& d = Dialog();
    Change_Everything(d, other);
    d.AcceptBut.Click();
    EXPECT_TRUE(d.Visible());
    // Cancel goes back to the stored values, which after Apply are the new ones, so nothing below
    // may revert.
    d.CancelBut.Click();

    const TForm1& f = *Form1;
    EXPECT_EQ(f.DataDir, other);  // with its closing separator
    EXPECT_EQ(f.GenASCII, 1);
    EXPECT_EQ(f.GenNetCDF, 1);
    EXPECT_EQ(f.GenBUFR, 1);
    EXPECT_EQ(f.ArchiveEnabled, 0);
    EXPECT_EQ(f.ArchiveDelay, 0);
    EXPECT_EQ(f.ArchiveDaily, 0);
    EXPECT_EQ(f.AutoConcatEnabled, 1);
    EXPECT_EQ(f.QuicklookEnabled, 1);
    EXPECT_EQ(f.QuicklookPeriod, 6);
    EXPECT_EQ(f.QuicklookOverwrite, 0);
    EXPECT_EQ(f.QuicklookJPEG, 0);
    // The main window's status labels follow.
    EXPECT_EQ(f.ASCIIFileLB.Caption(), f.TextTable[54]);      // "YES"
    EXPECT_EQ(f.LBArchiveEna.Caption(), f.TextTable[53]);     // "NO"
    EXPECT_EQ(f.LBArchivePeriod.Caption(), f.TextTable[55]);  // "MONTHLY"
    std::string shortened;
    TForm1::Shorten_Path(other, shortened, 38);
    EXPECT_EQ(f.LBDatDir.Caption(), shortened);
    EXPECT_LE(shortened.size(), 38u);
}

TEST_F(DataDirectoryDialog, SwitchingASCIIOffStopsTheRadiosondeExportAtOnce) {
    // Set before Dialog(), because the boxes take their state from the settings at the showing.
    Form1->GenASCII = 1;
    FileStore.RAOB_Enabled = 1;
    TDefDatDir& d = Dialog();
    EXPECT_TRUE(d.ASCIIGenCB.Checked());
    d.ASCIIGenCB.SetChecked(false);
    EXPECT_EQ(FileStore.RAOB_Enabled, 1);  // nothing before it is stored
    d.OKBut.Click();
    EXPECT_EQ(Form1->GenASCII, 0);
    EXPECT_EQ(FileStore.RAOB_Enabled, 0);
    EXPECT_EQ(Form1->ASCIIFileLB.Caption(), Form1->TextTable[53]);  // "NO"
    // Switching it on again leaves that export to the next start.
    Dialog().ASCIIGenCB.SetChecked(true);
    DefDatDir->OKBut.Click();
    EXPECT_EQ(FileStore.RAOB_Enabled, 0);
}

TEST_F(DataDirectoryDialog, StoredValuesOutsideTheChoicesAreKept) {
    // 7 matches none of the three delay buttons. With none checked, Apply has no choice to store
    // and the 7 stays; the period differs, since its list falls back to entry 2 and Apply stores
    // that in place of 40.
    Form1->ArchiveDelay = 7;
    Form1->QuicklookPeriod = 40;
    TDefDatDir& d = Dialog();
    EXPECT_FALSE(d.ArchiveDelayND.Checked());
    EXPECT_FALSE(d.ArchiveDelayMN.Checked());
    EXPECT_FALSE(d.ArchiveDelay2d.Checked());
    // A period beyond the list shows the default, so the clock still gets a period to export by.
    EXPECT_EQ(d.QuicklookPer.ItemIndex(), 2);
    EXPECT_EQ(std::atoi(d.QuicklookPer.Text().c_str()), 10);
    d.AcceptBut.Click();
    EXPECT_EQ(Form1->ArchiveDelay, 7);
    EXPECT_EQ(Form1->QuicklookPeriod, 2);
}

TEST_F(DataDirectoryDialog, ADataDirectoryThatNoLongerExistsIsNotReplacedByWhatTheListShows) {
    const std::string gone = testsupport::FreshDir("gonedata");
    const std::string quicklooks = testsupport::FreshDir("goneql");
    Form1->DataDir = gone;
    Form1->QuicklooksDir = quicklooks;
    // A first showing while the directory still exists leaves the list standing in it before it is
    // removed.
    Dialog();
    DefDatDir->Hide();
    // The path ends with a separator, which is cut off for the removal.
    plat::fs::RemoveDirectory(gone.substr(0, gone.size() - 1));
    ASSERT_FALSE(plat::fs::DirectoryExists(gone));
    Form1->DataDir = gone;
    TDefDatDir& d = Dialog();
    // One real edit, to show that closing still stores the other choices while both directories
    // keep their values.
    d.QLBitmap.Click();
    d.OKBut.Click();
    EXPECT_EQ(Form1->DataDir, gone);
    EXPECT_EQ(Form1->QuicklooksDir, quicklooks);
    EXPECT_EQ(Form1->QuicklookJPEG, 0);
}

TEST_F(DataDirectoryDialog, StartArchivingStoresEverySettingFirstAndStartsARun) {
    ASSERT_NE(HiddenVT9K, nullptr);
    // Compared as a difference, since earlier runs may already have raised the counter.
    const std::int32_t starts = HiddenVT9K->ArchivingStarts;
    Form1->ArchiveNow = 0;
    TDefDatDir& d = Dialog();
    d.BUFRCB.SetChecked(true);
    d.QuickEna.SetChecked(true);
    d.StartArchBut.Click();
    EXPECT_EQ(Form1->GenBUFR, 1);
    EXPECT_EQ(Form1->QuicklookEnabled, 1);
    EXPECT_EQ(Form1->ArchiveNow, 1);
    EXPECT_EQ(HiddenVT9K->ArchivingStarts, starts + 1);
    // The flag is checked as 1 before this wait and as 0 after it; waiting also keeps the run from
    // reaching into TearDown.
    Wait_For_File_Archiving();
    EXPECT_EQ(Form1->ArchiveNow, 0);  // for one run only
}

TEST_F(DataDirectoryDialog, TheChoicesSurviveTheConfigurationFile) {
    const std::string other = testsupport::FreshDir("configdata");
    TDefDatDir& d = Dialog();
    Change_Everything(d, other);
    d.OKBut.Click();
    const Stored_Settings chosen = Stored();
    FileStore.Save_Configuration();
    Restore(saved_);
    // The chosen delay is 0 and SetUp's is 1, so with 2 here a match after loading can only come
    // from the file.
    Form1->ArchiveDelay = 2;
    FileStore.Load_Configuration();
    EXPECT_EQ(Stored(), chosen);
    // And the next showing shows them.
    Dialog();
    EXPECT_TRUE(d.NetCDFCB.Checked());
    EXPECT_TRUE(d.ArchiveDelayND.Checked());
    EXPECT_TRUE(d.QLBitmap.Checked());
    EXPECT_EQ(d.QuicklookPer.ItemIndex(), 6);
}

// ---- The data-format boxes and the conversion hub

bool Eventually(const std::function<bool()>& condition) {
    return plat::Application::Instance().ProcessUntil(condition, 10000);
}

// Both are asked, so that neither a request still queued nor a job already taken up counts as
// finished.
bool Hub_Idle() {
    return Eventually([] {
        return !HiddenVT9K->Jobs_Waiting_Or_Active() && HiddenVT9K->Queue_Empty();
    });
}

// Whether a conversion of the file into a format ran: its file is there, or the file log tells
// of the format's export of this file.
bool Converted(const std::string& file, const std::string& format, const std::string& extension) {
    // Accepts the extension added to the full name or put in place of the old one: for
    // 26013110.MET either 26013110.MET.ASC or 26013110.ASC.
    if (plat::fs::FileExists(file + extension) ||
        plat::fs::FileExists(file.substr(0, file.rfind('.')) + extension))
        return true;
    // The line end is part of the search text, so a longer name that begins with this one does not
    // match.
    const std::string head = "File: " + file + "\r\n";
    for (const std::string& entry : filetest::LogEntries())
        if (entry.find(head) != std::string::npos && entry.find(format) != std::string::npos) return true;
    return false;
}

TEST_F(DataDirectoryDialog, TheFormatBoxesDecideWhichConversionsAFinishedDataFileGets) {
    struct Case {
        bool ascii, netcdf, bufr;
    };
    const std::string dir = testsupport::FreshDir("formatboxes");
    // Gives each case its own file name (26013110, 26013111, 26013112), so output from an earlier
    // case cannot count for a later one.
    int hour = 10;
    for (const Case c : {Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
        // Converted() also searches the log, so entries from the previous case have to go first.
        plat::fs::DeleteFile(filetest::LogPath());
        TDefDatDir& d = Dialog();
        d.ASCIIGenCB.SetChecked(c.ascii);
        d.NetCDFCB.SetChecked(c.netcdf);
        d.BUFRCB.SetChecked(c.bufr);
        d.OKBut.Click();

        const std::string final = dir + "260131" + std::to_string(hour++) + ".MET";
        SCOPED_TRACE(final);
        // The content is just a word, so a converter may leave no output file; its log entry then
        // shows that it was offered the file.
        testsupport::WriteFileBytes(FileStore.temporary_path(TMP_MET), "period");
        FileStore.TMPStarted[TMP_MET] = 1;
        FileStore.FinalNames[TMP_MET] = final;
        FileStore.Rename_TMP_Files(TMP_MET);
        ASSERT_TRUE(plat::fs::FileExists(final));
        // Needed above all for the formats switched off: a missing conversion proves nothing while
        // work is still pending.
        ASSERT_TRUE(Hub_Idle());
        EXPECT_EQ(Converted(final, "ASCII", ".ASC"), c.ascii);
        EXPECT_EQ(Converted(final, "netCDF", ".NC"), c.netcdf);
        EXPECT_EQ(Converted(final, "BUFR", ".BUF"), c.bufr);
    }
    // TearDown restores only the window's settings, so the final name set in the loop is replaced
    // here.
    FileStore.FinalNames[TMP_MET] = "#";
}

}  // namespace
