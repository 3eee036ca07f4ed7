// The position watcher against the simulated radiometer: an axis that exceeds its time-out is
// told through the notices, and the elevation buttons come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "acquisition/PositionWatcherFixture.h"
#include "acquisition/TPositioning.h"
#include "base/Notices.h"
#include "base/TextTable.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RecordedNotices.h"

namespace {

using linktest::PumpUntil;
using testsupport::Recording_Instrument_Events;

using poswatchtest::Fast_Seconds;
using poswatchtest::PositionWatcherTest;

// The time-out of the internal elevation is told once, in its own text, and gives the elevation
// buttons back, without the message window.
TEST_F(PositionWatcherTest, AnAxisTimeOutIsToldOnceThroughTheNotices) {
    testsupport::Recorded_Notices notices;
    Notices* const before = Installed_Notices();
    Install_Notices(&notices);
    Recording_Instrument_Events events;
    Inst().Meas.MoveSteps = 100000;  // the axis never arrives
    watcher().Seconds = &Fast_Seconds;
    RAD.Manual_Elevation_Target = 10.0f;
    ASSERT_TRUE(Run(17));
    const bool done = PumpUntil([] { return RAD.hPositioningDone[0].IsSet(); });
    Install_Notices(before);
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.MovingAxes = 0;
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(notices.Told.size(), 1u);
    EXPECT_EQ(notices.Told[0].Kind, Notice_Kind::Notice);
    EXPECT_EQ(notices.Told[0].Text, Program_Text(329));
    std::lock_guard<std::mutex> lock(events->Lock);
    EXPECT_TRUE(std::any_of(events->Controls.begin(), events->Controls.end(), [](const auto& c) {
        return c.Which == Instrument_Control::Elevation_Buttons && c.Index == 0 && c.Enabled;
    }));
}

}  // namespace
