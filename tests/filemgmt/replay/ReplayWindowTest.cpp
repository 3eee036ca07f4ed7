// The "Auto Viewer Setup" window as a user meets it: every text whole and inside the window, a
// start refused with its reason when the folders would take the replay's own output, the derived
// products following the raw ones they need, and a run that starts, halts, continues and
// terminates, with the main window's measurement commands off meanwhile, giving the
// measurement's settings back.
#include <gtest/gtest.h>

#include "filemgmt/replay/ReplayMainWindow.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;

std::string Brt_Bytes(Sample_Time t0, int count) {
    Bytes b;
    b.i32(FileCode::BRT).i32(count).i32(1).i32(2);
    b.f32(22.24f).f32(23.04f).f32(200.0f).f32(200.0f).f32(300.0f).f32(300.0f);
    for (int k = 0; k < count; ++k) b.i32(t0 + 10 * k).u8(0).f32(250.0f).f32(260.0f).f32(90.0f);
    return b.data;
}

class ReplayWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        saved_source = AutoViewer->SourceDir;
        saved_target = AutoViewer->TargetDir;
        saved_data = Form1->DataDir;
        saved_state = Form1->MeasState;
        Form1->MeasState = 0;
    }
    void TearDown() override {
        AutoViewer->Terminate_Viewer();
        AutoViewer->Close();
        AutoViewer->SourceDir = saved_source;
        AutoViewer->TargetDir = saved_target;
        Form1->DataDir = saved_data;
        Form1->MeasState = saved_state;
    }
    std::string saved_source, saved_target, saved_data;
    std::int32_t saved_state = 0;
};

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
    AutoViewer->ContinueBut.Click();
    EXPECT_TRUE(AutoViewer->HaltBut.Enabled());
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
