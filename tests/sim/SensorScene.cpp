#include "sim/SensorScene.h"

#include <algorithm>
#include <cmath>

#include "sim/Instrument.h"

namespace sim {

namespace {

constexpr double Day = 86400.0;

// A sine wave of the given period (s) and amplitude, shifted by phase seconds.
double Wave(std::int32_t t, double period, double amplitude, double phase = 0) {
    constexpr double TwoPi = 6.283185307179586;
    return amplitude * std::sin(TwoPi * (static_cast<double>(t) - phase) / period);
}

}  // namespace

Sensor_Scene Scene_At(std::int32_t t) {
    Sensor_Scene s;
    // The day is warmest at 15:00 and most humid at dawn; pressure follows a slow wave.
    const double daily = Wave(t, Day, 1.0, 9 * 3600.0);
    s.Pressure = 1005.0 + Wave(t, 2 * Day, 8.0) + Wave(t, 1800, 0.4);
    s.AirTemp = 283.65 + 6.0 * daily + Wave(t, 900, 0.3) + Wave(t, 97, 0.05);
    s.Humidity = std::clamp(65.0 - 20.0 * daily + Wave(t, 1200, 3.0) + Wave(t, 61, 0.4), 5.0, 100.0);
    s.WindSpeed = std::max(0.0, 12.0 + Wave(t, 3600, 8.0) + Wave(t, 300, 2.0) + Wave(t, 23, 0.8));
    s.WindDirection = std::fmod(200.0 + Wave(t, 5400, 70.0) + Wave(t, 120, 10.0) + 360.0, 360.0);
    s.Drift = Wave(t, 1800, 1.0);
    // The water vapour of an exponential column over the surface's.
    const double celsius = s.AirTemp - 273.15;
    const double saturation = 611.2 * std::exp(17.62 * celsius / (243.12 + celsius));  // Pa
    s.WaterVapour = s.Humidity / 100.0 * saturation / (461.5 * s.AirTemp) * Vapour_Scale_Height;
    // Clouds come in spells of a few hours, thicker and thinner as they pass.
    const double cloud = Wave(t, 4 * 3600.0, 1.0, 3600.0) + Wave(t, 1700, 0.35) + Wave(t, 130, 0.05);
    s.LiquidWater = std::max(0.0, 280.0 * (cloud - 0.5));
    s.Raining = s.LiquidWater > 200.0;
    // A cloudy column is a moister one.
    s.WaterVapour += 0.03 * s.LiquidWater;
    // The infrared sees a cloud's base, a few kelvin below the air, instead of the cold clear sky.
    // A liquid cloud is black in the infrared window from a few tens of g/m2 on (emissivity
    // 1 - exp(-0.13 LWP)): only a thin one lets some of the clear sky through, so a cloud thick
    // enough for a liquid-water profile shows its own base, not a height between it and space.
    const double clear = -30.0 + Wave(t, 7200, 15.0) + Wave(t, 240, 3.0);
    const double cover = 1.0 - std::exp(-0.13 * s.LiquidWater);
    s.SkyTemp = clear + cover * ((celsius - 8.0) - clear);
    return s;
}

Sky_State Sky_Of(const Sensor_Scene& s) {
    Sky_State sky;
    sky.AirTemp = s.AirTemp;
    sky.Pressure = s.Pressure;
    sky.WaterVapour = s.WaterVapour;
    sky.LiquidWater = s.LiquidWater;
    return sky;
}

void Apply_Scene(const Sensor_Scene& s, ConfigReply& c) {
    c.Pressure = s.Pressure;
    c.AirTemp = s.AirTemp;
    c.Humidity = s.Humidity;
    c.WindSpeed = s.WindSpeed;
    c.WindDirection = s.WindDirection;
    // The receivers are stabilised within a few millikelvin; the ambient target follows the air.
    c.Rec1Temp = 303.15 + 0.004 * s.Drift;
    c.Rec2Temp = 303.25 - 0.003 * s.Drift;
    c.Rec1Stability = 0.012 + 0.004 * std::fabs(s.Drift);
    c.Rec2Stability = 0.034 + 0.006 * std::fabs(s.Drift);
    c.TargetTemp = s.AirTemp + 7.0;
    c.Target2Temp = s.AirTemp + 7.5;
}

}  // namespace sim
