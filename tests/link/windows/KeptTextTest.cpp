// A read-out's kept text is the text its formatter gives for the values of each call, byte for
// byte: a kept text that is not made again when a value changes shows a stale read-out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "link/LinkTestSupport.h"
#include "link/Radiometer.h"
#include "link/windows/KeptText.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Values in the order a read-out may get them: repeats, a change and back, minus zero beside zero,
// values that are not numbers, rounding edges.
const std::vector<float> kValues = {
    90.0f, 90.0f, 89.995f, 90.0f,   0.0f,  -0.0f, -0.0f,    0.0f,   -0.004f, kNaN,   kNaN,    -kNaN,  kInf,
    -kInf, 1e30f, 1e30f,   273.15f, 0.05f, 0.15f, 1013.45f, -40.0f, 359.99f, 360.0f, 12.345f, 12.345f};

TEST(KeptText, EachFormatGivesWhatItsFormatterGivesForEveryValueInTurn) {
    for (const char* format : {"%-.2f°", "%-.1f°", "%-.0f mbar", "%-.1f km/h", "%6.2f"}) {
        Kept_Text kept;
        for (float v : kValues)
            EXPECT_EQ(kept.Of([format, v] { return Sprintf(format, v); }, v), Sprintf(format, v))
                << format << " " << v;
    }
    // Temperatures in every unit (and none): the unit is part of what the text is kept for.
    Kept_Text kept;
    for (int unit : {1, 1, 0, 2, -1, 1})
        for (float v : kValues) {
            std::string expected;
            Diagrams::format_Temperature(unit, v, expected);
            EXPECT_EQ(kept.Of(
                          [unit, v] {
                              std::string text;
                              Diagrams::format_Temperature(unit, v, text);
                              return text;
                          },
                          unit, v),
                      expected)
                << unit << " " << v;
        }
}

TEST(KeptText, AFormatOfTheTableThatChangesIsFormattedAgain) {
    // The format lives in a table whose entry may be replaced in place (another language).
    std::string format = "%.1f° / %.1f°";
    Kept_Text kept;
    auto text = [&](float a, float b) {
        const char* f = format.c_str();
        return kept.Of_Format(
            f, [f, a, b] { return Sprintf(f, a, b); }, a, b);
    };
    EXPECT_EQ(text(30.0f, 180.0f), "30.0° / 180.0°");
    format.replace(6, 3, ", ");  // the same buffer, another text
    EXPECT_EQ(text(30.0f, 180.0f), "30.0°, 180.0°");
    EXPECT_EQ(text(30.0f, 90.0f), "30.0°, 90.0°");
}

class KeptReadouts : public linktest::LinkTest {};

// The read-outs follow each new value, also one that comes back to an earlier value and one that
// differs only in the unit.
TEST_F(KeptReadouts, ReceiverAndMetReadoutsFollowEveryChange) {
    TForm1& f = *Form1;
    RAD.Temperature_Unit = 1;
    RAD.Rec1_Stability[0] = RAD.Rec2_Stability[0] = 0.01f;
    RAD.Second_Target[0] = 0;
    const struct {
        int unit;
        float rec1, target, pressure;
        const char *rec1Text, *targetText, *baroText;
    } samples[] = {
        {1, 303.15f, 293.15f, 1013.4f, "30.0°C", "20.0°C", "1013 mbar"},
        {1, 303.25f, 293.15f, 1013.4f, "30.1°C", "20.0°C", "1013 mbar"},
        {1, 303.15f, 293.15f, 1012.4f, "30.0°C", "20.0°C", "1012 mbar"},
        {0, 303.15f, 293.15f, 1012.4f, "303.1 K", "293.1 K", "1012 mbar"},
        {1, 303.15f, 294.15f, 1013.4f, "30.0°C", "21.0°C", "1013 mbar"},
    };
    for (const auto& s : samples) {
        RAD.Temperature_Unit = s.unit;
        RAD.Rec1_Temperature[0] = s.rec1;
        RAD.Target_Temperature[0] = s.target;
        RAD.Pressure[0] = s.pressure;
        RAD.Show_Receiver_Temperatures(0);
        RAD.Show_Met_Values(0);
        EXPECT_EQ(f.MTempRec1.Caption(), s.rec1Text);
        EXPECT_EQ(f.MTempTarget.Caption(), s.targetText);
        EXPECT_EQ(f.MTempTarget2.Caption(), s.targetText);
        EXPECT_EQ(f.MBaro.Caption(), s.baroText);
        EXPECT_EQ(f.MBaro2.Caption(), s.baroText);
    }
    // The slave's read-outs keep texts of their own: the master's value does not stand for them.
    RAD.Temperature_Unit = 1;
    RAD.Rec1_Temperature[1] = 310.15f;
    RAD.Show_Receiver_Temperatures(1);
    EXPECT_EQ(f.STempRec1.Caption(), "37.0°C");
    EXPECT_EQ(f.MTempRec1.Caption(), "30.0°C");
}

}  // namespace
