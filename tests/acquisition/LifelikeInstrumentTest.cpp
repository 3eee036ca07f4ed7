// The simulated instrument with its changing scene, as the program reads it: the housekeeping
// status word is that of a sound receiver, every channel and noise diode working, so that the
// program's flags show green.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "acquisition/LifelikeInstrumentFixture.h"
#include "products/radiometric/HKDWindow.h"
#include "sim/SensorScene.h"

namespace {

using lifelike::LifelikeInstrumentTest;
using lifelike::Rain_Bit;
using lifelike::Sound_Receivers;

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
