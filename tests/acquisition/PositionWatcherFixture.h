// The fixture of the position watcher's tests: a simulated radiometer whose watcher polls quickly,
// and a clock that runs two seconds at every look (the tests in the instrument's program, and those
// of what the windows show above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/TPositioning.h"

namespace poswatchtest {

// Two seconds pass at every look at the clock.
inline std::atomic<std::int32_t> fakeSeconds{0};
inline std::int32_t Fast_Seconds() {
    return fakeSeconds += 2;
}

class PositionWatcherTest : public acqtest::Attached_Acquisition_Test {
  protected:
    void SetUp() override {
        Attached_Acquisition_Test::SetUp();
        watcher().Poll_Pause_Ms = 5;
        RAD.hPositioningDone[0].Reset();
    }
    void TearDown() override {
        watcher().Poll_Pause_Ms = 100;
        watcher().Seconds = nullptr;
        Attached_Acquisition_Test::TearDown();
    }
    TPositioning& watcher() { return *RAD.Positioning[0]; }
};

}  // namespace poswatchtest
