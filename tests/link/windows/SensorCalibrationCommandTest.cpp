// The live sensor voltages the diagnostics window shows, with the values the edited calibration
// gives for the sensors whose boxes are ticked.
#include <gtest/gtest.h>

#include "diagnostics/TDiag.h"
#include "link/LinkTestSupport.h"
#include "sim/SimFrame.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

class SensorCalibration : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        for (int ms = 0; ms < 2; ++ms) {
            Diag->Received_Calibration[ms] = ::SensorCalibration{};
            Diag->Editor_Calibration[ms] = ::SensorCalibration{};
        }
    }
};

TEST_F(SensorCalibration, VoltagesAndTheValuesOfTheEditedCalibrationAreShown) {
    for (int k = 0; k < 9; ++k) {
        Diag->Use_Boxes[0][k]->SetChecked(k != 1);  // receiver 2's result is not shown
        Diag->Result_Panels[0][k]->SetCaption("-");
        Diag->Voltage_Panels[1][k]->SetCaption("slave");
    }
    ::SensorCalibration& e = Diag->Editor_Calibration[0];
    e.A[2] = 0.5f;  // receiver 1: (0.5 + 1.0) x 200 - 273.16
    e.G[2] = 200.0f;
    e.A[4] = 0.0f;  // ambient target 2: (0 + 1.3) x 230 - 273.16
    e.G[4] = 230.0f;
    e.PressureA = 0.5f;
    e.PressureG = 500.0f;
    e.IRR2A = -2.0f;
    e.IRR2G = 10.0f;
    // Raw voltages 10000, 11000 ... with humidity 20000 (2.0 V).
    EXPECT_TRUE(RAD.get_sensor_voltages(0));
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "44 43");
    EXPECT_EQ(Diag->Voltage_Panels[0][0]->Caption(), " 1.000 V");
    EXPECT_EQ(Diag->Voltage_Panels[0][6]->Caption(), " 2.000 V");
    EXPECT_EQ(Diag->Voltage_Panels[0][8]->Caption(), " 1.800 V");
    EXPECT_EQ(Diag->Result_Panels[0][0]->Caption(), " 26.8°C");
    EXPECT_EQ(Diag->Result_Panels[0][1]->Caption(), "-");
    EXPECT_EQ(Diag->Result_Panels[0][3]->Caption(), " 25.8°C");
    EXPECT_EQ(Diag->Result_Panels[0][5]->Caption(), " 1000.0 mb");
    EXPECT_EQ(Diag->Result_Panels[0][6]->Caption(), " 21.1%");  // (2.0 - 0.238) / 0.0834
    EXPECT_EQ(Diag->Result_Panels[0][8]->Caption(), " 16.0°C");
    EXPECT_EQ(Diag->Voltage_Panels[1][0]->Caption(), "slave");
}

}  // namespace
