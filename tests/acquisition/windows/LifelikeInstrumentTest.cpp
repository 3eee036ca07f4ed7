// The simulated instrument with its changing scene, as the program reads it: the group status
// reports the scene at the instrument's clock (pressure, temperature, rain) also while the
// measurement is halted, and the main window shows its rain flag.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "acquisition/LifelikeInstrumentFixture.h"
#include "shell/TForm1.h"
#include "sim/SensorScene.h"

namespace {

// A time from 760,000,000 s on whose scene rains or not.
std::int32_t Scene_Time(bool raining) {
    for (std::int32_t t = 760000000; t < 760000000 + 2 * 86400; t += 30)
        if (sim::Scene_At(t).Raining == raining) return t;
    return 0;
}

using lifelike::LifelikeInstrumentTest;
using lifelike::Rain_Bit;
using lifelike::Sound_Receivers;

TEST_F(LifelikeInstrumentTest, TheGroupStatusWhileHaltedReportsTheSceneAtTheInstrumentsClock) {
    Inst().OperationMode = 3;
    for (const bool raining : {false, true}) {
        SCOPED_TRACE(raining ? "raining" : "dry");
        const std::int32_t t = Scene_Time(raining);
        ASSERT_NE(t, 0);
        Clock_At(t);
        const sim::Sensor_Scene scene = sim::Scene_At(t);
        ASSERT_TRUE(Run(8));
        EXPECT_NEAR(RAD.Pressure[0], scene.Pressure, 0.02);
        EXPECT_NEAR(RAD.Env_Temperature[0], scene.AirTemp, 0.01);
        EXPECT_NEAR(RAD.Rel_Humidity[0], scene.Humidity, 0.01);
        EXPECT_EQ(RAD.Rain_Flag[0], raining ? 1 : 0);
        EXPECT_EQ(Form1->MRain.Caption(), raining ? "RAINING" : "NO RAIN");
        EXPECT_EQ(RAD.HKD_Status[0], Sound_Receivers | (raining ? Rain_Bit : 0));
    }
}

}  // namespace
