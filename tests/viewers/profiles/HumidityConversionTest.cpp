// The shared humidity conversions: dew point from a temperature profile and a humidity value,
// absolute humidity from relative humidity.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTempProf.h"

namespace {

// Dew point by the inverted Magnus formula, evaluated here in double precision.
double Magnus_Dew_Point(double T, double fraction) {
    const bool warm = T > 273.15;
    const double a = warm ? 17.27 : 17.5, b = warm ? 35.85 : 32.46;
    const double x = std::log(fraction) / a + (T - 273.16) / (T - b);
    return (273.16 - x * b) / (1 - x);
}

const std::int32_t Heights[] = {0, 1000, 2000};
const float Temps[] = {290.0f, 280.0f, 270.0f};
const float Cold_Profile[] = {260.0f};

float Dew(std::int32_t kind, std::int32_t h, float humidity) {
    return TTPBSingle1::calc_DewPoint(kind, h, humidity, 3, Heights, Temps);
}

TEST(DewPoint, WorkedValuesAt290K) {
    EXPECT_NEAR(Dew(1, 0, 50.0f), 279.526, 0.001);
    EXPECT_NEAR(Dew(0, 0, 10.0f), 284.466, 0.001);
    EXPECT_FLOAT_EQ(Dew(2, 0, 50.0f), Dew(1, 0, 50.0f));  // any non-zero kind is relative humidity
}

TEST(DewPoint, FollowsTheProfileAndTheMagnusFormula) {
    struct Case {
        std::int32_t height;
        float humidity;
        double T;  // temperature the profile gives at the height
    };
    const Case cases[] = {{-50, 70.0f, 290.0},
                          {500, 70.0f, 285.0},
                          {1000, 40.0f, 280.0},
                          {1800, 90.0f, 272.0},
                          {5000, 60.0f, 270.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_NEAR(Dew(1, c.height, c.humidity), Magnus_Dew_Point(c.T, c.humidity / 100.0), 0.01);
    }
    // Saturated air: the dew point is the temperature itself.
    EXPECT_NEAR(Dew(1, 500, 100.0f), 285.0, 0.001);
}

TEST(DewPoint, InvalidInputGives100) {
    const std::int32_t h[] = {0};
    const float hot[] = {340.01f}, edge[] = {340.0f}, nan[] = {NAN};
    EXPECT_FLOAT_EQ(TTPBSingle1::calc_DewPoint(1, 0, 50.0f, 1, h, hot), 100.0f);
    EXPECT_NE(TTPBSingle1::calc_DewPoint(1, 0, 50.0f, 1, h, edge), 100.0f);
    EXPECT_FLOAT_EQ(TTPBSingle1::calc_DewPoint(1, 0, 50.0f, 1, h, nan), 100.0f);
    EXPECT_FLOAT_EQ(Dew(1, 0, 0.0f), 100.0f);
    EXPECT_FLOAT_EQ(Dew(0, 0, 0.0f), 100.0f);
    EXPECT_FLOAT_EQ(Dew(1, 0, -5.0f), 100.0f);
    EXPECT_FLOAT_EQ(Dew(1, 0, NAN), 100.0f);
    EXPECT_FLOAT_EQ(TTPBSingle1::calc_DewPoint(1, 0, 50.0f, 0, h, edge), 100.0f);
}

// A damaged profile whose heights lie more than 2^31 m apart: the temperature at the height is
// interpolated without overflow (here 290 K midway).
TEST(DewPoint, HeightsAtTheEndsOfTheIntegerRangeInterpolate) {
    const std::int32_t h[] = {-2147483398, 2147483000};
    const float T[] = {280.0f, 300.0f};
    EXPECT_NEAR(TTPBSingle1::calc_DewPoint(1, 0, 100.0f, 2, h, T), 290.0f, 0.05f);
}

TEST(AbsoluteHumidity, MagnusOverWaterAndIce) {
    // 20 °C saturated: about 17.3 g/m^3 (published tables); below the melting point the ice
    // constants, evaluated here.
    EXPECT_NEAR(TTempProf::calc_Absolute_Humidity(293.15f, 100.0f) * 1000.0f, 17.3, 0.1);
    const double T = 263.15, ice = 610.78 * std::exp(17.5 * (T - 273.16) / (T - 32.46)) / 461.92 / T;
    EXPECT_NEAR(TTempProf::calc_Absolute_Humidity(263.15f, 50.0f), 0.5 * ice, 1e-6);
    EXPECT_FLOAT_EQ(TTempProf::calc_Absolute_Humidity(293.15f, 150.0f),
                    TTempProf::calc_Absolute_Humidity(293.15f, 100.0f));
    EXPECT_FLOAT_EQ(TTempProf::calc_Absolute_Humidity(340.0f, 50.0f), 0.0f);
    EXPECT_FLOAT_EQ(TTempProf::calc_Absolute_Humidity(100.0f, 50.0f), 0.0f);
    EXPECT_FLOAT_EQ(TTempProf::calc_Absolute_Humidity(293.15f, 0.0f), 0.0f);
}

// The dew point inverts the absolute humidity of the same air.
TEST(DewPoint, InvertsAbsoluteHumidity) {
    const float saturated = TTempProf::calc_Absolute_Humidity(285.0f, 100.0f) * 1000.0f;
    EXPECT_NEAR(Dew(0, 500, saturated), 285.0, 0.05);
}

// The ends of the valid range, the constant switch at the melting point and the diagnostic code,
// which is stored only when a logarithm is taken.
TEST(DewPoint, RangeEndsConstantSwitchAndDiagnosticCode) {
    const std::int32_t h[] = {0};
    const float cold[] = {100.0f}, melting[] = {273.15f};
    EXPECT_NE(TTPBSingle1::calc_DewPoint(1, 0, 50.0f, 1, h, cold), 100.0f);
    EXPECT_NEAR(TTPBSingle1::calc_DewPoint(1, 0, 60.0f, 1, h, melting), Magnus_Dew_Point(273.15, 0.6), 0.01);
    EXPECT_NEAR(TTPBSingle1::calc_DewPoint(1, 0, 100.0f, 1, h, melting), 273.15, 0.001);  // saturated
    EXPECT_FLOAT_EQ(Dew(1, 1000, 100.0f), 280.0f);  // exactly at a level: its temperature
    testsupport::EnsureProgramWindows();
    Form1->MathLocation = 0;
    Dew(0, 0, 0.0f);
    Dew(1, 0, 0.0f);
    EXPECT_EQ(Form1->MathLocation, 0);
    Dew(0, 0, 10.0f);
    EXPECT_EQ(Form1->MathLocation, 39);
    Dew(1, 0, 10.0f);
    EXPECT_EQ(Form1->MathLocation, 40);
}

// Water constants from the triple point up, ice below it; saturated air below freezing.
TEST(AbsoluteHumidity, TriplePointSwitchesBetweenWaterAndIce) {
    const auto magnus = [](double T, double a, double b) {
        return 610.78 * std::exp(a * (T - 273.16) / (T - b)) / 461.92 / T;
    };
    EXPECT_NEAR(TTempProf::calc_Absolute_Humidity(273.16f, 100.0f), magnus(273.16f, 17.27, 35.85), 1e-9);
    EXPECT_NEAR(TTempProf::calc_Absolute_Humidity(273.15f, 100.0f), magnus(273.15f, 17.5, 32.46), 1e-9);
    EXPECT_NEAR(TTempProf::calc_Absolute_Humidity(250.0f, 100.0f), magnus(250.0, 17.5, 32.46), 1e-9);
    EXPECT_FLOAT_EQ(TTempProf::calc_Absolute_Humidity(250.0f, -1.0f), 0.0f);
    // The frost point of saturated air below freezing is its own temperature.
    const float saturated = TTempProf::calc_Absolute_Humidity(260.0f, 100.0f) * 1000.0f;
    EXPECT_NEAR(TTPBSingle1::calc_DewPoint(0, 0, saturated, 1, Heights, Cold_Profile), 260.0, 0.05);
}

}  // namespace
