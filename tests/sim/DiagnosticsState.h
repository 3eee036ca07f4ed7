// What the instrument keeps for the diagnostics, sensor-calibration and absolute-calibration
// commands, in its own raw units (DiagnosticsCommands.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sim {

// The sensor calibration the instrument stores ("D8" reads it, "D9" writes it). Version 0 is
// the old layout: eight use flags and no second infrared radiometer on the wire.
struct SensorCalibrationRecord {
    std::int32_t Version = 1;
    std::array<std::int32_t, 12> Use{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    std::array<float, 5> A{0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    std::array<float, 5> G{100.0f, 101.0f, 102.0f, 103.0f, 104.0f};
    // Pressure A, G; humidity A, G, reference temperature, further coefficient; IRR1 A, G;
    // IRR2 A, G.
    std::array<float, 10> Singles{0.0f, 227.0f, 0.238f, 0.0834f, 293.0f, 0.0f, -2.5f, 16.0f, -3.0f, 17.0f};
};

// The parameters of the last "K6" as the instrument read them.
struct AbsCalRequest {
    int Quadrant = -1;
    std::int32_t IntegrationTime = 0;
    int UseRec1 = -1, UseRec2 = -1;
    int TemperatureMode = -1;  // -1: the model takes no temperature entry
    int TemperatureRaw = 0;    // degrees Celsius x 100
    int PressureMode = -1;
    int PressureRaw = 0;  // mbar x 50
};

struct DiagnosticsState {
    // "D2": detector voltages x 10000 per receiver channel.
    std::array<std::uint16_t, 7> Rec1DetectorRaw{1000, 1100, 1200, 1300, 1400, 1500, 1600};
    std::array<std::uint16_t, 7> Rec2DetectorRaw{2000, 2100, 2200, 2300, 2400, 2500, 2600};
    // What a noise diode adds to and noise switching takes from a receiver's voltages.
    static constexpr int NoiseDiodeRaw = 1500, NoiseSwitchingRaw = 300;
    bool ChannelVoltsMode = false;              // between "I1" and "I2"
    std::array<int, 2> NoiseDiode{};            // "I5", receivers 1 and 2
    std::array<int, 2> NoiseSwitching{-1, -1};  // "C7", "C8"
    int CalibrationReloads = 0;                 // "D5"
    SensorCalibrationRecord SensorCal;          // "D8", "D9"
    // "DC": receiver 1 and 2 thermometers, ambient targets 1 and 2, environment, pressure,
    // humidity, IRR1, IRR2; volts x 10000.
    std::array<std::uint16_t, 9> SensorVoltsRaw{10000, 11000, 12000, 13000, 14000,
                                                15000, 20000, 17000, 18000};
    AbsCalRequest AbsCal;  // "K6"
    // "K6" reply: cold and ambient target x 100 (kelvin), elevation x 100 (degrees).
    std::uint16_t LNTemperatureRaw = 7720, TargetTemperatureRaw = 29550;
    std::int16_t ElevationRaw = -9000;
    int Continues = 0, Cancels = 0;  // "IA", "L1"
};

// A channel's detector voltage x 10000 as "D2" reports it (DetectorVoltages.cpp).
std::uint16_t Detector_Raw(const DiagnosticsState& d, int receiver, std::size_t channel);

}  // namespace sim
