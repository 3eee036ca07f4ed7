// The sensor calibration file (".SCL") of one radiometer, in its old (108 bytes) and new
// (132 bytes) layout, and the arithmetic that turns calibration points into a sensor's offset A
// and gain G. Reading builds a complete set apart from the one in use; a file shorter than its
// layout is refused, not read in part.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "diagnostics/TDiag.h"

namespace sensor_cal {

constexpr std::int32_t Code_Old = 674552314;
constexpr std::int32_t Code_New = 674552315;
constexpr std::size_t Size_Old = 108, Size_New = 132;

// The bytes of a new-layout file of the flags and the set.
std::string Encode(const SensorCalibration& set);

// A file read: its layout (0 old, 1 new), the flags and the set. The old layout carries no
// IRR2 pair and flags 8..11: those keep what `base` holds.
std::optional<SensorCalibration> Decode(const std::string& bytes, const SensorCalibration& base);

// Offset and gain of a sensor, or nothing when the points give no finite pair.
struct Pair {
    float A = 0, G = 0;
};
// Two points of a sensor whose reference = (A + V) * G (thermal sensors in K, pressure in mb).
std::optional<Pair> Linear_Pair(float ref1, float raw1, float ref2, float raw2);
// Two humidity points (fractions of 1) at sensor temperature t in K: the capacitive sensor fits
// 1/V = A + G * H / c with c = 1 - 0.003 (t - 293); the other V = A + G * H (H in %).
std::optional<Pair> Humidity_Pair(float h1, float v1, float h2, float v2, float t, bool capacitive);
// An infrared radiometer: IR = A + V * G through (v, t1) with A the temperature at zero voltage.
std::optional<Pair> Infrared_Pair(float t1, float minimum, float v);

}  // namespace sensor_cal

class Files;

// The sensor calibration files (".SCL") of a radiometer slot, through the file store: the set in
// use stored, and a file's set taken into the diagnostics window and shown there. A short or
// foreign file changes nothing.
void store_sensor_calibration_file(Files& f, const std::string& fileName, std::int8_t slot);
bool load_sensor_calibration_file(Files& f, const std::string& fileName, std::int8_t slot);
void display_sensor_calibration(std::int8_t slot);
