// The batch file and its editor, the send dialog's checks against the connected instruments,
// and the automatic processing of a definition dropped into the watched directory.
#include <atomic>
#include <mutex>
#include <string>

#include "acquisition/TUtility.h"
#include "measdef/MBFFile.h"
#include "measdef/MeasDefFixtures.h"
#include "measdef/TProcAutoMDF.h"
#include "platform/DragDrop.h"
#include "platform/Files.h"
#include "retrieval/MeasDefRetrievals.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"

using mdtest::MeasDefTest;
using testsupport::Bytes;

namespace {

// Shared fixture of the batch and send tests. Definition() writes definition files through the
// real window, while Watch_Utility() and Posted() turn the master's utility queue into a count of
// code 33. A test takes Posted() before and after an action and compares the two, since the count
// runs on from test to test.
class Batch : public MeasDefTest {
  protected:
    // A definition of the window for a master model, with brightness temperatures only, or also
    // the infrared product, or the LWP retrieval of a file.
    std::string Definition(const std::string& name, int model, bool infrared = false,
                           const char* lwp = nullptr) {
        Minimal_Definition();
        m->BRTCB.SetEnabled(true);
        m->BRTCB.SetChecked(true);
        m->IRRCB.SetEnabled(true);
        m->IRRCB.SetChecked(infrared);
        if (lwp) {
            m->LWPRetCB.SetItems({lwp});
            m->LWPRetCB.SetItemIndex(0);
            m->LWPCB.SetEnabled(true);
            m->LWPCB.SetChecked(true);
        }
        // store_MDF takes the master's model from RAD, so the wanted model stands there only while
        // the file is written. Restoring it lets a test store a definition for model 7 and then
        // check it against a connected model 3.
        const int kept = RAD.Radiometer_Type[0];
        RAD.Radiometer_Type[0] = model;
        m->store_MDF(dir + name);
        RAD.Radiometer_Type[0] = kept;
        return dir + name;
    }
    // Utility codes 33 taken by the master's worker (which runs no transfer here).
    static std::atomic<int>& Sent() {
        // One counter serves the whole test program and is not reset, so only differences mean
        // something. It is atomic because the utility worker raises it while the test's thread
        // reads it.
        static std::atomic<int> sent{0};
        return sent;
    }
    static void Watch_Utility() {
        ASSERT_NE(RAD.Utility[0], nullptr);
        // The handler captures nothing and counts in a static, so it may stay installed after the
        // fixture object is gone.
        RAD.Utility[0]->Code_Handler = [](std::uint8_t code) {
            if (code == 33) ++Sent();
        };
    }
    // What was posted once the worker has taken every queued code (the queue-empty event stays
    // set from an earlier drain, so the counts themselves are watched).
    static int Posted() {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. On a timeout the test is marked as failed and the count reached so far
        // is still returned.
        EXPECT_TRUE(linktest::PumpUntil([] {
            // Both counts are read under the queue's lock, so that they belong to the same moment.
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[0]);
            return RAD.UtilityReadCount[0] == RAD.UtilityWriteCount[0];
        }));
        return Sent().load();
    }
};

TEST_F(Batch, AStoredBatchHoldsItsEntriesAndRepetitionFieldByField) {
    // The two lists run in parallel: line i of InvisibleLB is the full path of the definition
    // whose shown text is line i of BatchFileLB2. Each change to one must be made to the other.
    m->InvisibleLB.SetItems({dir + "A.MDF", dir + "B.MDF"});
    m->BatchFileLB2.SetItems({"X/A.MDF", "X/B.MDF"});
    m->BatchRepFac.SetText("3");
    m->store_Batch(dir + "T.MBF");
    Bytes b;
    // The layout is file code, number of entries, then path and shown text of each entry in turn,
    // and the repetition count at the very end. A reader therefore learns the repetitions only
    // after getting through all entries.
    b.i32(23988557).i32(2);
    mdtest::Text(b, dir + "A.MDF");
    mdtest::Text(b, "X/A.MDF");
    mdtest::Text(b, dir + "B.MDF");
    mdtest::Text(b, "X/B.MDF");
    b.i32(3);
    EXPECT_EQ(testsupport::ReadFileBytes(dir + "T.MBF"), b.data);
    EXPECT_EQ(mdtest::Last_Message(), "Batch file successfully stored!| |Success");

    // Both lists are emptied first, so that what is found after the load can only come from the
    // file.
    m->InvisibleLB.ClearItems();
    m->BatchFileLB2.ClearItems();
    ASSERT_EQ(m->load_Batch(dir + "T.MBF"), 1);
    EXPECT_EQ(m->BatchFileLB2.Items(), (std::vector<std::string>{"X/A.MDF", "X/B.MDF"}));
    EXPECT_EQ(m->InvisibleLB.Item(1), dir + "B.MDF");
    EXPECT_EQ(m->BatchFileName.Caption(), "T.MBF");
    EXPECT_EQ(RAD.Batch_Repetitions, 3);

    // Zero, a negative number and a text that is no number all fall back to one repetition,
    // written back right-aligned in three places.
    for (const char* typed : {"0", "-2", "abc"}) {
        m->BatchRepFac.SetText(typed);
        m->BatchRepsExecute();
        EXPECT_EQ(m->BatchRepFac.Text(), "  1") << typed;
    }
}

TEST_F(Batch, ABadBatchFileIsRefusedAndTheEditorKeepsItsBatch) {
    // The batch that must survive each refused load below.
    m->InvisibleLB.SetItems({dir + "A.MDF"});
    m->BatchFileLB2.SetItems({"A.MDF"});
    const std::string entry = [&] {
        Bytes e;
        mdtest::Text(e, "P");
        mdtest::Text(e, "L");
        return e.data;
    }();
    // Each file fails at another depth: at the code, in the entry count, within an entry, or at
    // the end. The two-byte file holds the low bytes of the right code (23988557 is 0x016E094D),
    // so only its length gives it away. The last one has a whole entry and lacks nothing but the
    // repetition count.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another code", Bytes().i32(830).i32(0).i32(1).data},
        {"shorter than a code", std::string("\x4d\x09", 2)},
        {"101 entries", Bytes().i32(23988557).i32(101).data},
        {"a negative count", Bytes().i32(23988557).i32(-1).data},
        {"a text of 5000 bytes", Bytes().i32(23988557).i32(1).i32(5000).data + std::string(5000, 'a')},
        {"no repetition count", Bytes().i32(23988557).i32(1).data + entry},
    };
    for (const auto& c : cases) {
        testsupport::WriteFileBytes(dir + "BAD.MBF", c.bytes);
        m->OpenBatch.Answer(dir + "BAD.MBF");
        m->LoadMBFFileExecute();
        EXPECT_EQ(mdtest::Last_Message(),
                  "This file is not a Measurement Definition Batch file!| |File Identity")
            << c.what;
        // A load that fails late must leave the list as it was, so the editor may take over
        // entries only once the whole file has been read.
        EXPECT_EQ(m->InvisibleLB.Items(), std::vector<std::string>{dir + "A.MDF"}) << c.what;
    }
}

TEST_F(Batch, DefinitionsAreDraggedIntoTheBatchMovedAndThrownAway) {
    m->InvisibleLB.ClearItems();
    m->BatchFileLB2.ClearItems();
    Definition("A.MDF", 3);
    Definition("C.MDF", 3);
    // This file has the right ending but not the content of a definition. The mask lists it with
    // the others, and only the drop finds it out.
    testsupport::WriteFileBytes(dir + "B.MDF", Bytes().i32(99).data);
    m->BatchDirLB.SetDirectory(dir);
    m->BatchFileLB.SetMask("*.MDF");
    ASSERT_EQ(m->BatchFileLB.ItemCount(), 3);
    for (int i = 0; i < 3; ++i) m->BatchFileLB.SetSelected(i, true);
    // One drag carries all three files: the bad one is reported and left out, and the good ones on
    // either side of it still enter the batch in their order.
    ASSERT_TRUE(plat::dragdrop::Drag(&m->BatchFileLB, &m->BatchFileLB2, 5, 1000));
    EXPECT_EQ(mdtest::Last_Message(),
              "File 'B.MDF' is not a|Measurement Definition File (MDF)!|File Identity");
    // The shown text is built from the directory label, the hidden one from the full path, so the
    // two lists differ in text but not in order.
    const std::string label = m->DirLabel.Caption();
    EXPECT_EQ(m->BatchFileLB2.Items(), (std::vector<std::string>{label + "/A.MDF", label + "/C.MDF"}));
    EXPECT_EQ(m->InvisibleLB.Items(), (std::vector<std::string>{dir + "A.MDF", dir + "C.MDF"}));

    // Six lines; lines 1 and 2 dropped onto line 5 land at 3 and 4.
    m->InvisibleLB.SetItems({"p0", "p1", "p2", "p3", "p4", "p5"});
    // Different letters for paths and texts show whether both lists were rearranged alike.
    m->BatchFileLB2.SetItems({"t0", "t1", "t2", "t3", "t4", "t5"});
    m->BatchFileLB2.SetSelected(1, true);
    m->BatchFileLB2.SetSelected(2, true);
    int x = 0, y = 0;
    ASSERT_TRUE(plat::ListItemPoint(m->BatchFileLB2, 5, x, y));
    // Without t1 and t2 the list is t0 t3 t4 t5. The pair goes in before t5, the line it was
    // dropped on, and keeps its own order.
    plat::dragdrop::Drag(&m->BatchFileLB2, &m->BatchFileLB2, x, y);
    EXPECT_EQ(m->BatchFileLB2.Items(), (std::vector<std::string>{"t0", "t3", "t4", "t1", "t2", "t5"}));
    EXPECT_EQ(m->InvisibleLB.Items(), (std::vector<std::string>{"p0", "p3", "p4", "p1", "p2", "p5"}));

    m->BatchFileLB2.SetSelected(0, true);
    m->BatchFileLB2.SetSelected(5, true);
    ASSERT_TRUE(plat::dragdrop::Drag(&m->BatchFileLB2, &m->Trash, 0, 0));
    EXPECT_EQ(m->InvisibleLB.Items(), (std::vector<std::string>{"p3", "p4", "p1", "p2"}));
    EXPECT_FALSE(plat::dragdrop::Drag(&m->BatchFileLB, &m->Trash, 0, 0));  // the file list cannot throw away
}

// Adds a known instrument for the definitions to be checked against: a calibrated master without
// infrared radiometer, with two channels on receiver 1 and none on receiver 2. Tests change single
// values of it to provoke one message at a time.
class SendDialog : public Batch {
  protected:
    void SetUp() override {
        // The base fixture's SetUp is not run by itself once it is overridden, and this one relies
        // on what it prepares.
        Batch::SetUp();
        // Retrieval files left by other tests must not be found by the checks here.
        fixtures::Clear_Retrievals();
        RAD.Calibration_State = {1, 1};
        RAD.IRR_Fitted = {0, 0};
        RAD.Rec1_Channels[0] = 2;
        RAD.Rec1_Frequencies[0][0] = 23.84f;
        RAD.Rec1_Frequencies[0][1] = 31.4f;
        RAD.Rec2_Channels[0] = 0;
        // With Auto Send checked, process_File posts a batch with a valid definition without a
        // further click, which is what the counts of Posted() rely on.
        SendMDB->AutoSend.SetChecked(true);
        Watch_Utility();
    }
    // The text of a retrieval with a single frequency, so that the channel check has exactly one
    // value to accept or refuse.
    static std::string Column(float frequency) {
        return fixtures::Ret_Text()
            .Line("RT=0")
            .List("FR=", {frequency})
            .List("AG=", {90})
            .Section("OS=", {{0.1f}})
            .Section("TL=", {{0}})
            .Text();
    }
    // Writes the batch file directly, not through the editor, so it can also list a definition
    // that does not exist.
    std::string Batch_Of(const std::vector<std::string>& paths, int repetitions = 2) {
        MBF_Batch b;
        for (const auto& p : paths) b.Entries.push_back({p, "LIST/" + Name_Of_Path(p)});
        b.Repetitions = repetitions;
        testsupport::WriteFileBytes(dir + "RUN.MBF", Serialize_MBF(b));
        return dir + "RUN.MBF";
    }
};

TEST_F(SendDialog, EachDefinitionOfABatchIsCheckedAgainstTheInstrumentAndOnlyTheGoodOnesAreSent) {
    const std::string ok = Definition("OK.MDF", 3);
    const std::string other = Definition("OTHER.MDF", 7);
    const std::string infrared = Definition("IRR.MDF", 3, true);
    // Taken before process_File, because the counter still holds what earlier tests sent.
    const int before = Posted();
    // process_File has no parameter: it works on the path in Current_File, which must be set
    // first.
    SendMDB->Current_File = Batch_Of({ok, other, infrared});
    SendMDB->process_File();
    EXPECT_EQ(SendMDB->CheckLB.Items(),
              (std::vector<std::string>{"<<== Status: OK", "<<== Instrument configuration mismatch!",
                                        "<<== No Infrared Radiometer found!"}));
    EXPECT_EQ(SendMDB->BatchContent.Items(), (std::vector<std::string>{"OK.MDF", "OTHER.MDF", "IRR.MDF"}));
    EXPECT_EQ(SendMDB->Valid_Count, 1);
    EXPECT_EQ(RAD.Valid_MDF_Names[0], "OK.MDF");
    EXPECT_EQ(SendMDB->Entry_State[0], 1);
    EXPECT_EQ(SendMDB->Entry_State[1], 0);
    EXPECT_EQ(SendMDB->Entry_State[2], 0);
    // The transfer of the utility thread reads the checked batch where the dialog left it.
    EXPECT_EQ(RAD.Batch_Valid_Count, 1);
    EXPECT_EQ(RAD.Batch_Entry_State[0], 1);
    EXPECT_EQ(RAD.Batch_Current_File, dir + "RUN.MBF");
    // The list count covers all three entries, refused ones included, while the valid count above
    // covers only the one that passed.
    EXPECT_EQ(RAD.MDF_List_Count, 3);
    EXPECT_EQ(RAD.Batch_Repetitions, 2);
    EXPECT_EQ(SendMDB->BatchFileName.Caption(), "RUN.MBF");
    // A single code 33 goes out for the batch, although it asks for two repetitions.
    EXPECT_EQ(Posted(), before + 1);

    // A pair whose master and slave are swapped passes; a definition of another format does not.
    RAD.Radiometer_Type[1] = 7;
    // Definition() exchanges only the master's model, so the slave's 7 set above goes into the
    // file as it stands.
    const std::string pair = Definition("PAIR.MDF", 3);  // M = 3, S = 7
    RAD.Slave_Connected = 1;
    RAD.Radiometer_Type = {7, 3};
    SendMDB->check_batch(pair);
    EXPECT_EQ(SendMDB->CheckLB.Items(), std::vector<std::string>{"<<== Status: OK"});
    RAD.Slave_Connected = 0;
    RAD.Radiometer_Type = {3, 0};
    std::string old = testsupport::ReadFileBytes(ok);
    // Only the leading format code is overwritten and the rest stays a good definition, so the
    // version alone decides. The message shows the code divided by 100: 820 becomes 8.20.
    old.replace(0, 4, Bytes().i32(820).data);
    testsupport::WriteFileBytes(dir + "OLD.MDF", old);
    SendMDB->check_batch(dir + "OLD.MDF");
    EXPECT_EQ(SendMDB->CheckLB.Items(),
              std::vector<std::string>{"<<== MDF (ver.8.20) not compatible with host (ver.8.42)!"});
    // The valid count starts afresh with each check and does not keep the good pair checked
    // before.
    EXPECT_EQ(SendMDB->Valid_Count, 0);
}

// A transfer loads the retrievals of its definitions into the definition window's set, the one
// its retrieval lists and the transformation window evaluate.
TEST_F(SendDialog, TheTransferLoadsRetrievalsIntoTheDefinitionWindowsSet) {
    // The pointer is tested first, since the next line compares against the window object itself.
    ASSERT_TRUE(MeasDef);
    // Addresses are compared, not contents: a second set holding the same retrievals would fail
    // here.
    EXPECT_EQ(&Definition_Retrievals(), static_cast<MeasDef_Retrievals*>(MeasDef));
}

TEST_F(SendDialog, RetrievalFrequenciesMustBeChannelsOfTheMaster) {
    // The nearest channel of the master is 23.84 GHz. 23.86 lies 0.020 away and passes, 23.861
    // lies 0.021 away and is refused, so the pair encloses the tolerance.
    fixtures::Write_Retrieval("LWP/LWP_NEAR.RET", Column(23.86f));
    fixtures::Write_Retrieval("LWP/LWP_FAR.RET", Column(23.861f));
    const std::string nearDef = Definition("NEAR.MDF", 3, false, "LWP_NEAR.RET");
    const std::string farDef = Definition("FAR.MDF", 3, false, "LWP_FAR.RET");
    SendMDB->check_batch(nearDef);
    EXPECT_EQ(SendMDB->CheckLB.Items(), std::vector<std::string>{"<<== Status: OK"});
    SendMDB->check_batch(farDef);
    EXPECT_EQ(SendMDB->CheckLB.Items(),
              std::vector<std::string>{"<<== LWP-Retrieval frequency conflict (23.861 GHz)!"});

    RAD.Calibration_State[0] = 0;  // a warning only
    SendMDB->check_batch(nearDef);
    // The calibration line is put before the result and does not replace it, and the definition
    // still counts as valid.
    EXPECT_EQ(SendMDB->CheckLB.Items(),
              (std::vector<std::string>{"<<== Radiometer(s) not properly calibrated!", "<<== Status: OK"}));
    EXPECT_EQ(SendMDB->Valid_Count, 1);
}

TEST_F(SendDialog, AMissingDefinitionOfABatchIsReportedAndNothingAfterItIsRead) {
    const std::string ok = Definition("OK.MDF", 3);
    // A value other than the 4 in the file, so that a repetition count taken over by mistake would
    // show.
    RAD.Batch_Repetitions = 9;
    const int sentBefore = Posted();
    // The good definition stands on both sides of the missing one: a second "Status: OK" line
    // would betray that reading went on.
    SendMDB->Current_File = Batch_Of({ok, dir + "GONE.MDF", ok}, 4);
    SendMDB->process_File();
    EXPECT_EQ(mdtest::Last_Message(),
              "MDF file listed in specified MBF could not be found!|Process aborted.|File Mismatch");
    EXPECT_EQ(SendMDB->CheckLB.Items(), std::vector<std::string>{"<<== Status: OK"});
    // The aborted batch is not sent, not even its first entry, although Auto Send is checked.
    EXPECT_EQ(SendMDB->Valid_Count, 0);
    EXPECT_EQ(Posted(), sentBefore);
    // Sending by hand is held back as well, as no valid definition is left to send.
    SendMDB->ActSendBatch.Execute();
    EXPECT_EQ(Posted(), sentBefore);
    EXPECT_EQ(RAD.Batch_Repetitions, 9);  // the count at the end of the file is not reached
    // Auto Send is switched off so that the post counted at the end can only come from the drop.
    SendMDB->AutoSend.SetChecked(false);

    // The directory list and the radiometer image: the separator line cannot be dropped.
    SendMDB->fill_Directory_List();
    const std::vector<std::string> items = SendMDB->MDF_MBF_Dir.Items();
    // The separator is looked up by its text, since its position depends on what the directory
    // holds.
    const auto sep = std::find(items.begin(), items.end(), " " + std::string(112, '-'));
    ASSERT_NE(sep, items.end());
    SendMDB->MDF_MBF_Dir.SetItemIndex(static_cast<int>(sep - items.begin()));
    EXPECT_FALSE(plat::dragdrop::Drag(&SendMDB->MDF_MBF_Dir, &SendMDB->ToRadiometer, 0, 0));
    const int before = Posted();
    SendMDB->MDF_MBF_Dir.SetItemIndex(
        static_cast<int>(std::find(items.begin(), items.end(), "OK.MDF") - items.begin()));
    EXPECT_TRUE(plat::dragdrop::Drag(&SendMDB->MDF_MBF_Dir, &SendMDB->ToRadiometer, 0, 0));
    EXPECT_EQ(Posted(), before + 1);            // a drop sends,
    EXPECT_FALSE(SendMDB->AutoSend.Checked());  // and Auto Send stays as it was
}

TEST_F(SendDialog, ABadBatchOrDefinitionFileIsRefusedAndNothingIsSent) {
    const std::string ok = Definition("OK.MDF", 3);
    SendMDB->Current_File = Batch_Of({ok});
    // A good batch is run first, so that there are check lines and a post count which the bad
    // files must leave untouched.
    SendMDB->process_File();
    const std::vector<std::string> lines = SendMDB->CheckLB.Items();
    const int sent = Posted();
    const std::string notBatch = "This file is not a Measurement Definition Batch file!| |File Identity";
    // A file without the batch code is passed over silently, but one that has the code and then
    // breaks off or exceeds a limit is reported. The editor's load, in contrast, reports both
    // kinds.
    const struct {
        const char* what;
        std::string bytes;
        bool reported;  // a file of another kind is passed over in silence
    } batches[] = {
        {"another code", Bytes().i32(830).i32(0).data, false},
        {"shorter than a code", std::string("\x4d\x09", 2), false},
        {"101 entries", Bytes().i32(23988557).i32(101).data, true},
        {"a text of 5000 bytes", Bytes().i32(23988557).i32(1).i32(5000).data + std::string(5000, 'a'), true},
    };
    for (const auto& c : batches) {
        // Puts a known message in place, so that silence can be told from a repeated refusal of
        // the case before.
        OKMess->PMess("before| |Test");
        testsupport::WriteFileBytes(dir + "BAD.MBF", c.bytes);
        SendMDB->Current_File = dir + "BAD.MBF";
        SendMDB->process_File();
        EXPECT_EQ(mdtest::Last_Message(), c.reported ? notBatch : "before| |Test") << c.what;
        EXPECT_EQ(SendMDB->CheckLB.Items(), lines) << c.what;
        EXPECT_EQ(Posted(), sent) << c.what;
    }

    // A definition cut short is no definition.
    const std::string good = testsupport::ReadFileBytes(ok);
    // The head with its format code stays intact and only the last 60 bytes are missing, so the
    // refusal must come from reading the body.
    testsupport::WriteFileBytes(dir + "CUT.MDF", good.substr(0, good.size() - 60));
    SendMDB->Current_File = dir + "CUT.MDF";
    SendMDB->process_File();
    // Unlike the bad batches above, a bad definition does replace the check lines.
    EXPECT_EQ(SendMDB->CheckLB.Items(),
              std::vector<std::string>{"<<== File 'CUT.MDF' is not a Measurement Definition File (MDF)!"});
    EXPECT_EQ(mdtest::Last_Message(), "Not a valid MDF| |No MDF");
    EXPECT_EQ(Posted(), sent);
}

TEST_F(SendDialog, ADefinitionDroppedIntoTheWatchedDirectoryIsCheckedAndSent) {
    const std::string watched = testsupport::FreshDir("auto");
    Form1->AutoMDFDir = watched;
    Form1->AutoMDFEnabled = 1;
    RAD.Connected = 1;
    RAD.Operation_Mode[0] = 0;
    Definition("PLAN.MDF", 3);
    plat::fs::CopyFile(dir + "PLAN.MDF", watched + "PLAN.MDF", false);
    plat::fs::CopyFile(dir + "PLAN.MDF", watched + "late.mdf", false);  // a lower-case ending is never taken
    // Fixed access times make the test independent of when the copies were made. The lower-case
    // file is the later one, so a choice of the newest file that ignored the ending's case would
    // fall on it.
    plat::fs::SetAccessTime(watched + "PLAN.MDF", 1700000000);
    plat::fs::SetAccessTime(watched + "late.mdf", 1700000100);
    // Emptied so that the loop below can tell from Current_File that the watcher has delivered a
    // file.
    SendMDB->Current_File.clear();
    SendMDB->CheckLB.ClearItems();
    const int before = Posted();
    ProcAutoMDF->hProcessEvent.Set();
    // The main thread must be pumped while waiting; the loop gives up after 200 rounds, and the
    // expectation below then fails.
    for (int i = 0; i < 200 && SendMDB->Current_File.empty(); ++i) testsupport::Pump(20);
    EXPECT_EQ(SendMDB->Current_File, watched + "PLAN.MDF");
    EXPECT_EQ(RAD.Running_Batch_Name.Get(), watched + "PLAN.MDF");
    EXPECT_EQ(SendMDB->CheckLB.Items(), std::vector<std::string>{"<<== Status: OK"});
    EXPECT_EQ(Posted(), before + 1);

    // The same file is not taken again.
    SendMDB->Current_File.clear();
    ProcAutoMDF->hProcessEvent.Set();
    // That nothing happens has no event to wait for, so the watcher is simply given some time.
    testsupport::Pump(300);
    EXPECT_TRUE(SendMDB->Current_File.empty());
    // Put back so that later tests do not run with the automatic processing switched on.
    RAD.Connected = 0;
    Form1->AutoMDFEnabled = 0;
}

TEST(WatchedDirectory, FileTimesBecomeSampleTimesBeforeAndAfter2001) {
    constexpr std::uint64_t second = 10000000;  // file times count 100 ns
    // File times count from 1601, and 400 Gregorian years are 146,097 days, which times 86,400
    // gives these 12,622,780,800 seconds.
    constexpr std::uint64_t at2001 = 12622780800ULL * second;
    // A started second is cut off, so half a second past 2001 is still 0. Times before 2001 must
    // come out negative (the leap year 2000 gives 366 days, -31,622,400 s), although the unsigned
    // file time would wrap if the offset were simply subtracted. File time 0 lies 400 years back,
    // far below the 32-bit range, and is held at its lower end.
    const struct {
        std::uint64_t fileTime;
        std::int32_t seconds;
    } cases[] = {
        {at2001, 0},
        {at2001 + second / 2, 0},
        {at2001 + 730900800ULL * second, 730900800},  // 2024-02-29 12:00
        {at2001 - 31622400ULL * second, -31622400},   // 2000-01-01
        {at2001 + 2147483647ULL * second, 2147483647},
        // Beyond the 32-bit range: its nearest end.
        {at2001 + 2147483648ULL * second, 2147483647},
        {~std::uint64_t{0}, 2147483647},
        {0, -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TProcessMDF::FileTime_to_Sec2001(c.fileTime), c.seconds) << c.fileTime;
}

}  // namespace
