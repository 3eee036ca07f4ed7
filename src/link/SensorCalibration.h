// A sensor calibration as the radiometer keeps it: offsets A and gains G of the five
// thermometers (ambient target 1, environment, receiver 1, receiver 2, ambient target 2), the
// pressure, humidity and infrared coefficients, and two values the wire record does not carry.
#pragma once

#include <cstdint>

struct SensorCalibration {
    std::int32_t Version = 0;
    std::int32_t Use[12]{};
    float A[5]{0, 0, 0, 0, 0};
    float G[5]{100, 100, 100, 100, 100};
    float PressureA = 0, PressureG = 227;
    float HumidityA = 0.238f, HumidityG = 0.0834f;
    float HumidityRefT = 293, HumidityCoeff = 0;
    float IRR1A = -2.5f, IRR1G = 16, IRR2A = -2.5f, IRR2G = 16;
    float Further[2]{};
};
