// The fixture of the lifelike instrument's tests: a simulated radiometer with its changing scene,
// its clock held by the test, and the status word of its sound receivers (the tests in the
// instrument's program, and the one that reads the main window above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>

#include "acquisition/AcquisitionTestSupport.h"
#include "sim/SimClock.h"

namespace lifelike {

// Model 3: seven channels on each receiver, both noise diodes (bits 22, 23) and both receivers
// thermally stable (bits 24, 26).
constexpr std::int32_t Sound_Receivers = 0x7F | 0x7F00 | 1 << 22 | 1 << 23 | 1 << 24 | 1 << 26;
constexpr std::int32_t Rain_Bit = 1 << 16;

class LifelikeInstrumentTest : public acqtest::Attached_Acquisition_Test {
  protected:
    void SetUp() override {
        Attached_Acquisition_Test::SetUp();
        clock_ = ManualClock(*sim);
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.VaryingSensors = true;
    }
    // The instrument's clock reads t.
    void Clock_At(std::int32_t t) {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().ClockOffset = t - clock_->NowMs() / 1000;
    }
    std::shared_ptr<sim::ManualClock> clock_;
};

}  // namespace lifelike
