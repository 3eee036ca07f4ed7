// The simulated instrument with its changing scene, as the program reads it: the housekeeping
// status word is that of a sound receiver, every channel and noise diode working, so that the
// program's flags show green.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "acquisition/AcquisitionTestSupport.h"
#include "products/radiometric/HKDWindow.h"
#include "sim/SensorScene.h"

namespace {

using acqtest::AcquisitionTest;

// Model 3: seven channels on each receiver, both noise diodes (bits 22, 23) and both receivers
// thermally stable (bits 24, 26).
constexpr std::int32_t Sound_Receivers = 0x7F | 0x7F00 | 1 << 22 | 1 << 23 | 1 << 24 | 1 << 26;
constexpr std::int32_t Rain_Bit = 1 << 16;

class LifelikeInstrumentTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        clock_ = ManualClock(*sim);
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.VaryingSensors = true;
    }
    std::shared_ptr<sim::ManualClock> clock_;
};

TEST_F(LifelikeInstrumentTest, TheHousekeepingStatusWordIsASoundReceiversWithItsActivities) {
    FastSamples();
    Inst().OperationMode = 1;
    Inst().Meas.Contents = 0x0008;
    ASSERT_TRUE(Cycle());
    const std::int32_t t = HKDWin.Sample_Time;
    const std::int32_t rain = sim::Scene_At(t).Raining ? Rain_Bit : 0;
    EXPECT_EQ(static_cast<std::int32_t>(HKDWin.HK_Status_Flags), Sound_Receivers | rain);
    // A gain calibration the host starts runs in the next samples: its bit (20) is set meanwhile.
    Inst().HandleMeasurement("F4", {'F', '4'});
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(static_cast<std::int32_t>(HKDWin.HK_Status_Flags) & (1 << 20), 1 << 20);
    // Without the scene the fixed word of the easy-to-check samples stays.
    Inst().Meas.VaryingSensors = false;
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(HKDWin.HK_Status_Flags, 0x05000000);
}

}  // namespace
