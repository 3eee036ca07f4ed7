// A plausible, slowly changing world for the instrument's sensors: surface pressure,
// temperature, humidity and wind, the infrared sky temperature, the receiver and target
// temperatures, a drift of the detector voltages and boundary-layer scan values, and the sky's
// water vapour and clouds (which the brightness temperatures are made from, Atmosphere.h), all as
// smooth functions of the sample time (a daily cycle with slower and faster waves on top), so that
// live charts show curves while each value stays within its physical range.
#pragma once

#include <cstdint>

#include "sim/Atmosphere.h"

namespace sim {

struct ConfigReply;

struct Sensor_Scene {
    double Pressure = 0;       // mbar, 995 .. 1015
    double AirTemp = 0;        // K, about 276 .. 291
    double Humidity = 0;       // %, 5 .. 100
    double WindSpeed = 0;      // km/h, 0 .. 25
    double WindDirection = 0;  // degrees, 0 .. 360
    double SkyTemp = 0;        // infrared sky temperature, °C, -55 .. -5
    double Drift = 0;          // -1 .. 1, for the voltages and scan values
    double WaterVapour = 0;    // integrated water vapour, kg/m2, from the surface humidity
    double LiquidWater = 0;    // liquid water path, g/m2: clear spells and clouds passing over
    bool Raining = false;      // the thickest clouds rain
};

// The scene at a sample time (seconds since 2001-01-01).
Sensor_Scene Scene_At(std::int32_t time);

// The sky of the scene, for the radiative model.
Sky_State Sky_Of(const Sensor_Scene& s);

// The configuration values of the environment and receiver blocks at that scene.
void Apply_Scene(const Sensor_Scene& s, ConfigReply& c);

}  // namespace sim
