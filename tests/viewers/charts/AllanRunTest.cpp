// The stability run against the simulated radiometer, as a person runs it: Start sends a
// constant-angle definition on the chosen target, launches it once the radiometer took it, the
// live brightness temperatures are recorded, the run ends at its requested count, its result is
// stored under a free name beside the earlier results and evaluated. The NIST SP 1065 test series
// in one channel gives the published deviations; a white-noise channel falls as 1/sqrt(tau). A
// definition that cannot be written starts nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/TGetDataPackage.h"
#include "files/Files.h"
#include "link/windows/TDefComPorts.h"
#include "products/radiometric/BRTWindow.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/TargetView.h"
#include "support/TempDir.h"
#include "viewers/charts/TAllan.h"

namespace {

using linktest::PumpUntil;
using linktest::WaitForLinkThreads;

class AllanRun : public acqtest::AcquisitionTest {
  protected:
    void TearDown() override {
        if (Allan && Allan->Allan_Running) Allan->Terminate_Measurement();
        if (OKMess) OKMess->Hide();
        AcquisitionTest::TearDown();
    }
    // A profiler on COM1 whose samples fall due by a clock the test moves, connected through
    // the main window's Connect; the run's data folder is a fresh one.
    void Connect_Profiler() {
        sim = std::make_unique<sim::RadiometerSim>(3, sim::LineMode::TwoWire);
        sim->AttachPort(1, plat::SimCable::TwoWire);
        clock = ManualClock(*sim);
        DefComPorts->AutoConn.SetChecked(false);
        Form1->Connect.SetEnabled(true);
        ASSERT_TRUE(Form1->Connect.Execute());
        ASSERT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
        ASSERT_EQ(RAD.Connected, 1);
        Form1->DataDir = testsupport::FreshDir("allan-data");
        Allan->Allan_File_Name = "ALLAN.ALN";
    }
    // Start, then the instrument's next second and its package once the last one has passed the
    // level-2 thread and the display, until the run has ended. A package asked again within the
    // second brings no new sample, so none is skipped or taken twice.
    void Run(int samples, int target) {
        TAllan& a = *Allan;
        a.Show();
        ASSERT_TRUE(a.AllanStartBut.Enabled());
        a.AllanMDur.SetText(std::to_string(samples));
        a.AllanTarget.SetItemIndex(target);
        a.AllanStartBut.Click();
        ASSERT_TRUE(a.Allan_Running);
        // The package thread, the level-2 thread and the display idle, no sample waiting.
        auto settled = [] {
            return RAD.Package_Busy[0] == 0 && RAD.hSyncLevel2[0].IsSet() && BRTWin.hSyncDispBRT.IsSet() &&
                   (std::atomic_ref<std::uint8_t>(BRTWin.DispFlags).load() & brt::Request_New_Sample) == 0;
        };
        // The clock moved to the moment the instrument's next sample falls due.
        auto next_due = [this] {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            const sim::MeasurementState& m = Inst().Meas;
            if (Inst().OperationMode == 1 && m.Pacing && clock->NowMs() < m.NextSampleMs)
                clock->Advance(m.NextSampleMs - clock->NowMs());
        };
        // However slow a loaded machine is, the run ends as long as samples keep coming: only a
        // run that stops taking samples fails.
        auto sent = [this] {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            return Inst().Meas.SampleIndex;
        };
        while (a.Allan_Running) {
            const auto before = sent();
            ASSERT_TRUE(PumpUntil(
                [&a, &settled, &next_due, &sent, before] {
                    Form1->MeasurementTimer.SetEnabled(false);  // the test takes its place
                    if (RAD.hMeasStarted[0].IsSet() && settled()) {
                        next_due();
                        TGetDataPackage::Pulse(0);
                    }
                    return !a.Allan_Running || sent() != before;
                },
                30000))
                << a.AllenStatus.Caption() << ", samples sent " << sent();
        }
    }
    std::shared_ptr<sim::ManualClock> clock;
};

TEST_F(AllanRun, AShortRunEndsWithItsAlnFileBesideTheEarlierResultsAndGivesTheNistDeviations) {
    Connect_Profiler();
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.Noise.Nist_Channel = 0;
        Inst().Meas.Noise.Sigma = {0.0, 0.4};
    }
    const std::string data = Form1->DataDir;
    testsupport::WriteFileBytes(data + "ALLAN.ALN", "an earlier result");
    testsupport::WriteFileBytes(data + "ALLAN_OLD.BRT", "a file of before the run");
    Run(1000, 1);
    TAllan& a = *Allan;

    // The definition the radiometer ran: constant angle at the liquid-nitrogen target, with the
    // run's own file name, limited to three times the samples.
    EXPECT_EQ(Inst().Meas.MeasName, "ALLAN");
    EXPECT_EQ(Inst().Meas.Looking_At, sim::Calibration_Target::Liquid_Nitrogen);
    EXPECT_EQ(Inst().Meas.LimitDuration, 3000);
    EXPECT_EQ(Inst().OperationMode, 0);  // ended with the end command
    // The earlier result and files stay; the run's result takes the next free name.
    EXPECT_EQ(testsupport::ReadFileBytes(data + "ALLAN.ALN"), "an earlier result");
    EXPECT_TRUE(FileStore.safe_exists("test", data + "ALLAN_OLD.BRT"));
    // The run's own brightness-temperature file is not left in TEMP.
    EXPECT_FALSE(FileStore.safe_exists("test", Form1->TempDir + "BRT.TMP"));
    EXPECT_EQ(a.Allan_File_Name, "ALLAN_2.ALN");
    EXPECT_EQ(a.Caption(), "Allan Deviation & Power Spectrum   <ALLAN_2.ALN>");
    EXPECT_FALSE(FileStore.safe_exists("test", Form1->TempDir + "ALN.TMP"));
    EXPECT_TRUE(a.AllanStartBut.Enabled());
    EXPECT_FALSE(a.AllanTermBut.Enabled());

    // The file holds the run's samples unchanged: each record the series' point of its own
    // sample (sample k at the first time + k s), and exactly the requested count.
    allan::Aln_Data d;
    std::string why;
    ASSERT_TRUE(allan::Read_Aln(data + "ALLAN_2.ALN", d, why)) << why;
    ASSERT_EQ(d.Records(), 1000);
    EXPECT_EQ(d.Channels(), 14);
    EXPECT_EQ(d.Target, 1);
    int unlike = 0;
    for (int i = 0; i < d.Records(); ++i)
        unlike += d.Brightness[static_cast<std::size_t>(14 * i)] !=
                  static_cast<float>(sim::Nist_Series(d.Times[static_cast<std::size_t>(i)] - d.Times[0]));
    EXPECT_EQ(unlike, 0);
    EXPECT_EQ(a.AllenTotSamp.Caption(), "1000");
    EXPECT_EQ(a.AllanTarg.Caption(), "External LN2");
    ASSERT_EQ(a.Result.Lengths[0], 1);
    ASSERT_EQ(a.Result.Lengths[9], 10);
    // White noise of 0.4 K: sigma / sqrt(tau), within the scatter of the few blocks.
    EXPECT_NEAR(a.Result.ADEV[1][0], 0.4, 0.04);
    EXPECT_NEAR(a.Result.ADEV[1][9], 0.4 / std::sqrt(10.0), 0.4 / std::sqrt(10.0) * 0.3);
    // Every sample reached the file once, in order: the series is the published set.
    EXPECT_EQ(d.Times.back() - d.Times.front(), 999);
    EXPECT_EQ(a.AllenStatus.Caption(), "Allan measurement terminated!");
    EXPECT_FALSE(a.Result.Spacing_Varies);
    // NIST SP 1065: normal Allan deviation at m = 1 and m = 10 (single-precision sums).
    EXPECT_NEAR(a.Result.ADEV[0][0], 2.922319e-01, 2.922319e-01 * 3e-7);
    EXPECT_NEAR(a.Result.ADEV[0][9], 9.965736e-02, 9.965736e-02 * 3e-7);
}

TEST_F(AllanRun, ADefinitionThatCannotBeWrittenStartsNothing) {
    Connect_Profiler();
    TAllan& a = *Allan;
    a.Show();
    const std::string temp = Form1->TempDir;
    Form1->TempDir = testsupport::FreshDir("allan-none") + "missing/";
    a.AllanStartBut.Click();
    Form1->TempDir = temp;
    EXPECT_FALSE(a.Allan_Running);
    EXPECT_EQ(a.AllenStatus.Caption(),
              "Allan measurement not started: ALLAN.MDF cannot be written in the temporary folder!");
    EXPECT_TRUE(Inst().Received("J7").empty());
    EXPECT_TRUE(Inst().Received("J8").empty());
}

}  // namespace
