// The two charts of the "Offset and RMS" window: a humidity-profile comparison's bias and its
// root-mean-square difference over altitude 0 to 10 km, each beside the retrieval's fixed
// uncertainty envelope (dash-dot, mirrored about the zero line). Values run from -5 to +5 g/m^3
// along the bottom strip (30 pixels), altitude up the left strip (50 pixels).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace offset_rms {

enum class Chart { Bias, RMS };

constexpr int Altitude_Strip = 50, Value_Strip = 30;
constexpr float Value_Min = -5, Value_Max = 5;
constexpr std::int32_t Altitude_Min = 0, Altitude_Max = 10000;

// The envelope of a chart at 0, 1, ... 10 km (g/m^3).
std::span<const float> Uncertainty(Chart chart);

// The column of a value and the row of a height (m) in a picture W x H.
int Value_Column(double v, int W);
int Height_Row(double h, int H);

// The labels of the altitude axis (km, "%4.1f") and the value axis, lowest first.
std::vector<std::string> Altitude_Labels(std::int32_t minimum, std::int32_t maximum);
std::vector<std::string> Value_Labels(float minimum, float maximum);

// The whole chart: strips, title, axes, zero line, the comparison (the bias at half its value,
// the RMS mirrored) in red and the envelope. Heights and values pair up to the shorter list.
void Draw_Chart(plat::Canvas& c, Chart chart, std::span<const std::int32_t> heights,
                std::span<const float> values);

}  // namespace offset_rms
