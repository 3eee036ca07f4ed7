// The met and receiver values on the main window, in the selected unit, and the stability
// indicators' colours.
#include <gtest/gtest.h>

#include "link/LinkTestSupport.h"
#include "shell/TForm1.h"

namespace {

using linktest::LinkTest;

class StatusValues : public LinkTest {};

// Each expected caption pins one rounding or offset: 293.15 - 273.15 gives 20.0°C, 55.6 rounds up
// to 56%, and 1013.4 mbar loses its decimal.
TEST_F(StatusValues, MetAndReceiverValuesInTheSelectedUnit) {
    RAD.Temperature_Unit = 1;
    RAD.Env_Temperature[0] = 293.15f;
    RAD.Pressure[0] = 1013.4f;
    RAD.Rel_Humidity[0] = 55.6f;
    RAD.Wind_Speed[0] = 12.34f;
    RAD.Wind_Direction[0] = 225.0f;
    RAD.Show_Met_Values(0);
    EXPECT_EQ(Form1->MTempEnv.Caption(), "20.0°C");
    EXPECT_EQ(Form1->MTempEnv2.Caption(), "20.0°C");
    EXPECT_EQ(Form1->MBaro.Caption(), "1013 mbar");
    EXPECT_EQ(Form1->MHumidity.Caption(), "56%");
    EXPECT_EQ(Form1->WindSp.Caption(), "12.3 km/h");
    EXPECT_EQ(Form1->WindD.Caption(), "225.0° (SW)");

    RAD.Temperature_Unit = 0;
    // As a float, 303.15 lies just below its decimal value, so one decimal gives 303.1 and not
    // 303.2.
    RAD.Rec1_Temperature[1] = 303.15f;
    // A negative stability reads as no data, while exactly zero is still a valid reading.
    RAD.Rec1_Stability[1] = -1.0f;
    RAD.Rec2_Stability[1] = 0.0f;
    RAD.Second_Target[1] = 1;
    RAD.Target_Temperature[1] = 293.16f;
    RAD.Target2_Temperature[1] = 295.16f;
    RAD.Show_Receiver_Temperatures(1);
    EXPECT_EQ(Form1->STempRec1.Caption(), "303.1 K");
    EXPECT_EQ(Form1->TS1Panel_S.Caption(), "NO DATA");
    EXPECT_EQ(Form1->TS2Panel_S.Caption(), "0.000 K");
    EXPECT_EQ(Form1->STempTarget.Caption(), "293.2/295.2 K");
    // The pair is offset by 273.16, a single temperature by 273.15.
    RAD.Temperature_Unit = 1;
    // Chosen so that the two offsets round apart: 273.21 - 273.16 is just under 0.05 and shows
    // 0.0, while 273.21 - 273.15 is 0.06 and shows 0.1.
    RAD.Target_Temperature[1] = 273.21f;
    RAD.Target2_Temperature[1] = 275.21f;
    RAD.Show_Receiver_Temperatures(1);
    EXPECT_EQ(Form1->STempTarget.Caption(), "0.0/2.0°C");
    // The second target's temperature stays set; clearing this flag alone must bring back the
    // single value.
    RAD.Second_Target[1] = 0;
    RAD.Show_Receiver_Temperatures(1);
    EXPECT_EQ(Form1->STempTarget.Caption(), "0.1°C");
}

TEST_F(StatusValues, StabilityBitsColourTheIndicators) {
    // Bits 24 and 25 select the colour; with neither set the indicators take the first one.
    const struct {
        std::int32_t status;
        plat::Color colour;
    } cases[] = {{0, 0xFFFF}, {1 << 24, 0x8000}, {1 << 25, 0xFF}};
    for (const auto& c : cases) {
        Form1->Show_Rec1_Stability(c.status);
        EXPECT_EQ(Form1->TS1.GetColor(), c.colour);
        EXPECT_EQ(Form1->ITS1.GetColor(), c.colour);
    }
    // Relies on the table's last case having left 0xFF, so a case added after it would change the
    // expected colour.
    Form1->Show_Rec1_Stability(3 << 24);  // both bits: left as it is
    EXPECT_EQ(Form1->TS1.GetColor(), plat::Color(0xFF));
}

}  // namespace
