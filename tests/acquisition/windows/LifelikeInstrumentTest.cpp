// The simulated instrument with its changing scene, as the program reads it: the group status
// reports the scene at the instrument's clock (pressure, temperature, rain) also while the
// measurement is halted, and the main window shows its rain flag.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "acquisition/AcquisitionTestSupport.h"
#include "shell/TForm1.h"
#include "sim/SensorScene.h"

namespace {

using acqtest::AcquisitionTest;

// A time from 760,000,000 s on whose scene rains or not.
std::int32_t Scene_Time(bool raining) {
    for (std::int32_t t = 760000000; t < 760000000 + 2 * 86400; t += 30)
        if (sim::Scene_At(t).Raining == raining) return t;
    return 0;
}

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
    // The instrument's clock reads t.
    void Clock_At(std::int32_t t) {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().ClockOffset = t - clock_->NowMs() / 1000;
    }
    std::shared_ptr<sim::ManualClock> clock_;
};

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
