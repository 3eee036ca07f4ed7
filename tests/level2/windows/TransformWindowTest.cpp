// The transformation window and the background transformation as a user drives them: a list of
// files run from the window with a break in the middle of the second file, a refused single file
// that never reports success, a directory tree transformed by the automatic thread into the very
// files the window makes from each source, and the batch generation of one base name's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "export/AsciiFixtures.h"
#include "level2/BatchGeneration.h"
#include "level2/Level1Transformation.h"
#include "level2/ProfileFile.h"
#include "level2/TAutoTrans.h"
#include "level2/online/TLevel2Process.h"
#include "level2/windows/TTransTBtoAD.h"
#include "measdef/TMeasDef.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/TextFit.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

using namespace fixtures;
using ascii_fixture::Channel_Sample;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;

namespace {

constexpr Sample_Time T0 = 760000000;
const std::vector<float> Standard = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f,
                                     51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.3f,  58.0f};

// A clear-sky spectrum that passes the quality tests.
std::vector<float> Spectrum(int k) {
    const float o2[7] = {110, 150, 220, 255, 270, 275, 276};
    std::vector<float> tb;
    for (int c = 0; c < 7; ++c) {
        const float d = 31.4f - Standard[static_cast<std::size_t>(c)];
        tb.push_back(60.0f + 0.3f * d * d + 0.001f * static_cast<float>(k % 1000));
    }
    for (float v : o2) tb.push_back(v + 0.001f * static_cast<float>(k % 1000));
    return tb;
}

void Write_BRT(const std::string& path, int samples, Sample_Time t0 = T0) {
    std::vector<Channel_Sample> brt;
    for (int k = 0; k < samples; ++k)
        brt.push_back({t0 + k, static_cast<std::uint8_t>(k % 2), Spectrum(k), 90.0f});
    ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, path, Standard, brt);
}

Ret_Text IWV_Retrieval() {
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {22.24f, 23.04f, 31.4f}).List("AG=", {90});
    return t.Section("OS=", {{1.5f}}).Section("TL=", {{0.3f, -0.2f, 0.1f}});
}

// Water vapour from the two channels of the damaged day whose every pointing angle is missing.
Ret_Text Three_Angle_IWV_Retrieval() {
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {23.84f, 31.4f}).List("AG=", {90, 30, 19.2f});
    return t.Section("OS=", {{1.0f}, {2.0f}, {3.0f}})
        .Section("TL=", {{0.1f, 0.0f}, {0.2f, 0.0f}, {0.3f, 0.0f}});
}

std::string Fixture(const char* name) {
    return ReadFileBytes(std::string(ORLENTA_FIXTURE_DIR) + name);
}

constexpr const char* Nothing_Kept_Text =
    "No sample of the level 1 file gave a level 2 value. No level 2 data file stored!";

Ret_Text Profile_Retrieval(int type, const std::vector<float>& frequencies, const std::vector<float>& levels,
                           const std::vector<float>& angles = {90}) {
    Ret_Text t;
    t.Line("RT=" + std::to_string(type)).Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0");
    t.Line("DY=0").List("FR=", frequencies).List("AG=", angles).List("AL=", levels);
    Rows os;
    for (std::size_t l = 0; l < levels.size(); ++l) os.push_back({280.0f - 5.0f * static_cast<float>(l)});
    t.Section("OS=", os);
    const int inputs = static_cast<int>(frequencies.size() * angles.size());
    if (angles.size() > 1) {
        // A scan retrieval: one section per frequency, one column per angle.
        for (std::size_t f = 0; f < frequencies.size(); ++f)
            t.Section("TL=", Coefficients(static_cast<int>(levels.size()), static_cast<int>(angles.size()),
                                          0.01f * static_cast<float>(f + 1), 0.001f));
        return t;
    }
    t.Section("TL=", Coefficients(static_cast<int>(levels.size()), inputs, 0.01f, 0.001f));
    if (type == 1) {
        t.Section("TQ=", Coefficients(static_cast<int>(levels.size()), inputs, 1e-5f, 1e-6f));
    }
    return t;
}

bool Has_Temporary_File(const std::string& dir) {
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(dir, "*.TMP"))
        if (!e.IsDirectory) return true;
    return false;
}

class TransformWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Clear_Retrievals();
        dir = Form1->DataDir + "L2WIN/";
        plat::fs::RemoveTree(dir);
        plat::fs::ForceDirectories(dir);
        w = TransTBtoAD;
    }
    // Runs the main thread's hand-over until the condition holds (a bound keeps a fault from
    // hanging the suite; no result depends on it).
    template <class Done>
    bool Pump_Until(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (!plat::MainThread::CheckSynchronize())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        plat::MainThread::CheckSynchronize();
        return true;
    }
    void Choose_Files(const std::vector<std::string>& names) {
        w->DirectoryListBox2.SetDirectory(dir);
        w->FileListBox2.SetDirectory(dir);
        w->FileListBox2.SetMask("*.BRT");
        for (int i = 0; i < w->FileListBox2.ItemCount(); ++i)
            for (const std::string& n : names)
                if (w->FileListBox2.Item(i) == n) w->FileListBox2.SetSelected(i, true);
    }
    std::string dir;
    TTransTBtoAD* w = nullptr;
};

// A chosen file's box shows its path with the middle left out where the box is too narrow and
// the whole path in its hint: the boxes once cut a long path at a fixed count of letters, wider
// than the box.
TEST_F(TransformWindow, AChosenFilesBoxShortensItsPathInTheMiddleAndHintsItWhole) {
    const std::string name = "MEASTEST_261230_151750_SITE_NORTH.BRT";
    testsupport::WriteFileBytes(dir + name, "");
    w->ShowForm();
    w->FileListBox2.SetDirectory(dir);
    w->FileListBox2.SetMask("*.BRT");
    int index = -1;
    for (int i = 0; i < w->FileListBox2.ItemCount(); ++i)
        if (w->FileListBox2.Item(i) == name) index = i;
    ASSERT_GE(index, 0);
    w->FileListBox2.SetItemIndex(index);
    w->FileListBox2.OnClick();
    testsupport::Pump();
    const std::string shown = w->DatFile.ShownCaption();
    EXPECT_EQ(w->DatFile.Hint(), w->BTFileName);
    // Its start and its end stay, the middle gives way to an ellipsis.
    ASSERT_NE(shown.find("\u2026"), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(0, 4), w->BTFileName.substr(0, 4));
    EXPECT_EQ(shown.substr(shown.size() - 10), name.substr(name.size() - 10));
    for (const plat::CutText& c : plat::CutTexts(*w)) EXPECT_NE(c.Text, shown) << c.Control;
    w->Hide();
}

TEST_F(TransformWindow, ABreakInTheSecondFileOfAListLeavesTheFirstStoredAndNoHalfFile) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    Write_BRT(dir + "A.BRT", 30);
    // Several sample blocks, so that the break arrives while the file is being transformed.
    Write_BRT(dir + "B.BRT", 20000);
    w->LWPRB.SetChecked(true);  // so that checking IWV clicks even where an earlier test left it checked
    w->IWVRB.SetChecked(true);
    ASSERT_EQ(w->SelectedRetrieval, 0);
    ASSERT_EQ(w->RetrievalName.Caption(), "IWV_A.RET");
    Choose_Files({"A.BRT", "B.BRT"});
    w->Button2.Click();
    ASSERT_TRUE(w->Transforming());
    EXPECT_FALSE(w->Button2.Enabled());
    EXPECT_TRUE(w->BreakBut.Enabled());
    // The bar passes its middle once the second of the two files has begun.
    ASSERT_TRUE(Pump_Until([&] { return w->TransProgress.Position() > 500 || !w->Transforming(); }));
    ASSERT_TRUE(w->Transforming()) << "the run ended before the second file was half done";
    w->BreakBut.Click();
    ASSERT_TRUE(Pump_Until([&] { return !w->Transforming() && w->Button2.Enabled(); }));
    EXPECT_EQ(w->Message.Caption(), "Transformation interrupted: no level 2 data file stored.");
    EXPECT_TRUE(plat::fs::FileExists(dir + "A.IWV"));
    EXPECT_FALSE(plat::fs::FileExists(dir + "B.IWV"));
    EXPECT_FALSE(Has_Temporary_File(dir));
    EXPECT_FALSE(w->BreakBut.Enabled());
    EXPECT_LT(w->TransProgress.Position(), 1000);  // the bar does not claim a finished run
}

TEST_F(TransformWindow, ASingleFileThatGivesNoProductNeverReportsSuccess) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    // A header that announces a sample the file does not hold.
    Write_BRT(dir + "EMPTY.BRT", 1);
    testsupport::WriteFileBytes(dir + "EMPTY.BRT", ReadFileBytes(dir + "EMPTY.BRT").substr(0, 16 + 12 * 14));
    w->LWPRB.SetChecked(true);  // so that checking IWV clicks even where an earlier test left it checked
    w->IWVRB.SetChecked(true);
    Choose_Files({});
    w->BTFileName = dir + "EMPTY.BRT";
    w->BTFileSelected = 1;
    w->SaveDialog1.Answer(dir + "OUT");
    w->OutFileName = Form1->ProgramDir + "ELSEWHERE/LAST";  // the name chosen the time before
    w->GenerateBut.Click();
    // The save dialog opened in the data folder, not in the folder chosen last.
    EXPECT_EQ(w->SaveDialog1.InitialDir, Form1->DataDir);
    ASSERT_TRUE(Pump_Until([&] { return !w->Transforming(); }));
    EXPECT_EQ(w->Message.Caption(), "EMPTY holds no samples!");
    EXPECT_FALSE(plat::fs::FileExists(dir + "OUT.IWV"));
}

// A single file whose samples give no product stores nothing and says so: the product stored
// earlier under the chosen name stays, although the user agreed to replace it.
TEST_F(TransformWindow, ASingleFileThatKeepsNoSampleKeepsTheEarlierProduct) {
    Write_Retrieval("IWV/IWV_A.RET", Three_Angle_IWV_Retrieval().Text());
    testsupport::WriteFileBytes(dir + "N07.BRT", Fixture("N07-DAY.BRT"));
    const std::string earlier = Fixture("N07-earlier-OUT.IWV");
    testsupport::WriteFileBytes(dir + "OUT.IWV", earlier);
    w->LWPRB.SetChecked(true);
    w->IWVRB.SetChecked(true);
    w->BTFileName = dir + "N07.BRT";
    w->BTFileSelected = 1;
    w->SaveDialog1.Answer(dir + "OUT");
    std::string asked;
    plat::MainThread::Post([&asked] {
        if (!YesNoDialog->Modal()) return;
        asked = YesNoDialog->FirstLine.Caption();
        YesNoDialog->Yes.Click();
    });
    w->GenerateBut.Click();
    ASSERT_TRUE(Pump_Until([&] { return !w->Transforming(); }));
    EXPECT_EQ(asked, "OUT.IWV exists already.");
    EXPECT_EQ(w->Message.Caption(), Nothing_Kept_Text);
    EXPECT_EQ(ReadFileBytes(dir + "OUT.IWV"), earlier);
    EXPECT_FALSE(Has_Temporary_File(dir));
}

// The save dialog proposes the product's own name, not the level-1 file's (which it then offered
// to replace).
TEST_F(TransformWindow, TheSaveDialogProposesTheProductsName) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    Write_BRT(dir + "DAY.BRT", 5);
    w->LWPRB.SetChecked(true);
    w->IWVRB.SetChecked(true);
    w->BTFileName = dir + "DAY.BRT";
    w->BTFileSelected = 1;
    // Cancelled: the dialog's name is then the one it proposed.
    w->SaveDialog1.FileName = "(no dialog)";
    w->SaveDialog1.Answer("");
    w->GenerateBut.Click();
    EXPECT_EQ(w->SaveDialog1.FileName, "DAY.IWV");
    EXPECT_FALSE(plat::fs::FileExists(dir + "DAY.IWV"));
}

// With the window's defaults (medium and low quality removed) a file whose every third sample is
// saturated (low quality) says in the message panel, whole, and in the log how many records the
// filter rejected.
TEST_F(TransformWindow, ASingleFileSaysHowManyRecordsTheQualityFilterRejected) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    std::vector<Channel_Sample> brt;
    for (int k = 0; k < 30; ++k) {
        std::vector<float> tb = Spectrum(k);
        if (k % 3 == 2) std::fill(tb.begin(), tb.begin() + 7, 250.0f);
        brt.push_back({T0 + k, 0, tb, 90.0f});
    }
    ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, dir + "SOME.BRT", Standard, brt);
    w->LWPRB.SetChecked(true);
    w->IWVRB.SetChecked(true);
    ASSERT_TRUE(w->RemMedLowQual.Checked());
    const std::string log = Form1->ProgramDir + "FileAccessErrors.LOG";
    const std::size_t logged = plat::fs::FileExists(log) ? ReadFileBytes(log).size() : 0;
    w->BTFileName = dir + "SOME.BRT";
    w->BTFileSelected = 1;
    w->SaveDialog1.Answer(dir + "SOME");
    w->GenerateBut.Click();
    ASSERT_TRUE(Pump_Until([&] { return !w->Transforming(); }));
    EXPECT_EQ(w->Message.Caption(),
              "Level 2 data file stored; 10 of 30 records rejected as medium / low quality (last good value "
              "repeated)!");
    plat::Label probe(w, "");
    probe.Hide();
    probe.SetFont(w->Message.GetFont());
    probe.SetCaption(w->Message.Caption());
    EXPECT_LE(probe.Width(), w->Message.Width());
    ASSERT_TRUE(plat::fs::FileExists(log));
    EXPECT_NE(ReadFileBytes(log).substr(logged).find("SOME: 10 of 30 records rejected by the quality filter"),
              std::string::npos);
    EXPECT_TRUE(plat::fs::FileExists(dir + "SOME.IWV"));
    Form1->AccessErrorPending = 0;
}

// A water-vapour line file alone lacks the retrieval's oxygen channel; its OLC file completes it
// sample by sample, and the product equals the one made from the brightness file they came from.
TEST_F(TransformWindow, AnOLCFileCompletesAWVLSourceAndItsLackIsSaid) {
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {22.24f, 31.4f, 51.26f}).List("AG=", {90});
    t.Section("OS=", {{1.5f}}).Section("TL=", {{0.3f, -0.2f, 0.05f}});
    Write_Retrieval("IWV/IWV_A.RET", t.Text());
    Write_BRT(dir + "DAY.BRT", 40);
    ASSERT_EQ(FileStore.TransformBRT(dir + "DAY.BRT"), Export_Outcome::Written);
    ASSERT_TRUE(plat::fs::FileExists(dir + "DAY.OLC"));
    // Another product first, so that choosing IWV loads this test's retrieval even when an
    // earlier test left IWV chosen with its own.
    w->LWPRB.SetChecked(true);
    w->IWVRB.SetChecked(true);
    // A refused source never opens the save dialog: no answer is given for it, since an answer
    // left waiting would be taken by the next dialog, another test's.
    auto run = [&](const std::string& source, const std::string& out) {
        w->BTFileName = source;
        w->BTFileSelected = 1;
        if (!out.empty()) w->SaveDialog1.Answer(out);
        w->GenerateBut.Click();
        EXPECT_TRUE(Pump_Until([&] { return !w->Transforming(); }));
    };
    run(dir + "DAY.BRT", dir + "FROMBRT");
    ASSERT_EQ(w->Message.Caption(), "Level 2 data file successfully stored to disk!");
    EXPECT_EQ(w->UseCompanion, 0);
    run(dir + "DAY.WVL", dir + "FROMWVL");
    ASSERT_EQ(w->Message.Caption(), "Level 2 data file successfully stored to disk!");
    EXPECT_EQ(w->UseCompanion, 1);
    EXPECT_EQ(ReadFileBytes(dir + "FROMWVL.IWV"), ReadFileBytes(dir + "FROMBRT.IWV"));
    plat::fs::DeleteFile(dir + "DAY.OLC");
    run(dir + "DAY.WVL", "");
    EXPECT_EQ(w->Message.Caption(), "WVL data file exists but OLC file not found!");
    EXPECT_FALSE(plat::fs::FileExists(dir + "DAY.IWV"));
}

TEST_F(TransformWindow, TheAutomaticThreadTransformsATreeIntoTheFilesTheWindowMakesOfEachSource) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    Write_Retrieval("TPROFILE_TROP/TPT_A.RET",
                    Profile_Retrieval(1, {51.26f, 52.28f, 54.94f, 58.0f}, {0, 500, 1000, 2000}).Text());
    plat::fs::ForceDirectories(dir + "SUB");
    plat::fs::ForceDirectories(dir + ".HIDDEN");
    Write_BRT(dir + "X.BRT", 300);
    Write_BRT(dir + "SUB/Y.BRT", 200, T0 + 86400);
    Write_BRT(dir + "SUB/Z.BRT", 100, T0 + 2 * 86400);
    Write_BRT(dir + ".HIDDEN/H.BRT", 50);
    w->Init_Retrieval_Set();
    EXPECT_EQ(w->IWVAutoRet.Caption(), "IWV_A.RET");
    EXPECT_EQ(w->TPTAutoRet.Caption(), "TPT_A.RET");
    EXPECT_EQ(w->LWPAutoRet.Caption(), "NONE");
    w->AutoTransBaseName.SetText("site_A");
    w->AutoTransInclSubDirs.SetChecked(true);
    w->DirectoryListBox2.SetDirectory(dir);
    w->AutoTransStartBut.Click();
    ASSERT_EQ(w->AutoTransRunning, 1);
    const std::uint64_t serial = w->AutoTransSerial;
    w->AutoTransStartBut.Click();  // a second start while it runs starts nothing
    EXPECT_EQ(w->AutoTransSerial, serial);
    ASSERT_TRUE(Pump_Until([&] { return !w->AutoTransRunning && !plat::ThreadRegistry::Running(serial); }));
    EXPECT_EQ(w->AutoTransMess.Caption(), "Finished!");

    const batch::Batch_Config c = w->Batch_Settings();
    struct Case {
        const char* Source;
        const char* Product;
        int Slot;
        int Integration;
        const char* Retrieval;
    };
    const Case cases[] = {
        {"X.BRT", "site-A-X.IWV", PS_IWV, c.Int_IWV, "IWV/IWV_A.RET"},
        {"X.BRT", "site-A-X.TPC", PS_TPT, c.Int_TPT, "TPROFILE_TROP/TPT_A.RET"},
        {"SUB/Y.BRT", "SUB/site-A-Y.IWV", PS_IWV, c.Int_IWV, "IWV/IWV_A.RET"},
        {"SUB/Z.BRT", "SUB/site-A-Z.TPC", PS_TPT, c.Int_TPT, "TPROFILE_TROP/TPT_A.RET"},
    };
    plat::fs::ForceDirectories(dir + "REF");
    for (const Case& k : cases) {
        ASSERT_TRUE(plat::fs::FileExists(dir + k.Product)) << k.Product;
        ASSERT_EQ(MeasDef->fill_retrieval_arrays(k.Slot, Retrieval_Dir() + k.Retrieval),
                  Retrieval_Load::Loaded);
        transform::Settings s;
        s.Product_Slot = k.Slot;
        s.Integration = k.Integration;
        plat::Lock lock(MeasDef->SetLock);
        const transform::Result r = transform::File_Transformation(*TransTBtoAD, s)
                                        .Transform({"", "", dir + k.Source, dir + "REF/ONE", 0});
        ASSERT_EQ(r.What, transform::Outcome::Stored) << r.Message;
        EXPECT_EQ(ReadFileBytes(dir + k.Product), ReadFileBytes(r.Product_File)) << k.Product;
    }
    EXPECT_FALSE(plat::fs::FileExists(dir + ".HIDDEN/site-A-H.IWV"));
}

// Profiles first: the composite profile joins the boundary-layer and the tropospheric one, and
// the humidity file gets its relative-humidity block from the composite; a base name without a
// scan file gives no boundary-layer or composite profile.
TEST_F(TransformWindow, TheBatchWritesEveryProductOfABaseNameInTheOrderTheFollowUpsNeed) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    Write_Retrieval("TPROFILE_TROP/TPT_A.RET",
                    Profile_Retrieval(0, {51.26f, 54.94f}, {0, 1000, 3000}).Text());
    Write_Retrieval("TPROFILE_BL/TPB_A.RET",
                    Profile_Retrieval(0, {54.94f, 58.0f}, {0, 500}, {90, 15}).Text());
    Write_Retrieval("HPROFILE/HPT_A.RET", Profile_Retrieval(0, {22.24f, 23.04f}, {0, 800, 2000}).Text());
    const std::vector<float> frequencies = {51.26f, 54.94f, 58.0f}, words = {1090.0f, 1030.0f, 1015.0f};
    std::vector<Channel_Sample> scans;
    for (int k = 0; k < 3; ++k) {
        std::vector<float> v;
        for (int ch = 0; ch < 3; ++ch)
            for (int a = 0; a < 4; ++a) v.push_back(250.0f + 5.0f * static_cast<float>(ch + a + k));
        scans.push_back({T0 + 10 * k, 0, v, 0});
    }
    ascii_fixture::Write_Scan(FileStore, dir + "FULL.BLB", frequencies, words, scans);
    Write_BRT(dir + "FULL.BRT", 30);
    Write_BRT(dir + "ZEN.BRT", 30);

    Batch_Retrievals r;
    r.AutoRetNames = {"NONE", "IWV_A.RET", "NONE", "NONE", "HPT_A.RET", "TPT_A.RET", "TPB_A.RET", "NONE"};
    r.Set_Default_Tmr();
    r.Load_Retrievals();
    batch::Batch_Config c;
    c.BaseName = "S";
    c.Int_IWV = 10;
    const std::vector<batch::Base_Item> items = batch::Base_Names(dir);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Base, "FULL");
    EXPECT_TRUE(items[0].HasBLB);
    EXPECT_FALSE(items[1].HasBLB);

    const batch::Batch_Result full = batch::Generate_LV2_Files(r, items[0], c, nullptr);
    const std::string o = dir + "S-FULL";
    EXPECT_EQ(full.Files, (std::vector<std::string>{o + ".TPB", o + ".TPC", o + ".CMP.TPC", o + ".HPC",
                                                    o + ".STA", o + ".IWV"}))
        << testing::PrintToString(full.Messages);
    EXPECT_EQ(ReadAt<std::int32_t>(ReadFileBytes(o + ".HPC"), 0), FileCode::HPC + 1);  // with its RH block
    EXPECT_EQ(ReadAt<std::int32_t>(ReadFileBytes(o + ".IWV"), 4), 3);                  // 30 samples by 10

    const batch::Batch_Result zen = batch::Generate_LV2_Files(r, items[1], c, nullptr);
    const std::string z = dir + "S-ZEN";
    EXPECT_EQ(zen.Files, (std::vector<std::string>{z + ".TPC", z + ".HPC", z + ".STA", z + ".IWV"}));

    // A stop request before the base name leaves it without files.
    std::atomic<bool> stop{true};
    plat::fs::ForceDirectories(dir + "STOP");
    Write_BRT(dir + "STOP/Q.BRT", 30);
    const batch::Batch_Result stopped =
        batch::Generate_LV2_Files(r, batch::Base_Names(dir + "STOP/")[0], c, &stop);
    EXPECT_TRUE(stopped.Broken);
    EXPECT_TRUE(stopped.Files.empty());
    EXPECT_TRUE(plat::fs::ListEntries(dir + "STOP/", "S-Q*").empty());
}

// Level-2 files that exist already under a base name's own names (the live products of a measured
// period share its level-1 files' name) are kept: the automatic run writes its files beside them
// under a prefix of their own, the same for all of them, so that they find one another, and says
// so in one line however many base names it meets.
TEST_F(TransformWindow, TheBatchWritesBesideExistingProductsAndNeverReplacesThem) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    Write_Retrieval("TPROFILE_TROP/TPT_A.RET",
                    Profile_Retrieval(0, {51.26f, 54.94f}, {0, 1000, 3000}).Text());
    const std::string d = dir + "LIVE/";
    plat::fs::ForceDirectories(d);
    Write_BRT(d + "P.BRT", 30);
    testsupport::WriteFileBytes(d + "P.IWV", "the live IWV");
    Batch_Retrievals r;
    r.AutoRetNames = {"NONE", "IWV_A.RET", "NONE", "NONE", "NONE", "TPT_A.RET", "NONE", "NONE"};
    r.Set_Default_Tmr();
    r.Load_Retrievals();
    const std::vector<batch::Base_Item> items = batch::Base_Names(d);
    ASSERT_EQ(items.size(), 1u);
    const std::string note =
        "Level 2 files that exist already are kept: the new ones are written beside them, their names "
        "beginning with \"L2\"";
    struct Case {
        const char* Base;
        const char* Kept;  // a file of the run before, which this one keeps
    };
    for (const Case& k : {Case{"L2-P", "P.IWV"}, Case{"L2-2-P", "L2-P.IWV"}}) {
        SCOPED_TRACE(k.Base);
        const std::string kept = ReadFileBytes(d + k.Kept);
        const batch::Batch_Result run = batch::Generate_LV2_Files(r, items[0], {}, nullptr);
        const std::string o = d + k.Base;
        EXPECT_EQ(run.Files, (std::vector<std::string>{o + ".TPC", o + ".IWV"}));
        EXPECT_EQ(std::count(run.Messages.begin(), run.Messages.end(), note), 1)
            << testing::PrintToString(run.Messages);
        EXPECT_EQ(ReadFileBytes(d + k.Kept), kept);
        EXPECT_EQ(FileStore.RAOBBaseName, o);
    }
    EXPECT_EQ(ReadFileBytes(d + "P.IWV"), "the live IWV");
    EXPECT_EQ(ReadFileBytes(d + "L2-P.IWV"), ReadFileBytes(d + "L2-2-P.IWV"));
    // With a base name of the run's own, the prefix goes behind it.
    batch::Batch_Config c;
    c.BaseName = "S";
    EXPECT_EQ(batch::Free_Output_Base(items[0], c).Base, d + "S-P");
    testsupport::WriteFileBytes(d + "S-P.TPC", "an earlier run's");
    const batch::Output_Choice beside = batch::Free_Output_Base(items[0], c);
    EXPECT_EQ(beside.Base, d + "S-L2-P");
    EXPECT_EQ(beside.Prefix_Length, 5);
    EXPECT_TRUE(beside.Beside_Existing);
}

// The batch takes the same road: a product whose samples give nothing leaves no file of it, and
// the run says why.
TEST_F(TransformWindow, TheBatchStoresNoProductThatKeptNoSample) {
    Write_Retrieval("IWV/IWV_N.RET", Three_Angle_IWV_Retrieval().Text());
    const std::string d = dir + "NOANGLE/";
    plat::fs::ForceDirectories(d);
    testsupport::WriteFileBytes(d + "N07.BRT", Fixture("N07-DAY.BRT"));
    Batch_Retrievals r;
    r.AutoRetNames = {"NONE", "IWV_N.RET", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE"};
    r.Load_Retrievals();
    const std::vector<batch::Base_Item> items = batch::Base_Names(d);
    ASSERT_EQ(items.size(), 1u);
    const batch::Batch_Result run = batch::Generate_LV2_Files(r, items[0], {}, nullptr);
    EXPECT_TRUE(run.Files.empty()) << testing::PrintToString(run.Files);
    EXPECT_EQ(std::count(run.Messages.begin(), run.Messages.end(), std::string(Nothing_Kept_Text)), 1)
        << testing::PrintToString(run.Messages);
    EXPECT_FALSE(plat::fs::FileExists(d + "N07.IWV"));
    EXPECT_FALSE(Has_Temporary_File(d));
}

// The window's runs ask before they replace a product file that exists already: No keeps it
// and transforms nothing, Yes replaces it.
TEST_F(TransformWindow, AListRunReplacesAnExistingProductOnlyWhenTheUserSaysSo) {
    Write_Retrieval("IWV/IWV_A.RET", IWV_Retrieval().Text());
    Write_BRT(dir + "A.BRT", 30);
    testsupport::WriteFileBytes(dir + "A.IWV", "the live IWV");
    // Another product first, so that choosing IWV loads this test's retrieval.
    w->LWPRB.SetChecked(true);
    w->IWVRB.SetChecked(true);
    Choose_Files({"A.BRT"});
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        std::string asked;
        plat::MainThread::Post([replace, &asked] {
            if (!YesNoDialog->Modal()) return;
            asked = YesNoDialog->FirstLine.Caption();
            (replace ? YesNoDialog->Yes : YesNoDialog->No).Click();
        });
        w->Button2.Click();
        ASSERT_TRUE(Pump_Until([&] { return !w->Transforming(); }));
        EXPECT_EQ(asked, "A.IWV exists already.");
        EXPECT_EQ(ReadFileBytes(dir + "A.IWV") == "the live IWV", !replace);
        EXPECT_EQ(w->Message.Caption(), replace ? "Level 2 data file successfully stored to disk!"
                                                : "Existing level 2 data kept. Operation aborted!");
    }
}

// The liquid water path of the batch loses the clear-sky offset: learnt once 600 quiet zenith
// samples filled the ring, and kept for the next base name, whose first record already loses it.
// The files of each base name are handed to the radiosonde-style export.
TEST_F(TransformWindow, TheBatchLearnsTheClearSkyOffsetAndKeepsItForTheNextBaseName) {
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {31.4f}).List("AG=", {90}).Section("OS=", {{0.0375f}}).Section("TL=", {{0.0f}});
    Write_Retrieval("LWP/LWP_A.RET", t.Text());
    plat::fs::ForceDirectories(dir + "OFF");
    Write_BRT(dir + "OFF/A.BRT", 700);
    Write_BRT(dir + "OFF/B.BRT", 5);
    Batch_Retrievals r;
    r.AutoRetNames = {"LWP_A.RET", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE"};
    r.Set_Default_Tmr();
    r.Load_Retrievals();
    batch::Batch_Config c;
    lwp_offset::Learner learner;
    const std::vector<batch::Base_Item> items = batch::Base_Names(dir + "OFF/");
    ASSERT_EQ(items.size(), 2u);
    auto values = [](const std::string& file) {
        const std::string bytes = ReadFileBytes(file);
        std::vector<float> v;
        for (std::int32_t i = 0; i < ReadAt<std::int32_t>(bytes, 4); ++i)
            v.push_back(ReadAt<float>(bytes, 24 + 13 * static_cast<std::size_t>(i) + 5));
        return v;
    };
    ASSERT_EQ(batch::Generate_LV2_Files(r, items[0], c, nullptr, &learner).Files,
              std::vector<std::string>{dir + "OFF/A.LWP"});
    const std::vector<float> a = values(dir + "OFF/A.LWP");
    ASSERT_EQ(a.size(), 700u);
    EXPECT_FLOAT_EQ(a[0], 37.5f);
    EXPECT_FLOAT_EQ(a[598], 37.5f);
    EXPECT_NEAR(a[599], 0.0f, 1e-3);  // the 600th sample fills the ring
    EXPECT_NEAR(a[699], 0.0f, 1e-3);
    EXPECT_NEAR(learner.Offset, 37.5f, 1e-3);
    EXPECT_EQ(FileStore.RAOBBaseName, dir + "OFF/A");
    batch::Generate_LV2_Files(r, items[1], c, nullptr, &learner);
    for (float v : values(dir + "OFF/B.LWP")) EXPECT_NEAR(v, 0.0f, 1e-3);
    EXPECT_EQ(FileStore.RAOBBaseName, dir + "OFF/B");
    // Without a learner the values keep their offset (in files of their own: those of the run
    // before are kept).
    batch::Generate_LV2_Files(r, items[1], c, nullptr);
    EXPECT_FLOAT_EQ(values(dir + "OFF/L2-B.LWP")[0], 37.5f);
}

// Without an attenuation retrieval the batch writes the attenuation of every channel from the Tmr
// table, from the first sample at or after the first MET record on, each sample with the latest
// MET record at or before it; a base name without MET gets none. With an attenuation retrieval
// the file holds its path delays instead.
TEST_F(TransformWindow, TheBatchWritesTheTmrAttenuationOfEveryChannelOnceTheSensorsAreKnown) {
    const std::string d = dir + "TMR/";
    plat::fs::ForceDirectories(d);
    Write_BRT(d + "X.BRT", 20);
    Write_BRT(d + "Y.BRT", 20);
    const std::vector<Channel_Sample> met = {{T0 + 5, 0, {1000.0f, 285.0f, 60.0f}, 0},
                                             {T0 + 12, 0, {990.0f, 280.0f, 70.0f}, 0}};
    ascii_fixture::Write_Meteo(FileStore, d + "X.MET", 0, met);
    Batch_Retrievals r;
    r.Set_Default_Tmr();
    r.Load_Retrievals();
    const std::vector<batch::Base_Item> items = batch::Base_Names(d);
    ASSERT_EQ(items.size(), 2u);
    const batch::Batch_Result x = batch::Generate_LV2_Files(r, items[0], {}, nullptr);
    ASSERT_EQ(x.Files, std::vector<std::string>{d + "X.ATN"}) << testing::PrintToString(x.Messages);
    EXPECT_TRUE(batch::Generate_LV2_Files(r, items[1], {}, nullptr).Files.empty());

    const std::string bytes = ReadFileBytes(d + "X.ATN");
    const std::size_t n = Standard.size();
    ASSERT_EQ(ReadAt<std::int32_t>(bytes, 0), FileCode::ATN);
    ASSERT_EQ(ReadAt<std::int32_t>(bytes, 4), 15);
    EXPECT_EQ(ReadAt<std::int32_t>(bytes, 12), r.RetrievalSet->TmrRetType);
    ASSERT_EQ(ReadAt<std::int32_t>(bytes, 16), static_cast<std::int32_t>(n));
    const std::size_t records = 20 + 12 * n, size = 9 + 4 * n;
    ASSERT_EQ(bytes.size(), records + 15 * size);
    // The same evaluator's attenuation of each sample with its sensors.
    Batch_Retrievals e;
    e.Set_Default_Tmr();
    e.TmrAttenuationOn = 1;
    e.SampleElevation = 90.0f;
    std::vector<float> lo(n, 1e9f), hi(n, -1e9f);
    for (int k = 0; k < 15; ++k) {
        const int sample = k + 5;
        const Channel_Sample& m = met[sample < 12 ? 0 : 1];
        e.SensorP = m.Values[0];
        e.SensorT = m.Values[1];
        e.SensorRH = m.Values[2];
        std::vector<float> expected(n);
        ASSERT_EQ(
            e.Attenuation(static_cast<int>(n), Standard.data(), Spectrum(sample).data(), expected.data()),
            Attenuation_Result::Done);
        const std::size_t at = records + static_cast<std::size_t>(k) * size;
        EXPECT_EQ(ReadAt<std::int32_t>(bytes, at), T0 + sample);
        for (std::size_t c = 0; c < n; ++c) {
            EXPECT_EQ(ReadAt<float>(bytes, at + 5 + 4 * c), expected[c])
                << "sample " << sample << " channel " << c;
            lo[c] = std::min(lo[c], expected[c]);
            hi[c] = std::max(hi[c], expected[c]);
        }
    }
    for (std::size_t c = 0; c < n; ++c) {
        EXPECT_EQ(ReadAt<float>(bytes, 20 + 4 * n + 4 * c), lo[c]) << c;
        EXPECT_EQ(ReadAt<float>(bytes, 20 + 8 * n + 4 * c), hi[c]) << c;
    }

    // An attenuation retrieval of its own: its path delays take the file, not the Tmr attenuation
    // (beside the file of the run before, which is kept).
    Write_Retrieval("ATTENUATION/ATN_A.RET", IWV_Retrieval().Text());
    Batch_Retrievals withRetrieval;
    withRetrieval.AutoRetNames = {"NONE", "NONE", "ATN_A.RET", "NONE", "NONE", "NONE", "NONE", "NONE"};
    withRetrieval.Set_Default_Tmr();
    withRetrieval.Load_Retrievals();
    EXPECT_EQ(batch::Generate_LV2_Files(withRetrieval, items[0], {}, nullptr).Files,
              std::vector<std::string>{d + "L2-X.ATN"});
    EXPECT_EQ(ReadFileBytes(d + "L2-X.ATN").size(), 24u + 20u * 21u);  // three delays and the angle
    EXPECT_EQ(ReadFileBytes(d + "X.ATN"), bytes);
}

// The spectral retrieval gives one SPC record per brightness sample, and with the sensors known
// the attenuation of its channels (ATS) beside that of the measured ones.
TEST_F(TransformWindow, TheBatchWritesTheSpectrumOfEverySampleAndItsAttenuation) {
    const std::string d = dir + "SPC/";
    plat::fs::ForceDirectories(d);
    Write_BRT(d + "X.BRT", 20);
    ascii_fixture::Write_Meteo(FileStore, d + "X.MET", 0, {{T0 + 5, 0, {1000.0f, 285.0f, 60.0f}, 0}});
    Batch_Retrievals r;
    r.Set_Default_Tmr();
    r.Load_Retrievals();
    // A linear spectral retrieval of two channels into three spectrum channels, set in place.
    Retrieval_Set& s = *r.RetrievalSet;
    const float out[3] = {24.0f, 30.0f, 52.0f};
    s.RetType[PS_SPC] = 0;
    s.NFreq[PS_SPC] = 2;
    s.Freq[PS_SPC][0] = 22.24f;
    s.Freq[PS_SPC][1] = 31.4f;
    s.NAng[PS_SPC] = 1;
    s.Ang[PS_SPC][0] = 90.0f;
    s.NAlt[PS_SPC] = 3;
    for (int l = 0; l < 3; ++l) {
        s.Alt[PS_SPC][l] = out[l];
        s.AngOffset[0][0][l] = 10.0f * static_cast<float>(l + 1);
        s.AngTBLin[0][0][l][0] = 0.5f;
        s.AngTBLin[0][0][l][1] = 0.25f * static_cast<float>(l);
        r.LV2SPCFrequencies[l] = out[l];
    }
    r.LV2SPCFrequencyCount = 3;
    r.SPCInstalled = 1;
    r.RetrievalUse[PS_SPC][Batch_Retrievals::Zenith] = 1;
    r.RetrievalUse[PS_SPC][Batch_Retrievals::MetSensors] = 0;
    const batch::Batch_Result x = batch::Generate_LV2_Files(r, batch::Base_Names(d)[0], {}, nullptr);
    EXPECT_EQ(x.Files, (std::vector<std::string>{d + "X.SPC", d + "X.ATN", d + "X.ATS"}));
    const std::string spc = ReadFileBytes(d + "X.SPC"), ats = ReadFileBytes(d + "X.ATS");
    ASSERT_EQ(ReadAt<std::int32_t>(spc, 4), 20);
    ASSERT_EQ(spc.size(), 16u + 12u * 3u + 20u * 21u);
    EXPECT_EQ(ReadAt<std::int32_t>(ats, 0), FileCode::ATS);
    EXPECT_EQ(ReadAt<std::int32_t>(ats, 4), 15);
    for (int k = 0; k < 20; ++k) {
        const std::vector<float> tb = Spectrum(k);
        const std::size_t at = 16 + 36 + 21 * static_cast<std::size_t>(k);
        EXPECT_EQ(ReadAt<std::int32_t>(spc, at), T0 + k);
        for (int l = 0; l < 3; ++l)
            EXPECT_FLOAT_EQ(
                ReadAt<float>(spc, at + 5 + 4 * static_cast<std::size_t>(l)),
                10.0f * static_cast<float>(l + 1) + 0.5f * tb[0] + 0.25f * static_cast<float>(l) * tb[6]);
        EXPECT_EQ(ReadAt<float>(spc, at + 17), 90.0f);
    }
}

// The cloud base height of every infrared sample from the latest temperature profile at or before
// it; samples before the first profile get no record.
TEST_F(TransformWindow, TheBatchWritesTheCloudBaseOfEachInfraredSampleFromTheLatestProfile) {
    const std::string d = dir + "CBH/";
    plat::fs::ForceDirectories(d);
    Write_Retrieval("TPROFILE_TROP/TPT_A.RET",
                    Profile_Retrieval(0, {51.26f, 54.94f}, {0, 1000, 3000}).Text());
    Write_BRT(d + "X.BRT", 30);
    const std::vector<Channel_Sample> ir = {{T0 - 5, 0, {-20.0f}, 90.0f},
                                            {T0 + 3, 0, {-20.0f}, 90.0f},
                                            {T0 + 15, 1, {-8.5f}, 90.0f},
                                            {T0 + 25, 0, {5.25f}, 90.0f}};
    ascii_fixture::Write_Infrared(FileStore, d + "X.IRT", {10.5f}, ir);
    Batch_Retrievals r;
    r.AutoRetNames = {"NONE", "NONE", "NONE", "NONE", "NONE", "TPT_A.RET", "NONE", "NONE"};
    r.Set_Default_Tmr();
    r.Load_Retrievals();
    batch::Batch_Config c;
    c.Int_TPT = 10;  // profiles at samples 10, 20 and 30
    const batch::Batch_Result x = batch::Generate_LV2_Files(r, batch::Base_Names(d)[0], c, nullptr);
    EXPECT_EQ(x.Files, (std::vector<std::string>{d + "X.TPC", d + "X.CBH"}))
        << testing::PrintToString(x.Messages);
    profile_file::Profiles tpc;
    ASSERT_TRUE(profile_file::Read("test", d + "X.TPC", tpc));
    ASSERT_EQ(tpc.Count(), 3);
    const std::vector<float> heights(tpc.Altitudes.begin(), tpc.Altitudes.end());
    const std::string cbh = ReadFileBytes(d + "X.CBH");
    ASSERT_EQ(ReadAt<std::int32_t>(cbh, 0), FileCode::CBH);
    ASSERT_EQ(ReadAt<std::int32_t>(cbh, 4), 2);
    ASSERT_EQ(cbh.size(), 20u + 2u * 9u);
    for (int k = 0; k < 2; ++k) {
        const std::size_t at = 20 + 9 * static_cast<std::size_t>(k);
        const Channel_Sample& s = ir[static_cast<std::size_t>(k + 2)];
        EXPECT_EQ(ReadAt<std::int32_t>(cbh, at), s.Time);
        EXPECT_EQ(static_cast<int>(static_cast<std::uint8_t>(cbh[at + 4])), s.Flag);
        EXPECT_EQ(ReadAt<float>(cbh, at + 5), TLevel2Process::Calc_Cloud_Base_Height(
                                                  s.Values[0], tpc.Record(k), heights.data(), tpc.Levels()));
    }
}

// With an LWM retrieval beside the LWP one, the liquid water profile follows the cloud base and
// the liquid water path of the base name; the product files carry the run's prefix while the
// level-1 files keep their own name.
TEST_F(TransformWindow, TheBatchWritesTheLiquidWaterProfileFromTheProductsOfItsBaseName) {
    const std::string d = dir + "LPR/";
    plat::fs::ForceDirectories(d);
    Write_Retrieval("TPROFILE_TROP/TPT_A.RET",
                    Profile_Retrieval(0, {51.26f, 54.94f}, {0, 1000, 3000}).Text());
    auto column = [](float offset) {
        Ret_Text t;
        t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
        return t.List("FR=", {31.4f})
            .List("AG=", {90})
            .Section("OS=", {{offset}})
            .Section("TL=", {{0.0f}})
            .Text();
    };
    Write_Retrieval("LWP/LWP_A.RET", column(0.25f));  // 250 g/m2
    Write_Retrieval("LWP/LWM_A.RET", column(0.5f));   // 0.5 g/m3
    Write_BRT(d + "X.BRT", 30);
    std::vector<Channel_Sample> ir;
    for (int k = 0; k < 6; ++k) ir.push_back({T0 + 10 + 3 * k, 0, {-1.0f}, 90.0f});
    ascii_fixture::Write_Infrared(FileStore, d + "X.IRT", {10.5f}, ir);
    Batch_Retrievals r;
    r.AutoRetNames = {"LWP_A.RET", "NONE", "NONE", "NONE", "NONE", "TPT_A.RET", "NONE", "NONE"};
    r.Set_Default_Tmr();
    r.Load_Retrievals();
    ASSERT_TRUE(r.LWMInstalled);
    batch::Batch_Config c;
    c.BaseName = "S";
    c.Int_TPT = 10;
    const batch::Batch_Result x = batch::Generate_LV2_Files(r, batch::Base_Names(d)[0], c, nullptr);
    const std::string o = d + "S-X";
    EXPECT_EQ(x.Files, (std::vector<std::string>{o + ".TPC", o + ".LWP", o + ".CBH", o + ".LPR"}))
        << testing::PrintToString(x.Messages);
    const std::string lpr = ReadFileBytes(o + ".LPR");
    ASSERT_GE(lpr.size(), 28u);
    EXPECT_EQ(ReadAt<std::int32_t>(lpr, 0), FileCode::LPR);
    // Every cloud base sample but the first has its partners: the cloud base file holds the four
    // from the first profile on.
    EXPECT_EQ(ReadAt<std::int32_t>(lpr, 4), ReadAt<std::int32_t>(ReadFileBytes(o + ".CBH"), 4) - 1);
    EXPECT_EQ(ReadAt<std::int32_t>(lpr, 20), 0);  // the LWM retrieval's type
    const std::int32_t levels = ReadAt<std::int32_t>(lpr, 24);
    float most = 0;
    for (std::int32_t l = 0; l < levels; ++l)
        most = std::max(most, ReadAt<float>(lpr, 28 + 4 * static_cast<std::size_t>(levels) + 5 +
                                                     4 * static_cast<std::size_t>(l)));
    EXPECT_GT(most, 0.0f) << "the first profile holds the cloud's water";
}

}  // namespace
