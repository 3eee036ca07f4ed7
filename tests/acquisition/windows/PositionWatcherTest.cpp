// The position watcher against the simulated radiometer: a hand-operated elevation move followed
// to its end, and an axis that exceeds its time-out, as the diagnostics and main windows show them;
// the instrument's views of a move, with no window written meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "acquisition/PositionWatcherFixture.h"
#include "acquisition/TPositioning.h"
#include "diagnostics/TDiag.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using linktest::PumpUntil;
using testsupport::Recorded_Instrument_Events;
using testsupport::Recording_Instrument_Events;
using View = Instrument_View;

using poswatchtest::Fast_Seconds;
using poswatchtest::PositionWatcherTest;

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

// The watcher's views of a hand move to 45.67 degrees: the watch starts, the moving internal
// elevation (axis index 0) is shown while it moves, its final position once it stopped, then the
// elevation buttons come back and the watch ends; the windows are not written meanwhile.
TEST_F(PositionWatcherTest, AHandMoveIsShownThroughTheViewsInTheOrderOfTheWatch) {
    Diag->StepPosition_M.SetCaption("-");
    Form1->MElev.SetCaption("-");
    Recording_Instrument_Events events;
    RAD.Manual_Elevation_Target = 45.678f;
    ASSERT_TRUE(Run(17));
    ASSERT_TRUE(PumpUntil([] { return RAD.hPositioningDone[0].IsSet(); }));
    std::vector<Recorded_Instrument_Events::Shown> views;
    std::vector<Recorded_Instrument_Events::Control> controls;
    {
        std::lock_guard<std::mutex> lock(events->Lock);
        views = events->Views;
        controls = events->Controls;
    }
    ASSERT_GE(views.size(), 3u);
    EXPECT_EQ(views.front().View, View::Position_Watch_Started);
    EXPECT_EQ(views.front().Index, 0);
    EXPECT_EQ(views.back().View, View::Position_Watch_Ended);
    EXPECT_EQ(views.back().Index, 0);
    // Every axis view names the internal elevation of the master; at least one shows it moving,
    // and the stopped axis is shown at its final position, not moving, before the watch ends.
    std::vector<Recorded_Instrument_Events::Shown> axes;
    for (const auto& v : views)
        if (v.View == View::Axis_Position) axes.push_back(v);
    ASSERT_GE(axes.size(), 2u);
    for (const auto& a : axes) EXPECT_EQ(a.Index, 0);
    EXPECT_TRUE(std::any_of(axes.begin(), axes.end(), [](const auto& a) { return (a.Bits & 1) != 0; }));
    const auto stopped =
        std::find_if(axes.begin(), axes.end(), [](const auto& a) { return (a.Bits & 1) == 0; });
    ASSERT_NE(stopped, axes.end());
    EXPECT_EQ(stopped->Text, "45.67°");
    EXPECT_EQ(axes.back().Text, "45.67°");
    ASSERT_FALSE(controls.empty());
    EXPECT_EQ(controls.front().Which, Instrument_Control::Elevation_Buttons);
    EXPECT_EQ(controls.front().Index, 0);
    EXPECT_TRUE(controls.front().Enabled);
    EXPECT_EQ(Diag->StepPosition_M.Caption(), "-");
    EXPECT_EQ(Form1->MElev.Caption(), "-");
}

}  // namespace
