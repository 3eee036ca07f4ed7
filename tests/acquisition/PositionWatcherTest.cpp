// The position watcher against the simulated radiometer: a hand-operated elevation move followed
// to its end, and an axis that exceeds its time-out.
#include <gtest/gtest.h>

#include <atomic>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/TPositioning.h"
#include "diagnostics/TDiag.h"
#include "shell/TOKMess.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;

std::atomic<std::int32_t> fakeSeconds{0};
std::int32_t Fast_Seconds() {
    return fakeSeconds += 2;  // two seconds pass at every look at the clock
}

class PositionWatcherTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        watcher().Poll_Pause_Ms = 5;
        RAD.hPositioningDone[0].Reset();
    }
    void TearDown() override {
        watcher().Poll_Pause_Ms = 100;
        watcher().Seconds = nullptr;
        AcquisitionTest::TearDown();
    }
    TPositioning& watcher() { return *RAD.Positioning[0]; }
};

TEST_F(PositionWatcherTest, FollowsAHandMoveToItsEndAndReadsTheFinalPosition) {
    Diag->ButStepMove.SetEnabled(false);
    RAD.Manual_Elevation_Target = 45.678f;
    ASSERT_TRUE(Run(17));
    ASSERT_EQ(Inst().Received("H2").size(), 1u);
    EXPECT_EQ(sim::I16(Inst().Received("H2")[0], 2), 4567);  // truncated toward zero
    ASSERT_TRUE(PumpUntil([] { return RAD.hPositioningDone[0].IsSet(); }));
    // At least ten polls, and one read of the axis that stopped.
    EXPECT_GE(Inst().Received("G2").size(), 11u);
    ASSERT_EQ(Inst().Received("G3").size(), 1u);
    EXPECT_EQ(Inst().Received("G3")[0][2], 0x01);
    EXPECT_EQ(RAD.Int_Elev_Position[0], 4567);
    EXPECT_EQ(Diag->StepPosition_M.Caption(), "45.67°");
    EXPECT_EQ(Diag->StepStat_M.Caption(), "NOT MOVING");
    EXPECT_EQ(Form1->MElev.Caption(), "45.67°");
    EXPECT_TRUE(Diag->ButStepMove.Enabled());
    EXPECT_EQ(Form1->PosDispIndicator.GetColor(), plat::colors::Black);
}

TEST_F(PositionWatcherTest, AnAxisBeyondItsTimeOutIsReportedOnceAndEndsTheWatch) {
    Inst().Meas.MoveSteps = 100000;  // the axis never arrives
    watcher().Seconds = &Fast_Seconds;
    RAD.Manual_Elevation_Target = 10.0f;
    ASSERT_TRUE(Run(17));
    ASSERT_TRUE(PumpUntil([] { return RAD.hPositioningDone[0].IsSet(); }));
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(watcher().Timeout_Axis, 1);
    EXPECT_TRUE(Inst().Received("G3").empty());
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.MovingAxes = 0;
    }
}

}  // namespace
