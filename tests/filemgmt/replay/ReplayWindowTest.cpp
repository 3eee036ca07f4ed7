// The "Auto Viewer Setup" window as a user meets it: every text whole and inside the window, a
// start refused with its reason when the folders would take the replay's own output, the derived
// products following the raw ones they need, and a run that starts, halts, continues and
// terminates, with the main window's measurement commands off meanwhile, giving the
// measurement's settings back; the start's question whether the 24-hour displays start empty,
// the end's question whether to stop, each answer doing what it says; the measurement
// definition's integration times, the measurement state and the main window's span lists during
// the replay, all given back at its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "filemgmt/replay/ReplayAnswers.h"
#include "filemgmt/replay/ReplayDirectories.h"
#include "filemgmt/replay/ReplayMainWindow.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "platform/Files.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"
#include "support/LayoutChecks.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

using testsupport::Bytes;

std::string Brt_Bytes(Sample_Time t0, int count) {
    Bytes b;
    b.i32(FileCode::BRT).i32(count).i32(1).i32(2);
    b.f32(22.24f).f32(23.04f).f32(200.0f).f32(200.0f).f32(300.0f).f32(300.0f);
    for (int k = 0; k < count; ++k) b.i32(t0 + 10 * k).u8(0).f32(250.0f).f32(260.0f).f32(90.0f);
    return b.data;
}

// A boundary-layer scan file of two channels at two angles, one record per time.
std::string Blb_Bytes(Sample_Time t0, int count) {
    Bytes b;
    b.i32(FileCode::BLB).i32(count).i32(2);
    b.f32(200.0f).f32(200.0f).f32(300.0f).f32(300.0f).i32(1);
    b.f32(22.24f).f32(23.04f).i32(2).f32(90.0f).f32(30.0f);
    for (int k = 0; k < count; ++k) {
        b.i32(t0 + 10 * k).u8(0);
        for (float v : {250.0f, 255.0f, 258.0f, 260.0f, 265.0f, 268.0f}) b.f32(v);
    }
    return b.data;
}

// An infrared file of one channel at 10.5 µm.
std::string Irt_Bytes(Sample_Time t0, int count) {
    Bytes b;
    b.i32(FileCode::IRT).i32(count).f32(-60.0f).f32(20.0f).i32(1).i32(1).f32(10.5f);
    for (int k = 0; k < count; ++k) b.i32(t0 + 10 * k).u8(0).f32(-30.5f + static_cast<float>(k)).f32(90.0f);
    return b.data;
}

std::int32_t Record_Count(const std::string& bytes) {
    return bytes.size() >= 8 ? testsupport::ReadAt<std::int32_t>(bytes, 4) : -1;
}

bool Level2_Idle() {
    return RAD.Package_Busy[0] == 0 && RAD.hSyncLevel2[0].IsSet();
}

class ReplayWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        answers.Install();
        saved_source = AutoViewer->SourceDir;
        saved_target = AutoViewer->TargetDir;
        saved_data = Form1->DataDir;
        saved_state = Form1->MeasState;
        Form1->MeasState = 0;
    }
    void TearDown() override {
        AutoViewer->End_Viewer();
        AutoViewer->Close();
        AutoViewer->SourceDir = saved_source;
        AutoViewer->TargetDir = saved_target;
        Form1->DataDir = saved_data;
        Form1->MeasState = saved_state;
    }
    // A replay of one brightness file, started.
    void Start_Replay() {
        const std::string in = testsupport::FreshDir("replay-window-in");
        const std::string out = testsupport::FreshDir("replay-window-out");
        testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.BRT"), Brt_Bytes(760000000, 3));
        AutoViewer->SourceDir = in;
        AutoViewer->TargetDir = out;
        AutoViewer->ShowForm();
        AutoViewer->BRTCB.SetChecked(true);
        AutoViewer->StartBut.Click();
        ASSERT_TRUE(AutoViewer->Running()) << AutoViewer->Phase.Caption();
    }
    // Replays the source's files into the target at the highest speed until `samples` sample
    // times are handed on and processed, and ends the replay.
    void Replay(const std::string& in, const std::string& out, int samples) {
        // The threads a replay hands its samples to, as the program starts them.
        if (!RAD.GetDataPackage[0]) Form1->Start_Master_Threads();
        AutoViewer->SourceDir = in;
        AutoViewer->TargetDir = out;
        AutoViewer->Speed = 200;
        // Shown afresh, the window shows the folders set.
        AutoViewer->Close();
        AutoViewer->ShowForm();
        AutoViewer->StartBut.Click();
        ASSERT_TRUE(AutoViewer->Running()) << AutoViewer->Phase.Caption();
        ASSERT_TRUE(linktest::PumpUntil(
            [samples] { return AutoViewer->Samples_Handed() == samples && Level2_Idle(); }));
        AutoViewer->End_Viewer();
    }
    std::string saved_source, saved_target, saved_data;
    std::int32_t saved_state = 0;
    replaytest::Scripted_Answers answers;
};

// Whether the 24-hour temperature panel holds a column.
bool Temperature_Panel_Holds_Columns() {
    return Profiles24Win.History_TP.Head() != Profiles24Win.History_TP.Tail();
}

void Fill_Temperature_Panel() {
    const std::int32_t heights[] = {0, 500, 1000};
    const float profile[] = {280.0f, 277.0f, 274.0f};
    for (int k = 0; k < 100; ++k) Profiles24Win.History_TP.Add(760000000 + 600 * k, profile, heights, 3);
}

TEST_F(ReplayWindow, ShowsEveryTextWholeInsideTheWindow) {
    AutoViewer->ShowForm();
    TAutoViewer& w = *AutoViewer;
    for (const plat::Label* l : {&w.Label1, &w.Label2}) layout::Expect_Whole_Text(*l);
    for (const plat::Control* c :
         {static_cast<const plat::Control*>(&w.SourceDirDB),
          static_cast<const plat::Control*>(&w.TargetDirDB), static_cast<const plat::Control*>(&w.ProdList),
          static_cast<const plat::Control*>(&w.CloseBut), static_cast<const plat::Control*>(&w.SpeedCB),
          static_cast<const plat::Control*>(&w.StartBut), static_cast<const plat::Control*>(&w.TerminateBut),
          static_cast<const plat::Control*>(&w.Phase)})
        layout::Expect_Within(*c, w.ClientWidth(), w.ClientHeight());
    for (const plat::CheckBox* c : {&w.HKDCB, &w.BLBCB, &w.LWPCB, &w.HPCCB})
        layout::Expect_Within(*c, w.ProdList.Width(), w.ProdList.Height());
    layout::Expect_Apart({&w.HKDCB, &w.BRTCB, &w.IRTCB, &w.METCB, &w.BLBCB, &w.LWPCB, &w.IWVCB, &w.ATNCB,
                          &w.TPCCB, &w.TPBCB, &w.HPCCB});
    layout::Expect_Apart({&w.StartBut, &w.HaltBut, &w.ContinueBut, &w.TerminateBut});
    // The longest phase text fits the line it is shown on.
    w.Phase.SetCaption("Source and target directory must lie apart.");
    layout::Expect_Whole_Text(w.Phase);
}

TEST_F(ReplayWindow, TheDerivedProductsFollowTheRawOnesTheyNeed) {
    TAutoViewer& w = *AutoViewer;
    for (plat::CheckBox* c : {&w.BRTCB, &w.BLBCB, &w.LWPCB, &w.IWVCB, &w.ATNCB, &w.TPCCB, &w.TPBCB, &w.HPCCB})
        c->SetChecked(true);
    w.BRTCB.SetChecked(false);
    for (const plat::CheckBox* c : {&w.LWPCB, &w.IWVCB, &w.ATNCB, &w.TPCCB, &w.HPCCB})
        EXPECT_FALSE(c->Checked()) << c->Caption();
    EXPECT_TRUE(w.TPBCB.Checked());  // from the scans
    w.BLBCB.SetChecked(false);
    EXPECT_FALSE(w.TPBCB.Checked());
    // Checking the raw products again brings none of the derived ones back.
    w.BRTCB.SetChecked(true);
    w.BLBCB.SetChecked(true);
    EXPECT_FALSE(w.LWPCB.Checked());
    EXPECT_FALSE(w.TPBCB.Checked());
    for (plat::CheckBox* c : {&w.LWPCB, &w.IWVCB, &w.ATNCB, &w.TPCCB, &w.TPBCB, &w.HPCCB})
        c->SetChecked(true);
}

TEST_F(ReplayWindow, ASharedFolderIsRefusedWithItsReason) {
    const std::string dir = testsupport::FreshDir("replay-window-shared");
    AutoViewer->SourceDir = AutoViewer->TargetDir = dir;
    AutoViewer->ShowForm();
    AutoViewer->StartBut.Click();
    EXPECT_FALSE(AutoViewer->Running());
    EXPECT_EQ(AutoViewer->Phase.Caption(), "Source and target directory must lie apart.");
    EXPECT_EQ(RAD.AutoViewer_Running, 0);
}

TEST_F(ReplayWindow, StartsHaltsContinuesAndTerminatesGivingTheSettingsBack) {
    const std::string in = testsupport::FreshDir("replay-window-in");
    const std::string out = testsupport::FreshDir("replay-window-out");
    testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.BRT"), Brt_Bytes(760000000, 3));
    AutoViewer->SourceDir = in;
    AutoViewer->TargetDir = out;
    const std::int32_t channels = RAD.BRT_Channel_Count;
    const std::string data = Form1->DataDir;
    const auto modes = RAD.ProductMode;
    const std::int32_t quality = RAD.Quality_Mode;
    const std::vector<plat::Action*> commands = replay::Main_Window_During_Replay::Commands_Off();
    std::vector<bool> before;
    for (plat::Action* a : commands) {
        before.push_back(a->Enabled());
        a->SetEnabled(true);
    }
    Form1->LaunchMeasurement.SetEnabled(false);  // as while no instrument is connected
    const std::string status = Form1->Status.Caption();
    AutoViewer->ShowForm();
    AutoViewer->BRTCB.SetChecked(true);
    AutoViewer->StartBut.Click();
    ASSERT_TRUE(AutoViewer->Running());
    for (const plat::Action* a : commands) EXPECT_FALSE(a->Enabled());
    EXPECT_EQ(Form1->Status.Caption(), "MEAS. RUNNING");
    EXPECT_EQ(RAD.Quality_Mode, 2);
    // The phase shows while the replay runs.
    AutoViewer->PhaseTimer.Fire();
    EXPECT_TRUE(AutoViewer->Phase.Caption() == "AutoViewer: Scanning Files..." ||
                AutoViewer->Phase.Caption() == "AutoViewer: Processing Data...")
        << AutoViewer->Phase.Caption();
    EXPECT_EQ(RAD.AutoViewer_Running, 1);
    EXPECT_EQ(RAD.BRT_Channel_Count, 2);  // the replayed file's channels
    EXPECT_EQ(Form1->DataDir, out);
    EXPECT_FALSE(AutoViewer->StartBut.Enabled());
    AutoViewer->HaltBut.Click();
    EXPECT_EQ(AutoViewer->Phase.Caption(), "AutoViewer: Halted...");
    EXPECT_TRUE(AutoViewer->ContinueBut.Enabled());
    EXPECT_FALSE(AutoViewer->HaltBut.Enabled());
    // A halted replay is continued before it can be terminated.
    EXPECT_FALSE(AutoViewer->TerminateBut.Enabled());
    AutoViewer->ContinueBut.Click();
    EXPECT_TRUE(AutoViewer->HaltBut.Enabled());
    EXPECT_TRUE(AutoViewer->TerminateBut.Enabled());
    AutoViewer->TerminateBut.Click();
    EXPECT_FALSE(AutoViewer->Running());
    EXPECT_EQ(RAD.AutoViewer_Running, 0);
    EXPECT_EQ(RAD.BRT_Channel_Count, channels);
    EXPECT_EQ(Form1->DataDir, data);
    EXPECT_EQ(Form1->AutoViewerActive, 0);
    EXPECT_EQ(RAD.New_File_Flags.load(), 0);  // no mark of the replay waits for the next package
    EXPECT_TRUE(AutoViewer->StartBut.Enabled());
    for (const plat::Action* a : commands)
        EXPECT_EQ(a->Enabled(), a != &Form1->LaunchMeasurement) << "as before the start";
    for (std::size_t i = 0; i < commands.size(); ++i) commands[i]->SetEnabled(before[i]);
    EXPECT_EQ(Form1->Status.Caption(), status);
    EXPECT_EQ(RAD.ProductMode, modes);
    EXPECT_EQ(RAD.Quality_Mode, quality);
    // Nothing of the source is deleted: the file is where it was or with the played ones.
    EXPECT_TRUE(plat::fs::FileExists(plat::fs::Join(in, "13021510.BRT")) ||
                plat::fs::FileExists(plat::fs::Join(in, "REPLAYED/13021510.BRT")));
}

}  // namespace

namespace {

TEST_F(ReplayWindow, TheStartAsksWhetherThe24HourDisplaysStartEmpty) {
    const std::int32_t strips[] = {IWVWin.LastIndex24.load(), LWPWin.LastIndex24.load(),
                                   METWin.Ring24.Last.load()};
    for (const bool yes : {false, true}) {
        Fill_Temperature_Panel();
        // The strips hold samples of an earlier run.
        IWVWin.LastIndex24.store(std::max(strips[0], 0));
        LWPWin.LastIndex24.store(std::max(strips[1], 0));
        METWin.Ring24.Last.store(std::max(strips[2], 0));
        ASSERT_TRUE(Temperature_Panel_Holds_Columns());
        answers.Asked.clear();
        answers.Reset_Displays = yes;
        ASSERT_NO_FATAL_FAILURE(Start_Replay());
        ASSERT_FALSE(answers.Asked.empty());
        EXPECT_EQ(answers.Asked.front(), replaytest::Scripted_Answers::Reset_Question);
        EXPECT_EQ(Temperature_Panel_Holds_Columns(), !yes) << "answered " << yes;
        // The strips beside the panels start empty with them: the page shows one window of time.
        EXPECT_EQ(IWVWin.LastIndex24.load() < 0, yes);
        EXPECT_EQ(LWPWin.LastIndex24.load() < 0, yes);
        EXPECT_EQ(METWin.Ring24.Last.load() < 0, yes);
        AutoViewer->End_Viewer();
    }
    Profiles24Win.Reset_Panel(1);
    IWVWin.LastIndex24.store(strips[0]);
    LWPWin.LastIndex24.store(strips[1]);
    METWin.Ring24.Last.store(strips[2]);
}

TEST_F(ReplayWindow, TheEndAsksFirstAndANoKeepsTheReplayRunning) {
    ASSERT_NO_FATAL_FAILURE(Start_Replay());
    answers.Asked.clear();
    answers.Stop = false;
    AutoViewer->TerminateBut.Click();
    ASSERT_EQ(answers.Asked, std::vector<std::string>{replaytest::Scripted_Answers::Stop_Question});
    EXPECT_TRUE(AutoViewer->Running());
    EXPECT_EQ(Form1->MeasState, 1);
    EXPECT_TRUE(AutoViewer->TerminateBut.Enabled());
    answers.Stop = true;
    AutoViewer->TerminateBut.Click();
    EXPECT_FALSE(AutoViewer->Running());
    EXPECT_EQ(Form1->MeasState, 0);
}

TEST_F(ReplayWindow, TheReplayRunsWithTheDefinitionsIntegrationTimesAndTheFullSpanListsGivingThemBack) {
    TMeasDef& d = *MeasDef;
    const int brt = d.IntBRT.ItemIndex(), met = d.IntMeteo.ItemIndex();
    ASSERT_GT(d.IntBRT.ItemCount(), 3);
    d.IntBRT.SetItemIndex(3);     // "10 sec" in the short list
    d.IntMeteo.SetItemIndex(-1);  // no choice: the time stays
    const std::int32_t integration = std::atoi(d.IntBRT.Item(3).c_str());
    ASSERT_GT(integration, 1);
    BRTWin.Integration_Time = 1;
    METWin.Integration_Time = 7;
    // The lists as a spectrometer's connection leaves them: seven spans, the first chosen.
    Show_Time_Series_Spans(*Form1, true);
    Form1->BRTCB.SetItemIndex(0);
    const int spans = Form1->BRTCB.ItemCount();
    ASSERT_EQ(spans, 7);
    const std::uint8_t tpc = TPCWin.TPC_Available;

    ASSERT_NO_FATAL_FAILURE(Start_Replay());
    EXPECT_EQ(BRTWin.Integration_Time, integration);
    EXPECT_EQ(METWin.Integration_Time, 7);
    EXPECT_EQ(Form1->MeasState, 1);
    for (const plat::ComboBox* box : {&Form1->BRTCB, &Form1->ATNCB}) {
        EXPECT_EQ(box->ItemCount(), 9);
        EXPECT_EQ(box->Text(), "\t 2000 s");
    }
    EXPECT_FALSE(Form1->DownBut.Enabled());
    AutoViewer->TerminateBut.Click();
    ASSERT_FALSE(AutoViewer->Running());

    EXPECT_EQ(BRTWin.Integration_Time, 1);
    EXPECT_EQ(METWin.Integration_Time, 7);
    EXPECT_EQ(Form1->MeasState, 0);
    EXPECT_EQ(Form1->BRTCB.ItemCount(), spans);
    EXPECT_EQ(Form1->BRTCB.ItemIndex(), 0);
    EXPECT_TRUE(Form1->DownBut.Enabled());
    EXPECT_EQ(TPCWin.TPC_Available, tpc);
    d.IntBRT.SetItemIndex(brt);
    d.IntMeteo.SetItemIndex(met);
    Show_Time_Series_Spans(*Form1, false);
}

TEST_F(ReplayWindow, OpensCentredOnTheMainWindow) {
    AutoViewer->Close();
    AutoViewer->SetBounds(0, 0, AutoViewer->Width(), AutoViewer->Height());
    AutoViewer->ShowForm();
    EXPECT_EQ(AutoViewer->Left(), Form1->Left() + (Form1->Width() - AutoViewer->Width()) / 2);
    EXPECT_EQ(AutoViewer->Top(), Form1->Top() + (Form1->Height() - AutoViewer->Height()) / 2);
}

TEST_F(ReplayWindow, ATargetTypedWithoutItsClosingSlashGetsTheHourlyFilesInside) {
    const std::string in = testsupport::FreshDir("replay-window-in");
    const std::string root = testsupport::FreshDir("replay-window-root");
    const std::string out = plat::fs::Join(root, "out");
    ASSERT_TRUE(plat::fs::ForceDirectories(out));
    testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.BRT"), Brt_Bytes(760000000, 3));
    AutoViewer->ProductOn = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_NO_FATAL_FAILURE(Replay(in, out, 3));
    EXPECT_EQ(AutoViewer->TargetDir, replay::As_Directory(out));
    EXPECT_EQ(AutoViewer->TargetEdit.Text(), replay::As_Directory(out));
    const std::vector<std::string> hourly = testsupport::FilesWith(out, ".BRT");
    ASSERT_EQ(hourly.size(), 1u);
    EXPECT_EQ(Record_Count(testsupport::ReadFileBytes(hourly[0])), 3);
    EXPECT_TRUE(testsupport::FilesWith(root, ".BRT").empty()) << "none beside the folder";
}

// The same day replayed twice into one target: the hour's files of the first replay stay as they
// were, the second's take names of their own, one for all products of the hour.
TEST_F(ReplayWindow, AReplayIntoATargetThatHoldsTheHourKeepsTheEarlierFiles) {
    const std::string in = testsupport::FreshDir("replay-window-in");
    const std::string out = testsupport::FreshDir("replay-window-out");
    AutoViewer->ProductOn = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    // The infrared records come between the brightness temperatures: six sample times.
    auto put = [&](int brt, int irt) {
        testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.BRT"), Brt_Bytes(760000000, brt));
        testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.IRT"), Irt_Bytes(760000005, irt));
    };
    put(3, 3);
    ASSERT_NO_FATAL_FAILURE(Replay(in, out, 6));
    std::vector<std::string> first;
    for (const char* kind : {".BRT", ".IRT"}) {
        const std::vector<std::string> files = testsupport::FilesWith(out, kind);
        ASSERT_EQ(files.size(), 1u) << kind;
        first.push_back(files[0]);
    }
    const std::string earlier[] = {testsupport::ReadFileBytes(first[0]),
                                   testsupport::ReadFileBytes(first[1])};
    put(2, 2);
    ASSERT_NO_FATAL_FAILURE(Replay(in, out, 4));
    std::string base[2];
    for (int k = 0; k < 2; ++k) {
        const char* kind = k == 0 ? ".BRT" : ".IRT";
        const std::vector<std::string> files = testsupport::FilesWith(out, kind);
        ASSERT_EQ(files.size(), 2u) << kind;
        EXPECT_EQ(testsupport::ReadFileBytes(first[static_cast<std::size_t>(k)]), earlier[k]) << kind;
        const std::string second = files[0] == first[static_cast<std::size_t>(k)] ? files[1] : files[0];
        EXPECT_EQ(Record_Count(testsupport::ReadFileBytes(second)), 2) << kind;
        base[k] = second.substr(0, second.rfind('.'));
    }
    EXPECT_EQ(base[0], base[1]);
}

// A program that has not met the instrument since its start knows neither its scan angles nor its
// infrared wavelengths: the replayed files' headers give them, and the end gives RAD's back.
TEST_F(ReplayWindow, ScansAndInfraredAreReplayedWithTheFilesAnglesAndWavelengths) {
    const std::int32_t angles = RAD.Profile_Angle_Count;
    const float wavelength = RAD.IR_Wavelengths[0][0];
    RAD.Profile_Angle_Count = 0;
    RAD.IR_Wavelengths[0][0] = 0.0f;
    const std::string in = testsupport::FreshDir("replay-window-in");
    const std::string out = testsupport::FreshDir("replay-window-out");
    testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.BRT"), Brt_Bytes(760000000, 3));
    testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.BLB"), Blb_Bytes(760000000, 3));
    testsupport::WriteFileBytes(plat::fs::Join(in, "13021510.IRT"), Irt_Bytes(760000000, 3));
    AutoViewer->ProductOn = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0};
    ASSERT_NO_FATAL_FAILURE(Replay(in, out, 3));
    for (const char* kind : {".BRT", ".BLB", ".IRT"}) {
        const std::vector<std::string> files = testsupport::FilesWith(out, kind);
        ASSERT_EQ(files.size(), 1u) << kind;
        EXPECT_EQ(Record_Count(testsupport::ReadFileBytes(files[0])), 3) << kind;
    }
    BLB_File_Info scan;
    ASSERT_TRUE(FileStore.open_BLB_file(testsupport::FilesWith(out, ".BLB")[0], &scan));
    ASSERT_EQ(scan.AngleCount, 2);
    EXPECT_EQ(scan.Angles[1], 30.0f);
    IRT_File_Info infrared;
    ASSERT_TRUE(FileStore.open_IRT_file(testsupport::FilesWith(out, ".IRT")[0], &infrared));
    EXPECT_EQ(infrared.IRWavelengths[0], 10.5f);
    EXPECT_EQ(RAD.Profile_Angle_Count, 0);
    EXPECT_EQ(RAD.IR_Wavelengths[0][0], 0.0f);
    RAD.Profile_Angle_Count = angles;
    RAD.IR_Wavelengths[0][0] = wavelength;
}

}  // namespace
