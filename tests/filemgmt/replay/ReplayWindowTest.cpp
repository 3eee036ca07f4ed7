// The "Auto Viewer Setup" window as a user meets it: every text whole and inside the window, a
// start refused with its reason when the folders would take the replay's own output, and a run
// that starts, halts, continues and terminates, giving the measurement's settings back.
#include <gtest/gtest.h>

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
    for (const plat::Control* c :
         {static_cast<const plat::Control*>(&w.HKDCB), static_cast<const plat::Control*>(&w.BLBCB)})
        layout::Expect_Within(*c, w.ProdList.Width(), w.ProdList.Height());
    layout::Expect_Apart({&w.StartBut, &w.HaltBut, &w.ContinueBut, &w.TerminateBut});
    // The longest phase text fits the line it is shown on.
    w.Phase.SetCaption("Source and target directory must lie apart.");
    layout::Expect_Whole_Text(w.Phase);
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
    AutoViewer->ShowForm();
    AutoViewer->BRTCB.SetChecked(true);
    AutoViewer->StartBut.Click();
    ASSERT_TRUE(AutoViewer->Running());
    EXPECT_EQ(RAD.AutoViewer_Running, 1);
    EXPECT_EQ(RAD.BRT_Channel_Count, 2);  // the replayed file's channels
    EXPECT_EQ(Form1->DataDir, out);
    EXPECT_FALSE(AutoViewer->StartBut.Enabled());
    AutoViewer->HaltBut.Click();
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
    EXPECT_TRUE(AutoViewer->StartBut.Enabled());
    // Nothing of the source is deleted: the file is where it was or with the played ones.
    EXPECT_TRUE(plat::fs::FileExists(plat::fs::Join(in, "13021510.BRT")) ||
                plat::fs::FileExists(plat::fs::Join(in, "REPLAYED/13021510.BRT")));
}

}  // namespace
