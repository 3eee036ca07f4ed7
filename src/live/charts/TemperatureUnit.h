// The temperature units the live charts show: 1 K, 2 °C, 3 °F (any other value counts as K).
#pragma once

#include <cstdint>
#include <string>

// A temperature (K) in the unit.
double Temperature_In_Unit(double kelvin, std::int32_t unit);
// The unit as an axis title ends with it: " [K]", " [°C]" or " [°F]".
const char* Temperature_Unit_Title(std::int32_t unit);
// One read-out line of a temperature profile: " 1000 m: 281.15 K", " 1000 m:   8.00°C".
std::string Temperature_Readout(std::int32_t height, float kelvin, std::int32_t unit);
